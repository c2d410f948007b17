#pragma once
// A scene built aside, to see what it will draw before it opens: a scratch run with the
// run's sprites, clock and network state reads the run's save and keeps its own writes,
// builds the scene and plays its first frame; nothing of it reaches the run.
#include <optional>
#include <string>

#include "platform/engine/draw_list.h"
#include "platform/engine/engine.h"

namespace app {

struct SceneAside {
  engine::DrawList shown;       // what its first frame draws
  engine::DrawList everything;  // all it holds: switched-off and off-screen objects too
};

// Empty for a name no scene of the run has.
std::optional<SceneAside> BuildAside(engine::Engine& run, const std::string& scene);

}  // namespace app

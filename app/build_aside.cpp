#include "app/build_aside.h"

#include <memory>

namespace app {

namespace {
constexpr float kFirstFrameSeconds = 1.0f / 60;
}  // namespace

std::optional<SceneAside> BuildAside(engine::Engine& run, const std::string& scene) {
  if (!run.HasScene(scene)) return std::nullopt;
  engine::EngineOptions options;
  options.prefs = std::make_unique<engine::ReadThroughPrefs>(run.prefs());
  engine::Engine aside(std::move(options));  // the current run until it goes, at the end of this call
  aside.log().SetStderr(false);
  aside.sprites() = run.sprites();
  aside.clock() = run.clock();
  aside.deviceMemoryMegabytes = run.deviceMemoryMegabytes;
  aside.SetOnline(run.Online());
  run.BuildSceneInto(aside, scene);
  // One frame, as the scene's first: its scripts start and place themselves (a level's
  // opening close-up, a panel popping in).
  aside.Frame(kFirstFrameSeconds);
  SceneAside drawn;
  aside.BuildDrawList(drawn.shown);
  aside.BuildDrawList(drawn.everything, engine::DrawScope::Everything);
  return drawn;
}

}  // namespace app

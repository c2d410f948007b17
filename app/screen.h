#pragma once
// Connects a renderer to a run: every frame is drawn, and sprites are painted ahead of need.
#include "platform/engine/engine.h"
#include "platform/render/renderer.h"

namespace app {

// The renderer must outlive the hook: detach with e.SetRenderHook({}, false) first.
void AttachRenderer(engine::Engine& e, render::Renderer& renderer);

}  // namespace app

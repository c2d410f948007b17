#include "app/screen.h"

namespace app {

void AttachRenderer(engine::Engine& e, render::Renderer& renderer) {
  renderer.Prewarm(e.sprites(), e.sprites().Names(), 0);
  e.SetRenderHook([&e, &renderer](const engine::DrawList& list) { renderer.Draw(list, e.sprites()); }, true);
}

}  // namespace app

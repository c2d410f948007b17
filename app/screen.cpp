#include "app/screen.h"

#include <memory>

namespace app {

void AttachRenderer(engine::Engine& e, render::Renderer& renderer, std::function<void(const engine::DrawList&)> drawn) {
  // A scene is prepared at its first frame, once its objects have started and placed
  // themselves, so the set is exactly what that frame draws plus what the scene holds.
  auto fresh = std::make_shared<bool>(true);
  e.OnSceneLoaded([fresh](const std::string&) { *fresh = true; });
  e.SetRenderHook(
      [&e, &renderer, fresh, drawn = std::move(drawn)](const engine::DrawList& list) {
        if (*fresh) {
          *fresh = false;
          engine::DrawList scene;
          e.BuildDrawList(scene, engine::DrawScope::Everything);
          renderer.Prepare(list, scene, e.sprites());
        }
        renderer.Draw(list, e.sprites());
        if (drawn) drawn(list);
      },
      true);
}

}  // namespace app

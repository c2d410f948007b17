#include "app/screen.h"

#include <cstdint>
#include <memory>

namespace app {

void AttachRenderer(engine::Engine& e, render::Renderer& renderer, std::function<void(const engine::DrawList&)> drawn) {
  // A scene is prepared at its first frame, once its objects have started and placed
  // themselves, so the set is exactly what that frame draws plus what the scene holds.
  auto fresh = std::make_shared<bool>(true);
  e.OnSceneLoaded([fresh](const std::string&) { *fresh = true; });
  e.SetRenderHook(
      [&e, &renderer, fresh, scaleMotions = uint64_t{0}, drawn = std::move(drawn)](const engine::DrawList& list) mutable {
        if (*fresh) {
          *fresh = false;
          engine::DrawList scene;
          e.BuildDrawList(scene, engine::DrawScope::Everything);
          renderer.Prepare(list, scene, e.sprites());
        }
        // A scale tween or clip started: its end sizes are painted while it runs.
        if (e.ScaleMotionsStarted() != scaleMotions) {
          scaleMotions = e.ScaleMotionsStarted();
          engine::DrawList coming;
          e.BuildComingDrawList(coming);
          renderer.PaintAhead(coming, e.sprites());
        }
        renderer.Draw(list, e.sprites());
        if (drawn) drawn(list);
      },
      true);
}

}  // namespace app

#include "app/screen.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "app/build_aside.h"

namespace app {

namespace {
struct Preparation {
  bool fresh = true;     // the scene's first frame is next
  bool shown = false;    // the picture on screen is the scene's
  std::string expected;  // the scene a loading screen will open, not prepared yet
};

// The scene a loading screen announced, built aside and painted on the workers while the
// loading screen shows.
void PrepareExpected(engine::Engine& e, render::Renderer& renderer, const std::string& scene) {
  if (const std::optional<SceneAside> aside = BuildAside(e, scene))
    renderer.PrepareAhead(aside->shown, aside->everything, e.sprites());
}
}  // namespace

std::function<bool()> AttachRenderer(engine::Engine& e, render::Renderer& renderer,
                                     std::function<void(const engine::DrawList&)> drawn) {
  // A scene is prepared at its first frame, once its objects have started and placed
  // themselves, so the set is exactly what that frame draws plus what the scene holds.
  auto state = std::make_shared<Preparation>();
  e.OnSceneLoaded([state](const std::string&) { *state = {}; });
  e.OnSceneExpected([state](const std::string& scene) { state->expected = scene; });
  e.SetRenderHook(
      [&e, &renderer, state, scaleMotions = uint64_t{0}, drawn = std::move(drawn)](const engine::DrawList& list) mutable {
        const bool first = std::exchange(state->fresh, false);
        if (first) {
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
        if (renderer.Draw(list, e.sprites())) state->shown = true;
        // After the loading screen's own first frame, which has its own sprites to wait for.
        if (!first && !state->expected.empty()) PrepareExpected(e, renderer, std::exchange(state->expected, {}));
        if (drawn) drawn(list);
      },
      true);
  return [state] { return state->shown; };
}

}  // namespace app

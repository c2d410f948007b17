// Stand-in screens for the parts of the flow that are still to come: each shows its name and
// the buttons its moves need, all through the loading screen.
#include "platform/engine/engine.h"
#include "platform/engine/ref.h"
#include "platform/ui/canvas.h"
#include "scenes/registry.h"
#include "scenes/settings_panel.h"
#include "scenes/ui_builder.h"
#include "shell/scene_flow.h"
#include "shell/store.h"

namespace scenes {

namespace {
class PlaceholderScreen : public engine::Behaviour {
 public:
  // Leaves for target through the loading screen after delay seconds (0: the next frame).
  void Go(std::string target, float delay, bool owesInterstitial) {
    if (owesInterstitial) shell::WriteInt(shell::keys::showAds, 5);
    StartRoutine(GoAfter(std::move(target), delay));
  }

 private:
  engine::Routine GoAfter(std::string target, float delay) {
    if (delay > 0)
      co_await engine::WaitForSeconds(delay);
    else
      co_await engine::NextFrame();
    shell::LoadThroughLoading(target);
  }
};

struct Move {
  std::string button, sprite, target;
  float delay;
  bool owesInterstitial;
};

void Placeholder(engine::Engine& e, const std::string& title, const std::vector<Move>& moves) {
  engine::GameObject& canvas = engine::CreateCanvas(e, "Canvas");
  AddBackdrop(canvas, "Background", "screen.loading");
  AddText(canvas, "Title", title, 72, {{0.5f, 1}, {1000, 140}, {0, -260}});
  auto& screen = e.CreateObject("PlaceholderScreen").AddComponent<PlaceholderScreen>();
  const engine::Ref<PlaceholderScreen> ref(screen);
  float x = -(static_cast<float>(moves.size()) - 1) * 140;
  for (const Move& m : moves) {
    AddButton(canvas, m.button, m.sprite, {{0.5f, 0.5f}, {240, 240}, {x, -300}}, [ref, m] {
      if (PlaceholderScreen* s = ref.Get()) s->Go(m.target, m.delay, m.owesInterstitial);
    });
    x += 280;
  }
  AddSoundPlayers(e);
  AddSettingsPanel(canvas);
}
}  // namespace

void BuildSelectionPlaceholder(engine::Engine& e) {
  Placeholder(e, "SelectionScene", {{"TestingPlayBtn(0)", "ui.btn.play", shell::scene::NewLevels, 0, false}});
}

void BuildStudioPlaceholder(engine::Engine& e) {
  Placeholder(e, "NewLevels", {{"HomeMethod", "ui.btn.home", shell::scene::MainMenu, 1, true},
                               {"NextButton", "ui.btn.next", shell::scene::SelectionScene, 1, false}});
}

}  // namespace scenes

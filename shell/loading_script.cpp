#include "shell/loading_script.h"

#include <fmt/format.h>

#include "platform/engine/engine.h"
#include "shell/loading_bar.h"
#include "shell/scene_flow.h"

namespace shell {

namespace {
struct LoadingState {
  std::string sceneName;
};
}  // namespace

std::string& LoadingScript::sceneName() { return engine::Engine::Current().Statics<LoadingState>().sceneName; }

void LoadThroughLoading(const std::string& target) {
  LoadingScript::sceneName() = target;
  engine::Engine::Current().LoadScene(scene::LoadingMenu);
}

void LoadingScript::OnEnable() {
  if (!IsSplash) ShowLoadingBanners();
}

void LoadingScript::Start() {
  // The scene is got ready while the bar fills.
  if (IsSplash) engine().ExpectScene(scene::kMainMenuIndex);
  else engine().ExpectScene(sceneName());
  engine::Image* bar = LoadingTop.Get();
  if (!bar) return;
  bar->SetFillAmount(0);
  if (!IsSplash) return;
  engine::ImageFillTo(bar->gameObject(), 1, 5, engine::Ease::Linear,
                      [] { engine::Engine::Current().LoadScene(scene::kMainMenuIndex); });
}

void LoadingScript::Update() {
  engine::Image* bar = LoadingTop.Get();
  if (IsSplash || !bar) return;
  if (AdvanceLoadingBar(*bar, engine().time().deltaTime, oneTime, oneTime2)) engine().LoadScene(Target());
}

std::string LoadingScript::Target() {
  const std::string& name = sceneName();
  if (!name.empty() && engine().HasScene(name)) return name;
  // Opened directly, or with a name no scene has: a full bar must still lead somewhere.
  engine().log().Error(fmt::format("loading: no scene to open ({:?}); going to the main menu", name));
  return scene::MainMenu;
}

}  // namespace shell

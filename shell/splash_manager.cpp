#include "shell/splash_manager.h"

#include "platform/engine/engine.h"
#include "services/ads_manager.h"
#include "shell/loading_bar.h"
#include "shell/scene_flow.h"

namespace shell {

void splashManager::Start() {
  engine().ExpectScene(scene::kMainMenuIndex);  // got ready while the bar fills
  if (engine::Image* bar = fillBar.Get()) bar->SetFillAmount(0);
  StartRoutine(SwitchAdsOn());
}

engine::Routine splashManager::SwitchAdsOn() {
  co_await engine::WaitForSeconds(1);
  if (engine::GameObject* ads = adsmanager.Get()) ads->SetActive(true);
}

void splashManager::Update() {
  engine::Image* bar = fillBar.Get();
  if (!bar) return;
  if (bar->FillAmount() < 1) {
    bar->SetFillAmount(bar->FillAmount() + engine().time().deltaTime * kLoadingRate);
    if (static_cast<double>(bar->FillAmount()) >= 0.95 && !oneTime) {
      services::WithAds([](services::AdsManager& ads) { ads.ShowAppOpenAd(); });
      oneTime = true;
    }
  }
  if (bar->FillAmount() >= 1 && !single) {
    engine().LoadScene(scene::kMainMenuIndex);
    single = true;
  }
}

void SaplashCode::Start() {
  engine().ExpectScene(scene::kMainMenuIndex);
  engine::Image* bar = LoadingTop.Get();
  if (!bar) return;
  bar->SetFillAmount(0);
  engine::ImageFillTo(bar->gameObject(), 1, IsSplash ? 5.0f : 8.0f, engine::Ease::Linear,
                      [] { engine::Engine::Current().LoadScene(scene::kMainMenuIndex); });
}

}  // namespace shell

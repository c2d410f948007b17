#include "shell/internet_status_checker.h"

#include "platform/engine/engine.h"
#include "services/ads_manager.h"
#include "shell/bg_sound_controller.h"

namespace shell {

namespace {
// The ad manager among the live objects: also one with ads switched off, whose calls then
// do nothing.
services::AdsManager* FindAdsManager(engine::Engine& e) {
  services::AdsManager* found = nullptr;
  e.Walk([&](engine::GameObject& o) {
    if (found || !o.ActiveSelf()) return false;
    if (auto* ads = o.GetComponent<services::AdsManager>(); ads && ads->IsActiveAndEnabled() && !o.Destroying())
      found = ads;
    return !found;
  });
  return found;
}

void SetMusicOn(bool on) {
  if (BGsoundController* holder = BGsoundController::Instance())
    if (engine::AudioSource* music = holder->Music()) music->SetEnabled(on);
}
}  // namespace

void InternetStatusChecker::StatusChecker(bool connected) {
  services::AdsManager* ads = FindAdsManager(engine());
  if (engine::GameObject* n = notice.Get()) n->SetActive(!connected);
  if (connected) {
    engine().SetTimeScale(1);
    SetMusicOn(true);
    return;
  }
  engine().SetTimeScale(0);
  if (!ads) return;
  SetMusicOn(false);
  ads->HideBannerAdTop();
  ads->HideBannerAdBottom();
  ads->HideMediumBannerEvent();
}

}  // namespace shell

#include "shell/ad_placements.h"

#include "services/ads_manager.h"
#include "shell/store.h"

namespace shell {

namespace {
using services::AdsManager;
using services::AdPosition;

void MediumRectangleIn(AdsManager& ads) {
  ads.ShowMediumBanner(AdPosition::Bottom);
  ads.HideBannerAdBottom();
}
void BottomBannerBack(AdsManager& ads) {
  ads.ShowBannerBottom();
  ads.HideMediumBannerEvent();
}
}  // namespace

void showBigBanner::OnEnable() { services::WithAds(MediumRectangleIn); }
void showBigBanner::offBanner() { services::WithAds(BottomBannerBack); }

void showBottomBanner::OnEnable() {
  services::WithAds([](AdsManager& ads) { ads.ShowBannerBottom(); });
}

void ExitBigBanner::OnEnable() {
  services::WithAds([](AdsManager& ads) {
    ads.HideBannerAdBottom();
    ads.ShowMediumBanner(AdPosition::Bottom);
  });
}
void ExitBigBanner::OnDisable() { services::WithAds(BottomBannerBack); }

void HidesMediumBanner::LateUpdate() {
  const engine::GameObject* open = popUp.Get();
  if (!open || !open->ActiveInHierarchy()) {
    Restore();
    return;
  }
  services::WithAds([this](AdsManager& ads) {
    const std::shared_ptr<sdk::BannerView>& rect = ads.rectBannerObj;
    if (!rect || !rect->Visible()) return;
    rect->Hide();
    hidden_ = rect;
  });
}

void HidesMediumBanner::OnDisable() { Restore(); }

void HidesMediumBanner::Restore() {
  const std::shared_ptr<sdk::BannerView> rect = hidden_.lock();
  hidden_.reset();
  if (rect && !rect->Destroyed()) rect->Show();
}

void AdsCallings::Start() { PayOwedInterstitial(); }

void PayOwedInterstitial() {
  if (ReadInt(keys::showAds) != 5) return;
  services::WithAds([](AdsManager& ads) { ads.ShowInterstitialAd(); });
  WriteInt(keys::showAds, 1);
}

}  // namespace shell

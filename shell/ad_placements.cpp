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

void AdsCallings::Start() { PayOwedInterstitial(); }

void PayOwedInterstitial() {
  if (ReadInt(keys::showAds) != 5) return;
  services::WithAds([](AdsManager& ads) { ads.ShowInterstitialAd(); });
  WriteInt(keys::showAds, 1);
}

}  // namespace shell

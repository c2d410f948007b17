#pragma once
// A test double of the ad manager: every operation that gets past the guards is recorded,
// and the ad network is never started.
#include <string>
#include <vector>

#include "services/ads_manager.h"

namespace testing_support {

class RecordingAds : public services::AdsManager {
 public:
  std::vector<std::string> calls;
  int rewardedShown = 0;
  void Start() override {}

 protected:
  void ShowRewardedFormat() override { calls.push_back("ShowRewarded"); }
  void OnShowInterstitial() override { calls.push_back("ShowInterstitialAd"); }
  void OnShowBannerTop() override { calls.push_back("ShowBannerTop"); }
  void OnHideBannerTop() override { calls.push_back("HideBannerAdTop"); }
  void OnShowBannerBottom() override { calls.push_back("ShowBannerBottom"); }
  void OnHideBannerBottom() override { calls.push_back("HideBannerAdBottom"); }
  void OnShowMediumBanner(services::AdPosition p) override {
    calls.push_back(p == services::AdPosition::Top ? "ShowMediumBanner(top)" : "ShowMediumBanner(bottom)");
  }
  void OnHideMediumBanner() override { calls.push_back("HideMediumBannerEvent"); }
  void OnShowAppOpen() override { calls.push_back("ShowAppOpenAd"); }
};

}  // namespace testing_support

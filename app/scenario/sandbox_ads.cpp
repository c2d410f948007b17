/*
 * Translates between the script's words and the ad SDK's types. ApplyAdsSetting writes to the
 * settings object it is given, while ShowingAd and BannerState ask the current network on each
 * call and keep nothing, so a check sees the state of that moment.
 */
#include "app/scenario/sandbox_ads.h"

#include "platform/sdk/ad_network.h"

namespace app::scenario {

namespace {
// Any word but close and fail means earn; the script parser admits just these three.
sdk::AdOutcome OutcomeNamed(const std::string& word) {
  if (word == "close") return sdk::AdOutcome::Close;
  if (word == "fail") return sdk::AdOutcome::Fail;
  return sdk::AdOutcome::Earn;
}
}  // namespace

void ApplyAdsSetting(sdk::SandboxSettings& settings, const std::string& what, const std::string& value) {
  if (what == "fill") settings.fill = value == "on";
  if (what == "next") settings.next = OutcomeNamed(value);
  // An `ads next` still decides the next ad, whenever it was given.
  if (what == "all") settings.all = OutcomeNamed(value);
}

std::string ShowingAd() {
  const auto format = sdk::AdNetwork::Current().Showing();
  if (!format) return "none";
  switch (*format) {
    case sdk::AdFormat::AppOpen: return "appopen";
    case sdk::AdFormat::Interstitial: return "interstitial";
    case sdk::AdFormat::Rewarded: return "rewarded";
    case sdk::AdFormat::RewardedInterstitial: return "rewardedinterstitial";
    // A banner does not count as the showing ad; BannerState reports it.
    case sdk::AdFormat::Banner: break;
  }
  return "none";
}

std::string BannerState(const std::string& which) {
  const sdk::AdNetwork& network = sdk::AdNetwork::Current();
  sdk::BannerState state = sdk::BannerState::Absent;
  // The rectangle is looked up without a position. Any other word but top means bottom.
  if (which == "rect") state = network.Banner(sdk::kMediumRectangle, std::nullopt);
  else state = network.Banner(sdk::kBanner, which == "top" ? sdk::AdPosition::Top : sdk::AdPosition::Bottom);
  switch (state) {
    case sdk::BannerState::Shown: return "shown";
    case sdk::BannerState::Hidden: return "hidden";
    case sdk::BannerState::Absent: break;
  }
  return "absent";
}

}  // namespace app::scenario

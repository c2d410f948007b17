#pragma once
// The scenario's view of the sandbox ad network: its settings by the script's words, and
// what it shows now in the words of `expect ad` and `expect banner`.
#include <string>

#include "platform/sdk/sandbox_settings.h"

namespace app::scenario {

// "fill on|off", "next earn|close|fail", "all earn|close|fail".
void ApplyAdsSetting(sdk::SandboxSettings& settings, const std::string& what, const std::string& value);
// none, interstitial, rewarded, rewardedinterstitial or appopen.
std::string ShowingAd();
// shown, hidden or absent, for top, bottom or rect.
std::string BannerState(const std::string& which);

}  // namespace app::scenario

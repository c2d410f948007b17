#pragma once
// The vocabulary of the sandbox ad network: formats, sizes, anchors, requests, errors and
// the network's published sample ad unit identifiers.
#include <string>
#include <vector>

namespace sdk {

enum class AdFormat { AppOpen, Banner, Interstitial, Rewarded, RewardedInterstitial };
enum class AdPosition { Top, Bottom };
enum class AppState { Foreground, Background };

// Banner sizes in density-independent pixels, as on a phone.
struct AdSize {
  int width = 0, height = 0;
  friend bool operator==(AdSize, AdSize) = default;
};
inline constexpr AdSize kBanner{320, 50};
inline constexpr AdSize kMediumRectangle{300, 250};

struct AdRequest {
  std::vector<std::string> keywords;
};

struct AdError {
  std::string message;
  const std::string& GetMessage() const { return message; }
};

struct InitializationStatus {
  std::string adapter;  // the network that answered
};

struct Reward {
  std::string type;
  double amount = 0;
};

// The sandbox's published sample identifiers, one per format; they always serve sample ads.
namespace sample {
inline constexpr const char* kAppOpen = "sandbox-sample/app-open";
inline constexpr const char* kBanner = "sandbox-sample/banner";
inline constexpr const char* kInterstitial = "sandbox-sample/interstitial";
inline constexpr const char* kRewarded = "sandbox-sample/rewarded";
inline constexpr const char* kRewardedInterstitial = "sandbox-sample/rewarded-interstitial";
}  // namespace sample

const char* FormatName(AdFormat format);

}  // namespace sdk

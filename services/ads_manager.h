#pragma once
// The one door to advertising, and the only code that talks to the ad SDK. Callers find the
// ad manager through instance() and skip the call when it is empty (WithAds); reward
// callbacks wait in OnAdCompleted until a reward is earned, run once at the next frame, and
// are cleared a second later.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/device.h"
#include "platform/engine/ref.h"
#include "platform/sdk/ad_types.h"

namespace sdk {
class FullScreenAd;
class BannerView;
}  // namespace sdk

namespace services {

using AdPosition = sdk::AdPosition;

enum class AdsType { TestAds = 0, LiveAds = 1 };

// A reward callback, bound to the object that asked for the reward.
struct RewardCallback {
  engine::ObjectId owner;
  std::function<void()> action;
  uint64_t ticket = 0;  // order of registration, given by the ad manager
};

class AdsManager : public engine::Behaviour {
 public:
  // The registered ad manager, or nullptr before one with ads on has registered.
  static AdsManager* instance();

  static constexpr int kLowEndMegabytes = 1500;
  static constexpr std::chrono::hours kAppOpenLifetime{4};

  // Set in the scene.
  bool withoutAds = false;
  bool useLowEndDeviceFlag = false;
  bool useInternetChecker = false;
  AdsType adsType = AdsType::TestAds;
  bool enableLogs = false;
  bool UseAppOpenAd = false;
  std::string AppOpenAdID;
  std::string BannerAdIDRight;
  std::string BannerAdIDLeft;
  std::string RectBannerAdID;
  AdPosition rectBannerPos = AdPosition::Top;
  std::string InterstitialAdID;
  std::string RewardedVideoAdID;
  std::string RewardedInsterstitialAdID;
  engine::ObjectRef adloadingImage;
  engine::ObjectRef InterIsNotAvailImg;

  // Run-time state.
  std::shared_ptr<sdk::FullScreenAd> appOpenAd;
  std::shared_ptr<sdk::FullScreenAd> interstitialAdObj;
  std::shared_ptr<sdk::BannerView> bannerAdObjRight;
  std::shared_ptr<sdk::BannerView> bannerAdObjLeft;
  std::shared_ptr<sdk::BannerView> rectBannerObj;
  std::shared_ptr<sdk::FullScreenAd> rewardAdObj;
  std::shared_ptr<sdk::FullScreenAd> rewardInstAdObj;
  std::vector<RewardCallback> OnAdCompleted;
  int32_t a = 0;
  bool isLowEndDevice = false;
  engine::DeviceClock::TimePoint AppOpenExpireTime{};

  AdsManager();
  ~AdsManager() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;

  void ShowRewardedAdsBoth(RewardCallback adCallback);
  void ShowInterstitialAd();
  void ShowBannerTop();
  void HideBannerAdTop();
  void ShowBannerBottom();
  void HideBannerAdBottom();
  void ShowMediumBanner(AdPosition adPosition);
  void HideMediumBannerEvent();
  void ShowAppOpenAd();

  void LoadAppOpenAd();
  void LoadBannerBottom();
  void LoadBannerTop();
  void LoadRectBanner(AdPosition adPosition);
  void LoadQurelInterstitial_1();
  void LoadQurelRewardedVideo();
  void LoadRewardedInterstitial();
  bool IsAppOpenAdAvailable() const;
  bool isQurelRewardedVideoAvailable() const;
  void InterntIsNotAvailable();
  void LogEvent(const std::string& name);
  void OnAppStateChanged(sdk::AppState state);
  // Every message of the ad manager goes through here: to the log when enableLogs is on.
  void showLog(const std::string& message) const;

  // The reward was earned: every pending callback runs once at the next frame; one second of
  // game time later the callbacks that ran are cleared. One that came after the reward
  // stays for the next reward: its player has not been paid yet.
  void sentCallforReward();
  void nullifyEvent();

  void SubscribeAdCompleted(RewardCallback cb) {
    cb.ticket = ++lastTicket_;
    OnAdCompleted.push_back(std::move(cb));
  }
  void UnsubscribeAdCompleted(engine::ObjectId owner);

  static std::string ReplaceSpacesWithUnderscores(const std::string& inputString);
  // The fixed targeting keyword of the rewarded-interstitial request.
  static constexpr const char* kRewardedKeyword = "makeover";

 protected:
  bool Off() const { return withoutAds; }
  // What each operation does once its guards let the call through (a test double records them).
  virtual void ShowRewardedFormat();
  virtual void OnShowInterstitial();
  virtual void OnShowBannerTop();
  virtual void OnHideBannerTop();
  virtual void OnShowBannerBottom();
  virtual void OnHideBannerBottom();
  virtual void OnShowMediumBanner(AdPosition adPosition);
  virtual void OnHideMediumBanner();
  virtual void OnShowAppOpen();

 private:
  void SetUpAnalytics();
  void LoadAllAds();
  void Queue(std::function<void(AdsManager&)> action);
  void QueueLoad(void (AdsManager::*load)());
  // Destroys the slot's ad or banner through the SDK and empties the slot, logging message if given.
  template <class Ad>
  void ClearSlot(std::shared_ptr<Ad>& slot, const char* message);
  // The log lines of a banner's rebuild.
  struct BannerLines {
    const char* creating;
    const char* destroying;
    const char* created;
    const char* loading;
  };
  // Builds a new hidden banner view in slot, destroying the one it held.
  void RebuildBanner(std::shared_ptr<sdk::BannerView>& slot, const std::string& id, sdk::AdSize size, AdPosition position,
                     const BannerLines& lines);
  // True when the banner is there; an empty slot queues its load instead.
  bool BannerOrLoad(const std::shared_ptr<sdk::BannerView>& banner, void (AdsManager::*load)());
  bool Ready(const std::shared_ptr<sdk::FullScreenAd>& ad) const;
  bool showQurelRewardedVideo();
  bool ShowRewardedInterstitialAd();
  void ShowRewarded(const std::shared_ptr<sdk::FullScreenAd>& ad);
  engine::Routine ShowInterstitialAfterWait();
  void SetOverlay(bool on);
  // Runs the pending callbacks; returns the last ticket that ran.
  uint64_t RunCallbacks();
  bool WantsForegroundTrigger() const { return !withoutAds && UseAppOpenAd && !isLowEndDevice; }

  int appStateToken_ = 0;
  uint64_t lastTicket_ = 0;
};

// The calling convention of every caller: skip the call when no ad manager is registered.
template <class Fn>
void WithAds(Fn&& fn) {
  if (AdsManager* ads = AdsManager::instance()) fn(*ads);
}

}  // namespace services

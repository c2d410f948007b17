#include "services/ads_manager.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "platform/engine/engine.h"
#include "platform/engine/instance.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/banner_view.h"
#include "platform/sdk/full_screen_ad.h"

namespace services {

namespace {
constexpr const char* kSignUpProvider = "sandbox";
constexpr auto kSessionTimeout = std::chrono::minutes(30);

// Reports one event; its log lines follow the ad manager's log switch. Safe on a worker thread.
void ReportEvent(sdk::Analytics& analytics, engine::Log& log, bool logs, const std::string& name) {
  try {
    analytics.LogEvent(AdsManager::ReplaceSpacesWithUnderscores(name));
    if (logs) log.Info("Logging an Event: " + name);
  } catch (const std::exception& e) {
    if (logs) log.Info(std::string("Exception Generated") + e.what());
  }
}

std::string ErrorText(const std::optional<sdk::AdError>& error) { return error ? error->GetMessage() : std::string(); }
}  // namespace

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

AdsManager* AdsManager::instance() { return engine::Instance<AdsManager>::Get(); }

std::string AdsManager::ReplaceSpacesWithUnderscores(const std::string& inputString) {
  std::string out = inputString;
  std::replace(out.begin(), out.end(), ' ', '_');
  return out;
}

void AdsManager::showLog(const std::string& message) const {
  if (enableLogs) engine().log().Info(message);
}

// --- creation and start

void AdsManager::Awake() {
  if (withoutAds) return;
  isLowEndDevice = useLowEndDeviceFlag && engine().deviceMemoryMegabytes <= kLowEndMegabytes;
  if (useInternetChecker) Invoke([this] { InterntIsNotAvailable(); }, 0.5f);
  // The first ad manager with ads on stays the one for the whole run.
  if (!instance()) engine::Instance<AdsManager>::Set(*this);
  else engine().Destroy(gameObject());
  engine().DontDestroyOnLoad(gameObject());
  if (adsType == AdsType::TestAds) {
    AppOpenAdID = sdk::sample::kAppOpen;
    BannerAdIDRight = BannerAdIDLeft = RectBannerAdID = sdk::sample::kBanner;
    InterstitialAdID = sdk::sample::kInterstitial;
    RewardedVideoAdID = sdk::sample::kRewarded;
    RewardedInsterstitialAdID = sdk::sample::kRewardedInterstitial;
  }
  SetUpAnalytics();
}

void AdsManager::OnEnable() {
  if (!WantsForegroundTrigger() || appStateToken_) return;
  appStateToken_ = sdk::AdNetwork::Current().SubscribeAppState(
      gameObject().Id(), [self = engine::Ref<AdsManager>(this)](sdk::AppState state) {
        if (AdsManager* m = self.Get()) m->OnAppStateChanged(state);
      });
}

void AdsManager::OnDisable() {
  if (!appStateToken_) return;
  sdk::AdNetwork::Current().UnsubscribeAppState(appStateToken_);
  appStateToken_ = 0;
}

void AdsManager::OnDestroy() { OnDisable(); }

void AdsManager::OnAppStateChanged(sdk::AppState state) {
  if (state == sdk::AppState::Foreground && WantsForegroundTrigger()) ShowAppOpenAd();
}

void AdsManager::Start() {
  if (withoutAds) return;
  sdk::AdNetwork& network = sdk::AdNetwork::Current();
  network.SetRaiseAdEventsOnMainThread(true);
  if (!engine().Online()) return;
  network.Initialize([self = engine::Ref<AdsManager>(this)](std::optional<sdk::InitializationStatus> status) {
    AdsManager* m = self.Get();
    if (!m) return;
    if (status) m->LoadAllAds();
    else m->showLog("Sandbox ad network initialization failed.");
  });
}

void AdsManager::LoadAllAds() {
  Queue([](AdsManager& m) {
    m.Invoke([&m] { m.LoadAppOpenAd(); }, 0.5f);
    m.Invoke([&m] { m.LoadQurelInterstitial_1(); }, 2.0f);
    m.Invoke([&m] { m.LoadBannerBottom(); }, 3.5f);
    m.Invoke([&m] { m.LoadBannerTop(); }, 3.5f);
    m.Invoke([&m] { m.LoadRewardedInterstitial(); }, 4.5f);
    m.Invoke([&m] { m.LoadQurelRewardedVideo(); }, 4.5f);
  });
}

void AdsManager::Queue(std::function<void(AdsManager&)> action) {
  sdk::AdNetwork::Current().RunOnMainThread([self = engine::Ref<AdsManager>(this), action = std::move(action)] {
    if (AdsManager* m = self.Get()) action(*m);
  });
}

void AdsManager::SetUpAnalytics() {
  if (withoutAds) return;
  sdk::Analytics& analytics = sdk::Analytics::Current();
  engine::Log& log = engine().log();
  const bool logs = enableLogs;
  // The completion may run on a worker thread: it touches only the analytics service and the log.
  analytics.CheckAndFixDependenciesAsync([&analytics, &log, logs](sdk::DependencyStatus status) {
    if (status != sdk::DependencyStatus::Available) {
      if (logs) log.Info(std::string("Could not resolve all analytics dependencies: ") + sdk::DependencyStatusName(status));
      return;
    }
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.SetUserProperty(sdk::kUserPropertySignUpMethod, kSignUpProvider);
    analytics.SetSessionTimeoutDuration(kSessionTimeout);
    ReportEvent(analytics, log, logs, "First Open");
  });
}

void AdsManager::LogEvent(const std::string& name) {
  if (withoutAds) return;
  ReportEvent(sdk::Analytics::Current(), engine().log(), enableLogs, name);
}

// --- the operations callers use

void AdsManager::ShowRewardedAdsBoth(RewardCallback adCallback) {
  if (Off()) return;
  SubscribeAdCompleted(std::move(adCallback));
  ShowRewardedFormat();
}

void AdsManager::ShowInterstitialAd() {
  if (!Off()) OnShowInterstitial();
}
void AdsManager::ShowBannerTop() {
  if (!Off() && !isLowEndDevice) OnShowBannerTop();
}
void AdsManager::HideBannerAdTop() {
  if (!Off()) OnHideBannerTop();
}
void AdsManager::ShowBannerBottom() {
  if (!Off()) OnShowBannerBottom();
}
void AdsManager::HideBannerAdBottom() {
  if (!Off()) OnHideBannerBottom();
}
void AdsManager::ShowMediumBanner(AdPosition adPosition) {
  if (!Off()) OnShowMediumBanner(adPosition);
}
void AdsManager::HideMediumBannerEvent() {
  if (!Off()) OnHideMediumBanner();
}
void AdsManager::ShowAppOpenAd() {
  if (!Off() && !isLowEndDevice) OnShowAppOpen();
}

bool AdsManager::Ready(const std::shared_ptr<sdk::FullScreenAd>& ad) const { return ad && ad->CanShowAd(); }

bool AdsManager::isQurelRewardedVideoAvailable() const {
  if (Off()) return false;
  return Ready(rewardAdObj) || Ready(rewardInstAdObj);
}

bool AdsManager::IsAppOpenAdAvailable() const {
  return Ready(appOpenAd) && engine().clock().Now() < AppOpenExpireTime;
}

// --- full-screen formats

namespace {
// What one full-screen format does on each of its ad's events.
struct FormatEvents {
  const char* impressionEvent = nullptr;  // no event or message when empty (the app-open ad)
  const char* impressionLog = nullptr;
  const char* clickEvent = nullptr;
  const char* clickLog = nullptr;
  std::function<void(AdsManager&)> closed;
  std::function<void(AdsManager&, const std::string& error)> failed;
};

void Attach(sdk::FullScreenAd& ad, const engine::Ref<AdsManager>& self, FormatEvents events) {
  auto report = [self](const char* event, const char* message) {
    return [self, event, message] {
      if (AdsManager* m = self.Get()) {
        m->LogEvent(event);
        m->showLog(message);
      }
    };
  };
  if (events.impressionEvent) ad.OnAdImpressionRecorded = report(events.impressionEvent, events.impressionLog);
  if (events.clickEvent) ad.OnAdClicked = report(events.clickEvent, events.clickLog);
  ad.OnAdFullScreenContentClosed = [self, closed = std::move(events.closed)] {
    if (AdsManager* m = self.Get()) closed(*m);
  };
  ad.OnAdFullScreenContentFailed = [self, failed = std::move(events.failed)](sdk::AdError error) {
    if (AdsManager* m = self.Get()) failed(*m, error.GetMessage());
  };
}
}  // namespace

void AdsManager::QueueLoad(void (AdsManager::*load)()) {
  Queue([load](AdsManager& m) { (m.*load)(); });
}

template <class Ad>
void AdsManager::ClearSlot(std::shared_ptr<Ad>& slot, const char* message) {
  if (!slot) return;
  if (message) showLog(message);
  slot->Destroy();
  slot.reset();
}

void AdsManager::ShowRewardedFormat() {
  if (a == 1) {
    if (Ready(rewardInstAdObj)) {
      ShowRewardedInterstitialAd();
      a = 0;
    } else if (Ready(rewardAdObj)) {
      showQurelRewardedVideo();
      a = 1;
    }
    return;
  }
  if (Ready(rewardAdObj)) {
    showQurelRewardedVideo();
    a = 1;
  } else if (Ready(rewardInstAdObj)) {
    ShowRewardedInterstitialAd();
    a = 0;
  }
}

void AdsManager::ShowRewarded(const std::shared_ptr<sdk::FullScreenAd>& ad) {
  ad->Show([self = engine::Ref<AdsManager>(this)](sdk::Reward) {
    if (AdsManager* m = self.Get()) m->sentCallforReward();
  });
}

bool AdsManager::showQurelRewardedVideo() {
  if (Off()) return false;
  if (!Ready(rewardAdObj)) {
    QueueLoad(&AdsManager::LoadQurelRewardedVideo);
    showLog("Rewarded ad is not ready yet.");
    return false;
  }
  showLog("Showing rewarded ad.");
  ShowRewarded(rewardAdObj);
  return true;
}

bool AdsManager::ShowRewardedInterstitialAd() {
  if (Off() || isLowEndDevice) return false;
  if (!Ready(rewardInstAdObj)) {
    QueueLoad(&AdsManager::LoadRewardedInterstitial);
    showLog("Rewarded INST ad is not ready yet.");
    return false;
  }
  ShowRewarded(rewardInstAdObj);
  return true;
}

void AdsManager::LoadQurelRewardedVideo() {
  if (Off()) return;
  ClearSlot(rewardAdObj, "Destroying rewarded ad.");
  showLog("Loading rewarded ad.");
  sdk::FullScreenAd::Load(sdk::AdFormat::Rewarded, RewardedVideoAdID, {},
                          [self = engine::Ref<AdsManager>(this)](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError>) {
    AdsManager* m = self.Get();
    if (!m || !ad) return;
    m->showLog("Rewarded ad loaded with response : " + ad->ResponseInfo());
    Attach(*ad, self,
           {"RewardedVideo_Ad_Impression_Recorded", "Rewarded ad recorded an impression.", "RewardedVideo_Ad_Clicked",
            "Rewarded ad was clicked.",
            [](AdsManager& mm) {
              mm.QueueLoad(&AdsManager::LoadQurelRewardedVideo);
              mm.showLog("Rewarded ad full screen content closed.");
            },
            [](AdsManager& mm, const std::string& error) {
              if (mm.UseAppOpenAd && !mm.isLowEndDevice) mm.QueueLoad(&AdsManager::LoadQurelRewardedVideo);
              mm.showLog("Rewarded ad failed to open full screen content with error : " + error);
            }});
    m->rewardAdObj = std::move(ad);
  });
}

void AdsManager::LoadRewardedInterstitial() {
  if (Off() || isLowEndDevice) return;
  ClearSlot(rewardInstAdObj, nullptr);
  showLog("Loading the rewarded interstitial ad.");
  sdk::FullScreenAd::Load(sdk::AdFormat::RewardedInterstitial, RewardedInsterstitialAdID, {{kRewardedKeyword}},
                          [self = engine::Ref<AdsManager>(this)](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError>) {
    AdsManager* m = self.Get();
    if (!m || !ad) return;
    Attach(*ad, self,
           {"Rewarded_InterstitialAd_Impression_Recorded", "Rewarded interstitial ad recorded an impression.",
            "Rewarded_InterstitialAd_Clicked", "Rewarded interstitial ad was clicked.",
            [](AdsManager& mm) {
              mm.QueueLoad(&AdsManager::LoadRewardedInterstitial);
              mm.showLog("Rewarded interstitial ad full screen content closed.");
            },
            [](AdsManager& mm, const std::string& error) {
              mm.QueueLoad(&AdsManager::LoadRewardedInterstitial);
              mm.showLog("Rewarded interstitial ad failed to open full screen content with error : " + error);
            }});
    m->rewardInstAdObj = std::move(ad);
  });
}

void AdsManager::OnShowInterstitial() {
  if (!Ready(interstitialAdObj)) {
    QueueLoad(&AdsManager::LoadQurelInterstitial_1);
    showLog("Interstitial ad is not ready yet.");
    return;
  }
  SetOverlay(true);
  showLog("Showing interstitial ad 1");
  StartRoutine(ShowInterstitialAfterWait());
}

engine::Routine AdsManager::ShowInterstitialAfterWait() {
  co_await engine::WaitForSecondsRealtime(2);
  if (!interstitialAdObj) {
    // Nothing left to show: the overlay must not stay on for good.
    SetOverlay(false);
    co_return;
  }
  interstitialAdObj->Show();
}

void AdsManager::SetOverlay(bool on) {
  if (engine::GameObject* o = adloadingImage.Get()) o->SetActive(on);
}

void AdsManager::LoadQurelInterstitial_1() {
  if (Off()) return;
  ClearSlot(interstitialAdObj, "Destroying interstitial ad.");
  showLog("Loading interstitial ad.");
  sdk::FullScreenAd::Load(sdk::AdFormat::Interstitial, InterstitialAdID, {},
                          [self = engine::Ref<AdsManager>(this)](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError> error) {
    AdsManager* m = self.Get();
    if (!m) return;
    if (error) {
      m->showLog("Interstitial ad failed to load an ad with error : " + error->GetMessage());
      return;
    }
    if (!ad) {
      m->showLog("Unexpected error: Interstitial load event fired with null ad and null error.");
      return;
    }
    m->showLog("Interstitial ad loaded with response : " + ad->ResponseInfo());
    Attach(*ad, self,
           {"Interstitial_1_Impression_Recorded", "Interstitial ad recorded an impression.", "Interstitial_1_Ad_Clicked",
            "Interstitial ad was clicked.",
            [](AdsManager& mm) {
              mm.ShowAppOpenAd();
              mm.SetOverlay(false);
              mm.QueueLoad(&AdsManager::LoadQurelInterstitial_1);
              mm.showLog("Interstitial ad full screen content closed.");
            },
            [](AdsManager& mm, const std::string& e) {
              mm.SetOverlay(false);
              mm.QueueLoad(&AdsManager::LoadQurelInterstitial_1);
              mm.showLog("Interstitial ad failed to open full screen content with error : " + e);
            }});
    m->interstitialAdObj = std::move(ad);
  });
}

void AdsManager::OnShowAppOpen() {
  if (!IsAppOpenAdAvailable()) {
    LoadAppOpenAd();
    showLog("App open ad is not ready yet.");
    return;
  }
  showLog("Showing app open ad.");
  appOpenAd->Show();
}

void AdsManager::LoadAppOpenAd() {
  if (Off() || isLowEndDevice || !UseAppOpenAd) return;
  ClearSlot(appOpenAd, nullptr);
  showLog("Loading the app open ad.");
  sdk::FullScreenAd::Load(sdk::AdFormat::AppOpen, AppOpenAdID, {},
                          [self = engine::Ref<AdsManager>(this)](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError> error) {
    AdsManager* m = self.Get();
    if (!m) return;
    if (!ad || error) {
      m->showLog("app open ad failed to load an ad with error : " + ErrorText(error));
      return;
    }
    m->showLog("App open ad loaded with response : " + ad->ResponseInfo());
    m->AppOpenExpireTime = m->engine().clock().Now() + kAppOpenLifetime;
    Attach(*ad, self,
           {nullptr, nullptr, nullptr, nullptr,
            [](AdsManager& mm) {
              mm.QueueLoad(&AdsManager::LoadAppOpenAd);
              mm.showLog("App open ad full screen content closed.");
            },
            [](AdsManager& mm, const std::string& e) {
              mm.QueueLoad(&AdsManager::LoadAppOpenAd);
              mm.showLog("App open ad failed to open full screen content with error : " + e);
            }});
    m->appOpenAd = std::move(ad);
  });
}

// --- banners

bool AdsManager::BannerOrLoad(const std::shared_ptr<sdk::BannerView>& banner, void (AdsManager::*load)()) {
  if (!banner) QueueLoad(load);
  return banner != nullptr;
}

void AdsManager::OnShowBannerBottom() {
  if (!BannerOrLoad(bannerAdObjRight, &AdsManager::LoadBannerBottom)) return;
  showLog("Showing banner view Right");
  bannerAdObjRight->Show();
}

void AdsManager::OnHideBannerBottom() {
  if (BannerOrLoad(bannerAdObjRight, &AdsManager::LoadBannerBottom)) bannerAdObjRight->Hide();
}

void AdsManager::OnShowBannerTop() {
  if (!BannerOrLoad(bannerAdObjLeft, &AdsManager::LoadBannerTop)) return;
  showLog("Showing banner view LEFT");
  bannerAdObjLeft->Show();
}

void AdsManager::OnHideBannerTop() {
  if (BannerOrLoad(bannerAdObjLeft, &AdsManager::LoadBannerTop)) bannerAdObjLeft->Hide();
}

void AdsManager::OnShowMediumBanner(AdPosition adPosition) {
  LoadRectBanner(adPosition);
  showLog("Showing Rect banner view.");
  if (rectBannerObj) rectBannerObj->Show();
}

void AdsManager::OnHideMediumBanner() {
  if (!rectBannerObj) {
    Queue([](AdsManager& m) { m.LoadRectBanner(m.rectBannerPos); });
    return;
  }
  showLog("Hiding Rect banner view.");
  rectBannerObj->Hide();
}

void AdsManager::RebuildBanner(std::shared_ptr<sdk::BannerView>& slot, const std::string& id, sdk::AdSize size,
                               AdPosition position, const BannerLines& lines) {
  showLog(lines.creating);
  ClearSlot(slot, lines.destroying);
  slot = sdk::BannerView::Create(id, size, position);
  showLog(lines.created);
  showLog(lines.loading);
  slot->LoadAd({});
  slot->Hide();
}

void AdsManager::LoadBannerBottom() {
  if (Off()) return;
  RebuildBanner(bannerAdObjRight, BannerAdIDRight, sdk::kBanner, AdPosition::Bottom,
                {"Creating banner view. Right", "Destroying banner view . Right", "Banner view created. Right",
                 "Loading banner ad. Right"});
}

void AdsManager::LoadBannerTop() {
  if (Off() || isLowEndDevice) return;
  RebuildBanner(bannerAdObjLeft, BannerAdIDLeft, sdk::kBanner, AdPosition::Top,
                {"Creating banner view LEFT", "Destroying banner view LEFT", "Banner view created LEFT ",
                 "Loading banner ad LEFT"});
}

void AdsManager::LoadRectBanner(AdPosition adPosition) {
  if (Off()) return;
  rectBannerPos = adPosition;
  RebuildBanner(rectBannerObj, RectBannerAdID, sdk::kMediumRectangle, adPosition,
                {"Creating Rect banner view.", "Destroying Rect banner view.", "Rect Banner view created.",
                 "Loading Rect banner ad."});
}

// --- offline notice

void AdsManager::InterntIsNotAvailable() {
  engine::GameObject* notice = InterIsNotAvailImg.Get();
  if (!notice) return;
  const bool online = engine().Online();
  engine().SetTimeScale(online ? 1.0f : 0.0f);
  notice->SetActive(!online);
}

// --- reward delivery

void AdsManager::sentCallforReward() {
  Queue([](AdsManager& m) {
    const uint64_t ran = m.RunCallbacks();
    m.Invoke([&m, ran] { std::erase_if(m.OnAdCompleted, [ran](const RewardCallback& cb) { return cb.ticket <= ran; }); }, 1.0f);
  });
}

uint64_t AdsManager::RunCallbacks() {
  // Callbacks of owners that are gone (a scene change) are dropped, never run.
  std::erase_if(OnAdCompleted, [this](const RewardCallback& cb) { return !engine().Resolve(cb.owner); });
  const auto pending = OnAdCompleted;
  for (const auto& cb : pending)
    if (engine().Resolve(cb.owner) && cb.action) cb.action();
  return pending.empty() ? 0 : pending.back().ticket;
}

void AdsManager::nullifyEvent() { OnAdCompleted.clear(); }

void AdsManager::UnsubscribeAdCompleted(engine::ObjectId owner) {
  std::erase_if(OnAdCompleted, [owner](const RewardCallback& cb) { return cb.owner == owner; });
}

}  // namespace services

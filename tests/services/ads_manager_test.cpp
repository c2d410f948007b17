/*
 * Runs the ad manager against the sandbox network and checks what is on screen, what was logged
 * and which reward callbacks ran. Make creates the manager inactive, lets the test configure it
 * and then switches it on, because the settings are read at start-up; Started also steps 5 s so
 * the first loads are done. Rewarded requests hand over a callback that stays pending until a
 * reward is earned. Ads move with engine frames, while analytics set-up finishes in real time, so
 * tests waiting for it sleep instead of stepping. Tests comparing several setups build an engine
 * per case.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/sdk/banner_view.h"
#include "platform/sdk/full_screen_ad.h"
#include "tests/services/ads_fixture.h"

namespace {

using testing_support::AdsFixture;
using services::AdPosition;

// `ran` collects the tags of the callbacks that have run, in order, so a test can see both a
// missing and a repeated reward.
class AdsManagerTest : public AdsFixture {
 protected:
  std::vector<std::string> ran;
  // The tag is captured by value because the callback can run long after this call has returned.
  void Ask(const std::string& tag) {
    M().ShowRewardedAdsBoth({owner.Id(), [this, tag] { ran.push_back(tag); }});
  }
  // Starts inactive, so finding it active later means the manager switched it on.
  engine::GameObject& Cover(const std::string& name) {
    engine::GameObject& o = e.CreateObject(name);
    o.SetActive(false);
    return o;
  }
};

TEST_F(AdsManagerTest, WithoutAdsNothingRegistersNothingIsCalledAndNoCallbackRuns) {
  Make([](services::AdsManager& m) { m.withoutAds = true; });
  // Longer than the 5 s that start-up loads are given elsewhere, so a late start would show.
  Seconds(6);
  Ask("never");
  M().ShowInterstitialAd();
  M().ShowBannerBottom();
  M().LogEvent("Interstitial_1_Ad_Clicked");
  Seconds(6);
  // The manager object exists, and M() still reaches it through the fixture, but it has not
  // registered itself as the instance.
  EXPECT_EQ(services::AdsManager::instance(), nullptr);
  EXPECT_EQ(e.FindAny("SandboxAds"), nullptr) << "the ad network was never reached";
  EXPECT_TRUE(sdk::Analytics::Current().Events().empty());
  EXPECT_TRUE(ran.empty());
  // The request was not even queued, so no later reward could pay it.
  EXPECT_TRUE(M().OnAdCompleted.empty());
}

TEST_F(AdsManagerTest, InitialisationWithoutAStatusLoadsNothing) {
  // Must be set before Started, as initialisation runs during start-up.
  settings->initializationFails = true;
  Started();
  EXPECT_EQ(Logged("Sandbox ad network initialization failed."), 1);
  EXPECT_EQ(Logged("Loading"), 0);
  EXPECT_FALSE(M().interstitialAdObj || M().appOpenAd || M().bannerAdObjRight);
}

TEST_F(AdsManagerTest, ASecondAdManagerIsRemovedButReportsFirstOpenAgain) {
  services::AdsManager& first = Make();
  // This call points the fixture's `ads` at the second manager, which is about to be removed, so
  // the test keeps its own reference to the first and does not use M() afterwards.
  Make();
  Frames(1);
  EXPECT_EQ(services::AdsManager::instance(), &first);
  EXPECT_EQ(e.FindAny("adsmanager"), &first.gameObject()) << "the second one is gone";
  // Both reports arrive in real time, not with frames; this waits for them for up to 2 s.
  for (int i = 0; i < 200 && sdk::Analytics::Current().Events().size() < 2; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(sdk::Analytics::Current().Events(), (std::vector<std::string>{"First_Open", "First_Open"}));
}

TEST_F(AdsManagerTest, LowEndDeviceLoadsNoTopBannerAppOpenOrRewardedInterstitial) {
  e.deviceMemoryMegabytes = 1500;
  Started([](services::AdsManager& m) { m.useLowEndDeviceFlag = true; });
  ASSERT_TRUE(M().isLowEndDevice);
  EXPECT_FALSE(M().bannerAdObjLeft);
  EXPECT_FALSE(M().appOpenAd);
  EXPECT_FALSE(M().rewardInstAdObj);
  EXPECT_TRUE(M().rewardAdObj && M().bannerAdObjRight && M().interstitialAdObj);
  // Two requests are needed: with both formats loaded, the second would get the rewarded
  // interstitial.
  for (int i = 0; i < 2; ++i) {
    Ask("low");
    EXPECT_EQ(Showing(), "Rewarded") << "every request uses the rewarded ad";
    UntilClosed();
  }
}

TEST_F(AdsManagerTest, RewardedRequestsAlternateWhileBothFormatsAreReady) {
  Started();
  std::vector<std::string> shown;
  // Three requests show the order going to the other format and back. Each ad has to close before
  // the next request, and that also gives its slot time to reload.
  for (const char* tag : {"one", "two", "three"}) {
    Ask(tag);
    shown.push_back(Showing());
    UntilClosed();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Rewarded", "Rewarded interstitial", "Rewarded"}));
  EXPECT_EQ(ran, (std::vector<std::string>{"one", "two", "three"})) << "each earned reward paid its request once";
}

TEST_F(AdsManagerTest, AppOpenAdOlderThanFourHoursIsNotShownAndIsReloaded) {
  Started();
  ASSERT_TRUE(M().IsAppOpenAdAvailable());
  // Just past the four-hour limit.
  e.clock().MoveHours(4.01);
  // Start-up has already logged a load, so the check is for one more than this count.
  const int loads = Logged("Loading the app open ad.");
  M().ShowAppOpenAd();
  EXPECT_EQ(Showing(), "none");
  EXPECT_EQ(Logged("App open ad is not ready yet."), 1);
  EXPECT_EQ(Logged("Loading the app open ad."), loads + 1);
  // With zero latency two frames are enough for the replacement to arrive.
  Frames(2);
  M().ShowAppOpenAd();
  EXPECT_EQ(Showing(), "App open") << "the new one shows";
}

TEST_F(AdsManagerTest, ForegroundShowsTheAppOpenAdBackgroundDoesNothing) {
  Started();
  e.SetForeground(false);
  EXPECT_EQ(Showing(), "none");
  e.SetForeground(true);
  EXPECT_EQ(Showing(), "App open");
}

TEST_F(AdsManagerTest, ReadyInterstitialWaitsTwoRealSecondsBehindTheOverlayThenAppOpenAndReload) {
  engine::GameObject& overlay = Cover("adloadingImage");
  Started([&](services::AdsManager& m) { m.adloadingImage = &overlay; });
  // With game time stopped, a wait measured in game time would not end.
  e.SetTimeScale(0);
  const int loads = Logged("Loading interstitial ad.");
  M().ShowInterstitialAd();
  EXPECT_TRUE(overlay.ActiveSelf()) << "at once";
  // 1.9 s and then 0.2 s more put the checks on either side of the 2 s wait.
  Seconds(1.9);
  EXPECT_EQ(Showing(), "none");
  Seconds(0.2);
  EXPECT_EQ(Showing(), "Interstitial") << "2 s of real time, with the game's time stopped";
  EXPECT_TRUE(overlay.ActiveSelf());
  // The ad closes by itself; the limit of 400 frames, about 6.7 s, keeps a stuck ad from hanging
  // the test.
  for (int i = 0; i < 400 && Showing() == "Interstitial"; ++i) Frames(1);
  Frames(1);
  EXPECT_EQ(Showing(), "App open") << "shown straight after the interstitial closes";
  EXPECT_FALSE(overlay.ActiveSelf());
  Frames(2);
  EXPECT_EQ(Logged("Loading interstitial ad."), loads + 1);
}

TEST_F(AdsManagerTest, InterstitialNotReadyShowsNothingAndStartsALoad) {
  // Set before start-up, so the first load fails and the slot is empty when the ad is asked for.
  settings->fill = false;
  engine::GameObject& overlay = Cover("adloadingImage");
  Started([&](services::AdsManager& m) { m.adloadingImage = &overlay; });
  EXPECT_EQ(Logged("Interstitial ad failed to load an ad with error : No fill"), 1);
  // Filling works again before the call, so the load that the call starts can succeed.
  settings->fill = true;
  M().ShowInterstitialAd();
  EXPECT_EQ(Logged("Interstitial ad is not ready yet."), 1);
  EXPECT_FALSE(overlay.ActiveSelf());
  Frames(3);
  // The new ad waits for another call; the earlier one is not carried out late.
  EXPECT_EQ(Showing(), "none");
  ASSERT_TRUE(M().interstitialAdObj) << "the queued load has brought one";
  M().ShowInterstitialAd();
  Seconds(2.1);
  EXPECT_EQ(Showing(), "Interstitial");
}

TEST_F(AdsManagerTest, BottomBannerBeforeItsFirstLoadIsShownOnlyByTheSecondCall) {
  Make();
  // One second is too early for the start-up load of the bottom banner, so the first call finds no
  // banner and only starts a load.
  Seconds(1);
  M().ShowBannerBottom();
  EXPECT_EQ(Network().Banner(sdk::kBanner, sdk::AdPosition::Bottom), sdk::BannerState::Absent);
  Frames(3);
  EXPECT_EQ(Network().Banner(sdk::kBanner, sdk::AdPosition::Bottom), sdk::BannerState::Hidden) << "created hidden";
  M().ShowBannerBottom();
  EXPECT_EQ(Network().Banner(sdk::kBanner, sdk::AdPosition::Bottom), sdk::BannerState::Shown);
  M().HideBannerAdBottom();
  EXPECT_EQ(Network().Banner(sdk::kBanner, sdk::AdPosition::Bottom), sdk::BannerState::Hidden);
}

TEST_F(AdsManagerTest, SecondMediumRectangleReplacesTheFirstAtItsPosition) {
  Started();
  M().ShowMediumBanner(AdPosition::Top);
  Frames(2);
  // A weak pointer, so the test does not itself keep the first banner alive.
  const std::weak_ptr<sdk::BannerView> first = M().rectBannerObj;
  EXPECT_EQ(Network().Banner(sdk::kMediumRectangle, sdk::AdPosition::Top), sdk::BannerState::Shown);
  M().ShowMediumBanner(AdPosition::Bottom);
  Frames(2);
  // The old banner may be freed or merely destroyed while something still holds it; both count as
  // replaced.
  EXPECT_TRUE(first.expired() || first.lock()->Destroyed());
  EXPECT_EQ(Network().Banner(sdk::kMediumRectangle, sdk::AdPosition::Top), sdk::BannerState::Absent);
  EXPECT_EQ(Network().Banner(sdk::kMediumRectangle, sdk::AdPosition::Bottom), sdk::BannerState::Shown);
  EXPECT_EQ(M().rectBannerPos, AdPosition::Bottom);
  M().HideMediumBannerEvent();
  EXPECT_EQ(Network().Banner(sdk::kMediumRectangle, std::nullopt), sdk::BannerState::Hidden);
}

TEST_F(AdsManagerTest, TestModeReplacesTheSceneIdentifiersLiveModeKeepsThem) {
  struct Case {
    services::AdsType type;
    std::string interstitial, banner;
  };
  for (const Case& c : {Case{services::AdsType::TestAds, sdk::sample::kInterstitial, sdk::sample::kBanner},
                        Case{services::AdsType::LiveAds, "live-inter", "live-banner"}}) {
    engine::Engine run;
    engine::GameObject& o = run.CreateObject("adsmanager");
    // The identifiers have to be set while the object is inactive, because switching it on is what
    // replaces them. No frame is stepped before the checks.
    o.SetActive(false);
    auto& m = o.AddComponent<services::AdsManager>();
    m.adsType = c.type;
    m.InterstitialAdID = "live-inter";
    m.BannerAdIDRight = m.BannerAdIDLeft = m.RectBannerAdID = "live-banner";
    o.SetActive(true);
    EXPECT_EQ(m.InterstitialAdID, c.interstitial);
    EXPECT_EQ(m.RectBannerAdID, c.banner);
  }
}

TEST_F(AdsManagerTest, OfflineAtStartStopsGameTimeAndShowsTheNoticeAfterHalfASecond) {
  engine::GameObject& notice = Cover("InterIsNotAvailImg");
  // Offline before the manager starts, since the connection is checked during start-up.
  e.SetOnline(false);
  Make([&](services::AdsManager& m) {
    m.useInternetChecker = true;
    m.InterIsNotAvailImg = &notice;
  });
  // 27 frames here and 6 below give 0.45 s and 0.55 s, either side of the half second.
  Seconds(0.45);
  EXPECT_FALSE(notice.ActiveSelf());
  EXPECT_FLOAT_EQ(e.time().timeScale, 1);
  Seconds(0.1);
  EXPECT_TRUE(notice.ActiveSelf());
  EXPECT_FLOAT_EQ(e.time().timeScale, 0);
  EXPECT_FALSE(Network().Initialized()) << "no start-up without a network";
  e.SetOnline(true);
  // This call, made once the connection is back, hides the notice and lets game time run again.
  M().InterntIsNotAvailable();
  EXPECT_FALSE(notice.ActiveSelf());
  EXPECT_FLOAT_EQ(e.time().timeScale, 1);
}

// Each fault leaves the request's callback pending; it runs with the next earned reward
// when the slot reloads, and never when nothing can load.
TEST_F(AdsManagerTest, FaultsLeaveTheCallbackPendingUntilTheNextEarnedReward) {
  // `fault` changes the sandbox or the engine, `log` is text that must turn up (empty for none),
  // and `afterNextRequest` lists the callbacks that have run by the end.
  struct Case {
    const char* name;
    std::function<void(sdk::SandboxSettings&, engine::Engine&)> fault;
    const char* log;
    std::vector<std::string> afterNextRequest;
  };
  const Case cases[] = {
      {"no fill", [](sdk::SandboxSettings& s, engine::Engine&) { s.fill = false; }, "", {}},
      {"load error", [](sdk::SandboxSettings&, engine::Engine& en) { en.SetOnline(false); }, "", {}},
      {"show failure", [](sdk::SandboxSettings& s, engine::Engine&) { s.next = sdk::AdOutcome::Fail; },
       "Rewarded ad failed to open full screen content with error : ", {"first", "second"}},
      {"early close", [](sdk::SandboxSettings& s, engine::Engine&) { s.next = sdk::AdOutcome::Close; },
       "Rewarded ad full screen content closed.", {"first", "second"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine run;
    auto s = std::make_shared<sdk::SandboxSettings>();
    s->latencyMin = s->latencyMax = 0;
    s->autoClose = true;
    run.Statics<sdk::AdNetwork>().Configure(s);
    engine::GameObject& who = run.CreateObject("Owner");
    engine::GameObject& o = run.CreateObject("adsmanager");
    o.SetActive(false);
    auto& m = o.AddComponent<services::AdsManager>();
    m.enableLogs = m.UseAppOpenAd = true;
    o.SetActive(true);
    auto step = [&run](double seconds) {
      for (int i = 0; i < static_cast<int>(seconds * 60); ++i) run.Frame(1.0f / 60);
    };
    std::vector<std::string> got;
    // Load faults must be there during start-up so that the slots stay empty. Show faults come
    // after it, when an ad is loaded and ready to go wrong.
    const bool beforeLoads = std::string(c.name) == "no fill" || std::string(c.name) == "load error";
    if (beforeLoads) c.fault(*s, run);
    step(5);
    if (!beforeLoads) c.fault(*s, run);
    m.ShowRewardedAdsBoth({who.Id(), [&got] { got.push_back("first"); }});
    // Six seconds outlast the 5 s rewarded countdown, so a reward wrongly given would have arrived
    // by now.
    step(6);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(m.OnAdCompleted.size(), 1u) << "still pending";
    // With no text to look for, the check starts out as met.
    bool logged = *c.log == '\0';
    for (const auto& line : run.log().Lines()) logged = logged || line.find(c.log) != std::string::npos;
    EXPECT_TRUE(logged) << c.log;
    // After a show fault the slot has reloaded, so the second request earns a reward and pays both
    // callbacks, oldest first. After a load fault the second request finds no ad to show, so
    // nothing is paid even though loading works again.
    run.SetOnline(true);
    s->fill = true;
    m.ShowRewardedAdsBoth({who.Id(), [&got] { got.push_back("second"); }});
    step(7);
    EXPECT_EQ(got, c.afterNextRequest);
  }
}

TEST_F(AdsManagerTest, LogEventSendsUnderscoresAndLogsTheNameAsPassed) {
  Make();
  M().LogEvent("a b c");
  M().LogEvent("Interstitial_1_Ad_Clicked");
  M().LogEvent("bad-name!");
  const auto events = sdk::Analytics::Current().Events();
  // Searched for instead of compared as a whole list, because First_Open is reported from set-up
  // at a time the test does not control.
  EXPECT_NE(std::find(events.begin(), events.end(), "a_b_c"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "Interstitial_1_Ad_Clicked"), events.end());
  EXPECT_EQ(Logged("Logging an Event: a b c"), 1);
  // Spaces become underscores, but the other characters stay, so "bad-name!" is still refused; the
  // manager catches the exception and logs it.
  EXPECT_EQ(Logged("Exception Generated"), 1) << "an error while logging never reaches the caller";
}

TEST_F(AdsManagerTest, AnalyticsSetUpReportsFirstOpenOrLogsTheMissingDependencies) {
  for (const bool unavailable : {false, true}) {
    SCOPED_TRACE(unavailable);
    engine::Engine run;
    // Configured before the manager is switched on, as that is when it starts setting up
    // analytics.
    run.Statics<sdk::Analytics>().Configure("", unavailable);
    engine::GameObject& o = run.CreateObject("adsmanager");
    o.SetActive(false);
    o.AddComponent<services::AdsManager>().enableLogs = true;
    o.SetActive(true);
    const std::string want = unavailable ? "Could not resolve all analytics dependencies: UnavailableMissing"
                                         : "Logging an Event: First Open";
    bool seen = false;
    // No frames are stepped: the log line comes in real time, and the wait ends after about 2 s at
    // most.
    for (int i = 0; i < 200 && !seen; ++i) {
      for (const auto& line : run.log().Lines()) seen = seen || line.find(want) != std::string::npos;
      if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(seen) << want;
    const auto events = sdk::Analytics::Current().Events();
    // When set-up succeeds, First_Open is the one event; when it fails, nothing is recorded and
    // collection stays off.
    EXPECT_EQ(events.size(), unavailable ? 0u : 1u);
    EXPECT_EQ(sdk::Analytics::Current().CollectionEnabled(), !unavailable);
  }
}

}  // namespace

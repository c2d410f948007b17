#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "services/ads_manager.h"
#include "tests/support/recording_ads.h"

namespace {

class RewardTest : public ::testing::Test {
 protected:
  engine::Engine e;
  engine::Ref<testing_support::RecordingAds> ads;
  engine::ObjectRef owner;
  std::vector<std::string> ran;

  void SetUp() override {
    e.RegisterScene("A", 0, [this](engine::Engine& en) {
      auto& o = en.CreateObject("ads");
      ads = &o.AddComponent<testing_support::RecordingAds>();
      en.DontDestroyOnLoad(o);
      owner = &en.CreateObject("Owner");
    });
    e.RegisterScene("B", 1, [](engine::Engine&) {});
    e.LoadSceneNow(0);
    e.Frame(1.0f / 60);
  }
  services::AdsManager& Ads() { return *ads.Get(); }
  void Ask(const std::string& tag) {
    Ads().ShowRewardedAdsBoth({owner.Id(), [this, tag] { ran.push_back(tag); }});
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(1.0f / 60);
  }
};

TEST_F(RewardTest, PendingCallbacksRunOnceInOrderAtTheNextFrameThenClear) {
  Ask("first");
  Ask("second");
  Ads().sentCallforReward();
  EXPECT_TRUE(ran.empty()) << "not before the next frame";
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  Frames(50);
  EXPECT_EQ(ran.size(), 2u);
  EXPECT_EQ(Ads().OnAdCompleted.size(), 2u) << "still held until the clearing";
  Frames(15);
  EXPECT_TRUE(Ads().OnAdCompleted.empty());
}

TEST_F(RewardTest, ASecondRewardWithinTheSecondRunsThemAgain) {
  Ask("first");
  Ads().sentCallforReward();
  Frames(30);
  Ads().sentCallforReward();
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "first"}));
}

TEST_F(RewardTest, ACallbackAddedJustAfterARewardWaitsForTheNextOne) {
  Ask("first");
  Ads().sentCallforReward();
  Frames(1);
  Ask("late");
  Frames(70);
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  ASSERT_EQ(Ads().OnAdCompleted.size(), 1u) << "the clearing takes only what it paid";
  Ads().sentCallforReward();
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "late"}));
}

TEST_F(RewardTest, TimeScaleZeroHoldsTheClearing) {
  Ask("first");
  Ads().sentCallforReward();
  Frames(1);
  e.SetTimeScale(0);
  Frames(180);
  EXPECT_EQ(Ads().OnAdCompleted.size(), 1u);
  e.SetTimeScale(1);
  Frames(61);
  EXPECT_TRUE(Ads().OnAdCompleted.empty());
}

TEST_F(RewardTest, CallbackOfAnOwnerGoneWithItsSceneIsDropped) {
  Ask("stale");
  e.LoadScene(1);
  Frames(1);
  ASSERT_FALSE(owner);
  Ads().sentCallforReward();
  Frames(2);
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(Ads().OnAdCompleted.empty());
}

TEST(AdsOffTest, WithoutAdsNeverRegistersAndDropsEveryCall) {
  engine::Engine e;
  auto& off = e.CreateObject("ads");
  off.SetActive(false);
  auto& ads = off.AddComponent<testing_support::RecordingAds>();
  ads.withoutAds = true;
  off.SetActive(true);
  EXPECT_EQ(services::AdsManager::instance(), nullptr);
  bool ran = false;
  ads.ShowRewardedAdsBoth({off.Id(), [&] { ran = true; }});
  ads.ShowBannerTop();
  ads.ShowInterstitialAd();
  ads.sentCallforReward();
  e.Frame(0.1f);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(ads.calls.empty());
}

TEST(AdsLowEndTest, FifteenHundredMegabytesIsLowEnd) {
  struct Case {
    int megabytes;
    bool flag, lowEnd;
  };
  for (const Case c : {Case{1500, true, true}, Case{1501, true, false}, Case{1000, false, false}}) {
    engine::Engine e;
    e.deviceMemoryMegabytes = c.megabytes;
    auto& o = e.CreateObject("ads");
    o.SetActive(false);
    auto& a = o.AddComponent<testing_support::RecordingAds>();
    a.useLowEndDeviceFlag = c.flag;
    o.SetActive(true);
    EXPECT_EQ(a.isLowEndDevice, c.lowEnd) << c.megabytes;
    a.ShowBannerTop();
    a.ShowAppOpenAd();
    a.ShowBannerBottom();
    EXPECT_EQ(a.calls.size(), c.lowEnd ? 1u : 3u) << c.megabytes;
  }
}

}  // namespace

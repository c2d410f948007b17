// The connectivity watchdog on a small scene: an ad manager double that survives, the music
// holder, a fade running on game time, and the checker with the watchdog bound to its event.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/connectivity_checker.h"
#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/tween.h"
#include "shell/bg_sound_controller.h"
#include "shell/internet_status_checker.h"
#include "tests/support/recording_ads.h"

namespace {

constexpr float kFrame = 1.0f / 60;
const std::vector<std::string> kHides{"HideBannerAdTop", "HideBannerAdBottom", "HideMediumBannerEvent"};

class WatchdogTest : public ::testing::Test {
 protected:
  engine::Engine e;
  engine::Ref<testing_support::RecordingAds> ads;
  engine::ObjectRef adsNotice, notice, fader;
  engine::Ref<engine::AudioSource> music;
  bool withAds = true;
  int fired = 0;

  void Start() {
    e.RegisterScene("Scene", 0, [this](engine::Engine& en) {
      if (withAds) {
        engine::GameObject& a = en.CreateObject("adsmanager");
        ads = &a.AddComponent<testing_support::RecordingAds>();
        adsNotice = &en.CreateObject("InterIsNotAvailImg", &a);
      }
      engine::GameObject& holder = en.CreateObject(shell::kMusicTag);
      holder.AddComponent<shell::BGsoundController>();
      auto& source = holder.AddComponent<engine::AudioSource>();
      source.clip = "music";
      source.loop = true;
      source.playOnAwake = true;
      music = &source;
      engine::GameObject& f = en.CreateObject("Fader");
      f.AddComponent<engine::SpriteRenderer>();
      fader = &f;
      engine::GameObject& w = en.CreateObject("InternetStatusChecker");
      auto& watchdog = w.AddComponent<shell::InternetStatusChecker>();
      notice = &en.CreateObject("OfflineNotice");
      notice.Get()->SetActive(false);
      watchdog.notice = notice;
      auto& checker = w.AddComponent<device::ConnectivityChecker>();
      const engine::Ref<shell::InternetStatusChecker> ref(&watchdog);
      checker.onStatusChanged.push_back([ref](bool on) { ref.Get()->StatusChecker(on); });
      w.AddComponent<engine::Behaviour>().Invoke([this] { ++fired; }, 1.0f);
    });
    ASSERT_TRUE(e.LoadSceneNow("Scene"));
    e.Frame(0);
    engine::SpriteFadeTo(*fader.Get(), 0, 2, engine::Ease::Linear);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(kFrame);
  }
  float Alpha() { return fader.Get()->GetComponent<engine::SpriteRenderer>()->color.a; }
  std::vector<std::string> Calls() { return ads ? ads.Get()->calls : std::vector<std::string>{}; }
};

TEST_F(WatchdogTest, OfflineFreezesGameTimeSilencesTheMusicAndHidesTheBanners) {
  Start();
  ASSERT_TRUE(music.Get()->IsPlaying());
  Frames(30);
  const float alpha = Alpha();
  e.SetOnline(false);
  Frames(120);
  EXPECT_EQ(e.time().timeScale, 0);
  EXPECT_FLOAT_EQ(Alpha(), alpha) << "the fade stands";
  EXPECT_EQ(fired, 0) << "the delayed call waits";
  EXPECT_FALSE(music.Get()->IsPlaying());
  EXPECT_EQ(Calls(), kHides);
  EXPECT_TRUE(notice.Get()->ActiveSelf());

  e.SetOnline(true);
  Frames(40);
  EXPECT_EQ(e.time().timeScale, 1);
  EXPECT_LT(Alpha(), alpha) << "the fade goes on";
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(music.Get()->IsPlaying()) << "its source is on again";
  EXPECT_EQ(Calls(), kHides) << "no banner is shown again";
  EXPECT_FALSE(notice.Get()->ActiveSelf());
}

TEST_F(WatchdogTest, ASecondOfflineEventRepeatsTheStepsToNoFurtherEffect) {
  Start();
  e.SetOnline(false);
  e.SetOnline(false);
  Frames(10);
  std::vector<std::string> twice = kHides;
  twice.insert(twice.end(), kHides.begin(), kHides.end());
  EXPECT_EQ(Calls(), twice);
  EXPECT_EQ(e.time().timeScale, 0);
  EXPECT_FALSE(music.Get()->IsPlaying());
  e.SetOnline(true);
  Frames(1);
  EXPECT_TRUE(music.Get()->IsPlaying());
}

TEST_F(WatchdogTest, OnlineKeepsTheAdManagersOwnNotice) {
  Start();
  e.SetOnline(false);
  adsNotice.Get()->SetActive(true);  // the ad manager's one-time check found the device offline
  e.SetOnline(true);
  EXPECT_EQ(e.time().timeScale, 1);
  EXPECT_TRUE(adsNotice.Get()->ActiveSelf());
}

TEST_F(WatchdogTest, WithoutAnAdManagerOfflineStillStopsGameTimeOnly) {
  withAds = false;
  Start();
  e.SetOnline(false);
  Frames(5);
  EXPECT_EQ(e.time().timeScale, 0);
  EXPECT_TRUE(music.Get()->IsPlaying());
  EXPECT_TRUE(notice.Get()->ActiveSelf()) << "the player still sees why the game stopped";
}

TEST_F(WatchdogTest, ASceneEnteredOfflineStopsAtOnce) {
  e.SetOnline(false);
  Start();
  EXPECT_EQ(e.time().timeScale, 0);
  EXPECT_TRUE(notice.Get()->ActiveSelf());
}

}  // namespace

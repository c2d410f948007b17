/*
 * Drives the sandbox ad network, the consent form and the event log through an engine that is
 * stepped frame by frame. The fixture configures the network with zero latency, and callbacks then
 * arrive during the frames after a call, so a test has to step before it checks. An ad can be
 * loaded only after the network is initialised, and is then shown, counted down and closed as
 * frames pass. Tests that vary the starting conditions build an engine per case, and Current()
 * then reaches the objects of that engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/consent.h"
#include "platform/sdk/full_screen_ad.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

namespace fs = std::filesystem;

// The directory is named after the running test, so tests running side by side do not share files.
// It is removed before the test, in case an earlier run left it behind, and again after.
class SandboxTest : public ::testing::Test {
 protected:
  engine::Engine e;
  std::shared_ptr<sdk::SandboxSettings> settings = std::make_shared<sdk::SandboxSettings>();
  fs::path dir = fs::temp_directory_path() /
                 ("glowup-sdk-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

  SandboxTest() {
    // The network keeps using this shared object, so a test can still change autoClose or the next
    // outcome after Configure.
    settings->latencyMin = settings->latencyMax = 0;
    e.Statics<sdk::AdNetwork>().Configure(settings);
    fs::remove_all(dir);
  }
  ~SandboxTest() override { fs::remove_all(dir); }
  sdk::AdNetwork& Network() { return sdk::AdNetwork::Current(); }
  // Each frame is 1/60 s, so Frames(60) is one second of engine time.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(1.0f / 60);
  }
  // A loaded ad of format, straight from the network.
  std::shared_ptr<sdk::FullScreenAd> Loaded(sdk::AdFormat format) {
    // The callback writes to a local variable by reference, so it has to run within the two frames
    // below. A failed load returns null and its error is dropped.
    std::shared_ptr<sdk::FullScreenAd> ad;
    sdk::FullScreenAd::Load(format, "unit", {}, [&](std::shared_ptr<sdk::FullScreenAd> a, std::optional<sdk::AdError>) { ad = a; });
    Frames(2);
    return ad;
  }
  // Press and release each get a frame, so the engine sees the finger down before it sees it up.
  void Tap(engine::Vec2 referencePx) {
    e.input().SetPointer(true, referencePx);
    Frames(1);
    e.input().SetPointer(false, referencePx);
    Frames(1);
  }
};

TEST_F(SandboxTest, LoadsNeedInitialisationAConnectionAndFill) {
  struct Case {
    bool init, online, fill;
    std::string error;  // empty: an ad comes
  };
  const Case cases[] = {
      {true, true, true, ""},
      {false, true, true, "not initialised"},
      {true, false, true, "No network connection"},
      {true, true, false, "No fill"},
  };
  for (const Case& c : cases) {
    engine::Engine run;
    // A copy, so one case's fill setting does not carry over into the next.
    auto s = std::make_shared<sdk::SandboxSettings>(*settings);
    s->fill = c.fill;
    run.Statics<sdk::AdNetwork>().Configure(s);
    if (c.init) sdk::AdNetwork::Current().Initialize({});
    // Initialisation gets its frames while still online, so in the offline case the error comes
    // from the load itself.
    run.Frame(1.0f / 60);
    run.Frame(1.0f / 60);
    run.SetOnline(c.online);
    std::shared_ptr<sdk::FullScreenAd> ad;
    std::optional<sdk::AdError> error;
    sdk::FullScreenAd::Load(sdk::AdFormat::Interstitial, "unit", {},
                            [&](std::shared_ptr<sdk::FullScreenAd> a, std::optional<sdk::AdError> err) {
                              ad = a;
                              error = err;
                            });
    run.Frame(1.0f / 60);
    EXPECT_EQ(ad != nullptr, c.error.empty()) << c.error;
    // An error must contain the expected text, and no error is right only when none is expected.
    // An unexpected error would pass here, since an empty text is found in any message, but the
    // check above catches it.
    EXPECT_EQ(error ? error->GetMessage().find(c.error) != std::string::npos : c.error.empty(), true) << c.error;
  }
}

TEST_F(SandboxTest, FullScreenAdTakesEveryFingerAndKeyAndMutesTheGameUntilItCloses) {
  Network().Initialize({});
  Frames(2);
  int gameClicks = 0;
  engine::GameObject& canvas = engine::CreateCanvas(e, "Canvas");
  // Scenes put their interface on sorting layers of their own; the ad still covers it.
  canvas.GetComponent<engine::Canvas>()->sortingLayer = 5;
  engine::GameObject& button = e.CreateObject("Beneath", &canvas);
  // Fills the whole 1080 x 1920 reference area, so a tap anywhere would count if it got past the
  // ad.
  button.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {1080, 1920}, {0, 0});
  button.AddComponent<engine::Image>();
  auto& beneath = button.AddComponent<engine::Button>();
  beneath.AddListener([&] { ++gameClicks; });
  // With the back key as its shortcut, a key press that leaks through is counted like a tap.
  beneath.shortcut = engine::kBackKey;
  auto ad = Loaded(sdk::AdFormat::Interstitial);
  ASSERT_TRUE(ad && ad->CanShowAd());
  bool closed = false;
  ad->OnAdFullScreenContentClosed = [&] { closed = true; };
  ad->Show();
  EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
  EXPECT_TRUE(e.OutputMuted());
  Tap({540, 1500});
  e.input().PressKey(engine::kBackKey);
  Frames(1);
  EXPECT_EQ(gameClicks, 0) << "the game beneath gets nothing";
  engine::GameObject* close = e.FindAny("AdClose");
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->ActiveInHierarchy()) << "no close button before the countdown ends";
  // A request to close during the countdown has no effect.
  Network().CloseShowing();
  EXPECT_TRUE(Network().Showing());
  // Three more seconds take the interstitial past its countdown.
  Frames(3 * 60);
  ASSERT_TRUE(close->ActiveInHierarchy());
  e.input().PressKey(engine::kBackKey);
  Frames(2);
  EXPECT_EQ(gameClicks, 0) << "back closed the ad, nothing else";
  EXPECT_FALSE(Network().Showing());
  EXPECT_TRUE(closed);
  EXPECT_FALSE(e.OutputMuted());
  // The same tap as before now counts, which shows that the ad was what held it back earlier.
  Tap({540, 1500});
  EXPECT_EQ(gameClicks, 1);
}

TEST_F(SandboxTest, RewardIsEarnedOnlyWhenTheCountdownCompletes) {
  struct Case {
    sdk::AdOutcome outcome;
    bool earned;
    bool failed;
  };
  settings->autoClose = true;
  Network().Initialize({});
  Frames(2);
  for (const Case c : {Case{sdk::AdOutcome::Earn, true, false}, Case{sdk::AdOutcome::Close, false, false},
                       Case{sdk::AdOutcome::Fail, false, true}}) {
    auto ad = Loaded(sdk::AdFormat::Rewarded);
    ASSERT_TRUE(ad);
    bool earned = false, failed = false;
    ad->OnAdFullScreenContentFailed = [&](sdk::AdError) { failed = true; };
    // Set after the load and before Show, so it decides how this ad ends.
    settings->next = c.outcome;
    ad->Show([&](sdk::Reward) { earned = true; });
    // 240 frames are 4 s; the 62 that follow make 302, about 5.03 s, just past the 5 s countdown.
    Frames(4 * 60);
    EXPECT_FALSE(earned) << "not before 5 s";
    Frames(62);
    EXPECT_EQ(earned, c.earned);
    EXPECT_EQ(failed, c.failed);
    EXPECT_FALSE(Network().Showing());
  }
}

TEST_F(SandboxTest, ConsentStateByGeographyStoredAnswerAndConnection) {
  struct Case {
    const char* name;
    sdk::DebugGeography geography;
    bool answeredEarlier, online;
    sdk::ConsentStatus status;
    bool error;
  };
  const Case cases[] = {
      {"outside the EEA", sdk::DebugGeography::NotEEA, false, true, sdk::ConsentStatus::NotRequired, false},
      {"EEA, never asked", sdk::DebugGeography::EEA, false, true, sdk::ConsentStatus::Required, false},
      {"EEA, answered", sdk::DebugGeography::EEA, true, true, sdk::ConsentStatus::Obtained, false},
      {"offline", sdk::DebugGeography::EEA, false, false, sdk::ConsentStatus::Unknown, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine run;
    run.Statics<sdk::AdNetwork>().Configure(settings);
    fs::create_directories(dir);
    const std::string file = (dir / "consent.json").string();
    // The cases share one path, so the answer written for an earlier case must not be found by the
    // next.
    fs::remove(file);
    // The stored answer is a refusal, yet the status expected is Obtained: it means answered, not
    // agreed. The temporary stream closes at the end of the statement, so the file is complete
    // before Configure gets its path.
    if (c.answeredEarlier) std::ofstream(file) << R"({"consent": false})";
    auto& consent = run.Statics<sdk::ConsentInformation>();
    consent.Configure(file);
    run.SetOnline(c.online);
    bool done = false, error = false;
    consent.Update({false, {c.geography, {""}}}, [&](std::optional<sdk::FormError> err) {
      done = true;
      error = err.has_value();
    });
    run.Frame(1.0f / 60);
    EXPECT_TRUE(done);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(consent.Status(), c.status);
  }
}

TEST_F(SandboxTest, ConsentFormKeepsTheAnswerInItsOwnFile) {
  const std::string file = (dir / "consent.json").string();
  auto& consent = sdk::ConsentInformation::Current();
  // The fixture removed the directory, so there is no earlier answer and the form is required.
  // Saving the answer has to create the directory too.
  consent.Configure(file);
  consent.Update({false, {sdk::DebugGeography::EEA, {""}}}, {});
  Frames(1);
  ASSERT_EQ(consent.Status(), sdk::ConsentStatus::Required);
  bool dismissed = false;
  // `dismissed` becomes true only if the form closes without an error.
  consent.LoadAndShowConsentFormIfRequired([&](std::optional<sdk::FormError> err) { dismissed = !err; });
  ASSERT_TRUE(consent.FormShowing());
  engine::GameObject* decline = e.Find("ConsentDecline");
  ASSERT_NE(decline, nullptr);
  decline->GetComponent<engine::Button>()->Click();
  Frames(2);
  EXPECT_TRUE(dismissed);
  EXPECT_FALSE(consent.FormShowing());
  EXPECT_TRUE(consent.CanRequestAds()) << "a no is an answer too";
  EXPECT_EQ(consent.StoredAnswer(), false);
  std::ifstream in(file);
  EXPECT_EQ(nlohmann::json::parse(in)["consent"], false);
}

TEST_F(SandboxTest, AnalyticsWritesOneJsonLinePerEvent) {
  // The "state" directory does not exist yet; the writer has to create it.
  const std::string file = (dir / "state" / "events.jsonl").string();
  sdk::Analytics analytics;
  analytics.Configure(file, false);
  analytics.LogEvent("First_Open");
  analytics.LogEvent("Interstitial_1_Ad_Clicked");
  // A name with a space is refused by an exception and must leave no line behind, as the exact
  // list below confirms.
  EXPECT_THROW(analytics.LogEvent("First Open"), std::invalid_argument);
  std::ifstream in(file);
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) {
    const auto j = nlohmann::json::parse(line);
    EXPECT_TRUE(j.contains("time"));
    names.push_back(j["name"]);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"First_Open", "Interstitial_1_Ad_Clicked"}));
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "app/game_run.h"
#include "app/scenario/driver.h"
#include "app/scenario/script.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/bg_sound_controller.h"
#include "shell/loading_script.h"

namespace {

namespace sc = app::scenario;

TEST(ScenarioParseTest, ErrorsNameTheirLine) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"wait 1\nfly away\n", 2, "unknown command 'fly'"},
      {"# comment\n\nwait soon\n", 3, "seconds must be a number"},
      {"expect text Title = unquoted\n", 1, "text must be a \"string\""},
      {"type \"open\n", 1, "string not closed"},
      {"expect pref Coins ~ 3\n", 1, "bad comparison"},
      {"until scene MainMenu within\n", 1, "missing seconds"},
      {"tap A B\n", 1, "unexpected 'B'"},
      {"set pref X 99999999999\n", 1, "32-bit integer"},
      {"clock 5\n", 1, "+H or -H"},
      // Second edition.
      {"unset Coins\n", 1, "expected 'pref'"},
      {"unset pref\n", 1, "missing key"},
      {"mark now\n", 1, "unexpected 'now'"},
      {"expect since 3\n", 1, "bad comparison"},
      {"expect since > soon\n", 1, "seconds must be a number"},
      {"until interactable\n", 1, "missing name"},
      {"until interactable SpinBtn within\n", 1, "missing seconds"},
      {"expect nosound\n", 1, "missing clip"},
      {"expect sounds buttonClick 2\n", 1, "bad comparison"},
      {"expect sounds buttonClick >= two\n", 1, "count must be an integer"},
      {"expect sounds buttonClick >= 1.5\n", 1, "count must be an integer"},
      {"expect music loud\n", 1, "bad music state"},
      {"expect logs zone >= 1\n", 1, "text must be a \"string\""},
      {"expect logs \"zone\" >= 1 2\n", 1, "unexpected '2'"},
      {"expect visible\n", 1, "missing name"},
      {"expect covered A B\n", 1, "unexpected 'B'"},
      {"press\n", 1, "missing name"},
      {"expect anchored Title 0\n", 1, "missing y"},
      {"expect tint Card 1 1\n", 1, "missing blue"},
      {"expect tint Card 255 0 0\n", 1, "red must be between 0 and 1"},
      {"expect tint Card 1 -0.5 0\n", 1, "green must be between 0 and 1"},
      {"expect text Score = pref\n", 1, "missing key"},
      {"expect text Score = pref A B\n", 1, "unexpected 'B'"},
      {"expect number Score 402\n", 1, "bad comparison"},
      {"expect number Score = lots\n", 1, "value must be a number"},
      {"ads all\n", 1, "missing all ad"},
      {"ads all maybe\n", 1, "bad all ad"},
      {"expect quit now\n", 1, "unexpected 'now'"},
      // Spans and moves that cannot be meant.
      {"wait 1e18\n", 1, "seconds must be 0 to 86400"},
      {"wait -1\n", 1, "seconds must be 0 to 86400"},
      {"until scene MainMenu within 1e300\n", 1, "seconds must be 0 to 86400"},
      {"until active A within -2\n", 1, "seconds must be 0 to 86400"},
      {"drag A by 1 1 over -0.5\n", 1, "seconds must be 0 to 86400"},
      {"drag A to B over 1e9\n", 1, "seconds must be 0 to 86400"},
      {"rub A on B for -3\n", 1, "seconds must be 0 to 86400"},
      {"frames 5184001\n", 1, "frame count must be 0 to 5184000"},
      {"frames 99999999999999999999\n", 1, "frame count must be an integer"},
      {"clock +1e300\n", 1, "clock moves at most 2020320 hours"},
      {"clock -2100000\n", 1, "clock moves at most"},
      {"clock +nan\n", 1, "hours must be a number"},
  };
  for (const Case& c : cases) {
    try {
      sc::Parse(c.text);
      ADD_FAILURE() << "parsed: " << c.text;
    } catch (const sc::ParseError& e) {
      EXPECT_EQ(e.line, c.line) << c.text;
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(ScenarioParseTest, NamesStringsAndComments) {
  const auto cmds = sc::Parse(
      "tap AllEyesBtn[3]   # a comment\n"
      "tap Panel#2\n"
      "expect pref selectedName = \"say \\\"hi\\\" \\\\ o/\"\n"
      "expect pref Coins >= 50\n"
      "drag Tool3 by -1.5 2 over 0.25\n"
      "clock -2.5\n");
  ASSERT_EQ(cmds.size(), 6u);
  EXPECT_EQ(cmds[0].name, "AllEyesBtn[3]");
  EXPECT_EQ(cmds[1].name, "Panel#2");
  EXPECT_EQ(cmds[2].op, sc::Op::ExpectPrefText);
  EXPECT_EQ(cmds[2].text, "say \"hi\" \\ o/");
  EXPECT_EQ(cmds[3].op, sc::Op::ExpectPrefCompare);
  EXPECT_EQ(cmds[4].op, sc::Op::DragBy);
  EXPECT_DOUBLE_EQ(cmds[4].a, -1.5);
  EXPECT_DOUBLE_EQ(*cmds[4].limit, 0.25);
  EXPECT_DOUBLE_EQ(cmds[5].a, -2.5);
}

// Every second-edition command: a good line and what it parses to.
TEST(ScenarioParseTest, SecondEditionLines) {
  struct Case {
    const char* line;
    sc::Op op;
    std::string name = {}, target = {}, text = {}, compare = {};
    double a = 0, b = 0, c = 0;
    std::optional<double> limit = {};
    long count = 0;
  };
  const Case cases[] = {
      {"unset pref Coins", sc::Op::UnsetPref, "Coins"},
      {"mark", sc::Op::Mark},
      {"expect since <= 1.5", sc::Op::ExpectSince, "", "", "", "<=", 1.5},
      {"until interactable SpinBtn", sc::Op::UntilInteractable, "SpinBtn"},
      {"until notinteractable SpinBtn within 2", sc::Op::UntilNotInteractable, "SpinBtn", "", "", "", 0, 0, 0, 2},
      {"expect nosound buttonClick", sc::Op::ExpectNoSound, "buttonClick"},
      {"expect sounds CoinsSound = 2", sc::Op::ExpectSounds, "CoinsSound", "", "", "=", 0, 0, 0, {}, 2},
      {"expect music playing", sc::Op::ExpectMusic, "playing"},
      {"expect music silent", sc::Op::ExpectMusic, "silent"},
      {"expect logs \"zone begin\" >= 1", sc::Op::ExpectLogs, "", "", "zone begin", ">=", 0, 0, 0, {}, 1},
      {"expect visible PlayButton", sc::Op::ExpectVisible, "PlayButton"},
      {"expect covered PlayButton", sc::Op::ExpectCovered, "PlayButton"},
      {"press AllEyesBtn[3]", sc::Op::Press, "AllEyesBtn[3]"},
      {"expect anchored Title 0 -100", sc::Op::ExpectAnchored, "Title", "", "", "", 0, -100},
      {"expect anchored Title 0 -100 0.5", sc::Op::ExpectAnchored, "Title", "", "", "", 0, -100, 0, 0.5},
      {"expect tint Card 0 0 0", sc::Op::ExpectTint, "Card"},
      {"expect tint Card 1 0.5 0.25 0.1", sc::Op::ExpectTint, "Card", "", "", "", 1, 0.5, 0.25, 0.1},
      {"expect text _CoinsText = pref CoinsValue", sc::Op::ExpectTextPref, "_CoinsText", "CoinsValue"},
      {"expect text Title = \"pref Coins\"", sc::Op::ExpectText, "Title", "", "pref Coins"},
      {"expect number Score >= 402", sc::Op::ExpectNumber, "Score", "", "", ">=", 402},
      {"ads all earn", sc::Op::AdsAll, "earn"},
      {"ads all fail", sc::Op::AdsAll, "fail"},
      {"expect quit", sc::Op::ExpectQuit},
  };
  for (const Case& c : cases) {
    const auto cmds = sc::Parse(std::string(c.line) + "\n");
    ASSERT_EQ(cmds.size(), 1u) << c.line;
    const sc::Command& got = cmds[0];
    EXPECT_EQ(got.op, c.op) << c.line;
    EXPECT_EQ(got.name, c.name) << c.line;
    EXPECT_EQ(got.target, c.target) << c.line;
    EXPECT_EQ(got.text, c.text) << c.line;
    EXPECT_EQ(got.compare, c.compare) << c.line;
    EXPECT_DOUBLE_EQ(got.a, c.a) << c.line;
    EXPECT_DOUBLE_EQ(got.b, c.b) << c.line;
    EXPECT_DOUBLE_EQ(got.c, c.c) << c.line;
    EXPECT_EQ(got.limit, c.limit) << c.line;
    EXPECT_EQ(got.count, c.count) << c.line;
    EXPECT_EQ(got.expectation, std::string(c.line).starts_with("expect")) << c.line;
  }
}

// A small scene for what a player sees and hears: buttons open, under a panel, off screen and
// transparent; a black and a white card; a muted and a loud source; music; an exit button.
class SwitchOn : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> button;
  void Update() override {
    if (engine::Button* b = button.Get(); b && engine().time().time >= 0.5f) b->interactable = true;
  }
};

engine::GameObject& Place(engine::Engine& e, engine::GameObject& canvas, const std::string& name, engine::Vec2 at,
                          engine::Vec2 size = {200, 100}) {
  auto& o = e.CreateObject(name, &canvas);
  o.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, size, at);
  o.AddComponent<engine::Image>();
  return o;
}

engine::Button& AddButton(engine::Engine& e, engine::GameObject& canvas, const std::string& name, engine::Vec2 at,
                          std::function<void()> click = {}) {
  auto& b = Place(e, canvas, name, at).AddComponent<engine::Button>();
  b.AddListener([name] { engine::Engine::Current().log().Info(name + " pressed"); });
  if (click) b.AddListener(std::move(click));
  return b;
}

engine::AudioSource& AddSource(engine::Engine& e, const std::string& name) {
  return e.CreateObject(name).AddComponent<engine::AudioSource>();
}

void BuildFixture(engine::Engine& e) {
  auto& canvas = engine::CreateCanvas(e, "Canvas", 10);
  AddButton(e, canvas, "OpenBtn", {0, 0});
  AddButton(e, canvas, "CoveredBtn", {0, 500});
  Place(e, canvas, "Panel", {0, 500}, {600, 400});
  AddButton(e, canvas, "OffBtn", {900, 0});
  AddButton(e, canvas, "FadedBtn", {0, -200}).gameObject().GetComponent<engine::Image>()->color.a = 0;
  AddButton(e, canvas, "ExitBtn", {0, -400}, [] { engine::Engine::Current().Quit(); });
  Place(e, canvas, "BlackCard", {-300, -700}).GetComponent<engine::Image>()->color = {0, 0, 0, 1};
  Place(e, canvas, "WhiteCard", {300, -700});
  Place(e, canvas, "Counter", {0, 800}).AddComponent<engine::Text>("12");
  auto& later = AddButton(e, canvas, "LaterBtn", {-300, 200});
  later.interactable = false;
  later.gameObject().AddComponent<SwitchOn>().button = engine::Ref<engine::Button>(later);

  auto& muted = AddSource(e, "Muted");
  muted.SetMute(true);
  auto& silent = AddSource(e, "Silent");
  silent.SetVolume(0);
  auto& loud = AddSource(e, "Loud");
  const engine::Ref<engine::AudioSource> mutedRef(muted), silentRef(silent), loudRef(loud);
  AddButton(e, canvas, "MutedBtn", {300, 200}, [mutedRef] { mutedRef.Get()->PlayOneShot("ping"); });
  AddButton(e, canvas, "SilentBtn", {300, 400}, [silentRef] { silentRef.Get()->PlayOneShot("ping"); });
  AddButton(e, canvas, "LoudBtn", {300, -200}, [loudRef] { loudRef.Get()->PlayOneShot("ping"); });

  auto& holder = e.CreateObject("Music");
  holder.SetTag(shell::kMusicTag);
  auto& music = holder.AddComponent<engine::AudioSource>();
  music.clip = "music";
  music.loop = true;
  const engine::Ref<engine::AudioSource> musicRef(music);
  AddButton(e, canvas, "MusicOnBtn", {-300, -200}, [musicRef] { musicRef.Get()->Play(); });
  AddButton(e, canvas, "MusicMuteBtn", {-300, -400}, [musicRef] { musicRef.Get()->SetMute(true); });
}

class DriverTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("glowup-driver-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::optional<std::string> clock;  // --clock of every run
  // The sandbox network's settings, kept by the test across its scripts.
  std::shared_ptr<sdk::SandboxSettings> sandbox = std::make_shared<sdk::SandboxSettings>();
  // Each script on a fresh install.
  int Play(const std::string& script, std::string* err = nullptr, const std::string& scene = "EngineDemo") {
    std::filesystem::remove_all(dir);
    app::RunOptions o;
    o.sandbox = sandbox;
    o.dataDir = dir.string();
    o.logToStderr = false;
    o.startScene = scene;
    o.clock = clock;
    o.extraScenes = [](engine::Engine& e) { e.RegisterScene("DriverFixture", 100, BuildFixture); };
    sc::Driver d("t.scn", sc::Parse(script), o, false, {});
    ::testing::internal::CaptureStderr();
    const int rc = d.Run();
    const std::string out = ::testing::internal::GetCapturedStderr();
    if (err) *err = out;
    return rc;
  }
};

TEST_F(DriverTest, FailedExpectationSaysWhatItExpectedAndGot) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"wait 0.1\nexpect scene MainMenu\n", "t.scn:2: expected scene MainMenu, got scene EngineDemo"},
      {"expect position Box 1 1\n", "t.scn:1: expected position (1, 1), got (0, -2)"},
      {"expect pref Coins = 3\n", "t.scn:1: expected pref Coins = 3, got absent"},
      {"set pref Coins 4\nexpect pref Coins > 4\n", "t.scn:2: expected pref Coins > 4, got 4"},
      {"tap Nothing\n", "t.scn:1: expected an active object Nothing, got none"},
      {"until scene Nowhere within 0.2\n", "t.scn:1: expected scene Nowhere within 0.2 s, got scene EngineDemo"},
      {"expect log \"never said\"\n", "t.scn:1: expected a log line with \"never said\", got none"},
      {"expect ad interstitial\n", "t.scn:1: expected ad interstitial, got ad none"},
      {"expect banner rect shown\n", "t.scn:1: expected banner rect shown, got banner rect absent"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(Play(c.script, &err), 1) << c.script;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

TEST_F(DriverTest, CommandsThisBuildLacksExitWithTwo) {
  std::string err;
  EXPECT_EQ(Play("screenshot out.png\n", &err), 2);
  EXPECT_NE(err.find("rendering"), std::string::npos) << err;
}

TEST_F(DriverTest, TheClockStaysWithinItsYears) {
  clock = "2026-01-01 10:00:00";
  std::string err;
  EXPECT_EQ(Play("clock +1000000\nclock -1000000\nclock -24\n", &err), 0) << err;
  EXPECT_EQ(Play("clock +1500000\nclock +1500000\n", &err), 2);
  EXPECT_NE(err.find(":2: 'clock +1500000' cannot run: the device's clock stays within 1970-2199"),
            std::string::npos)
      << err;
}

TEST_F(DriverTest, AdNetworkSettingsOutliveARestart) {
  EXPECT_EQ(Play("ads fill off\nads all close\nrestart\nads next fail\nexpect ad none\nexpect banner bottom absent\n"), 0);
  EXPECT_FALSE(sandbox->fill);
  EXPECT_EQ(sandbox->all, sdk::AdOutcome::Close);
  EXPECT_EQ(sandbox->next, sdk::AdOutcome::Fail);
  EXPECT_EQ(Play("ads all earn\n"), 0);
  EXPECT_EQ(sandbox->next, sdk::AdOutcome::Fail) << "an ads next still decides the next ad";
}

struct ScriptCase {
  const char* script;
  int status;
  const char* message;  // in the failure output; empty for a script that passes
};

TEST_F(DriverTest, WhatAPlayerSeesAndHears) {
  const ScriptCase cases[] = {
      // A clip on a muted source or one at volume 0 started, but nobody heard it.
      {"press MutedBtn\nexpect sound ping\n", 0, ""},
      {"press MutedBtn\nexpect nosound ping\n", 0, ""},
      {"press SilentBtn\nexpect nosound ping\n", 0, ""},
      {"press MutedBtn\nexpect sounds ping >= 1\n", 1, "t.scn:2: expected audible starts of ping >= 1, got 0"},
      {"press LoudBtn\npress LoudBtn\npress MutedBtn\nexpect sounds ping = 2\nexpect nosound ping\n", 0, ""},
      {"press LoudBtn\nexpect nosound ping\n", 1, "t.scn:2: expected no audible sound ping, got 1 audible starts"},
      {"expect music silent\npress MusicOnBtn\nexpect music playing\npress MusicMuteBtn\nexpect music silent\n", 0, ""},
      {"press MusicOnBtn\npress MusicMuteBtn\nexpect music playing\n", 1, "expected music playing, got silent (muted)"},
      // What a finger can reach.
      {"press OpenBtn\nexpect log \"OpenBtn pressed\"\nexpect visible OpenBtn\n", 0, ""},
      {"press CoveredBtn\n", 1, "t.scn:1: expected CoveredBtn visible to press, got covered by Canvas/Panel"},
      {"tap CoveredBtn\nexpect nolog \"CoveredBtn pressed\"\nexpect covered CoveredBtn\n", 0, ""},
      {"press OffBtn\n", 1, "expected OffBtn visible to press, got off screen"},
      {"press FadedBtn\n", 1, "expected FadedBtn visible to press, got transparent"},
      {"expect visible Panel\nexpect covered OffBtn\n", 0, ""},
      {"expect covered Nothing\n", 1, "expected an object Nothing, got none"},
      {"press Nothing\n", 1, "expected an active object Nothing, got none"},
      // Colours, counters, anchors.
      {"expect tint BlackCard 0 0 0\nexpect tint WhiteCard 1 1 1\nexpect tint WhiteCard 0.99 1 1\n", 0, ""},
      {"expect tint BlackCard 1 1 1\n", 1, "t.scn:1: expected tint (1, 1, 1), got (0, 0, 0)"},
      {"set pref Score 12\nexpect text Counter = pref Score\nexpect number Counter > 11.5\nexpect anchored Counter 0 800\n", 0, ""},
      {"set pref Score \"12\"\nexpect text Counter = pref Score\n", 0, ""},
      {"set pref Score 13\nexpect text Counter = pref Score\n", 1, "expected text \"13\" (pref Score), got \"12\""},
      {"expect text Counter = pref Score\n", 1, "expected text = pref Score, got pref Score absent"},
      {"expect number Counter < 12\n", 1, "expected a number < 12, got 12"},
      {"expect anchored Counter 0 700\n", 1, "expected anchored position (0, 700), got (0, 800)"},
      // Time and counts.
      {"expect notinteractable LaterBtn\nuntil interactable LaterBtn within 1\nexpect since >= 0.5\n", 0, ""},
      {"until notinteractable OpenBtn within 0.1\n", 1, "expected OpenBtn not interactable within 0.1 s, got interactable"},
      {"wait 1\nmark\nwait 0.5\nexpect since = 0.5\nrestart\nwait 0.5\nexpect since = 1\nexpect elapsed = 0.5\n", 0, ""},
      {"press OpenBtn\npress OpenBtn\nexpect logs \"OpenBtn pressed\" = 2\nexpect logs \"OpenBtn pressed\" = 0\n", 0, ""},
      {"press OpenBtn\nexpect logs \"OpenBtn pressed\" > 1\n", 1, "expected log lines with \"OpenBtn pressed\" > 1, got 1"},
      // The store.
      {"set pref Coins 3\nunset pref Coins\nexpect pref Coins absent\nrestart\nexpect pref Coins absent\nunset pref Coins\n", 0, ""},
  };
  for (const ScriptCase& c : cases) {
    std::string err;
    EXPECT_EQ(Play(c.script, &err, "DriverFixture"), c.status) << c.script << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.script << err;
  }
}

TEST_F(DriverTest, AfterQuittingOnlyChecksAndRestartRun) {
  const char* steps[] = {"wait 1", "frames 1", "until scene DriverFixture", "until active OpenBtn within 1",
                         "tap OpenBtn", "press OpenBtn", "drag OpenBtn by 1 0", "rub OpenBtn on Panel for 1",
                         "type \"a\"", "key Escape", "set pref Coins 1"};
  for (const char* step : steps) {
    std::string err;
    EXPECT_EQ(Play(std::string("press ExitBtn\nexpect quit\n") + step + "\n", &err, "DriverFixture"), 1) << step;
    EXPECT_NE(err.find("t.scn:3: '" + std::string(step) + "' cannot run: the game has quit"), std::string::npos) << err;
  }
  std::string err;
  EXPECT_EQ(Play("expect quit\n", &err, "DriverFixture"), 1);
  EXPECT_NE(err.find("expected the game to have asked to quit"), std::string::npos) << err;
  EXPECT_EQ(Play("press ExitBtn\nexpect scene DriverFixture\nrestart\nwait 1\npress OpenBtn\n", &err, "DriverFixture"), 0) << err;
}

TEST_F(DriverTest, RestartKeepsTheStoreAndStartsAFreshRun) {
  EXPECT_EQ(Play("set pref Coins 7\nset pref selectedName \"Ann\"\nwait 1\nexpect elapsed >= 1\nrestart\n"
                 "expect elapsed < 0.1\nexpect pref Coins = 7\nexpect pref selectedName = \"Ann\"\n"
                 "expect position Box 0 -2\n"),
            0);
}

TEST(GameRunTest, ProcessLongStateIsFreshInEveryRun) {
  const auto dir = std::filesystem::temp_directory_path() / "glowup-gamerun-statics";
  std::filesystem::remove_all(dir);
  app::RunOptions o;
  o.dataDir = dir.string();
  o.logToStderr = false;
  {
    app::GameRun run(o);
    shell::LoadingScript::sceneName() = "Level1";
  }
  {
    app::GameRun run(o);
    EXPECT_EQ(shell::LoadingScript::sceneName(), "");
    EXPECT_EQ(run.engine().ActiveScene(), "Splash");
  }
  std::filesystem::remove_all(dir);
}

TEST(GameRunTest, UnknownSceneOrClockIsAnError) {
  app::RunOptions o;
  o.logToStderr = false;
  o.startScene = "Nowhere";
  EXPECT_THROW(app::GameRun run(o), std::runtime_error);
  o.startScene = "";
  o.clock = "tomorrow";
  EXPECT_THROW(app::GameRun run(o), std::runtime_error);
}

}  // namespace

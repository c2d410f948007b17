#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_run.h"
#include "app/scenario/driver.h"
#include "app/scenario/script.h"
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
  app::RunOptions o;
  int Play(const std::string& script, std::string* err = nullptr) {
    o.dataDir = dir.string();
    o.logToStderr = false;
    o.startScene = "EngineDemo";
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

TEST_F(DriverTest, AdNetworkSettingsOutliveARestart) {
  EXPECT_EQ(Play("ads fill off\nads all close\nrestart\nads next fail\nexpect ad none\nexpect banner bottom absent\n"), 0);
  EXPECT_FALSE(o.sandbox->fill);
  EXPECT_EQ(o.sandbox->all, sdk::AdOutcome::Close);
  EXPECT_EQ(o.sandbox->next, sdk::AdOutcome::Fail);
  EXPECT_EQ(Play("ads all earn\n"), 0);
  EXPECT_EQ(o.sandbox->next, sdk::AdOutcome::Fail) << "an ads next still decides the next ad";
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

// The settings panel in the real main menu, through the real input path, across a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "app/game_run.h"
#include "platform/engine/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

namespace fs = std::filesystem;

class SettingsSceneTest : public ::testing::Test {
 protected:
  SettingsSceneTest() : dir_(fs::temp_directory_path() / ("glowup-settings-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
  }
  ~SettingsSceneTest() override {
    run_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // A new run of the game on the same data folder, at the main menu.
  engine::Engine& Start() {
    run_.reset();
    app::RunOptions o;
    o.dataDir = dir_.string();
    o.logToStderr = false;
    o.startScene = "MainMenu";
    run_ = std::make_unique<app::GameRun>(o);
    E().Frame(1.0f / 60);
    // The country bar covers the menu on each run's first visit, and the calendar while a
    // reward waits; their own flows are not ours.
    if (engine::GameObject* bar = E().Find("countryName")) bar->SetActive(false);
    if (engine::GameObject* calendar = E().Find("rewardPanel")) calendar->SetActive(false);
    return E();
  }
  engine::Engine& E() { return run_->engine(); }
  void Tap(const std::string& name) {
    engine::GameObject* o = E().Find(name);
    ASSERT_NE(o, nullptr) << name;
    const engine::Vec2 at = E().camera().WorldToScreen(o->GetComponent<engine::RectTransform>()->WorldCenter());
    E().input().SetPointer(true, at);
    E().Frame(1.0f / 60);
    E().input().SetPointer(false, at);
    E().Frame(1.0f / 60);
  }
  std::string Picture(const std::string& name) { return E().FindAny(name)->GetComponent<engine::Image>()->sprite; }

 private:
  fs::path dir_;
  std::unique_ptr<app::GameRun> run_;
};

TEST_F(SettingsSceneTest, TogglesAreRememberedAndShownAfterARestart) {
  Start();
  EXPECT_EQ(Picture("SoundButton"), "ui.btn.sound.on");
  EXPECT_EQ(Picture("MusicButton"), "ui.btn.music.on");
  Tap("SettingMethod");
  Tap("SettingPannel/SoundBtn");
  Tap("SettingPannel/MusicBtn");
  Tap("SettingPannel/Cross");

  engine::Engine& again = Start();
  EXPECT_EQ(again.prefs().GetInt("Volume"), 1);
  EXPECT_EQ(again.prefs().GetInt("Music"), 1);
  EXPECT_EQ(Picture("SoundButton"), "ui.btn.sound.off");
  EXPECT_EQ(Picture("MusicButton"), "ui.btn.music.off");
  const auto* music = again.FindWithTag("BGAudioSource")->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(music->Mute());
  EXPECT_EQ(again.Find("SoundMnager/AuioSource")->GetComponent<engine::AudioSource>()->Volume(), 0);
}

}  // namespace

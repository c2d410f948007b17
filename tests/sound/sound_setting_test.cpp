#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <optional>

#include "shell/keys.h"
#include "shell/loading_script.h"
#include "shell/scene_flow.h"
#include "shell/store.h"
#include "tests/sound/sound_fixture.h"
#include "tests/support/recording_ads.h"

namespace sound_test {
namespace {

using ::testing::ElementsAre;

struct StartCase {
  const char* label;
  std::optional<int> volume, music;  // empty: never written
  bool soundOn, musicOn;
};

class SettingStartTest : public SoundFixture, public ::testing::WithParamInterface<StartCase> {};

// Both clicks play whatever the setting: the first at the scene's volume, the second after the
// saved volume took effect.
TEST_P(SettingStartTest, AppliesTheSavedSettingsBetweenItsTwoClicks) {
  const StartCase& c = GetParam();
  BuildWithPanel();
  if (c.volume) shell::WriteInt(shell::keys::Volume, *c.volume);
  if (c.music) shell::WriteInt(shell::keys::Music, *c.music);
  Frames(1);

  const std::string second = c.soundOn ? "shot buttonClick @1" : "shot buttonClick @0";
  EXPECT_THAT(Played(OneShots()), ElementsAre("shot buttonClick @1", second));
  EXPECT_EQ(OneShots().Volume(), c.soundOn ? 1 : 0);
  EXPECT_EQ(Loop().Volume(), c.soundOn ? 1 : 0);
  EXPECT_EQ(Picture("SoundButton"), c.soundOn ? "ui.btn.sound.on" : "ui.btn.sound.off");
  EXPECT_EQ(Picture("MusicButton"), c.musicOn ? "ui.btn.music.on" : "ui.btn.music.off");
  EXPECT_EQ(Music().Mute(), !c.musicOn);
  EXPECT_THAT(Played(Music()), ElementsAre("loop music @0.600000")) << "muting never stops the music";
}

INSTANTIATE_TEST_SUITE_P(Stored, SettingStartTest,
                         ::testing::Values(StartCase{"FreshStore", {}, {}, true, true},
                                           StartCase{"BothOn", 0, 0, true, true},
                                           StartCase{"SoundOff", 1, 0, false, true},
                                           StartCase{"MusicOff", 0, 1, true, false},
                                           StartCase{"BothOff", 1, 1, false, false},
                                           // Only 1 means off at the start step.
                                           StartCase{"OddValues", 2, 7, true, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SoundFixture, EachTogglePressSavesAtOnceAndClicksAtTheOldVolume) {
  BuildWithPanel();
  Frames(1);
  Audio().Clear();
  struct Press {
    int volume;
    float level;
    const char* picture;
    const char* click;
  };
  const Press presses[] = {{1, 0, "ui.btn.sound.off", "shot buttonClick @1"},
                           {0, 1, "ui.btn.sound.on", "shot buttonClick @0"},
                           {1, 0, "ui.btn.sound.off", "shot buttonClick @1"}};
  for (const Press& p : presses) {
    Audio().Clear();
    Setting().SoundBtn();
    EXPECT_EQ(e.prefs().GetInt("Volume", -1), p.volume);
    EXPECT_EQ(OneShots().Volume(), p.level);
    EXPECT_EQ(Loop().Volume(), p.level);
    EXPECT_EQ(Picture("SoundButton"), p.picture);
    EXPECT_THAT(Played(OneShots()), ElementsAre(p.click));
  }
}

TEST_F(SoundFixture, MusicTogglesMuteTheSurvivingSourceWithoutStoppingIt) {
  BuildWithPanel();
  Frames(1);
  Setting().MusicBtn();
  EXPECT_EQ(e.prefs().GetInt("Music", -1), 1);
  EXPECT_TRUE(Music().Mute());
  EXPECT_EQ(Picture("MusicButton"), "ui.btn.music.off");
  Setting().MusicBtn();
  EXPECT_EQ(e.prefs().GetInt("Music", -1), 0);
  EXPECT_FALSE(Music().Mute());
  EXPECT_EQ(Picture("MusicButton"), "ui.btn.music.on");
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_THAT(Played(Music()), ElementsAre("loop music @0.600000"));
}

TEST_F(SoundFixture, WithoutAMusicSourceTheMusicToggleChangesOnlyKeyAndPicture) {
  Scene("NoMusic", [](engine::Engine& en) {
    auto& player = en.CreateObject("SoundMnager").AddComponent<shell::SoundMnager>();
    player.AuioSource = &en.CreateObject("AuioSource").AddComponent<engine::AudioSource>();
    scenes::AddSettingsPanel(engine::CreateCanvas(en, "Canvas"));
  });
  Load("NoMusic");
  Frames(1);
  Setting().MusicBtn();
  EXPECT_EQ(e.prefs().GetInt("Music", -1), 1);
  EXPECT_EQ(Picture("MusicButton"), "ui.btn.music.off");
}

// The settings object may start late (a panel that is first switched on later): until then
// the scene's own volume holds.
TEST_F(SoundFixture, SavedSoundOffSilencesEffectsOnceTheSettingsObjectStartsAndNotBefore) {
  Scene("Late", [](engine::Engine& en) {
    scenes::AddSoundPlayers(en);
    auto& o = en.CreateObject("SoundSetting");
    o.AddComponent<shell::SoundSetting>();
    o.SetActive(false);
  });
  e.prefs().SetInt("Volume", 1);
  Load("Late");
  Frames(2);
  Player().PlayEffect("SparkleSounds");
  Player().PlayLoop("Brush");
  EXPECT_THAT(Played(OneShots()), ElementsAre("shot SparkleSounds @1"));
  EXPECT_THAT(Played(Loop()), ElementsAre("loop Brush @1"));

  Audio().Clear();
  e.FindAny("SoundSetting")->SetActive(true);
  Frames(1);
  Player().PlayEffect("SparkleSounds");
  Player().PlayLoop("ScissorCut");
  EXPECT_THAT(Played(OneShots()), ElementsAre("shot buttonClick @1", "shot buttonClick @0", "shot SparkleSounds @0"));
  EXPECT_THAT(Played(Loop()), ElementsAre("stop", "loop ScissorCut @0"));
}

TEST_F(SoundFixture, HomeUnderTimeScaleZeroSavesAndClicksButLeavesOnlyOnceTimeRuns) {
  BuildWithPanel();
  Scene(shell::scene::LoadingMenu, [](engine::Engine&) {});
  Frames(1);
  Audio().Clear();
  e.SetTimeScale(0);
  Setting().HomeMethod();
  EXPECT_EQ(e.prefs().GetInt("showAds"), 5);
  EXPECT_THAT(Played(OneShots()), ElementsAre("shot buttonClick @1"));
  Frames(180);
  EXPECT_EQ(e.ActiveScene(), "Panel");
  e.SetTimeScale(1);
  Frames(54);
  EXPECT_EQ(e.ActiveScene(), "Panel");
  Frames(8);
  EXPECT_EQ(e.ActiveScene(), shell::scene::LoadingMenu);
  EXPECT_EQ(shell::LoadingScript::sceneName(), shell::scene::MainMenu);
}

TEST_F(SoundFixture, CrossClosesThePanelAndAsksForAnInterstitialOnlyWhenAdsExist) {
  BuildWithPanel();
  Frames(1);
  for (bool withAds : {false, true}) {
    engine::Ref<testing_support::RecordingAds> ads;
    if (withAds) ads = &e.CreateObject("ads").AddComponent<testing_support::RecordingAds>();
    e.FindAny("SettingPannel")->SetActive(true);
    Audio().Clear();
    Setting().Cross();
    EXPECT_FALSE(e.FindAny("SettingPannel")->ActiveSelf());
    EXPECT_THAT(Played(OneShots()), ElementsAre("shot buttonClick @1"));
    if (withAds) {
      // The open panel held a medium rectangle in place of the bottom banner.
      EXPECT_THAT(ads.Get()->calls, ElementsAre("HideBannerAdBottom", "ShowMediumBanner(bottom)", "ShowBannerBottom",
                                                "HideMediumBannerEvent", "ShowInterstitialAd"));
    }
  }
}

TEST_F(SoundFixture, PanelButtonsOpenAndDriveTheSettingThroughTheFinger) {
  BuildWithPanel();
  Frames(1);
  auto tap = [this](const std::string& path) {
    engine::GameObject* o = e.Find(path);
    ASSERT_NE(o, nullptr) << path;
    const engine::Vec2 at = e.camera().WorldToScreen(o->GetComponent<engine::RectTransform>()->WorldCenter());
    e.input().SetPointer(true, at);
    Frames(1);
    e.input().SetPointer(false, at);
    Frames(1);
  };
  tap("SettingMethod");
  EXPECT_TRUE(e.FindAny("SettingPannel")->ActiveSelf());
  tap("SettingMethod");  // covered by the open panel
  tap("SettingPannel/SoundBtn");
  tap("SettingPannel/MusicBtn");
  EXPECT_EQ(e.prefs().GetInt("Volume"), 1);
  EXPECT_EQ(e.prefs().GetInt("Music"), 1);
  tap("SettingPannel/Cross");
  EXPECT_FALSE(e.FindAny("SettingPannel")->ActiveSelf());
}

}  // namespace
}  // namespace sound_test

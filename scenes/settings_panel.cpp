// The settings panel: a dimmed overlay on its own canvas order so it covers whatever the
// scene put on the canvas, with the sound and music toggles, a close and a home button.
// The SoundSetting sits on an object that is active from the scene's start, so a saved
// "sound off" silences the scene at once instead of after the panel is first opened.
#include "scenes/settings_panel.h"

#include "art/sounds/sounds.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/ref.h"
#include "platform/ui/canvas.h"
#include "scenes/ui_builder.h"
#include "shell/ad_placements.h"
#include "shell/bg_sound_controller.h"
#include "shell/sound_mnager.h"
#include "shell/sound_setting.h"

namespace scenes {

namespace {
constexpr int kPanelOrderAbove = 50;  // canvas order of the panel above its canvas
constexpr float kMusicVolume = 0.6f;
// The board sits high: while it is open a medium rectangle takes the bottom of the screen
// (up to 210 pixels below the centre) and the top banner may stay across the top 150. The
// close button stands in from the corner, off the settings button it covers.
constexpr float kLift = 220;

// The sprite's size in canvas pixels, so buttons keep their drawn proportions.
engine::Vec2 SpriteSize(const engine::Engine& e, const std::string& sprite, engine::Vec2 fallback) {
  const engine::SpriteDef* def = e.sprites().Find(sprite);
  return def ? def->size : fallback;
}

// A toggle: the button named after its operation, holding the picture the setting swaps.
engine::GameObject& Toggle(engine::GameObject& panel, const std::string& button, const std::string& picture,
                           const std::string& sprite, const std::string& label, float x,
                           std::function<void()> onClick) {
  engine::Engine& e = panel.engine();
  const engine::Vec2 size = SpriteSize(e, sprite, {170, 186});
  engine::GameObject& b = Element(panel, button, {{0.5f, 0.5f}, size, {x, 90 + kLift}});
  b.AddComponent<engine::Button>().AddListener(std::move(onClick));
  engine::GameObject& pic = e.CreateObject(picture, &b);
  pic.AddComponent<engine::RectTransform>().Stretch();
  engine::Image& img = pic.AddComponent<engine::Image>(sprite);
  img.raycastTarget = false;
  AddText(panel, button + "Label", label, 52, {{0.5f, 0.5f}, {300, 80}, {x, -60 + kLift}});
  return pic;
}

}  // namespace

void AddSettingsPanel(engine::GameObject& canvas) {
  engine::Engine& e = canvas.engine();
  auto& setting = e.CreateObject("SoundSetting", &canvas).AddComponent<shell::SoundSetting>();
  const engine::Ref<shell::SoundSetting> ref(setting);
  setting.VolumeOnImg = "ui.btn.sound.on";
  setting.VolumeOffImg = "ui.btn.sound.off";
  setting.MusicOnImg = "ui.btn.music.on";
  setting.MusicOffImg = "ui.btn.music.off";

  engine::GameObject& panel = e.CreateObject("SettingPannel", &canvas);
  panel.AddComponent<engine::RectTransform>().Stretch();
  const auto* parentCanvas = canvas.GetComponent<engine::Canvas>();
  auto& panelCanvas = panel.AddComponent<engine::Canvas>();
  panelCanvas.sortingLayer = parentCanvas ? parentCanvas->sortingLayer : 0;
  panelCanvas.sortingOrder = (parentCanvas ? parentCanvas->sortingOrder : 0) + kPanelOrderAbove;
  panel.AddComponent<engine::Image>("ui.dim");  // takes the finger, so nothing below reacts
  setting.SettingPannel = &panel;

  AddImage(panel, "Board", "ui.panel.settings", {{0.5f, 0.5f}, {900, 1100}, {0, kLift}}).sliced = true;
  AddText(panel, "Title", "Settings", 84, {{0.5f, 0.5f}, {700, 120}, {0, 468 + kLift}}).color = engine::Color::Hex(0xFFFFFF);
  setting.SoundButton = &Toggle(panel, "SoundBtn", "SoundButton", setting.VolumeOnImg, "Sound", -190,
                                While(ref, &shell::SoundSetting::SoundBtn));
  setting.MusicButton = &Toggle(panel, "MusicBtn", "MusicButton", setting.MusicOnImg, "Music", 190,
                                While(ref, &shell::SoundSetting::MusicBtn));
  AddButton(panel, "Cross", "ui.btn.close", {{0.5f, 0.5f}, SpriteSize(e, "ui.btn.close", {150, 166}), {260, 490 + kLift}},
            While(ref, &shell::SoundSetting::Cross));
  AddButton(panel, "HomeMethod", "ui.btn.home", {{0.5f, 0.5f}, SpriteSize(e, "ui.btn.home", {170, 186}), {0, -330 + kLift}},
            While(ref, &shell::SoundSetting::HomeMethod));
  panel.AddComponent<shell::ExitBigBanner>();
  panel.SetActive(false);

  const engine::ObjectRef panelRef(panel);
  AddButton(canvas, "SettingMethod", "ui.btn.settings",
            {{1, 1}, SpriteSize(e, "ui.btn.settings", {170, 186}), {-120, -240}}, [panelRef] {
              shell::PlaySound(&shell::SoundMnager::buttonClick);
              if (engine::GameObject* p = panelRef.Get()) p->SetActive(true);
            });
}

engine::GameObject* AddSettingsPanelOpenedBy(engine::GameObject& canvas, std::function<void()> open) {
  AddSettingsPanel(canvas);
  if (engine::GameObject* button = canvas.FindChild("SettingMethod")) {
    if (auto* bt = button->GetComponent<engine::Button>()) {
      bt->RemoveAllListeners();
      bt->AddListener(std::move(open));
    }
  }
  return canvas.FindChild("SettingPannel");
}

void AddSoundPlayers(engine::Engine& e) {
  auto& player = e.CreateObject("SoundMnager").AddComponent<shell::SoundMnager>();
  auto& oneShots = e.CreateObject("AuioSource", &player.gameObject()).AddComponent<engine::AudioSource>();
  auto& loop = e.CreateObject("AuioSource2", &player.gameObject()).AddComponent<engine::AudioSource>();
  loop.loop = true;
  player.AuioSource = &oneShots;
  player.AuioSource2 = &loop;

  // The controller goes first on its object: a later scene's duplicate must retire before
  // its music source would start.
  engine::GameObject& holder = e.CreateObject(shell::kMusicTag);
  holder.SetTag(shell::kMusicTag);
  holder.AddComponent<shell::BGsoundController>();
  auto& music = holder.AddComponent<engine::AudioSource>();
  music.clip = std::string(art::kMusicClip);
  music.loop = true;
  music.playOnAwake = true;
  music.SetVolume(kMusicVolume);
}

}  // namespace scenes

// The camera at the celebration: the capture script with the flash and the notice of a
// photo that was not saved, on a canvas above the level's interface.
#include <array>

#include "makeover/level/makeover_level.h"
#include "photo/permissions.h"
#include "photo/take_screenshot.h"
#include "platform/ui/canvas.h"
#include "scenes/photo_parts.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {
using engine::GameObject;

constexpr int kPhotoLayer = 2;  // above the level's interface and its loading overlay
const engine::Color kWhite = engine::Color::Hex(0xFFFFFF);

// What the photo leaves out: the controls and the score board.
constexpr std::array<const char*, 4> kHidden{"HomeMethod", "SettingMethod", "CameraBtn", "ScoreingObj"};

GameObject& AddFlash(GameObject& canvas) {
  engine::Image& flash = AddImage(canvas, "blink", "", {{0.5f, 0.5f}, {1080, 1920}, {0, 0}});
  flash.color = kWhite;
  flash.raycastTarget = false;
  flash.gameObject().SetActive(false);
  return flash.gameObject();
}

GameObject& AddNotice(GameObject& canvas) {
  engine::Image& panel = AddImage(canvas, "PhotoNotice", "ui.panel.notice", {{0.5f, 0.5f}, {800, 200}, {0, 300}});
  panel.sliced = true;
  panel.raycastTarget = false;
  AddText(panel.gameObject(), "PhotoNoticeText", "The photo could not be saved", 44, {{0.5f, 0.5f}, {720, 120}, {0, 0}});
  panel.gameObject().SetActive(false);
  return panel.gameObject();
}
}  // namespace

void AddLevelCamera(GameObject& hud, makeover::MakeoverLevel& level) {
  engine::Engine& e = hud.engine();
  GameObject& canvas = engine::CreateCanvas(e, "PhotoCanvas");
  canvas.GetComponent<engine::Canvas>()->sortingLayer = kPhotoLayer;
  GameObject& holder = e.CreateObject("TakeScreenshot");
  holder.AddComponent<photo::Permissions>();
  auto& shot = holder.AddComponent<photo::TakeScreenshot>();
  shot.GameName = kAlbumName;
  shot.ScreenShotName = kPhotoPrefix;
  shot.blink = &AddFlash(canvas);
  shot.Notice = &AddNotice(canvas);
  for (const char* name : kHidden)
    if (GameObject* o = hud.FindChild(name)) shot.Ui.emplace_back(o);
  shot.nextBtn = hud.FindPath("ScoreingObj/NextButton");
  shot.CameraBtn = level.CameraBtn;
  if (GameObject* camera = level.CameraBtn.Get())
    if (auto* button = camera->GetComponent<engine::Button>()) button->AddListener(While(shot, &photo::TakeScreenshot::TakeAShot));
}

}  // namespace scenes

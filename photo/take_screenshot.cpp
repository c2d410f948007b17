/*
 * Captures the frame without the controls and saves it through the gallery, and shows pictures
 * that are picked or dropped on the window. CaptureIt is a routine spread over several frames:
 * hide, grab, save, wait for the answer, restore. A pick and a drop both end in ShowPicked, which
 * hands the loaded picture to picked_.
 */
#include "photo/take_screenshot.h"

#include <memory>

#include "photo/photo_files.h"
#include "platform/device/gallery.h"
#include "shell/sound_mnager.h"
#include "shell/store.h"

namespace photo {

namespace {
// AlbumImages finds its folder through the path stored under OldPath, so the build stops if the
// gallery's key has another name.
static_assert(shell::keys::OldPath.name == device::Gallery::kSavedPathKey);

// Shared by the routine and the save callback, so it outlives whichever ends first.
struct SaveAnswer {
  bool answered = false;
  bool stored = false;
};
}  // namespace

void TakeScreenshot::OnEnable() {
  // A picture file dropped on the window shows as a pick would.
  const engine::Ref<TakeScreenshot> self(this);
  device::Gallery::Of(engine()).SetDropTarget(gameObject().Id(), [self](std::optional<std::string> path) {
    if (TakeScreenshot* s = self.Get(); s && path) s->ShowPicked(*path);
  });
}

void TakeScreenshot::OnDestroy() { picked_.Release(); }

void TakeScreenshot::TakeAShot() {
  shell::PlaySound(&shell::SoundMnager::CameraSounds);
  StartRoutine(CaptureIt());
}

void TakeScreenshot::SetUi(bool on) {
  for (const engine::ObjectRef& o : Ui) o.SetActive(on);
}

engine::Routine TakeScreenshot::CaptureIt() {
  engine::Engine& e = engine();
  SetUi(false);
  // The frame drawn with the controls hidden has to be finished before ReadFrame takes it.
  co_await engine::WaitForEndOfFrame();
  std::vector<uint8_t> rgb;
  int width = 0, height = 0;
  const bool grabbed = e.ReadFrame(rgb, width, height);
  const std::string name = PictureFileName(ScreenShotName, e.clock().LocalNow());
  // Stored because AlbumImages cuts a saved path at this prefix to find the folder.
  shell::WriteText(shell::keys::ImageName, ScreenShotName);
  auto answer = std::make_shared<SaveAnswer>();
  if (grabbed) {
    device::Gallery::Of(e).SaveImage(e, gameObject().Id(), std::move(rgb), width, height, GameName, name,
                                     [answer](bool stored, const std::string&) {
                                       answer->answered = true;
                                       answer->stored = stored;
                                     });
  } else {
    e.log().Error("photo: the frame could not be read, so " + name + " was not saved");
    // No save was started, so this lets the wait below end; stored stays false, which brings up
    // the notice.
    answer->answered = true;
  }
  co_await engine::WaitForSeconds(1);
  // The picture is encoded off the frame loop; the controls come back once it is stored.
  while (!answer->answered) co_await engine::NextFrame();
  if (!answer->stored && Notice) {
    Notice.SetActive(true);
    Invoke([notice = Notice] { notice.SetActive(false); }, kNoticeSeconds);
  }
  SetUi(true);
  nextBtn.SetActive(true);
  CameraBtn.SetActive(false);
  co_await engine::WaitForEndOfFrame();
  // The flash comes after the frame was read, so it isn't in the picture, and lasts until the next
  // end of frame.
  blink.SetActive(true);
  co_await engine::WaitForEndOfFrame();
  blink.SetActive(false);
  e.log().Info(name);
}

void TakeScreenshot::GetFromGaller() {
  const engine::Ref<TakeScreenshot> self(this);
  device::Gallery::Of(engine()).PickImage(engine(), "image/*", "", [self](std::optional<std::string> path) {
    TakeScreenshot* s = self.Get();
    if (!s) return;
    s->engine().log().Info("Image path: " + path.value_or(""));
    if (path) s->ShowPicked(*path);
  });
}

void TakeScreenshot::ShowPicked(const std::string& path) {
  const engine::Ref<TakeScreenshot> self(this);
  device::Gallery::Of(engine()).LoadImage(
      engine(), gameObject().Id(), path, kPickedSize,
      [self, path](std::shared_ptr<const engine::Picture> picture, const std::string& error) {
        TakeScreenshot* s = self.Get();
        if (!s) return;
        engine::Image* image = s->ScreenImg.Get();
        if (!picture) {
          LogNotShown(s->engine().log(), path, error);
          return;
        }
        if (!image) return;
        s->picked_.Show(*image, picture);
        // Switched on only once a picture has arrived, so a failed load leaves the image as it
        // was.
        image->gameObject().SetActive(true);
      });
}

}  // namespace photo

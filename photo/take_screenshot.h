#pragma once
// The camera at the end of a look: hides the controls, grabs the frame just drawn, saves it
// into the album, brings the controls back with the next button, and flashes once. The
// same script picks a picture from the gallery and shows it.
#include <string>
#include <vector>

#include "photo/shown_picture.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"

namespace photo {

class TakeScreenshot : public engine::Behaviour {
 public:
  // How long the notice of a photo that was not saved stays up.
  static constexpr float kNoticeSeconds = 3;
  // The longer side of a picked picture.
  static constexpr int kPickedSize = 1024;

  engine::ObjectRef blink;
  std::vector<engine::ObjectRef> Ui;
  engine::ObjectRef nextBtn;
  engine::ObjectRef CameraBtn;
  std::string GameName;
  std::string ScreenShotName;
  engine::Ref<engine::Image> ScreenImg;
  // Tells the player that a photo was not saved (a failure must not look like success).
  engine::ObjectRef Notice;

  void TakeAShot();
  void GetFromGaller();

  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine CaptureIt();
  void ShowPicked(const std::string& path);
  void SetUi(bool on);

  ShownPicture picked_;
};

}  // namespace photo

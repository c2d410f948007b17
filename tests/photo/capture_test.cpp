// The camera: what the photo shows, the keys it leaves, name clashes and a failed save.
#include <algorithm>

#include "photo/take_screenshot.h"
#include "tests/photo/photo_fixture.h"

namespace photo_test {
namespace {

const engine::Color kRed = engine::Color::Hex(0xFF0000);
const engine::Color kBlue = engine::Color::Hex(0x0000FF);

class CaptureTest : public PhotoFixture {
 protected:
  photo::TakeScreenshot* shot = nullptr;
  engine::GameObject *control = nullptr, *next = nullptr, *camera = nullptr, *blink = nullptr, *notice = nullptr;

  void SetUp() override {
    PhotoFixture::SetUp();
    engine::GameObject& canvas = engine::CreateCanvas(E(), "Canvas");
    // The look fills the screen; a control covers its upper half.
    scenes::AddImage(canvas, "Look", "", {{0.5f, 0.5f}, {1080, 1920}, {0, 0}}).color = kRed;
    engine::Image& c = scenes::AddImage(canvas, "Control", "", {{0.5f, 1}, {1080, 960}, {0, -480}});
    c.color = kBlue;
    control = &c.gameObject();
    next = &scenes::Element(canvas, "nextBtn", {});
    next->SetActive(false);
    camera = &scenes::Element(canvas, "CameraBtn", {});
    blink = &scenes::Element(canvas, "blink", {});
    blink->SetActive(false);
    notice = &scenes::Element(canvas, "Notice", {});
    notice->SetActive(false);
    shot = &E().CreateObject("TakeScreenshot").AddComponent<photo::TakeScreenshot>();
    shot->Ui = {control, camera};
    shot->nextBtn = next;
    shot->CameraBtn = camera;
    shot->blink = blink;
    shot->Notice = notice;
    shot->GameName = "Glowup";
    shot->ScreenShotName = "Look";
    ASSERT_TRUE(E().clock().Set("2024-03-05 14:07:09"));
    Frames(1);
  }

  // Runs until the capture logged its file name; counts the frames the flash was on.
  int RunCapture() {
    int flashes = 0;
    for (int i = 0; i < 200 && !Logged("info: Look2024-03-05_14-07-"); ++i) {
      Frames(1);
      if (blink->ActiveSelf()) ++flashes;
    }
    return flashes;
  }
};

TEST_F(CaptureTest, ThePhotoLeavesOutTheListedControlsAndKeepsTheRest) {
  shot->TakeAShot();
  EXPECT_FALSE(control->ActiveSelf());
  EXPECT_EQ(RunCapture(), 1);
  ASSERT_EQ(AlbumFiles(), std::vector<std::string>{"Look2024-03-05_14-07-09.png"});
  engine::Picture p;
  std::string error;
  ASSERT_TRUE(device::LoadPicture((Album() / "Look2024-03-05_14-07-09.png").string(), 0, p, error)) << error;
  ASSERT_EQ(p.width, 108);
  ASSERT_EQ(p.height, 192);
  for (const int y : {20, 96, 170}) EXPECT_EQ(p.pixels[static_cast<size_t>(y) * 108 + 54], 0xFFFF0000u) << y;
  // The controls are back with the next button in place of the camera.
  EXPECT_TRUE(control->ActiveSelf());
  EXPECT_TRUE(next->ActiveSelf());
  EXPECT_FALSE(camera->ActiveSelf());
  EXPECT_FALSE(notice->ActiveSelf());
  EXPECT_EQ(E().prefs().GetString("ImageName"), "Look");
  const std::string old = E().prefs().GetString("OldPath");
  EXPECT_EQ(old, (Album() / "Look2024-03-05_14-07-09.png").string());
  EXPECT_EQ(device::Gallery::Of(E()).LastCapturePath(), old);
}

TEST_F(CaptureTest, TwoCapturesInOneSecondKeepBothPictures) {
  shot->TakeAShot();
  shot->TakeAShot();
  RunCapture();
  Frames(3);
  EXPECT_EQ(AlbumFiles(), (std::vector<std::string>{"Look2024-03-05_14-07-09-2.png", "Look2024-03-05_14-07-09.png"}));
}

TEST_F(CaptureTest, AFailedSaveKeepsTheOldPathAndTellsThePlayer) {
  E().prefs().SetString("OldPath", "/earlier/Look1.png");
  // The pictures folder lies below a plain file, so the album can never be made.
  device_test::Write(root / "blocked", {1});
  device::Gallery::Of(E()).SetPicturesDir((root / "blocked" / "Pictures").string());
  shot->TakeAShot();
  RunCapture();
  EXPECT_EQ(E().prefs().GetString("OldPath"), "/earlier/Look1.png");
  EXPECT_EQ(device::Gallery::Of(E()).LastCapturePath(), "");
  EXPECT_TRUE(Logged("error: gallery: the picture was not saved"));
  EXPECT_TRUE(notice->ActiveSelf());
  EXPECT_TRUE(next->ActiveSelf());  // the level goes on as after a good photo
  Frames(static_cast<int>(photo::TakeScreenshot::kNoticeSeconds * 60) + 2);
  EXPECT_FALSE(notice->ActiveSelf());
}

}  // namespace
}  // namespace photo_test

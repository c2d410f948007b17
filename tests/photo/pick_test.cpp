// Picking a picture: through the picker, by a drop on the window, cancelled, or unreadable.
#include "photo/take_screenshot.h"
#include "tests/photo/photo_fixture.h"

namespace photo_test {
namespace {

class PickTest : public PhotoFixture {
 protected:
  photo::TakeScreenshot* shot = nullptr;
  engine::Image* shown = nullptr;
  device::Gallery::Picked answer;  // the open picker's answer
  std::string good, bad;

  void SetUp() override {
    PhotoFixture::SetUp();
    good = (root / "in" / "wide.png").string();
    bad = (root / "in" / "bad.png").string();
    device_test::Write(good, device_test::Png(device_test::Solid(2048, 512, 0x00FF00)));
    device_test::Write(bad, {'x'});
    engine::GameObject& canvas = engine::CreateCanvas(E(), "Canvas");
    shown = &scenes::AddImage(canvas, "ScreenImg", "", {{0.5f, 0.5f}, {800, 800}, {0, 0}});
    shown->gameObject().SetActive(false);
    shot = &E().CreateObject("TakeScreenshot").AddComponent<photo::TakeScreenshot>();
    shot->ScreenImg = engine::Ref<engine::Image>(*shown);
    Frames(1);
  }
  void AddPicker() {
    engine::GameObject& picker = E().CreateObject("Picker");
    device::Gallery::Of(E()).SetPicker(picker.Id(), [this](device::Gallery::Picked a) { answer = std::move(a); });
  }
};

TEST_F(PickTest, APickedPictureShowsCappedAndInItsShape) {
  AddPicker();
  shot->GetFromGaller();
  ASSERT_TRUE(answer);
  answer(good);
  Frames(2);
  EXPECT_TRUE(Logged("info: Image path: " + good));
  ASSERT_TRUE(shown->gameObject().ActiveSelf());
  const engine::SpriteDef* def = E().sprites().Find(shown->sprite);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->size.x, 1024);  // the longer side capped
  EXPECT_EQ(def->size.y, 256);
  EXPECT_EQ(def->pivot.x, 0);
  EXPECT_EQ(def->pivot.y, 0);
  EXPECT_EQ(shown->gameObject().GetComponent<engine::RectTransform>()->sizeDelta.y, 200);  // 4:1 inside 800 x 800
}

TEST_F(PickTest, CancelledOrUnreadablePicksLeaveTheImageAlone) {
  struct Case {
    std::optional<std::string> path;
    const char* log;
  };
  AddPicker();
  for (const Case& c : std::vector<Case>{{std::nullopt, "info: Image path: "}, {bad, "info: Couldn't load texture from "}}) {
    shot->GetFromGaller();
    ASSERT_TRUE(answer);
    answer(c.path);
    Frames(2);
    EXPECT_TRUE(Logged(c.log)) << c.log;
    EXPECT_FALSE(shown->gameObject().ActiveSelf());
  }
}

TEST_F(PickTest, WithoutAPickerThePickAnswersNothing) {
  shot->GetFromGaller();
  Frames(1);
  EXPECT_TRUE(Logged("error: gallery: no picker for image/*"));
  EXPECT_TRUE(Logged("info: Image path: "));
  EXPECT_FALSE(shown->gameObject().ActiveSelf());
}

TEST_F(PickTest, ADroppedFileAnswersTheOpenPickOrShowsByItself) {
  AddPicker();
  shot->GetFromGaller();
  device::Gallery::Of(E()).Drop(E(), good);
  Frames(2);
  EXPECT_TRUE(Logged("info: Image path: " + good));
  EXPECT_TRUE(shown->gameObject().ActiveSelf());
  answer(bad);  // the picker answering later changes nothing: a pick answers once
  Frames(2);
  EXPECT_FALSE(Logged("Couldn't load texture"));

  shown->gameObject().SetActive(false);
  device::Gallery::Of(E()).Drop(E(), good);  // no pick open
  Frames(2);
  EXPECT_TRUE(shown->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace photo_test

namespace photo_test {
namespace {

TEST_F(PickTest, TheDesktopsChooserComesBeforeTheInGamePicker) {
  AddPicker();
  std::string asked;
  device::Gallery::Picked system;
  device::Gallery::Of(E()).SetSystemPicker([&](const std::string& mime, const std::string&, device::Gallery::Picked a) {
    asked = mime;
    system = std::move(a);
  });
  shot->GetFromGaller();
  EXPECT_EQ(asked, "image/*");
  EXPECT_FALSE(answer);  // the in-game picker stays closed
  ASSERT_TRUE(system);
  system(good);
  Frames(2);
  EXPECT_TRUE(shown->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace photo_test

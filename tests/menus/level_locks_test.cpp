// The small scripts of the level selection on fixture objects: the horizontal scroller and
// its arrows, the scroll list under a finger, the level button painted from "SelectionLevel",
// the lock-overlay watcher and the one-visit ad opening.
#include <string>

#include "menus/script_for_open_level.h"
#include "menus/scroll_bar_move_horizontal.h"
#include "menus/unlock_level_button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_list.h"
#include "scenes/ui_builder.h"
#include "shell/check_reward.h"
#include "tests/menus/menu_fixture.h"

namespace menus_test {
namespace {

using engine::GameObject;
using menus::ScrollBarMoveHorizontal;

// Builds a scroller with its bar and two arrows on a bare canvas. The members are initialised in
// the order they are declared, so canvas has to stay first: the bar and the arrows are created as
// its children.
class ScrollerTest : public MenuTest {
 protected:
  GameObject& canvas = engine::CreateCanvas(e, "Canvas");
  engine::Scrollbar& bar = scenes::Element(canvas, "Horizonal", {{0.5f, 0}, {400, 40}, {0, 300}}).AddComponent<engine::Scrollbar>();
  GameObject& forward = e.CreateObject("FBtimage", &canvas);
  GameObject& back = e.CreateObject("backBtimage", &canvas);
  ScrollBarMoveHorizontal& s = e.CreateObject("Scroller").AddComponent<ScrollBarMoveHorizontal>();

  // The references and the speed are set before the first frame runs. The bar is put at 0.6, so
  // the 0 that the first test reads shows that the scroller itself moved it to the left end.
  void SetUp() override {
    MenuTest::SetUp();
    s.Horizonal = &bar;
    s.FBtimage = &forward;
    s.backBtimage = &back;
    s.speed = 0.25f;
    bar.SetValue(0.6f);
    Frames(1);
  }
};

TEST_F(ScrollerTest, StartsAtTheLeftEndWithTheBackArrowHidden) {
  EXPECT_EQ(ScrollBarMoveHorizontal::instance(), &s);
  EXPECT_FLOAT_EQ(bar.Value(), 0);
  EXPECT_FALSE(back.ActiveSelf());
  EXPECT_TRUE(forward.ActiveSelf());
}

// number is the target of the glide and changes at the press, before any frame; the bar needs the
// following 1.1 s to get there. Targets are held within 0 to 1, so a fifth press in either
// direction repeats the last one. Steps of 0.25 add up exactly in a float.
TEST_F(ScrollerTest, FourStepsOfAQuarterReachTheEndAndAFifthStaysThere) {
  const float targets[] = {0.25f, 0.5f, 0.75f, 1, 1};
  for (float target : targets) {
    s.ForwardbtnAction();
    EXPECT_FLOAT_EQ(s.number, target);
    Seconds(1.1f);
  }
  EXPECT_NEAR(bar.Value(), 1, 1e-3f);
  EXPECT_FALSE(forward.ActiveSelf());
  EXPECT_TRUE(back.ActiveSelf());
  for (float target : {0.75f, 0.5f, 0.25f, 0.0f, 0.0f}) {
    s.BackbtnAction();
    EXPECT_FLOAT_EQ(s.number, target);
    Seconds(1.1f);
  }
  EXPECT_NEAR(bar.Value(), 0, 1e-3f);
  EXPECT_FALSE(back.ActiveSelf());
}

// The arrows follow the value: hidden back at 0.2 or less, both shown from 0.4 to 0.8, hidden
// forward from 0.8; between 0.2 and 0.4 they keep their state.
TEST_F(ScrollerTest, TheArrowsFollowTheScrollPosition) {
  // The rows share one scroller and depend on their order. 0.3 appears twice: after 0.85 it keeps
  // the forward arrow hidden, after 0.5 it keeps both shown.
  const struct {
    float value;
    bool back, forward;
  } cases[] = {{0.85f, true, false}, {0.3f, true, false}, {0.5f, true, true}, {0.3f, true, true}, {0.1f, false, true}};
  for (const auto& c : cases) {
    bar.SetValue(c.value);
    Frames(1);
    EXPECT_EQ(back.ActiveSelf(), c.back) << c.value;
    EXPECT_EQ(forward.ActiveSelf(), c.forward) << c.value;
  }
}

// While move is false the scroller leaves the bar alone. The later press steps from the kept
// target, 0.25 + 0.25 = 0.5, and not from the hand's 0.6, so the bar moves down a little. The
// lower bound of 0.25 catches a jump back to the old target.
TEST_F(ScrollerTest, AHandDragIsNotFoughtOnceTheGlideIsOver) {
  s.ForwardbtnAction();
  Seconds(1.1f);
  ASSERT_FALSE(s.move);
  bar.SetValue(0.6f);  // the finger moved the list
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(bar.Value(), 0.6f);
  s.ForwardbtnAction();  // a press glides from where the hand left it
  Frames(1);
  EXPECT_GT(bar.Value(), 0.25f);
  EXPECT_LT(bar.Value(), 0.6f);
}

// A finger dragged across the list moves it, also when it went down on a card's button, which
// then does not click; a tap that wobbles less than the slop still clicks.
TEST_F(ScrollerTest, AFingerDraggedAcrossTheListMovesTheScrollbar) {
  GameObject& view = scenes::Element(canvas, "List", {{0.5f, 0.5f}, {1080, 800}, {}});
  auto& list = view.AddComponent<engine::ScrollList>();
  GameObject& content = scenes::Element(view, "Content", {{0, 0.5f}, {3080, 800}, {}});
  // With the pivot on the left edge, the content's anchored x is 0 at the start of the list and
  // -2000 at its end.
  content.GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
  int clicks = 0;
  scenes::AddButton(content, "Card", "", {{0, 0.5f}, {400, 600}, {400, 0}}, [&clicks] { ++clicks; });
  list.content = &content;
  list.scrollbar = &bar;
  Frames(1);
  // The travel is the content's width less the view's, 3080 - 1080 = 2000, so a drag of -500 gives
  // 500 / 2000 = 0.25.
  ASSERT_FLOAT_EQ(list.Travel(), 2000);
  const struct {
    const char* name;
    float fromX;  // reference pixels; the card spans 200 .. 600
    float by;
    float value;
    int clicks;
  } cases[] = {{"between the cards", 900, -500, 0.25f, 0}, {"on a card", 400, -500, 0.25f, 0}, {"a wobbly tap", 400, -10, 0, 1}};
  for (const auto& c : cases) {
    // The list has to be back at 0, with a frame run, before the finger goes down; otherwise the
    // card would still be shifted by the previous row and not span 200 .. 600.
    bar.SetValue(0);
    clicks = 0;
    Frames(1);
    const engine::Vec2 from{c.fromX, 960}, to{c.fromX + c.by, 960};
    e.input().SetPointer(true, from);
    Frames(1);
    // The finger travels in five equal moves with a frame after each, 100 pixels at a time for the
    // long drags and 2 for the wobble. The last move already reaches the end point, so the release
    // adds no distance.
    for (int i = 1; i <= 5; ++i) {
      e.input().SetPointer(true, from + (to - from) * (static_cast<float>(i) / 5));
      Frames(1);
    }
    e.input().SetPointer(false, to);
    Frames(1);
    EXPECT_NEAR(bar.Value(), c.value, 1e-3f) << c.name;
    EXPECT_NEAR(content.GetComponent<engine::RectTransform>()->AnchoredPosition().x, -c.value * 2000, 0.5f) << c.name;
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

class LevelButtonTest : public MenuTest {
 protected:
  GameObject& canvas = engine::CreateCanvas(e, "Canvas");

  // Makes a button and a painter for it, and returns the button already painted. The painter's
  // holder is inactive while its fields are filled in, so that it starts only at SetActive(true),
  // with its button, sprites and id in place. The callers read the result without running a frame.
  engine::Button& Level(int id) {
    engine::Button& b = scenes::AddButton(canvas, "Level" + std::to_string(id), "", {{0.5f, 0.5f}, {100, 100}, {}}, {});
    GameObject& holder = e.CreateObject("Painter" + std::to_string(id), &canvas);
    holder.SetActive(false);
    auto& painter = holder.AddComponent<menus::UnlockLevelButton>();
    painter.levelBtn = &b.gameObject();
    painter.lockLevel_DraKImage = "dark";
    painter.unlockLevel_YellowImage = "yellow";
    painter.playedLevel_GreenImage = "green";
    painter.Level_ID = id;
    holder.SetActive(true);
    return b;
  }
};

// An id below the stored level is played, an equal one is next and a higher one is locked; with
// nothing stored, level 0 is next. The stored value stays from row to row, so the rows without one
// must come first. Level 1 is made twice, which works because the button is used through the
// returned reference and not looked up by name.
TEST_F(LevelButtonTest, PaintsPlayedNextAndLockedFromTheStoredProgress) {
  const struct {
    int selectionLevel;  // -1: absent
    int id;
    const char* sprite;
    bool usable;
  } cases[] = {{-1, 0, "yellow", true}, {-1, 1, "dark", false}, {-1, 4, "dark", false},
               {2, 1, "green", true},   {2, 2, "yellow", true}, {2, 3, "dark", false}};
  for (const auto& c : cases) {
    if (c.selectionLevel >= 0) e.prefs().SetInt("SelectionLevel", c.selectionLevel);
    engine::Button& b = Level(c.id);
    EXPECT_EQ(b.gameObject().GetComponent<engine::Image>()->sprite, c.sprite) << c.selectionLevel << "/" << c.id;
    EXPECT_EQ(b.interactable, c.usable) << c.selectionLevel << "/" << c.id;
  }
}

TEST_F(LevelButtonTest, TheWatcherHidesOnlyAMarkedLocksIcon) {
  const struct {
    int mark;  // -1: absent
    bool hidden;
  } cases[] = {{-1, false}, {4, false}, {5, true}};
  // Each row makes a new icon and watcher, so the mark is read afresh. The row without a mark has
  // to come first, as nothing removes the key later.
  for (const auto& c : cases) {
    if (c.mark >= 0) e.prefs().SetInt("LevelNumber3", c.mark);
    GameObject& icon = e.CreateObject("Icon");
    auto& watcher = icon.AddComponent<shell::checkReward>();
    watcher.idName = "LevelNumber";
    watcher.methodID = 3;
    watcher.obj = &icon;
    Frames(1);
    EXPECT_EQ(icon.ActiveSelf(), !c.hidden) << c.mark;
  }
  // The two writes are the test's own, for the marks 4 and 5.
  EXPECT_EQ(Writes(), 2) << "the watcher writes nothing";
}

// With no progress stored, level 3 starts locked. Asking for the ad is separate from earning it:
// the locks go and the button opens after sentCallforReward. The write count is taken after the
// setup and must not change, so nothing of the opening is stored and a later visit paints the
// button from "SelectionLevel" again.
TEST_F(LevelButtonTest, AnAdOpensTheButtonForTheVisitOnly) {
  testing_support::RecordingAds& ads = AddAds();
  engine::Button& b = Level(3);
  GameObject& lock1 = e.CreateObject("Lock1");
  GameObject& lock2 = e.CreateObject("Lock2");
  auto& opener = e.CreateObject("Opener").AddComponent<menus::ScriptForOpenLevel>();
  opener.OffObj1 = &lock1;
  opener.OffObj2 = &lock2;
  opener.OnButton_Interactable = &b.gameObject();
  ASSERT_FALSE(b.interactable);
  const int writes = Writes();
  opener.rewardLevelMethod();
  EXPECT_EQ(AdCount("ShowRewarded"), 1);
  ads.sentCallforReward();
  Frames(2);
  EXPECT_FALSE(lock1.ActiveSelf());
  EXPECT_FALSE(lock2.ActiveSelf());
  EXPECT_TRUE(b.interactable);
  EXPECT_EQ(Writes(), writes);
}

}  // namespace
}  // namespace menus_test

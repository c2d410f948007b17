// Level 1 after step 1: the step buttons, the blush brush, the score count-up and the
// celebration, the button pause and the exits.
#include "makeover/tool_drag.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/loading_script.h"
#include "tests/level1/level1_fixture.h"

namespace level1_test {
namespace {

// Reads the place of a UI object in its anchor's frame, which is where the slide-in checks below
// measure buttons. The object must carry a RectTransform, since the pointer is used unchecked.
Vec2 Anchored(GameObject& o) { return o.GetComponent<engine::RectTransform>()->AnchoredPosition(); }

using LaterSteps = Level1Fixture;

TEST_F(LaterSteps, TheFirstStepButtonBringsTheBlushPanelBehindTheLoadingOverlay) {
  Run(2.1f);
  // Step 1 is not played here, so the button is switched on by hand; otherwise the check that the
  // method hides it could pass on a button that was never shown.
  makeover::SetOn(L().FirstStepBtn, true);
  L().FirstStepMethod();
  EXPECT_FALSE(Of(L().FirstStepBtn).ActiveSelf()) << "a step opens once";
  Run(2.05f);
  const Vec3 panel = Of(L().AllSelectionOption[0]).transform.Position();
  const Vec3 spot = Of(L().mainPosition).transform.Position();
  EXPECT_NEAR(panel.x, spot.x, 1e-3);
  EXPECT_NEAR(panel.y, spot.y, 1e-3);
  EXPECT_TRUE(Of(L().BlushObj).ActiveSelf());
  EXPECT_TRUE(Of(L().fakeLoading).ActiveSelf());
  EXPECT_TRUE(Of(L().CircleIndication1).ActiveSelf());
  // Both centres come from a collider if the object has one and from the transform if not. The
  // pointer must lie within 0.01 world units of the blush object's first child.
  const Vec2 d = Centre(Of(L().CircleIndication1)) - Centre(*Of(L().BlushObj).Child(0));
  EXPECT_LT(std::hypot(d.x, d.y), 0.01f) << "the pointer sits on a cheek";
}

TEST_F(LaterSteps, BrushingTheBlushOnSlidesTheForwardButtonIn) {
  Run(2.1f);
  L().FirstStepMethod();
  Run(2.1f);
  Run(6.8f);  // the loading overlay takes every tap until it is done
  ASSERT_FALSE(Of(L().fakeLoading).ActiveSelf());
  // The argument is an index shared by two lists: 2 puts AllEyeBrowSprite[2] on the blush object
  // and marks AllBlushBtn[2] as selected.
  L().BlushMethod(2);
  Run(0.25f);
  GameObject& brush = Of(L().BlushTool);
  EXPECT_TRUE(L().StopBlush);
  EXPECT_NE(brush.GetComponent<makeover::ToolDrag>(), nullptr);
  EXPECT_EQ(Of(L().BlushObj).GetComponent<engine::SpriteRenderer>()->sprite, L().AllEyeBrowSprite[2]);
  EXPECT_EQ(Of(L().AllBlushBtn[2]).GetComponent<engine::Image>()->sprite, L().SelectedImage);
  // The drag ends with the finger lifted and the brush left on the blush, so the 2.5 s that follow
  // let the colour build up without any further input.
  DragOnto("BrushTool", "BlushObj");
  Run(2.5f);
  EXPECT_TRUE(L().StartChose);
  EXPECT_GT(Alpha("BlushObj"), 0.95f);
  Run(1.6f);
  EXPECT_FALSE(brush.ActiveSelf());
  const Vec2 forward = Anchored(Of(L().RightBtn5));
  EXPECT_NEAR(forward.x, makeover::MakeoverLevel::kForwardIn.x, 0.1f);
  EXPECT_NEAR(forward.y, makeover::MakeoverLevel::kForwardIn.y, 0.1f);

  L().BlushMethod(1);  // painted: presses now swap finished blush items
  EXPECT_FALSE(Of(L().BlushObj).ActiveSelf());
  EXPECT_TRUE(Of(L().AllBlush[1]).ActiveSelf());
  // The default of -1 keeps a missing key from passing for a saved choice.
  EXPECT_EQ(e.prefs().GetInt("Character1Blush", -1), 1);
}

TEST_F(LaterSteps, TheFourthStepButtonUnlocksTheSecondCharacterBeforeTheLevelEnds) {
  // Called straight on the freshly started scene: the saved values and counters are checked before
  // any frame runs, so they must be set by the call itself and not by a later animation.
  L().ForthStepMethod();
  EXPECT_EQ(e.prefs().GetInt("characterUnlocked2"), 5);
  EXPECT_EQ(e.prefs().GetInt("selectedCharacter"), 1);
  EXPECT_EQ(L().Value4, 1);
  EXPECT_EQ(L().sixthcounter, 1);
  EXPECT_FALSE(Of(L().ScoreingObj).ActiveSelf());
  Run(1.05f);
  EXPECT_NEAR(Of(L().AllSelectionOption[16]).transform.Position().y, Of(L().mainPosition).transform.Position().y, 1e-3);
}

TEST_F(LaterSteps, TheScoreEndsAt402OnTheHundredAndThirtyFourthCountingFrame) {
  L().CompleteGamePlay();
  // The counter is reached by reference through the class, so it is set to zero before counting.
  // Clearing StartHearCount starts the count, and the flag turns true again when it ends.
  Level1Script::Add() = 0;
  L().StartHearCount = false;
  // Each counting frame adds 3 whatever its length: 133 frames give 399, still short of the end,
  // and the next one gives 402.
  for (int i = 0; i < 133; ++i) e.Frame(1.0f / 60);
  EXPECT_EQ(Level1Script::Add(), 399);
  EXPECT_FALSE(L().StartHearCount);
  e.Frame(1.0f / 60);
  EXPECT_EQ(Level1Script::Add(), 402);
  EXPECT_TRUE(L().StartHearCount);
  EXPECT_EQ(L().Score.Get()->text, "402");
  Run(1);
  EXPECT_EQ(Level1Script::Add(), 402) << "the count stops";
  // The baseline is taken after the count has ended, so only an interstitial asked for during the
  // celebration is counted.
  const int before = Interstitials();
  // With the second already run this makes 3.9 s since the count ended, just short of the 4 s
  // needed; the next 0.2 s crosses it.
  Run(2.9f);
  EXPECT_FALSE(Of(L().CameraBtn).ActiveSelf()) << "the party waits 3 s, then the friends leave in 1 s";
  Run(0.2f);
  EXPECT_TRUE(Of(L().CameraBtn).ActiveSelf());
  EXPECT_EQ(Interstitials() - before, 1);
  EXPECT_NEAR(Of(L().Character2).transform.localPosition.x, 21.3f, 1e-3);
}

TEST_F(LaterSteps, TheButtonPauseHoldsBothWardrobeButtonsForATenthOfASecond) {
  // The buttons are checked with no frame in between, so the routine must switch them off before
  // its first wait. The checks at 0.08 s and 0.12 s then bracket the tenth of a second.
  L().StartRoutine(L().Dealy1());
  auto* forward = Of(L().RightBtn5).GetComponent<engine::Button>();
  auto* back = Of(L().LeftBtn1).GetComponent<engine::Button>();
  EXPECT_FALSE(forward->Enabled());
  EXPECT_FALSE(back->Enabled());
  Run(0.08f);
  EXPECT_FALSE(forward->Enabled());
  Run(0.04f);
  EXPECT_TRUE(forward->Enabled());
  EXPECT_TRUE(back->Enabled());
}

TEST_F(LaterSteps, CheckBringsTheWardrobeButtonsOnlyWhenAChoiceWasSaved) {
  L().Check();
  Run(1.1f);
  EXPECT_NEAR(Anchored(Of(L().RightBtn5)).x, 545, 0.1f);
  // The same call is made twice and only this key differs, so the move from 545 to -145 is due to
  // the saved choice.
  e.prefs().SetInt("Character1BGS", 3);
  L().Check();
  Run(1.1f);
  EXPECT_NEAR(Anchored(Of(L().RightBtn5)).x, -145, 0.1f);
  EXPECT_NEAR(Anchored(Of(L().LeftBtn1)).x, 145, 0.1f);
}

struct ExitCase {
  void (makeover::MakeoverLevel::*op)();
  // Tells whether the exit leaves showAds at 5 or at 0.
  bool owesInterstitial;
};

class ExitTest : public Level1Fixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTest, LeavesForTheMainMenuThroughTheLoadingScreenAfterASecond) {
  (L().*GetParam().op)();
  EXPECT_EQ(e.prefs().GetInt("showAds"), GetParam().owesInterstitial ? 5 : 0);
  // Two seconds of frames at time scale 0 must not use up the one-second wait. Once time runs
  // again, 0.9 s is still too short and 1.1 s is enough.
  e.SetTimeScale(0);
  Run(2);
  EXPECT_EQ(e.ActiveScene(), "Level1") << "the wait runs on game time";
  e.SetTimeScale(1);
  Run(0.9f);
  EXPECT_EQ(e.ActiveScene(), "Level1");
  Run(0.2f);
  EXPECT_EQ(e.ActiveScene(), "LoadingMenu");
  EXPECT_EQ(shell::LoadingScript::sceneName(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(Exits, ExitTest,
                         ::testing::Values(ExitCase{&makeover::MakeoverLevel::HomeMethod, true},
                                           ExitCase{&makeover::MakeoverLevel::NextButton, false}));

}  // namespace
}  // namespace level1_test

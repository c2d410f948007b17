#include "makeover/level/makeover_level.h"

#include "makeover/custom_anim.h"
#include "platform/engine/engine.h"
#include "platform/engine/physics.h"
#include "platform/ui/button.h"
#include "services/ads_manager.h"
#include "shell/keys.h"
#include "shell/scene_flow.h"
#include "shell/sound_mnager.h"
#include "shell/store.h"

namespace makeover {

namespace {
using engine::Ease;
using shell::SoundMnager;

constexpr float kSecond = 1;
constexpr float kBarFill = 0.5f;
constexpr float kButtonPause = 0.1f;
const engine::Vec3 kCompanion2In{1.2f, -4, 0};
const engine::Vec3 kCompanion3In{-1.64f, -4, 0};
const engine::Vec3 kCompanion2Out{21.3f, -2, 0};
const engine::Vec3 kCompanion3Out{-21.7f, -2, 0};

void Sound(std::string SoundMnager::*clip) { shell::PlaySound(clip); }
void Click() { Sound(&SoundMnager::buttonClick); }
void Loop(std::string SoundMnager::*clip) {
  if (SoundMnager* s = SoundMnager::instance()) s->PlayLoop(s->*clip);
}
void StopLoop() {
  if (SoundMnager* s = SoundMnager::instance()) s->StopLoop();
}
void Interstitial() {
  services::WithAds([](services::AdsManager& ads) { ads.ShowInterstitialAd(); });
}

void SetButtonEnabled(const engine::ObjectRef& o, bool on) {
  engine::GameObject* obj = o.Get();
  if (!obj) return;
  if (auto* b = obj->GetComponent<engine::Button>()) b->SetEnabled(on);
}

// Element i of a list, or an empty handle (and an error line) when i is outside it.
engine::ObjectRef At(const std::vector<engine::ObjectRef>& list, int i, const char* what) {
  if (i >= 0 && static_cast<size_t>(i) < list.size()) return list[static_cast<size_t>(i)];
  if (engine::Engine::HasCurrent())
    engine::Engine::Current().log().Error(std::string("makeover: ") + what + " has no element " + std::to_string(i));
  return {};
}
}  // namespace

MakeoverLevel::MakeoverLevel(LevelRules rules) : rules_(rules) {}

Then MakeoverLevel::Later(std::function<void(MakeoverLevel&)> fn) {
  const engine::Ref<MakeoverLevel> self(this);
  return [self, fn = std::move(fn)] {
    if (MakeoverLevel* c = self.Get()) fn(*c);
  };
}

// ---- scene start

void MakeoverLevel::Start() {
  if (rules_.bannerAtStart) services::WithAds([](services::AdsManager& ads) { ads.ShowBannerBottom(); });
  Interstitial();
  Publish();
  shell::WriteInt(shell::keys::characterUnlocked, rules_.startUnlocks, shell::kUnlocked);
  shell::WriteInt(shell::keys::selectedCharacter, rules_.startSelects);
  StartHearCount = true;
  Frame(kCloseUp, kCloseUpScale);
  ScaleTo(Circle1, kStepOn, kSecond, Ease::Linear, Later([](MakeoverLevel& c) {
            c.BringTool(c.Tool1, "", [](MakeoverLevel& l) { SetOn(l.Handindication, true); });
          }));
}

void MakeoverLevel::Update() {
  if (!StartHearCount) CountUp();
}

// ---- step 1

void MakeoverLevel::BringTool(const engine::ObjectRef& tool, const std::string& animation,
                              std::function<void(MakeoverLevel&)> arrived) {
  const bool inFlight = rules_.toolAnimationInFlight && !animation.empty();
  if (inFlight) PlayAnimator(tool, animation);
  LocalMove(tool, kToolReady, kSecond, Ease::Linear,
            Later([tool, animation, inFlight, arrived = std::move(arrived)](MakeoverLevel& c) {
              if (!inFlight && !animation.empty()) PlayAnimator(tool, animation);
              MakeDraggable(tool);
              arrived(c);
            }));
}

void MakeoverLevel::SlideToolButtonOut(const engine::ObjectRef& button, std::function<void(MakeoverLevel&)> then) {
  // A button on its way out takes no second press: a quick double tap must not run its step twice.
  SetInteractable(button, false);
  LocalMove(button, rules_.toolButtonOut, kSecond, Ease::Linear, Later(std::move(then)));
}

void MakeoverLevel::SlideToolButtonIn(const engine::ObjectRef& button, float seconds) {
  SetInteractable(button, true);
  LocalMove(button, kToolButtonIn, seconds, Ease::Linear);
}

void MakeoverLevel::Tool1Method() {
  Click();
  SlideToolButtonOut(RightBtn1, [](MakeoverLevel& c) {
    SetChildOn(c.Circle1, 0, false);
    SetChildOn(c.Circle1, 1, true);
    c.BringTool(c.Tool2, "ScissorAnim2", [](MakeoverLevel& l) {
      SetOn(l.Handindication, true);
      SetColliderOn(l.RoughHair, true);
    });
  });
}

void MakeoverLevel::Tool2Method() {
  Click();
  SlideToolButtonOut(RightBtn2, [](MakeoverLevel& c) {
    SetChildOn(c.Circle1, 1, false);
    SetChildOn(c.Circle1, 2, true);
    c.BringTool(c.Tool3, "TubeAnim2", [](MakeoverLevel& l) {
      PointAt(l.CircleIndication1, l.Facewashdot1);
      PointAt(l.CircleIndication2, l.Facewashdot2);
      SetOn(l.CircleIndication1, true);
      SetOn(l.CircleIndication2, true);
      SetOn(l.Handindication, true);
    });
  });
  if (rules_.tool2Interstitial) Interstitial();
}

void MakeoverLevel::Tool3Method() {
  Click();
  SlideToolButtonOut(RightBtn3, [](MakeoverLevel& c) {
    SetOn(c.SoapHands, true);
    SetOn(c.FaceHandIndication, true);
    SetColliderOn(c.PowderLayer, true);
  });
}

void MakeoverLevel::HandOffMethod() {
  Click();
  SlideToolButtonOut(RightBtn4, [](MakeoverLevel& c) {
    c.BringTool(c.Tool4, "", [](MakeoverLevel& l) {
      SetChildOn(l.Circle1, 2, false);
      SetChildOn(l.Circle1, 3, true);
      SetOn(l.Handindication, true);
    });
  });
}

void MakeoverLevel::Tool4Method() {
  Click();
  Sound(&SoundMnager::SparkleSounds);
  PlayParticles(At(AllwinParticle, 1, "AllwinParticle"));
  RemoveDrag(Tool4);
  // The last wisps of foam go with the pad.
  SpriteFade(PowderLayer, 0, kBarFill, Ease::Linear);
  if (engine::SpriteRenderer* l = lips.Get()) l->sprite = smoileLips;
  LocalMove(Tool4, kToolAway, kSecond, Ease::Linear, Later([](MakeoverLevel& c) {
              c.Frame(kFullView, kFullViewScale);
              PlayParticles(c.StarParticle);
              ImageFill(c.FrontBar, 0.25f, kBarFill, Ease::Linear, c.Later([](MakeoverLevel& l) {
                          SetChildOn(l.Circle1, 3, false);
                          SetOn(l.Tick1, true);
                          SetOn(l.FirstStepBtn, true);
                        }));
            }));
}

// ---- step buttons

void MakeoverLevel::StepButtonPressed(const engine::ObjectRef& button) {
  Sound(&SoundMnager::EndStepSounds);
  PlayParticles(At(AllwinParticle, 1, "AllwinParticle"));
  SetOn(button, false);
}

engine::ObjectRef MakeoverLevel::Panel(int panel) const { return At(AllSelectionOption, panel, "AllSelectionOption"); }

void MakeoverLevel::MovePanelIn(int panel, Then arrived) {
  const engine::ObjectRef target = Panel(panel);
  engine::GameObject* spot = mainPosition.Get();
  if (!spot) engine().log().Error("makeover: no mainPosition");
  const engine::Vec3 to = spot ? spot->transform.Position() : engine::Vec3{};
  WorldMove(target, to, kSecond, Ease::Linear, [target, arrived = std::move(arrived)] {
    if (arrived) arrived();
    engine::GameObject* p = target.Get();
    if (!p) return;
    if (const auto* anim = p->GetComponent<customAnim>()) anim->Play("move");
  });
}

void MakeoverLevel::PointAt(const engine::ObjectRef& pointer, const engine::ObjectRef& zone) {
  engine::GameObject* p = pointer.Get();
  engine::GameObject* z = zone.Get();
  if (!p || !z) return;
  const auto* box = z->GetComponent<engine::BoxCollider>();
  const engine::Vec2 at = box ? box->WorldBox().Center() : z->transform.Position().xy();
  p->transform.SetPosition({at.x, at.y, p->transform.Position().z});
}

void MakeoverLevel::ParkPanels() {
  for (const engine::ObjectRef& panel : AllSelectionOption) AnchoredMove(panel, kPanelParked, kSecond, Ease::Linear);
}

void MakeoverLevel::WardrobeButtonsIn() {
  SlideForward(kForwardIn, kSecond);
  SlideBack(kBackIn, kSecond);
}

void MakeoverLevel::SlideForward(engine::Vec2 to, float seconds) { Slide(RightBtn5, forwardSlide_, to, seconds); }

void MakeoverLevel::SlideBack(engine::Vec2 to, float seconds) { Slide(LeftBtn1, backSlide_, to, seconds); }

void MakeoverLevel::Slide(const engine::ObjectRef& button, engine::TweenId& last, engine::Vec2 to, float seconds) {
  engine().tweens().Kill(last);
  last = 0;
  engine::GameObject* b = button.Get();
  if (!b) {
    engine().log().Error("makeover: a wardrobe button slide on a missing object");
    return;
  }
  last = engine::AnchoredMoveTo(*b, to, seconds, Ease::Linear);
}

void MakeoverLevel::FirstStepMethod() {
  StepButtonPressed(FirstStepBtn);
  Frame(kCloseUp, kCloseUpScale, Later([](MakeoverLevel& c) {
          c.MovePanelIn(0, c.Later([](MakeoverLevel& l) {
                          SetOn(l.BlushObj, true);
                          engine::GameObject* blush = l.BlushObj.Get();
                          PointAt(l.CircleIndication1, engine::ObjectRef(blush ? blush->Child(0) : nullptr));
                          PointAt(l.CircleIndication2, engine::ObjectRef(blush ? blush->Child(1) : nullptr));
                          SetOn(l.CircleIndication1, true);
                          SetOn(l.CircleIndication2, true);
                          ScaleTo(l.Circle2, kStepOn, kSecond, Ease::Linear);
                          SetOn(l.fakeLoading, true);
                        }));
        }));
}

void MakeoverLevel::SecondStepMethod() {
  StepButtonPressed(SecondStepBtn);
  WardrobeButtonsIn();
  Frame(kFullView, kFullViewScale);
  ParkPanels();
  MovePanelIn(4, Later([](MakeoverLevel& c) {
                c.ThiredCounter = 1;
                c.FourCounter = 1;
                SetChildOn(c.Circle3, 0, true);  // the hair panel's mark
                ScaleTo(c.Circle3, kStepOn, kSecond, Ease::Linear);
                SetOn(c.fakeLoading, true);
              }));
}

void MakeoverLevel::ThiredStepMethod() {
  StepButtonPressed(thiredStepBtn);
  WardrobeButtonsIn();
  ParkPanels();
  MovePanelIn(9, Later([](MakeoverLevel& c) {
                c.FifthCounter = 1;
                SetChildOn(c.Circle4, 0, true);  // the caps panel's mark
                ScaleTo(c.Circle4, kStepOn, kSecond, Ease::Linear);
                SetOn(c.fakeLoading, true);
              }));
}

void MakeoverLevel::ForthStepMethod() {
  StepButtonPressed(forthStepBtn);
  WardrobeButtonsIn();
  ParkPanels();
  sixthcounter = 1;
  Value4 = 1;
  ScaleTo(LeftBtn1, 1, kSecond, Ease::Linear);
  shell::WriteInt(shell::keys::characterUnlocked, rules_.forthUnlocks, shell::kUnlocked);
  shell::WriteInt(shell::keys::selectedCharacter, rules_.forthSelects);
  SetOn(fakeLoading, true);
  MovePanelIn(16);
}

// ---- the end of the level

void MakeoverLevel::FinalPose() {
  Frame(kFinalPose, kFinalScale);
  LocalMove(Character2, kCompanion2In, kSecond, Ease::Linear);
  LocalMove(Character3, kCompanion3In, kSecond, Ease::Linear);
  SetOn(BackBar, false);
  SetOn(RightBtn5, false);
  SetOn(ScoreingObj, true);
}

void MakeoverLevel::CompleteGamePlay() {
  FinalPose();
  services::WithAds([](services::AdsManager& ads) { ads.ShowBannerBottom(); });
}

void MakeoverLevel::CountUp() {
  int& add = ScoreCounter();
  add += kScoreStep;
  if (engine::Text* t = Score.Get()) t->text = std::to_string(add);
  if (rules_.logScore) engine().log().Info("Check :" + std::to_string(add));
  Loop(&SoundMnager::NumberSounds);
  if (add <= rules_.scoreEndsAbove) return;
  StartHearCount = true;
  Done();
}

void MakeoverLevel::Done() { StartRoutine(DoneWait()); }

engine::Routine MakeoverLevel::DoneWait() {
  if (rules_.celebrationDelay > 0) co_await engine::WaitForSeconds(rules_.celebrationDelay);
  StopLoop();
  Sound(&SoundMnager::LevelComplete);
  for (const engine::ObjectRef& p : AllwinParticle) PlayParticles(p);
  LocalMove(Character3, kCompanion3Out, kSecond, Ease::Linear);
  LocalMove(Character2, kCompanion2Out, kSecond, Ease::Linear, Later([](MakeoverLevel& c) {
              Interstitial();
              SetOn(c.CameraBtn, true);
            }));
}

engine::Routine MakeoverLevel::Dealy1() {
  SetButtonEnabled(LeftBtn1, false);
  SetButtonEnabled(RightBtn5, false);
  co_await engine::WaitForSeconds(kButtonPause);
  SetButtonEnabled(LeftBtn1, true);
  SetButtonEnabled(RightBtn5, true);
}

// ---- framing and exits

void MakeoverLevel::Frame(engine::Vec3 position, float scale, Then then) {
  LocalMove(Character1, position, kSecond, Ease::Linear, std::move(then));
  ScaleTo(Character1, scale, kSecond, Ease::Linear);
}

engine::Routine MakeoverLevel::LoadAfter(std::string scene, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  shell::LoadThroughLoading(scene);
}

void MakeoverLevel::LeaveFor(const std::string& scene) { StartRoutine(LoadAfter(scene, kSecond)); }

void MakeoverLevel::NextButton() {
  Click();
  LeaveFor(shell::scene::MainMenu);
}

void MakeoverLevel::HomeMethod() {
  shell::WriteInt(shell::keys::showAds, 5);
  Click();
  LeaveFor(shell::scene::MainMenu);
}

void MakeoverLevel::SettingMethod() {
  Click();
  SetOn(SettingObj, true);
}

}  // namespace makeover

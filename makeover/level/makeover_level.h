#pragma once
// The design the three makeover levels and the dress-up studio share: the scene fields, the
// step-1 tool sequence, the step buttons with their framing and panel moves, the final
// framing, the frame-tied score count-up, the celebration and the exits. Each controller
// derives from MakeoverLevel, publishes its own instance, keeps its own static score and
// states its differences in LevelRules; what the steps 2 to 5 do in between is written
// above this layer.
#include <string>
#include <vector>

#include "makeover/level/motion.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/ui/text.h"

namespace makeover {

// What the controllers do differently; the defaults are level 1's.
struct LevelRules {
  int startUnlocks = 1;                     // "characterUnlocked<n>" := 5 at scene start
  int startSelects = 0;                     // "selectedCharacter" at scene start
  bool bannerAtStart = false;               // bottom banner before the opening interstitial
  engine::Vec3 toolButtonOut{1840, -200, 0};
  bool toolAnimationInFlight = false;       // "ScissorAnim2"/"TubeAnim2" start with the flight in
  bool tool2Interstitial = true;
  int forthUnlocks = 2;                     // "characterUnlocked<n>" := 5 by ForthStepMethod
  int forthSelects = 1;
  int scoreEndsAbove = 400;                 // the count-up ends once Add exceeds this
  bool logScore = false;                    // "Check :" + Add on every counting frame
  float celebrationDelay = 3;               // seconds between the count-up's end and the party
};

class MakeoverLevel : public engine::Behaviour {
 public:
  // Framing of Character1 (local position and scale) and the step-1 tool stops.
  static inline const engine::Vec3 kCloseUp{-0.59f, -6, 0};
  static constexpr float kCloseUpScale = 0.8f;
  static inline const engine::Vec3 kFullView{-0.25f, -2, 0};
  static constexpr float kFullViewScale = 0.5f;
  static inline const engine::Vec3 kFinalPose{-0.22f, -1.69f, 0};
  static constexpr float kFinalScale = 0.4f;
  static inline const engine::Vec3 kToolReady{1.19f, -2, 0};
  static inline const engine::Vec3 kToolAway{31.19f, -2, 0};
  static inline const engine::Vec3 kToolButtonIn{400, -350, 0};
  // A step's tool button slides in and takes presses again.
  static void SlideToolButtonIn(const engine::ObjectRef& button, float seconds);
  // Wardrobe buttons and panels (anchored positions).
  static constexpr engine::Vec2 kForwardIn{-145, -400};
  static constexpr engine::Vec2 kBackIn{145, -400};
  static constexpr engine::Vec2 kPanelParked{0, -1096};
  static constexpr int kPanelCount = 17;
  static constexpr int kScoreStep = 3;
  static constexpr float kStepOn = 1.1f;

  explicit MakeoverLevel(LevelRules rules = {});

  // --- scene objects
  engine::ObjectRef Character1, Character2, Character3;
  engine::ObjectRef Circle1, Circle2, Circle3, Circle4;
  engine::ObjectRef Tool1, Tool2, Tool3, Tool4;
  engine::ObjectRef SoapHands, BlushTool;
  engine::ObjectRef Peep1, Peep2, Peep3;
  engine::ObjectRef CircleIndication1, CircleIndication2, CircleIndication3;
  engine::ObjectRef Handindication, FaceHandIndication;
  engine::ObjectRef RoughHair, PowderLayer;
  engine::ObjectRef Facewashdot1, Facewashdot2, DustLayer;
  engine::Ref<engine::SpriteRenderer> lips;
  std::string smoileLips;  // sprite
  std::vector<engine::ObjectRef> AllOffObject;
  engine::ObjectRef StarParticle;
  std::vector<engine::ObjectRef> AllwinParticle;  // element 1 is the small celebration
  engine::ObjectRef RightBtn1, RightBtn2, RightBtn3, RightBtn4, RightBtn5, LeftBtn1;
  engine::ObjectRef FirstStepBtn, SecondStepBtn, thiredStepBtn, forthStepBtn;
  engine::ObjectRef Tick1, Tick2, Tick3, Tick4;
  engine::ObjectRef FrontBar;  // a filled image
  engine::ObjectRef BackBar;
  engine::ObjectRef BlushObj;
  std::vector<engine::ObjectRef> AllSelectionOption;
  engine::ObjectRef mainPosition;
  engine::ObjectRef CameraBtn;
  engine::ObjectRef ScoreingObj;
  engine::Ref<engine::Text> Score;
  engine::ObjectRef SettingObj;
  engine::ObjectRef fakeLoading;

  // --- progress shared by the step methods and the wardrobe steps
  int SelectionCounter = 0;
  int value = 0, value2 = 0, value3 = 0, Value4 = 0;
  int ThiredCounter = 0, FourCounter = 0, FifthCounter = 0, sixthcounter = 0;
  bool StartHearCount = false;
  bool StopBlush = false, StartChose = false, EyebrowChose = false;
  bool oneTimeLoad = false, showAD = false;

  void Start() override;
  void Update() override;

  // Step 1: each button brings the next tool.
  void Tool1Method();
  void Tool2Method();
  void Tool3Method();
  void HandOffMethod();
  // Closes step 1; the pad's zone trigger calls it once the foam is gone.
  void Tool4Method();

  // The step buttons open steps 2 to 5.
  void FirstStepMethod();
  void SecondStepMethod();
  void ThiredStepMethod();
  void ForthStepMethod();

  virtual void CompleteGamePlay();
  // The celebration, after the controller's delay.
  void Done();
  virtual void NextButton();
  void HomeMethod();
  void SettingMethod();

  // The 0.1 s pause of the wardrobe's forward and back buttons after each press.
  engine::Routine Dealy1();

  const LevelRules& Rules() const { return rules_; }
  // The controller class's static Add, the score shown by the count-up.
  virtual int& ScoreCounter() = 0;

 protected:
  // Sets the class's static instance (and whatever else the controller hooks up).
  virtual void Publish() = 0;
  // The first half of CompleteGamePlay: the final pose, the HUD away, the score panel on.
  void FinalPose();
  // Moves Character1 and scales it, both over 1 s, linear; then runs after the move.
  void Frame(engine::Vec3 position, float scale, Then then = {});
  // Panel `panel` to mainPosition's world position over 1 s; on arrival runs arrived, then
  // plays the panel's "move" animation when it carries one.
  void MovePanelIn(int panel, Then arrived = {});
  // Every panel to the parked anchored position.
  void ParkPanels();
  // Places a pointer on the zone it points at (the centre of the zone's collider).
  static void PointAt(const engine::ObjectRef& pointer, const engine::ObjectRef& zone);
  // Forward and back buttons slide in (1 s).
  void WardrobeButtonsIn();
  // The wardrobe's forward and back buttons slide to an anchored position, linear. A slide
  // stops the button's previous one: a longer slide started earlier (the eyes' 2 s) would
  // otherwise pull the button back in once a later, shorter one has sent it out.
  void SlideForward(engine::Vec2 to, float seconds);
  void SlideBack(engine::Vec2 to, float seconds);
  engine::ObjectRef Panel(int panel) const;
  // A callback that runs fn on this controller if it is still alive.
  Then Later(std::function<void(MakeoverLevel&)> fn);
  // Loads scene through the loading screen after a second of game time.
  void LeaveFor(const std::string& scene);

 private:
  void BringTool(const engine::ObjectRef& tool, const std::string& animation, std::function<void(MakeoverLevel&)> arrived);
  void SlideToolButtonOut(const engine::ObjectRef& button, std::function<void(MakeoverLevel&)> then);
  void StepButtonPressed(const engine::ObjectRef& button);
  void CountUp();
  engine::Routine DoneWait();
  engine::Routine LoadAfter(std::string scene, float seconds);
  void Slide(const engine::ObjectRef& button, engine::TweenId& last, engine::Vec2 to, float seconds);

  LevelRules rules_;
  engine::TweenId forwardSlide_ = 0, backSlide_ = 0;
};

}  // namespace makeover

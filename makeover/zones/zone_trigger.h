#pragma once
// The face-zone trigger shared by the makeover levels and the studio. It sits on the tools'
// contact parts and on the foam layer and reads its own object's name and the other
// object's name or tag on every contact to pick its rule: squeeze a pimple, cut the untidy
// hair, put cream on a dot, lather, wipe the foam, brush the blush on. All progress lives in
// the level controller; each family member names its controller and states its
// differences in ZoneRules.
#include <vector>

#include "makeover/level/makeover_level.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/physics.h"

namespace makeover {

// What the family members do differently; the defaults are level 1's.
struct ZoneRules {
  bool scissorLoop = true;            // cutting starts the ScissorCut loop
  float scissorSlide = 2;             // seconds of the cutting slide
  bool creamLoop = true;              // creaming starts the CreamSounds loop
  float dot1Fade = 1.6f, dot2Fade = 1.6f;
  float blushButtonSlide = 0.5f;      // the forward button's slide after the blush
  bool scissorRestartOnExit = true;   // the blades leaving RoughHair restart ScissorCut
  // The rearm 0.4 s after a squeeze: false makes the tip a small trigger whatever became of
  // the collider it was given (a fresh one if the next squeeze took it); true only adjusts
  // a box collider the tip still has.
  bool rearmOnlyWithCollider = false;
};

class ZoneTrigger : public engine::Behaviour {
 public:
  // Names and tags the rules compare.
  static constexpr const char* kPeeler = "PeepTool";
  static constexpr const char* kScissors = "ScissorTool";
  static constexpr const char* kTube = "TubeObj";
  static constexpr const char* kFoam = "PowderLayer";
  static constexpr const char* kPad = "Tool4";
  static constexpr const char* kBrush = "BrushTool";
  static constexpr const char* kHair = "RoughHair";
  static constexpr const char* kBlush = "BlushObj";
  static constexpr const char* kSoapTag = "Soap";
  static constexpr const char* kPimple = "PepeDamage";  // + 1..3
  static constexpr const char* kDot = "FaceWashDot";    // + 1..2
  // Fill rates per second of contact, and the thresholds tested on the value just written.
  static constexpr float kLatherRate = 0.2f, kWipeRate = -0.2f, kBrushRate = 0.4f;
  static constexpr float kFull = 0.95f, kClean = 0.1f;
  static constexpr float kRearmDelay = 0.4f;
  static constexpr float kTipSize = 0.2f;
  static constexpr int kPimplesDone = 3, kHairDone = 4, kCreamDone = 6;
  // Where the tube stands (local) while it creams dot 1 or dot 2.
  static constexpr float kDot1X = 0.6f, kDot2X = -0.65f, kDotY = -1.2f;

  void OnTriggerEnter(engine::BoxCollider& other) override;
  void OnTriggerStay(engine::BoxCollider& other) override;
  void OnTriggerExit(engine::BoxCollider& other) override;

 protected:
  explicit ZoneTrigger(ZoneRules rules);
  // The controller this member reaches through its static instance, or nullptr.
  virtual MakeoverLevel* Controller() const = 0;

 private:
  void Squeeze(MakeoverLevel& c, int n, engine::GameObject& pimple);
  void Cut(MakeoverLevel& c, engine::GameObject& hair);
  void Cream(MakeoverLevel& c, int n, engine::GameObject& dot);
  void Lather(MakeoverLevel& c, engine::GameObject& foam);
  void Wipe(MakeoverLevel& c, engine::GameObject& foam);
  void Brush(MakeoverLevel& c, engine::GameObject& blush);
  void Rearm();
  // Raises the zone's alpha by the step's time x rate; false when this trigger already
  // filled in this physics step (two soapy hands at once fill no faster than one).
  bool Fill(engine::GameObject& zone, float rate, float& alpha);
  // Marks a zone as being treated; false when its treatment has already begun.
  bool Begin(const engine::GameObject& zone);
  // A callback that runs fn with this trigger and its controller while both are alive.
  Then Later(std::function<void(ZoneTrigger&, MakeoverLevel&)> fn);

  ZoneRules rules_;
  std::vector<engine::ObjectId> treating_;
  double lastFill_ = -1;
};

}  // namespace makeover

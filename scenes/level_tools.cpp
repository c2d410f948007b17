// The step-1 tools, the soapy hands, the blush brush, the pointing hands and the particles.
//
// The tools live in a frame object whose position and scale map the controllers' tool
// stops onto this rig's face: the tube's two cream stops (local x 0.6 and -0.65, y -1.2)
// land its nozzle on the two cream dots, which puts the scissors' cutting slide along the
// untidy hair and the waiting spot just below the chin on the right. Each tool undoes the
// frame's scale, so it is drawn at its own size and its parts are placed in world units.
#include "makeover/level/press_relay.h"
#include "makeover/movers.h"
#include "makeover/animation_handler.h"
#include "makeover/tool_drag.h"
#include "makeover/zones/zone_trigger.h"
#include "platform/engine/particles.h"
#include "scenes/level_builder.h"

namespace scenes::level {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using makeover::ZoneTrigger;
namespace rig = art::rig;

const Vec3 kToolStart{2.8f, -2, 0};  // in the frame, just past the right edge of the screen
const Vec3 kNozzle{0, 0.33f, 0};     // the tube's nozzle, above its shoulder
const Vec3 kPeelerTip{0, 0.33f, 0};  // the loop of the peeler's tip
const Vec3 kBlades{0, 0.5f, 0};
const Vec3 kBristles{0, 0.36f, 0};
const Vec3 kCapOnNozzle{0, 0.2f, 0};
const Vec3 kHandsRest{1.2f, -2.45f, 0};
const Vec3 kBrushStart{4.52f, -1, 0};
// The pointing hand's fingertip, on the handle of whichever tool waits (world units).
const Vec3 kHintAt{2.05f, -1.65f, 0};

struct ToolFrame {
  Vec3 position;
  float scale = 1;
};

ToolFrame FrameForTools() {
  const Vec2 right = CloseUpWorld(rig::kCream2.center);
  const Vec2 left = CloseUpWorld(rig::kCream1.center);
  const float s = (right.x - left.x) / (ZoneTrigger::kDot1X - ZoneTrigger::kDot2X);
  return {{right.x - ZoneTrigger::kDot1X * s - kNozzle.x, (right.y + left.y) / 2 - ZoneTrigger::kDotY * s - kNozzle.y, 0}, s};
}

GameObject& Tool(LevelBuild& b, GameObject& frame, const std::string& name, const std::string& sprite) {
  auto& sr = AddSprite(b.e, &frame, name, sprite, kToolStart, kToolOrder + 1);
  const float undo = 1 / frame.transform.localScale.x;
  sr.gameObject().transform.localScale = {undo, undo, 1};
  return sr.gameObject();
}

// A part of a tool with a collider of its own. Its renderer draws nothing: it ranks the part
// above the tool's drawing for the finger, and a press on it takes the tool.
GameObject& Part(LevelBuild& b, GameObject& tool, const std::string& name, Vec3 at, Vec2 size, Vec2 offset = {}) {
  GameObject& part = AddSprite(b.e, &tool, name, "", at, kToolOrder + 4).gameObject();
  AddBox(part, size, offset);
  part.AddComponent<makeover::PressRelay>();
  return part;
}

engine::Animator& Idle(GameObject& o, const std::string& state, float degrees, float period) {
  auto& a = o.AddComponent<engine::Animator>();
  a.AddState(state, Sway(degrees, period));
  a.Play(state);
  return a;
}

// Scissors at work: quick snips about the screw, ending square; the cut's loop stops at the end.
engine::AnimClip Snip(float length) {
  engine::AnimClip clip;
  clip.length = length;
  engine::AnimTrack turn{engine::TweenProperty::LocalRotation, {}};
  constexpr float kHalfSnip = 0.25f;
  bool open = false;
  for (float t = 0; t < length; t += kHalfSnip, open = !open) turn.keys.push_back({t, {open ? 9.0f : -3.0f}});
  turn.keys.push_back({length, {0}});
  clip.tracks.push_back(std::move(turn));
  clip.events.push_back({length, "Domee"});
  return clip;
}

// The tube squeezed twice while the cream comes out.
engine::AnimClip Squeeze(float base, float length) {
  engine::AnimClip clip;
  clip.length = length;
  const engine::TweenValue rest{base, base, 1}, squashed{base * 1.1f, base * 0.9f, 1};
  clip.tracks.push_back({engine::TweenProperty::Scale,
                         {{0, rest}, {length * 0.25f, squashed}, {length * 0.5f, rest}, {length * 0.75f, squashed}, {length, rest}}});
  return clip;
}

void AddPeeler(LevelBuild& b, GameObject& frame) {
  GameObject& tool = Tool(b, frame, "Tool1", "tool.peeler");
  BoxOverSprite(*tool.GetComponent<engine::SpriteRenderer>(), {96, 236});
  Idle(tool, "Idle", 5, 1.6f);
  GameObject& tip = Part(b, tool, ZoneTrigger::kPeeler, kPeelerTip, {ZoneTrigger::kTipSize, ZoneTrigger::kTipSize});
  b.AddTrigger(tip);
  AddSprite(b.e, &tool, "PeelerTip", "tool.peeler.tip", {}, kToolOrder);
  b.level.Tool1 = &tool;
}

void AddScissors(LevelBuild& b, GameObject& frame) {
  GameObject& tool = Tool(b, frame, "Tool2", "tool.scissors");
  BoxOverSprite(*tool.GetComponent<engine::SpriteRenderer>(), {200, 300});
  // Off until the level starts its sway ("ScissorAnim2"), in flight or on arrival.
  engine::Animator& animator = Idle(tool, "ScissorAnim2", 5, 1.4f);
  animator.SetEnabled(false);
  animator.AddState("ScissorAnim", Snip(2.9f));
  tool.AddComponent<makeover::AnimationHandler>();
  GameObject& blades = Part(b, tool, ZoneTrigger::kScissors, kBlades, {0.5f, 0.6f});
  b.AddTrigger(blades);
  auto& bits = b.e.CreateObject("HairBits", &blades).AddComponent<engine::ParticleSystem>();
  bits.sprite = "fx.hair.1";
  bits.burst = 14;
  bits.startSpeed = 1.5f;
  bits.gravity = 5;
  bits.lifetime = 1.2f;
  bits.startSize = 0.3f;
  bits.sortingOrder = kParticleOrder;
  b.level.Tool2 = &tool;
}

void AddTube(LevelBuild& b, GameObject& frame) {
  GameObject& tool = Tool(b, frame, "Tool3", "tool.cream");
  // The default box, as the cream rule gives the tube back between the two dots.
  tool.AddComponent<engine::BoxCollider>();
  engine::Animator& animator = Idle(tool, "TubeAnim2", 4, 1.6f);
  animator.SetEnabled(false);
  animator.AddState("TubeAnim", Squeeze(tool.transform.localScale.x, 1.6f));
  b.AddTrigger(Part(b, tool, ZoneTrigger::kTube, kNozzle, {0.3f, 0.3f}));
  AddSprite(b.e, &tool, "Cap", "tool.cream.cap", kCapOnNozzle, kToolOrder + 2);  // child 1: pops off when held
  Part(b, tool, "TubeGrip", {}, {0.7f, 1.25f}, {0, -0.55f});
  b.level.Tool3 = &tool;
}

void AddPad(LevelBuild& b, GameObject& frame) {
  GameObject& tool = Tool(b, frame, "Tool4", "tool.pad");
  BoxOverSprite(*tool.GetComponent<engine::SpriteRenderer>(), {220, 220});
  Idle(tool, "Idle", 5, 1.6f);
  b.AddTrigger(tool);
  b.level.Tool4 = &tool;
}

void AddSoapHands(LevelBuild& b) {
  auto& sr = AddSprite(b.e, nullptr, "SoapHands", "tool.hands", kHandsRest, kToolOrder + 1);
  GameObject& hands = sr.gameObject();
  BoxOverSprite(sr, {380, 300});
  hands.AddComponent<makeover::ToolDrag>();
  hands.AddComponent<makeover::HandMovement>();  // after the drag: its press switches the animator back on
  auto& rub = hands.AddComponent<engine::Animator>();
  rub.AddState("Rub", Sway(6, 0.5f));
  rub.Play("Rub");
  rub.SetEnabled(false);
  for (const auto& [name, x] : {std::pair{"SoapLeft", -0.45f}, std::pair{"SoapRight", 0.45f}}) {
    GameObject& palm = b.e.CreateObject(name, &hands);
    palm.SetTag(ZoneTrigger::kSoapTag);
    AddBox(palm, {0.75f, 0.85f}, {x, 0.1f}).SetEnabled(false);
  }
  hands.SetActive(false);
  b.level.SoapHands = &hands;
}

void AddBrush(LevelBuild& b) {
  auto& sr = AddSprite(b.e, nullptr, "BlushTool", "tool.brush", kBrushStart, kToolOrder + 1);
  GameObject& brush = sr.gameObject();
  b.AddTrigger(Part(b, brush, ZoneTrigger::kBrush, kBristles, {0.5f, 0.5f}));
  Part(b, brush, "BrushGrip", {}, {0.45f, 1.5f}, {0, -0.75f});
  AddSprite(b.e, &brush, "BrushHead", "tool.brush.tip", {}, kToolOrder + 2);
  b.level.BlushTool = &brush;
}

GameObject& Hint(LevelBuild& b, const std::string& name, Vec3 at, Vec3 by, float period) {
  auto& sr = AddSprite(b.e, nullptr, name, "tool.hand.point", at, kHintOrder);
  auto& a = sr.gameObject().AddComponent<engine::Animator>();
  a.AddState("Point", Bob(at, by, period));
  a.Play("Point");
  sr.gameObject().SetActive(false);
  return sr.gameObject();
}

engine::ParticleSystem& Burst(LevelBuild& b, const std::string& name, const std::string& sprite, Vec3 at, int count,
                              float speed, float size) {
  GameObject& o = b.e.CreateObject(name);
  o.transform.localPosition = at;
  auto& p = o.AddComponent<engine::ParticleSystem>();
  p.sprite = sprite;
  p.burst = count;
  p.startSpeed = speed;
  p.startSize = size;
  p.sortingOrder = kParticleOrder;
  return p;
}

void AddParticles(LevelBuild& b) {
  engine::ParticleSystem& stars = Burst(b, "StarParticle", "fx.star", {0, 1.6f, 0}, 18, 4, 0.4f);
  stars.gravity = 2;
  b.level.StarParticle = &stars.gameObject();
  // Element 1 is the small celebration of each finished step.
  struct Win {
    const char* sprite;
    Vec3 at;
    int count;
    float speed, size, gravity, lifetime;
  };
  const Win wins[] = {{"fx.confetti.0", {-1.4f, 5.2f, 0}, 40, 2, 0.25f, 2.5f, 3},
                      {"fx.sparkle", {0, 0.5f, 0}, 24, 4.5f, 0.45f, 1.5f, 1.2f},
                      {"fx.confetti.3", {1.4f, 5.2f, 0}, 40, 2, 0.25f, 2.5f, 3},
                      {"fx.heart", {0, -1, 0}, 16, 5, 0.4f, 3, 1.5f}};
  for (size_t i = 0; i < std::size(wins); ++i) {
    const Win& w = wins[i];
    engine::ParticleSystem& p = Burst(b, "AllwinParticle[" + std::to_string(i) + "]", w.sprite, w.at, w.count, w.speed, w.size);
    p.gravity = w.gravity;
    p.lifetime = w.lifetime;
    b.level.AllwinParticle.push_back(&p.gameObject());
  }
}
}  // namespace

void BuildTools(LevelBuild& b) {
  const ToolFrame f = FrameForTools();
  GameObject& frame = b.e.CreateObject("Tools");
  frame.transform.localPosition = f.position;
  frame.transform.localScale = {f.scale, f.scale, 1};
  AddPeeler(b, frame);
  AddScissors(b, frame);
  AddTube(b, frame);
  AddPad(b, frame);
  AddSoapHands(b);
  AddBrush(b);
  b.level.Handindication = &Hint(b, "Handindication", kHintAt, {0.12f, 0.2f, 0}, 1);
  b.level.FaceHandIndication =
      &Hint(b, "FaceHandIndication", kHandsRest + Vec3{-1.1f, 0.5f, 0}, {-0.2f, 1.5f, 0}, 1.6f);
  AddParticles(b);
}

}  // namespace scenes::level

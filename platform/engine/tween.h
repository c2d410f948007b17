#pragma once
// Tweens: value-like requests (target, property, end value, duration, easing, completion)
// run by the engine on game time. A destroyed target stops its tweens without completion;
// of two tweens on one property the later one wins while both run.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/math.h"

namespace engine {

class Engine;
class GameObject;

enum class Ease { Linear, OutBounce, OutQuad };
float Evaluate(Ease ease, float t);

enum class TweenProperty {
  Position,          // world
  LocalPosition,
  AnchoredPosition,  // interface rect
  LocalRotation,     // degrees about z
  Scale,             // local
  SpriteColor,
  SpriteAlpha,
  ImageColor,
  ImageAlpha,
  ImageFill,
  TextAlpha,
};

struct TweenValue {
  float x = 0, y = 0, z = 0, w = 0;
};

using TweenId = uint64_t;

// Where a running tween takes its target's property.
struct TweenEnd {
  ObjectId target;
  TweenProperty property;
  TweenValue to;
};

class Tweens {
 public:
  TweenId Start(GameObject& target, TweenProperty property, TweenValue to, float duration,
                Ease ease, std::function<void()> onComplete);
  void Kill(TweenId id);
  // Stops every tween on the object, without completions.
  void KillTarget(ObjectId target);
  bool Running(TweenId id) const;
  size_t Count() const { return active_.size(); }
  // The ends of the running tweens on the transform (position, rotation, scale), in start
  // order, so what they will show can be got ready before they get there.
  std::vector<TweenEnd> TransformEnds() const;
  // A scale tween is running.
  bool Scaling() const;
  // Scale tweens started so far: a change means new sizes are on their way.
  uint64_t ScaleStarts() const { return scaleStarts_; }
  // Runs look with every running transform tween's target where its tweens end, and then
  // `more` applied (animator clips, which sample after tweens), then puts each of those
  // transforms back exactly as it was.
  void AtTransformEnds(const Engine& engine, const std::vector<TweenEnd>& more, const std::function<void()>& look) const;
  // Frame phase 6; completions run after every tween has stepped.
  void Advance(float dt);

 private:
  struct Tween {
    TweenId id;
    ObjectId target;
    TweenProperty property;
    TweenValue from, to;
    float duration, elapsed = 0;
    Ease ease;
    std::function<void()> onComplete;
    bool dead = false;
  };
  std::vector<Tween> active_;
  TweenId nextId_ = 1;
  uint64_t scaleStarts_ = 0;
};

// Shorthands over the current engine, default easing ease-out quadratic.
TweenId MoveTo(GameObject& o, Vec3 to, float seconds, Ease ease = Ease::OutQuad, std::function<void()> done = {});
TweenId LocalMoveTo(GameObject& o, Vec3 to, float seconds, Ease ease = Ease::OutQuad, std::function<void()> done = {});
TweenId AnchoredMoveTo(GameObject& o, Vec2 to, float seconds, Ease ease = Ease::OutQuad, std::function<void()> done = {});
TweenId RotateTo(GameObject& o, float degrees, float seconds, Ease ease = Ease::OutQuad, std::function<void()> done = {});
TweenId ScaleTo(GameObject& o, Vec3 to, float seconds, Ease ease = Ease::OutQuad, std::function<void()> done = {});
TweenId SpriteColorTo(GameObject& o, Color to, float seconds, Ease ease = Ease::OutQuad, std::function<void()> done = {});
TweenId SpriteFadeTo(GameObject& o, float alpha, float seconds, Ease ease = Ease::OutQuad, std::function<void()> done = {});
TweenId ImageColorTo(GameObject& o, Color to, float seconds, Ease ease = Ease::OutQuad, std::function<void()> done = {});
TweenId ImageFadeTo(GameObject& o, float alpha, float seconds, Ease ease = Ease::OutQuad, std::function<void()> done = {});
TweenId ImageFillTo(GameObject& o, float fill, float seconds, Ease ease = Ease::OutQuad, std::function<void()> done = {});
TweenId TextFadeTo(GameObject& o, float alpha, float seconds, Ease ease = Ease::OutQuad, std::function<void()> done = {});

}  // namespace engine

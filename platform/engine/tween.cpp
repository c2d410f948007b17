#include "platform/engine/tween.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {

float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::OutBounce: {
      constexpr float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
      if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
      t -= 2.625f / d;
      return n * t * t + 0.984375f;
    }
  }
  return t;
}

namespace {
TweenValue FromColor(Color c) { return {c.r, c.g, c.b, c.a}; }
Color ToColor(TweenValue v) { return {v.x, v.y, v.z, v.w}; }

// Reads (apply == false) or writes the property; false when the object lacks the component.
bool Access(GameObject& o, TweenProperty p, TweenValue& v, bool apply) {
  Transform& t = o.transform;
  switch (p) {
    case TweenProperty::Position: {
      if (apply) { t.SetPosition({v.x, v.y, v.z}); return true; }
      const Vec3 w = t.Position();
      v = {w.x, w.y, w.z, 0};
      return true;
    }
    case TweenProperty::LocalPosition:
      if (apply) t.localPosition = {v.x, v.y, v.z};
      else v = {t.localPosition.x, t.localPosition.y, t.localPosition.z, 0};
      return true;
    case TweenProperty::LocalRotation:
      if (apply) t.localRotation = v.x;
      else v = {t.localRotation, 0, 0, 0};
      return true;
    case TweenProperty::Scale:
      if (apply) t.localScale = {v.x, v.y, v.z};
      else v = {t.localScale.x, t.localScale.y, t.localScale.z, 0};
      return true;
    case TweenProperty::AnchoredPosition: {
      auto* rt = o.GetComponent<RectTransform>();
      if (!rt) return false;
      if (apply) rt->SetAnchoredPosition({v.x, v.y});
      else v = {rt->AnchoredPosition().x, rt->AnchoredPosition().y, 0, 0};
      return true;
    }
    case TweenProperty::SpriteColor:
    case TweenProperty::SpriteAlpha: {
      auto* sr = o.GetComponent<SpriteRenderer>();
      if (!sr) return false;
      if (!apply) v = FromColor(sr->color);
      else if (p == TweenProperty::SpriteColor) sr->color = ToColor(v);
      else sr->color.a = v.w;
      return true;
    }
    case TweenProperty::ImageColor:
    case TweenProperty::ImageAlpha: {
      auto* img = o.GetComponent<Image>();
      if (!img) return false;
      if (!apply) v = FromColor(img->color);
      else if (p == TweenProperty::ImageColor) img->color = ToColor(v);
      else img->color.a = v.w;
      return true;
    }
    case TweenProperty::ImageFill: {
      auto* img = o.GetComponent<Image>();
      if (!img) return false;
      if (apply) img->SetFillAmount(v.x);
      else v = {img->FillAmount(), 0, 0, 0};
      return true;
    }
    case TweenProperty::TextAlpha: {
      auto* txt = o.GetComponent<Text>();
      if (!txt) return false;
      if (apply) txt->color.a = v.w;
      else v = FromColor(txt->color);
      return true;
    }
  }
  return false;
}

TweenValue Mix(TweenValue a, TweenValue b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)};
}
}  // namespace

TweenId Tweens::Start(GameObject& target, TweenProperty property, TweenValue to, float duration,
                      Ease ease, std::function<void()> onComplete) {
  TweenValue from;
  if (!Access(target, property, from, false)) {
    target.engine().log().Error("tween on " + target.Name() + ": the object lacks the tweened component");
    return 0;
  }
  const TweenId id = nextId_++;
  if (property == TweenProperty::Scale) ++scaleStarts_;
  active_.push_back({id, target.Id(), property, from, to, duration, 0, ease, std::move(onComplete)});
  return id;
}

void Tweens::Kill(TweenId id) {
  for (auto& t : active_)
    if (t.id == id) t.dead = true;
}

void Tweens::KillTarget(ObjectId target) {
  for (auto& t : active_)
    if (t.target == target) t.dead = true;
}

namespace {
bool MovesTransform(TweenProperty p) {
  return p == TweenProperty::Position || p == TweenProperty::LocalPosition || p == TweenProperty::AnchoredPosition ||
         p == TweenProperty::LocalRotation || p == TweenProperty::Scale;
}
}  // namespace

std::vector<TweenEnd> Tweens::TransformEnds() const {
  std::vector<TweenEnd> ends;
  for (const Tween& t : active_)
    if (!t.dead && MovesTransform(t.property)) ends.push_back({t.target, t.property, t.to});
  return ends;
}

void Tweens::AtTransformEnds(const Engine& engine, const std::vector<TweenEnd>& more,
                             const std::function<void()>& look) const {
  struct Saved {
    GameObject* object;  // borrowed for this call; nothing is destroyed while look runs
    Vec3 position;
    float rotation;
    Vec3 scale;
  };
  std::vector<Saved> saved;
  std::vector<TweenEnd> ends = TransformEnds();
  ends.insert(ends.end(), more.begin(), more.end());
  for (const TweenEnd& end : ends) {
    GameObject* o = engine.Resolve(end.target);
    if (!o) continue;
    const Transform& t = o->transform;
    if (std::none_of(saved.begin(), saved.end(), [o](const Saved& s) { return s.object == o; }))
      saved.push_back({o, t.localPosition, t.localRotation, t.localScale});
    TweenValue to = end.to;
    Access(*o, end.property, to, true);
  }
  look();
  for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
    Transform& t = it->object->transform;
    t.localPosition = it->position;
    t.localRotation = it->rotation;
    t.localScale = it->scale;
  }
}

bool Tweens::Scaling() const {
  return std::any_of(active_.begin(), active_.end(),
                     [](const Tween& t) { return !t.dead && t.property == TweenProperty::Scale; });
}

bool Tweens::Running(TweenId id) const {
  return std::any_of(active_.begin(), active_.end(), [id](const Tween& t) { return t.id == id && !t.dead; });
}

void Tweens::Advance(float dt) {
  if (active_.empty()) return;
  Engine& engine = Engine::Current();
  std::vector<std::function<void()>> completions;
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween& t = active_[i];
    if (t.dead) continue;
    GameObject* o = engine.Resolve(t.target);
    if (!o) {
      t.dead = true;  // target gone: no completion
      continue;
    }
    t.elapsed += dt;
    const float k = t.duration <= 0 ? 1.0f : std::min(1.0f, t.elapsed / t.duration);
    // The last step lands exactly on the end value, not on a rounding of it.
    TweenValue v = k < 1 ? Mix(t.from, t.to, Evaluate(t.ease, k)) : t.to;
    Access(*o, t.property, v, true);
    if (k < 1) continue;
    t.dead = true;
    if (t.onComplete) completions.push_back(std::move(t.onComplete));
  }
  std::erase_if(active_, [](const Tween& t) { return t.dead; });
  for (auto& fn : completions) fn();
}

namespace {
TweenId Go(GameObject& o, TweenProperty p, TweenValue to, float s, Ease e, std::function<void()> done) {
  return o.engine().tweens().Start(o, p, to, s, e, std::move(done));
}
}  // namespace

TweenId MoveTo(GameObject& o, Vec3 to, float s, Ease e, std::function<void()> d) {
  return Go(o, TweenProperty::Position, {to.x, to.y, to.z, 0}, s, e, std::move(d));
}
TweenId LocalMoveTo(GameObject& o, Vec3 to, float s, Ease e, std::function<void()> d) {
  return Go(o, TweenProperty::LocalPosition, {to.x, to.y, to.z, 0}, s, e, std::move(d));
}
TweenId AnchoredMoveTo(GameObject& o, Vec2 to, float s, Ease e, std::function<void()> d) {
  return Go(o, TweenProperty::AnchoredPosition, {to.x, to.y, 0, 0}, s, e, std::move(d));
}
TweenId RotateTo(GameObject& o, float deg, float s, Ease e, std::function<void()> d) {
  return Go(o, TweenProperty::LocalRotation, {deg, 0, 0, 0}, s, e, std::move(d));
}
TweenId ScaleTo(GameObject& o, Vec3 to, float s, Ease e, std::function<void()> d) {
  return Go(o, TweenProperty::Scale, {to.x, to.y, to.z, 0}, s, e, std::move(d));
}
TweenId SpriteColorTo(GameObject& o, Color c, float s, Ease e, std::function<void()> d) {
  return Go(o, TweenProperty::SpriteColor, {c.r, c.g, c.b, c.a}, s, e, std::move(d));
}
TweenId SpriteFadeTo(GameObject& o, float a, float s, Ease e, std::function<void()> d) {
  return Go(o, TweenProperty::SpriteAlpha, {0, 0, 0, a}, s, e, std::move(d));
}
TweenId ImageColorTo(GameObject& o, Color c, float s, Ease e, std::function<void()> d) {
  return Go(o, TweenProperty::ImageColor, {c.r, c.g, c.b, c.a}, s, e, std::move(d));
}
TweenId ImageFadeTo(GameObject& o, float a, float s, Ease e, std::function<void()> d) {
  return Go(o, TweenProperty::ImageAlpha, {0, 0, 0, a}, s, e, std::move(d));
}
TweenId ImageFillTo(GameObject& o, float f, float s, Ease e, std::function<void()> d) {
  return Go(o, TweenProperty::ImageFill, {f, 0, 0, 0}, s, e, std::move(d));
}
TweenId TextFadeTo(GameObject& o, float a, float s, Ease e, std::function<void()> d) {
  return Go(o, TweenProperty::TextAlpha, {0, 0, 0, a}, s, e, std::move(d));
}

}  // namespace engine

#include "platform/engine/input.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/ui/canvas.h"

namespace engine {

void Input::SetPointer(bool down, Vec2 referencePx) {
  if (down && !rawDown_) rawPressedSinceLast_ = true;
  if (!down && rawDown_) rawReleasedSinceLast_ = true;
  rawDown_ = down;
  rawPosition_ = referencePx;
}

Vec3 Input::PointerWorld(const Engine& engine) const { return engine.camera().ScreenToWorld(position_); }

bool Input::KeyPressed(const std::string& name) const {
  return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

void Input::BeginFrame() {
  // A press and release between two frames still counts as both.
  wentDown_ = rawPressedSinceLast_;
  wentUp_ = rawReleasedSinceLast_;
  down_ = rawDown_;
  if (ended_) HideEndedPress();
  rawPressedSinceLast_ = rawReleasedSinceLast_ = false;
  position_ = rawPosition_;
  keys_.swap(pendingKeys_);
  pendingKeys_.clear();
  text_.swap(pendingText_);
  pendingText_.clear();
}

void Input::HideEndedPress() {
  // Until its lift, a finger down at a scene load is up for the new scene; the lift itself
  // is no release, only a press after it counts.
  if (!rawReleasedSinceLast_) {
    down_ = wentDown_ = wentUp_ = false;
    return;
  }
  ended_ = false;
  wentUp_ = wentDown_ && !down_;
}

void Input::EndPress(Engine& engine) {
  ended_ = rawDown_;
  if (pressed_.Valid()) Send(engine, std::exchange(pressed_, {}), 3);
}

namespace {
using Order = std::tuple<int, int, size_t>;  // layer, order in layer, tree order

// The nearest object at or above o with a component that takes interface finger events.
ObjectId PointerOwner(GameObject* o) {
  for (; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (c->HandlesPointer() && c->IsActiveAndEnabled()) return o->Id();
  return {};
}

// Every active and enabled component of the active tree, with its canvas's layer and
// order, in tree order.
void VisitActive(Engine& engine, const std::function<void(GameObject&, Component&, int, int)>& visit) {
  std::function<void(GameObject&, int, int)> rec = [&](GameObject& o, int layer, int order) {
    if (!o.ActiveSelf()) return;
    if (auto* canvas = o.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
      layer = canvas->sortingLayer;
      order = canvas->sortingOrder;
    }
    for (const auto& c : o.Components())
      if (c->IsActiveAndEnabled()) visit(o, *c, layer, order);
    for (size_t i = 0; i < o.ChildCount(); ++i)
      if (GameObject* child = o.Child(i)) rec(*child, layer, order);
  };
  for (ObjectId id : std::vector<ObjectId>(engine.Roots()))
    if (GameObject* o = engine.Resolve(id)) rec(*o, 0, 0);
}
}  // namespace

PointerHit HitTest(Engine& engine, Vec2 screen) {
  const Vec2 world = engine.camera().ScreenToWorld(screen).xy();
  std::optional<std::pair<Order, ObjectId>> ui, world2d;
  size_t seq = 0;
  VisitActive(engine, [&](GameObject& o, Component& c, int layer, int order) {
    if (c.RaycastTarget() && c.Hit(world)) {
      const Order key{layer, order, seq++};
      if (!ui || key > ui->first) ui = {key, o.Id()};
    }
    if (auto* col = dynamic_cast<BoxCollider*>(&c); col && col->WorldBox().Contains(world)) {
      const auto* sr = o.GetComponent<SpriteRenderer>();
      const Order key{sr ? sr->sortingLayer : 0, sr ? sr->sortingOrder : 0, seq++};
      if (!world2d || key > world2d->first) world2d = {key, o.Id()};
    }
  });
  if (ui) return {ui->second, PointerOwner(engine.Resolve(ui->second)), true};  // blocks the world
  if (world2d) return {world2d->second, world2d->second, false};
  return {};
}

void Input::Send(Engine& engine, ObjectId target, int phase) const {
  GameObject* o = engine.Resolve(target);
  if (!o) return;
  const PointerEvent e{position_, engine.camera().ScreenToWorld(position_)};
  std::vector<uint32_t> serials;
  for (const auto& c : o->Components()) serials.push_back(c->Serial());
  for (uint32_t s : serials) {
    Component* c = o->FindComponent(s);
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (phase == 0) c->OnPointerDown(e);
    if (phase == 1) c->OnPointerDrag(e);
    if (phase == 2) c->OnPointerUp(e);
    if (phase == 3) c->OnPointerCancel();
    if (!engine.Resolve(target)) return;
  }
}

void Input::DispatchKeys(Engine& engine) const {
  for (const std::string& name : keys_) {
    std::optional<std::pair<Order, std::pair<ObjectId, uint32_t>>> top;
    size_t seq = 0;
    VisitActive(engine, [&](GameObject& o, Component& c, int layer, int order) {
      const Order key{layer, order, seq++};
      if (c.AnswersKey(name) && (!top || key > top->first)) top = {key, {o.Id(), c.Serial()}};
    });
    if (!top) continue;
    if (GameObject* o = engine.Resolve(top->second.first))
      if (Component* c = o->FindComponent(top->second.second)) c->OnKey();
  }
}

namespace {
bool TakesOverDrags(const GameObject& o) {
  for (const auto& c : o.Components())
    if (c->TakesOverDrags() && c->IsActiveAndEnabled()) return true;
  return false;
}
}  // namespace

void Input::HandOverDrag(Engine& engine) {
  GameObject* pressed = engine.Resolve(pressed_);
  if (!pressed || TakesOverDrags(*pressed)) return;
  const Vec2 moved = position_ - downAt_;
  if (std::abs(moved.x) < kDragSlop && std::abs(moved.y) < kDragSlop) return;
  GameObject* container = pressed->Parent();
  while (container && !TakesOverDrags(*container)) container = container->Parent();
  if (!container) return;
  Send(engine, pressed_, 3);
  pressed_ = container->Id();
  // The container's grab starts where the finger went down.
  const Vec2 now = position_;
  position_ = downAt_;
  Send(engine, pressed_, 0);
  position_ = now;
}

void Input::Dispatch(Engine& engine) {
  DispatchKeys(engine);
  // Lifted and put down again since the last frame: the old press ends before the new one.
  const bool liftedFirst = wentUp_ && wentDown_ && down_;
  if (liftedFirst) {
    Send(engine, pressed_, 2);
    pressed_ = {};
  }
  if (wentDown_) {
    const PointerHit hit = HitTest(engine, position_);
    pressed_ = hit.receiver;
    downAt_ = position_;
    if (hit.isInterface && focus.Valid() && focus != pressed_) focus = {};
    Send(engine, pressed_, 0);
  } else if (down_ && pressed_.Valid()) {
    HandOverDrag(engine);
    Send(engine, pressed_, 1);
  }
  if (wentUp_ && !liftedFirst) {
    Send(engine, pressed_, 2);
    pressed_ = {};
  }
}

}  // namespace engine

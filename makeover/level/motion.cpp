#include "makeover/level/motion.h"

#include "makeover/tool_drag.h"
#include "platform/engine/animator.h"
#include "platform/engine/particles.h"
#include "platform/engine/physics.h"
#include "platform/ui/button.h"

namespace makeover {

namespace {
// The object behind a handle; a missing one is logged so a broken scene is easy to find.
engine::GameObject* Resolve(const engine::ObjectRef& o, const char* what) {
  engine::GameObject* obj = o.Get();
  if (!obj && engine::Engine::HasCurrent())
    engine::Engine::Current().log().Error(std::string("makeover: ") + what + " on a missing object");
  return obj;
}

void Tween(const engine::ObjectRef& o, const char* what, Then then,
           const std::function<engine::TweenId(engine::GameObject&, Then)>& start) {
  engine::GameObject* obj = Resolve(o, what);
  if (!obj) {
    if (then) then();
    return;
  }
  // A tween that cannot start (the object lacks the component) must not stall the sequence.
  if (start(*obj, then) == 0 && then) then();
}
}  // namespace

void SetOn(const engine::ObjectRef& o, bool on) {
  if (engine::GameObject* obj = Resolve(o, "switch")) obj->SetActive(on);
}

void SetChildOn(const engine::ObjectRef& parent, size_t child, bool on) {
  engine::GameObject* obj = Resolve(parent, "switch a child");
  if (!obj) return;
  if (engine::GameObject* c = obj->Child(child)) {
    c->SetActive(on);
    return;
  }
  obj->engine().log().Error("makeover: " + obj->Name() + " has no child " + std::to_string(child));
}

void LocalMove(const engine::ObjectRef& o, engine::Vec3 to, float seconds, engine::Ease ease, Then then) {
  Tween(o, "local move", then, [&](engine::GameObject& g, Then t) { return engine::LocalMoveTo(g, to, seconds, ease, t); });
}

void WorldMove(const engine::ObjectRef& o, engine::Vec3 to, float seconds, engine::Ease ease, Then then) {
  Tween(o, "move", then, [&](engine::GameObject& g, Then t) { return engine::MoveTo(g, to, seconds, ease, t); });
}

void AnchoredMove(const engine::ObjectRef& o, engine::Vec2 to, float seconds, engine::Ease ease, Then then) {
  Tween(o, "anchored move", then,
        [&](engine::GameObject& g, Then t) { return engine::AnchoredMoveTo(g, to, seconds, ease, t); });
}

void ScaleTo(const engine::ObjectRef& o, engine::Vec3 to, float seconds, engine::Ease ease, Then then) {
  Tween(o, "scale", then, [&](engine::GameObject& g, Then t) { return engine::ScaleTo(g, to, seconds, ease, t); });
}

void ScaleTo(const engine::ObjectRef& o, float to, float seconds, engine::Ease ease, Then then) {
  ScaleTo(o, engine::Vec3{to, to, to}, seconds, ease, std::move(then));
}

void SpriteFade(const engine::ObjectRef& o, float alpha, float seconds, engine::Ease ease, Then then) {
  Tween(o, "fade", then, [&](engine::GameObject& g, Then t) { return engine::SpriteFadeTo(g, alpha, seconds, ease, t); });
}

void ImageFill(const engine::ObjectRef& o, float fill, float seconds, engine::Ease ease, Then then) {
  Tween(o, "fill", then, [&](engine::GameObject& g, Then t) { return engine::ImageFillTo(g, fill, seconds, ease, t); });
}

void AddCollider(const engine::ObjectRef& o) {
  if (engine::GameObject* obj = Resolve(o, "add a collider")) obj->AddComponent<engine::BoxCollider>();
}

void RemoveCollider(const engine::ObjectRef& o) {
  engine::GameObject* obj = Resolve(o, "remove a collider");
  if (!obj) return;
  if (auto* c = obj->GetComponent<engine::BoxCollider>()) obj->RemoveComponent(*c);
}

void SetColliderOn(const engine::ObjectRef& o, bool on) {
  engine::GameObject* obj = Resolve(o, "switch a collider");
  if (!obj) return;
  if (auto* c = obj->GetComponent<engine::BoxCollider>()) c->SetEnabled(on);
}

void SetInteractable(const engine::ObjectRef& o, bool on) {
  engine::GameObject* obj = Resolve(o, "switch a button");
  if (!obj) return;
  if (auto* b = obj->GetComponent<engine::Button>()) b->interactable = on;
}

void MakeDraggable(const engine::ObjectRef& o) {
  engine::GameObject* obj = Resolve(o, "make draggable");
  if (obj && !obj->GetComponent<ToolDrag>()) obj->AddComponent<ToolDrag>();
}

void RemoveDrag(const engine::ObjectRef& o) {
  engine::GameObject* obj = Resolve(o, "remove the drag");
  if (!obj) return;
  if (auto* c = obj->GetComponent<engine::BoxCollider>()) obj->RemoveComponent(*c);
  if (auto* d = obj->GetComponent<ToolDrag>()) obj->RemoveComponent(*d);
}

void PlayAnimator(const engine::ObjectRef& o, const std::string& state) {
  engine::GameObject* obj = Resolve(o, "animate");
  auto* animator = obj ? obj->GetComponent<engine::Animator>() : nullptr;
  if (!animator) return;
  animator->SetEnabled(true);
  if (!state.empty()) animator->Play(state);
}

void SetAnimatorOn(const engine::ObjectRef& o, bool on) {
  engine::GameObject* obj = Resolve(o, "switch an animator");
  if (!obj) return;
  if (auto* animator = obj->GetComponent<engine::Animator>()) animator->SetEnabled(on);
}

void PlayParticles(const engine::ObjectRef& o) {
  engine::GameObject* obj = Resolve(o, "play particles");
  if (!obj) return;
  if (auto* p = obj->GetComponent<engine::ParticleSystem>()) p->Play();
}

}  // namespace makeover

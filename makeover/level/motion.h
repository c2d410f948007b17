#pragma once
// The small moves every level controller and zone trigger makes on scene objects held by
// weak handles: switch, move, scale, fade, fill, and take colliders and drag behaviours on
// and off. A missing object is a scene fault: it is logged, nothing moves, and the follow-up
// runs at once so a sequence never stalls on it.
#include <functional>
#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/tween.h"

namespace makeover {

using Then = std::function<void()>;

void SetOn(const engine::ObjectRef& o, bool on);
void SetChildOn(const engine::ObjectRef& parent, size_t child, bool on);

void LocalMove(const engine::ObjectRef& o, engine::Vec3 to, float seconds, engine::Ease ease, Then then = {});
void WorldMove(const engine::ObjectRef& o, engine::Vec3 to, float seconds, engine::Ease ease, Then then = {});
void AnchoredMove(const engine::ObjectRef& o, engine::Vec2 to, float seconds, engine::Ease ease, Then then = {});
void ScaleTo(const engine::ObjectRef& o, engine::Vec3 to, float seconds, engine::Ease ease, Then then = {});
void ScaleTo(const engine::ObjectRef& o, float to, float seconds, engine::Ease ease, Then then = {});
void SpriteFade(const engine::ObjectRef& o, float alpha, float seconds, engine::Ease ease, Then then = {});
void ImageFill(const engine::ObjectRef& o, float fill, float seconds, engine::Ease ease, Then then = {});

// Colliders and drag behaviours added and removed at run time.
void AddCollider(const engine::ObjectRef& o);
void RemoveCollider(const engine::ObjectRef& o);
void SetColliderOn(const engine::ObjectRef& o, bool on);
// Whether the object's button takes presses.
void SetInteractable(const engine::ObjectRef& o, bool on);
void MakeDraggable(const engine::ObjectRef& o);
void RemoveDrag(const engine::ObjectRef& o);

// Switches an object's animator on and plays a state (empty: only switches it on).
void PlayAnimator(const engine::ObjectRef& o, const std::string& state);
void SetAnimatorOn(const engine::ObjectRef& o, bool on);

void PlayParticles(const engine::ObjectRef& o);

}  // namespace makeover

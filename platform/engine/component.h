#pragma once
// Components live on objects and are owned by them. Behaviours are the scriptable kind.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/engine/handle.h"
#include "platform/engine/math.h"

namespace engine {

class GameObject;
class Transform;
class Engine;
class BoxCollider;
class DrawContext;
struct PointerEvent;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  uint32_t Serial() const { return serial_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Renderables add their draw items; the default draws nothing.
  virtual void Draw(DrawContext&) const {}
  // Interface elements that take the finger (buttons, images marked as targets).
  virtual bool RaycastTarget() const { return false; }
  // Components that consume finger events on interface elements (buttons, fields).
  virtual bool HandlesPointer() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // A container that takes over a finger that starts on one of its elements and then moves
  // away (a scroll list under its cards); the element is told its press was cancelled.
  virtual bool TakesOverDrags() const { return false; }
  virtual void OnPointerCancel() {}
  // Interface hit test in world units, for raycast targets.
  virtual bool Hit(Vec2 /*world*/) const { return false; }
  // Keys: a pressed key goes to the topmost active component that answers it (a button's
  // shortcut), in the order interface hits use.
  virtual bool AnswersKey(const std::string& /*key*/) const { return false; }
  virtual void OnKey() {}
  // Components stepped once a frame on game time (animators, particles).
  virtual bool Ticks() const { return false; }
  virtual void Tick(float /*dt*/) {}

 protected:
  // Called when Enabled or the object's activity changes the live state.
  virtual void OnLiveChanged(bool /*live*/) {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;  // the owning object; lives as long as this component
  uint32_t serial_ = 0;
  bool enabled_ = true;
  bool live_ = false;     // last live state reported
  bool removed_ = false;  // removal requested; gone at the end of the frame
};

}  // namespace engine

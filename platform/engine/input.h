#pragma once
// The primary pointer (mouse = finger), keys and typed text, latched once per frame, and the
// dispatch of finger events: interface first, topmost first; then colliders.
#include <string>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/math.h"

namespace engine {

class Engine;
class Component;

// What a finger at a screen point reaches: the topmost interface element (which blocks the
// world beneath it), else the topmost collider.
struct PointerHit {
  ObjectId top;       // the object hit
  ObjectId receiver;  // the object that gets the finger's events (none for a bare panel)
  bool isInterface = false;
};
PointerHit HitTest(Engine& engine, Vec2 referencePx);

class Input {
 public:
  // How far a finger moves before a container above its element takes the press over.
  static constexpr float kDragSlop = 24;

  // Platform side: the pointer's state now, in reference pixels (y down).
  void SetPointer(bool down, Vec2 referencePx);
  void PressKey(const std::string& name) { pendingKeys_.push_back(name); }
  void TypeText(const std::string& utf8) { pendingText_ += utf8; }

  // Game side, for this frame.
  bool PointerWentDown() const { return wentDown_; }
  bool PointerHeld() const { return down_; }
  bool PointerWentUp() const { return wentUp_; }
  Vec2 PointerScreen() const { return position_; }
  Vec3 PointerWorld(const Engine& engine) const;
  const std::vector<std::string>& KeysPressed() const { return keys_; }
  bool KeyPressed(const std::string& name) const;
  const std::string& TextTyped() const { return text_; }

  // The object holding keyboard focus (a text field), if any.
  ObjectId focus;

  // Frame phase 1 and 3 (engine only).
  void BeginFrame();
  void Dispatch(Engine& engine);
  // A scene load ends the press under way: its receiver, if it outlives the old scene, gets
  // a cancel, and the new scene sees nothing of that finger (held, moves, lift) until it
  // is put down again (engine only).
  void EndPress(Engine& engine);

 private:
  void DispatchKeys(Engine& engine) const;
  void Send(Engine& engine, ObjectId target, int phase) const;
  void HideEndedPress();
  // Moves a press that wandered off its element to a container above it that takes drags.
  void HandOverDrag(Engine& engine);

  bool rawDown_ = false;
  Vec2 rawPosition_;
  bool rawPressedSinceLast_ = false;
  bool rawReleasedSinceLast_ = false;
  bool down_ = false, wentDown_ = false, wentUp_ = false;
  bool ended_ = false;  // the finger down now was down at a scene load
  Vec2 position_;
  std::vector<std::string> pendingKeys_, keys_;
  std::string pendingText_, text_;
  ObjectId pressed_;
  Vec2 downAt_;  // where the press began, reference pixels
};

}  // namespace engine

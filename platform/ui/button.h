#pragma once
// A button clicks on finger up inside it, when interactable. While pressed it sinks a little.
#include <functional>
#include <vector>

#include "platform/engine/component.h"

namespace engine {

// The keys buttons answer: back / close the top panel, and confirm a dialog.
inline constexpr const char* kBackKey = "Escape";
inline constexpr const char* kConfirmKey = "Return";

class Button : public Component {
 public:
  bool interactable = true;
  std::string shortcut;  // a key that clicks it when it is the topmost button answering it
  void AddListener(std::function<void()> fn) { onClick_.push_back(std::move(fn)); }
  void RemoveAllListeners() { onClick_.clear(); }
  // What a click does, also for code and tests that press it directly.
  void Click();
  bool Pressed() const { return pressed_; }

  bool HandlesPointer() const override { return true; }
  bool RaycastTarget() const override { return true; }
  bool Hit(Vec2 world) const override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerCancel() override { pressed_ = false; }
  bool AnswersKey(const std::string& key) const override { return interactable && !shortcut.empty() && key == shortcut; }
  void OnKey() override { Click(); }

 private:
  std::vector<std::function<void()>> onClick_;
  bool pressed_ = false;
};

}  // namespace engine

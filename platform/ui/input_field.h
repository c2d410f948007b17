#pragma once
// A one-line text field: a tap focuses it; typed text and Backspace edit it. While focused
// it shows a blinking caret after the text; while empty, a faded placeholder.
#include <functional>
#include <string>

#include "platform/engine/component.h"

namespace engine {

class Text;

class InputField : public Component {
 public:
  static constexpr float kBlinkPeriod = 1.0f;  // seconds, half on and half off
  static constexpr float kPlaceholderAlpha = 0.45f;

  size_t characterLimit = 0;  // 0 = no limit (in code points)
  // Widest the text may grow, in the display text's canvas pixels, measured with the
  // engine's fonts (0 = no cap). A character that would pass it is not taken.
  float fitWidth = 0;
  std::string placeholder;

  const std::string& Value() const { return value_; }
  void SetValue(const std::string& v);
  bool Focused() const;
  void Focus();
  void OnValueChanged(std::function<void(const std::string&)> fn) { onChanged_ = std::move(fn); }
  // The text component that shows the value (a child, found when empty).
  Text* Display() const;
  // Whether the value with `more` appended stays within the limits.
  bool Fits(const std::string& more) const;

  bool HandlesPointer() const override { return true; }
  bool RaycastTarget() const override { return true; }
  bool Hit(Vec2 world) const override;
  void OnPointerUp(const PointerEvent&) override { Focus(); }
  bool Ticks() const override { return true; }
  void Tick(float dt) override;
  void Draw(DrawContext& ctx) const override;

 private:
  // Width of a text in the display's font, in canvas pixels; 0 when nothing measures.
  float Measure(const std::string& text) const;
  std::string value_;
  std::function<void(const std::string&)> onChanged_;
};

}  // namespace engine

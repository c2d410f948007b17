#include "platform/ui/input_field.h"

#include <cmath>

#include "platform/engine/draw.h"
#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {

namespace {
size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

void PopCodePoint(std::string& s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) return;
  }
}

// Splits UTF-8 into code points so a limit never cuts one in half.
std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80 || out.empty()) out.emplace_back();
    out.back().push_back(static_cast<char>(c));
  }
  return out;
}
}  // namespace

void InputField::SetValue(const std::string& v) {
  if (v == value_) return;
  value_ = v;
  if (Text* t = Display()) t->text = value_;
  if (onChanged_) onChanged_(value_);
}

bool InputField::Focused() const { return gameObject().engine().input().focus == gameObject().Id(); }

void InputField::Focus() { gameObject().engine().input().focus = gameObject().Id(); }

Text* InputField::Display() const { return gameObject().GetComponentInChildren<Text>(); }

float InputField::Measure(const std::string& text) const {
  const Text* t = Display();
  if (!t || text.empty()) return 0;
  return gameObject().engine().MeasureText(text, t->bold, t->fontPixels).value_or(0);
}

bool InputField::Fits(const std::string& more) const {
  const std::string next = value_ + more;
  if (characterLimit && CodePoints(next) > characterLimit) return false;
  return fitWidth <= 0 || Measure(next) <= fitWidth;
}

bool InputField::Hit(Vec2 world) const {
  const auto* rt = gameObject().GetComponent<RectTransform>();
  return rt && rt->ContainsWorld(world);
}

void InputField::Tick(float) {
  if (!Focused()) return;
  const Input& in = gameObject().engine().input();
  for (const std::string& piece : Split(in.TextTyped())) {
    if (!Fits(piece)) break;
    SetValue(value_ + piece);
  }
  for (const auto& key : in.KeysPressed()) {
    if (key != "Backspace" || value_.empty()) continue;
    std::string v = value_;
    PopCodePoint(v);
    SetValue(v);
  }
}

void InputField::Draw(DrawContext& ctx) const {
  const Text* t = Display();
  const auto* rt = t ? t->gameObject().GetComponent<RectTransform>() : nullptr;
  if (!rt || !t->gameObject().ActiveInHierarchy()) return;
  const Vec2 scale = t->transform().LossyScale();
  const Vec2 center = rt->WorldCenter().xy();
  if (value_.empty() && !placeholder.empty()) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text.text = placeholder;
    item.text.center = center;
    item.text.box = rt->WorldSize();
    item.text.fontPixels = t->fontPixels * std::fabs(scale.y) * kPixelsPerUnit;
    item.text.bold = false;
    item.text.color = t->color;
    item.text.color.a *= kPlaceholderAlpha;
    item.text.align = t->align;
    ctx.AddUi(std::move(item));
  }
  const double now = ctx.engine().time().realtime;
  if (!Focused() || std::fmod(now, kBlinkPeriod) >= kBlinkPeriod / 2) return;
  // After the text's last character; centred texts grow both ways.
  const float width = Measure(value_) * std::fabs(scale.x);
  float x = center.x + width / 2;
  if (t->align == TextAlign::Left) x = center.x - rt->WorldSize().x / 2 + width;
  if (t->align == TextAlign::Right) x = center.x + rt->WorldSize().x / 2;
  DrawItem caret;
  caret.kind = DrawItem::Kind::Rect;
  caret.sprite.center = {x + 6 * std::fabs(scale.x), center.y};
  caret.sprite.size = {4 * std::fabs(scale.x), t->fontPixels * 0.9f * std::fabs(scale.y)};
  caret.sprite.color = t->color;
  ctx.AddUi(std::move(caret));
}

}  // namespace engine

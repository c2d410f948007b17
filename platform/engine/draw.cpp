#include "platform/engine/draw.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace engine {

bool DrawContext::Outside(const DrawItem& item) const {
  const Camera& camera = engine_.camera();
  const float viewY = camera.orthographicSize;
  const float viewX = viewY * Camera::kReferenceWidth / Camera::kReferenceHeight;
  Vec2 center, half;
  float rotation = 0;
  if (item.kind == DrawItem::Kind::Text) {
    // A text may spill out of its box by a few lines; keep a wide margin.
    const float line = std::fabs(item.text.fontPixels) / kPixelsPerUnit;
    center = item.text.center;
    half = {std::fabs(item.text.box.x) / 2 + line, std::fabs(item.text.box.y) / 2 + 4 * line};
    rotation = item.text.rotation;
  } else {
    center = item.sprite.center;
    half = {std::fabs(item.sprite.size.x) / 2, std::fabs(item.sprite.size.y) / 2};
    rotation = item.sprite.rotation;
  }
  if (rotation != 0) half.x = half.y = std::hypot(half.x, half.y);
  const float dx = std::fabs(center.x - camera.position.x), dy = std::fabs(center.y - camera.position.y);
  // NaN compares false and is kept: the renderer reports nonsense geometry.
  return dx - half.x > viewX || dy - half.y > viewY;
}

void DrawContext::Add(int layer, int order, DrawItem item) {
  if (scope_ == DrawScope::Visible && Outside(item)) return;
  entries_.push_back({layer, order, entries_.size(), std::move(item)});
}

void DrawContext::EmitSorted(DrawList& out) {
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  out.items.reserve(out.items.size() + entries_.size());
  for (auto& e : entries_) out.items.push_back(std::move(e.item));
  entries_.clear();
}

}  // namespace engine

#include "art/kit/sprites.h"

#include <algorithm>
#include <cmath>

#include "art/kit/rig.h"

namespace art::kit {

engine::SpriteDef RigSprite(std::string name, std::string family, Box box, Painter paint) {
  const double x0 = std::floor(box.x0), y0 = std::floor(box.y0);
  const double w = std::ceil(box.x1) - x0, h = std::ceil(box.y1) - y0;
  // The rig pivot in face space.
  const double px = -rig::kFaceFromPivotX, py = rig::kFaceFromPivotY;
  engine::SpriteDef def;
  def.name = std::move(name);
  def.family = std::move(family);
  def.size = {static_cast<float>(w), static_cast<float>(h)};
  def.pivot = {static_cast<float>((px - x0) / w), static_cast<float>((y0 + h - py) / h)};
  def.paint = [x0, y0, paint = std::move(paint)](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, -x0, -y0);
    paint(cr, Pen{});
    cairo_restore(cr);
  };
  return def;
}

engine::SpriteDef ThumbSprite(std::string name, std::string family, Box focus, Painter paint) {
  constexpr double kFill = 0.86;
  const double scale = kThumbSize * kFill / std::max({focus.Width(), focus.Height(), 1.0});
  const double cx = (focus.x0 + focus.x1) / 2, cy = (focus.y0 + focus.y1) / 2;
  engine::SpriteDef def;
  def.name = std::move(name);
  def.family = std::move(family);
  def.size = {static_cast<float>(kThumbSize), static_cast<float>(kThumbSize)};
  def.paint = [scale, cx, cy, paint = std::move(paint)](cairo_t* cr) {
    // Painted for the frame's own scale (clips by mask, points and curves by its pixels),
    // unless the caller asked for a detail.
    const bool framing = !DetailIsSet(cr);
    if (framing) SetDetail(cr, Detail::Framed);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kThumbSize, kThumbSize);
    cairo_clip(cr);
    // A thumbnail's curves are short: a quarter pixel flattens them out of sight.
    if (framing) cairo_set_tolerance(cr, 0.25);
    cairo_translate(cr, kThumbSize / 2, kThumbSize / 2);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -cx, -cy);
    paint(cr, Pen{3.4 / scale, 2.4 / scale});
    cairo_restore(cr);
    if (framing) ClearDetail(cr);
  };
  return def;
}

}  // namespace art::kit

#pragma once
// Turning face-space painters into catalogue entries: a tight box around what the painter
// draws, a pivot that lands on the rig pivot, and thumbnails that frame an item.
#include <functional>
#include <string>

#include "art/kit/shapes.h"
#include "platform/engine/sprite.h"

namespace art::kit {

// A rectangle in face space (origin at the face centre, y down).
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double Width() const { return x1 - x0; }
  double Height() const { return y1 - y0; }
};

// Paints in face space with the given line widths.
using Painter = std::function<void(cairo_t*, const Pen&)>;

// An on-character sprite whose pivot is the rig pivot.
engine::SpriteDef RigSprite(std::string name, std::string family, Box box, Painter paint);

// A square button icon of an item: focus (face space) is fitted and centred, outlines stay
// about 3 px wide at the icon's own size. It paints with Detail::Framed and curves flattened
// to a quarter pixel, unless the caller set a detail on the context.
inline constexpr double kThumbSize = 220;
engine::SpriteDef ThumbSprite(std::string name, std::string family, Box focus, Painter paint);

}  // namespace art::kit

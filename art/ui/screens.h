#pragma once
// The logo as a drawing other painters can place (the app-open ad, the menu backdrop).
#include <cairo.h>

namespace art {

// The window and desktop icon's sprite (square).
inline constexpr const char* kAppIconSprite = "app.icon";

// Paints the "Glowup" logo centred on (cx, cy); at scale 1 it is about 900 x 400 px.
void PaintLogo(cairo_t* cr, double cx, double cy, double scale);

}  // namespace art

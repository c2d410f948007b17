#pragma once
// Cairo rasterising of sprite definitions into plain pixel buffers. No SDL here, so it
// runs on worker threads and in tools.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/sprite.h"

namespace render {

// Largest raster side; bigger draws are rasterised at this size and scaled.
inline constexpr int kMaxRasterSide = 8192;

// Which part of a radial-360 fill stays visible.
struct RadialFill {
  float amount = 1;    // 0..1 of the full turn
  int origin = 0;      // 0 bottom, 1 right, 2 top, 3 left
  bool clockwise = true;
  friend bool operator==(const RadialFill&, const RadialFill&) = default;
};

// Where a radial fill starts, in cairo's angles (y down, so increasing angles turn
// clockwise on screen): origin 0 bottom, 1 right, 2 top, 3 left.
double RadialStartAngle(int origin);

struct Raster {
  int width = 0, height = 0;  // of the pixels held
  // Where the pixels sit in the whole painted box (after Trim, a part of it).
  int left = 0, top = 0, fullWidth = 0, fullHeight = 0;
  // Straight (not premultiplied) alpha, one 0xAARRGGBB word per pixel, top row first;
  // the layout of SDL_PIXELFORMAT_ARGB8888.
  std::vector<uint32_t> pixels;
  bool opaque = false;  // every pixel has alpha 255
  std::string error;    // set when the painter failed; pixels hold what it drew
  // Out of memory while painting: no pixels at all (width and height 0) and the error says so.
  bool Failed() const { return pixels.empty(); }
};

// Paints def into width x height pixels (each clamped to 1..kMaxRasterSide). Running out
// of memory is caught here and gives a failed raster.
Raster RasteriseSprite(const engine::SpriteDef& def, int width, int height,
                       const std::optional<RadialFill>& radial = std::nullopt);

// A nine-slice panel painted at width x height: corners at `scale` target pixels per
// reference pixel, edges and centre stretched; region edges fall on whole pixels so the
// pieces meet without seams.
Raster RasteriseSliced(const engine::SpriteDef& def, int width, int height, float scale);

// Keeps only the inked bounding box of the pixels (alpha > 0), noting where it sits, so a
// sprite with wide transparent margins costs neither memory nor blending. A blank raster
// keeps one transparent pixel.
void Trim(Raster& raster);

// Cairo's premultiplied ARGB32 to straight alpha, in place; returns whether all opaque.
uint32_t UnpremultiplyPixel(uint32_t premultiplied);
bool Unpremultiply(std::vector<uint32_t>& pixels);

}  // namespace render

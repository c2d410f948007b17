#include "platform/render/raster.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <new>

namespace render {

namespace {

// Clips to the visible wedge, laid out in the sprite's unit square so a non-square
// sprite fills by the same angles as its unit-square image.
void ClipRadial(cairo_t* cr, int width, int height, const RadialFill& fill) {
  const double sweep = 2 * M_PI * std::clamp(static_cast<double>(fill.amount), 0.0, 1.0);
  const double start = RadialStartAngle(fill.origin);
  cairo_save(cr);
  cairo_scale(cr, width, height);
  cairo_move_to(cr, 0.5, 0.5);
  if (fill.clockwise) {
    cairo_arc(cr, 0.5, 0.5, 1.0, start, start + sweep);
  } else {
    cairo_arc_negative(cr, 0.5, 0.5, 1.0, start, start - sweep);
  }
  cairo_close_path(cr);
  cairo_restore(cr);
  cairo_clip(cr);
}

// Calls the painter with the transform already set; returns what went wrong, if anything.
std::string CallPainter(const engine::SpriteDef& def, cairo_t* cr) {
  if (!def.paint) return "sprite '" + def.name + "' has no painter";
  if (def.size.x <= 0 || def.size.y <= 0) return "sprite '" + def.name + "' has no size";
  try {
    def.paint(cr);
  } catch (const std::bad_alloc&) {
    throw;  // out of memory: the whole raster is given up, not drawn half-painted
  } catch (const std::exception& e) {
    return "sprite '" + def.name + "' painter threw: " + e.what();
  } catch (...) {
    return "sprite '" + def.name + "' painter threw";
  }
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    return "sprite '" + def.name + "' painter left cairo in error: " + cairo_status_to_string(cairo_status(cr));
  return {};
}

std::string Paint(const engine::SpriteDef& def, cairo_t* cr, int width, int height) {
  if (def.size.x <= 0 || def.size.y <= 0) return "sprite '" + def.name + "' has no size";
  cairo_scale(cr, width / static_cast<double>(def.size.x), height / static_cast<double>(def.size.y));
  return CallPainter(def, cr);
}

// Region edges of one axis: source (sprite units) and target (whole pixels).
struct SliceAxis {
  std::array<double, 4> source;
  std::array<int, 4> target;
};

SliceAxis MakeAxis(double size, double low, double high, int pixels, float scale) {
  low = std::clamp(low, 0.0, size);
  high = std::clamp(high, 0.0, size - low);
  // Borders wider than the panel shrink together, as they must.
  const double wanted = (low + high) * scale;
  const double fit = wanted > pixels ? pixels / wanted : 1.0;
  const int a = static_cast<int>(std::lround(low * scale * fit));
  const int b = std::max(a, pixels - static_cast<int>(std::lround(high * scale * fit)));
  return {{0, low, size - high, size}, {0, a, b, pixels}};
}

struct Canvas {
  Raster raster;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  Canvas(int width, int height) {
    raster.width = std::clamp(width, 1, kMaxRasterSide);
    raster.height = std::clamp(height, 1, kMaxRasterSide);
    raster.pixels.assign(static_cast<size_t>(raster.width) * static_cast<size_t>(raster.height), 0);
    // ARGB32 rows are exactly 4 * width bytes, so cairo can paint straight into the buffer.
    surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()),
                                                  CAIRO_FORMAT_ARGB32, raster.width, raster.height, raster.width * 4);
    cr = cairo_create(surface);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  Raster Finish() {
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
    raster.opaque = Unpremultiply(raster.pixels);
    raster.fullWidth = raster.width;
    raster.fullHeight = raster.height;
    return std::move(raster);
  }
  ~Canvas() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
  }
};

}  // namespace

double RadialStartAngle(int origin) {
  switch (origin) {
    case 1: return 0.0;        // right
    case 2: return -M_PI / 2;  // top
    case 3: return M_PI;       // left
    default: return M_PI / 2;  // bottom
  }
}

uint32_t UnpremultiplyPixel(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  auto channel = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (channel((p >> 16) & 0xFF) << 16) | (channel((p >> 8) & 0xFF) << 8) | channel(p & 0xFF);
}

bool Unpremultiply(std::vector<uint32_t>& pixels) {
  bool opaque = true;
  for (uint32_t& p : pixels) {
    if (p >> 24 == 255) continue;
    opaque = false;
    p = UnpremultiplyPixel(p);
  }
  return opaque;
}

void Trim(Raster& r) {
  if (r.Failed() || r.opaque) return;
  const auto at = [&r](int x, int y) { return r.pixels[static_cast<size_t>(y) * static_cast<size_t>(r.width) + x]; };
  int x0 = r.width, y0 = r.height, x1 = -1, y1 = -1;
  for (int y = 0; y < r.height; ++y) {
    for (int x = 0; x < r.width; ++x) {
      if ((at(x, y) >> 24) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) x0 = x1 = y0 = y1 = 0;  // blank
  if (x0 == 0 && y0 == 0 && x1 == r.width - 1 && y1 == r.height - 1) return;
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  std::vector<uint32_t> kept(static_cast<size_t>(w) * static_cast<size_t>(h));
  bool opaque = true;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t p = at(x0 + x, y0 + y);
      kept[static_cast<size_t>(y) * static_cast<size_t>(w) + x] = p;
      opaque = opaque && (p >> 24) == 255;
    }
  }
  r.pixels = std::move(kept);
  r.left += x0;
  r.top += y0;
  r.width = w;
  r.height = h;
  r.opaque = opaque;
}

namespace {
Raster OutOfMemory(const engine::SpriteDef& def, int width, int height) {
  Raster failed;
  failed.error = "out of memory painting sprite '" + def.name + "' at " + std::to_string(width) + "x" +
                 std::to_string(height) + "; it is not drawn";
  return failed;
}
}  // namespace

Raster RasteriseSprite(const engine::SpriteDef& def, int width, int height,
                       const std::optional<RadialFill>& radial) try {
  Canvas canvas(width, height);
  if (radial) ClipRadial(canvas.cr, canvas.raster.width, canvas.raster.height, *radial);
  const std::string error = Paint(def, canvas.cr, canvas.raster.width, canvas.raster.height);
  Raster out = canvas.Finish();
  out.error = error;
  return out;
} catch (const std::bad_alloc&) {
  return OutOfMemory(def, width, height);
}

Raster RasteriseSliced(const engine::SpriteDef& def, int width, int height, float scale) try {
  Canvas canvas(width, height);
  const int w = canvas.raster.width, h = canvas.raster.height;
  const SliceAxis x = MakeAxis(def.size.x, def.slice.left, def.slice.right, w, scale);
  const SliceAxis y = MakeAxis(def.size.y, def.slice.top, def.slice.bottom, h, scale);
  std::string error;
  for (int row = 0; row < 3 && error.empty(); ++row) {
    for (int col = 0; col < 3 && error.empty(); ++col) {
      const int x0 = x.target[col], x1 = x.target[col + 1], y0 = y.target[row], y1 = y.target[row + 1];
      const double sw = x.source[col + 1] - x.source[col], sh = y.source[row + 1] - y.source[row];
      if (x1 <= x0 || y1 <= y0 || sw <= 0 || sh <= 0) continue;
      cairo_t* cr = canvas.cr;
      cairo_save(cr);
      cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
      cairo_clip(cr);
      cairo_translate(cr, x0, y0);
      cairo_scale(cr, (x1 - x0) / sw, (y1 - y0) / sh);
      cairo_translate(cr, -x.source[col], -y.source[row]);
      error = CallPainter(def, cr);
      cairo_restore(cr);
    }
  }
  Raster out = canvas.Finish();
  out.error = error;
  return out;
} catch (const std::bad_alloc&) {
  return OutOfMemory(def, width, height);
}

}  // namespace render

/*
 * Turns PNG files into opaque 0xAARRGGBB pictures, scales them down and encodes them again.
 * LoadPicture goes from cheap checks to costly work: file type and size, then the dimensions in
 * the header, and only then the pixel buffer and the decoding. It blends the pixels over white
 * before FitInside averages them, and writes the caller's picture only on success.
 */
#include "platform/device/picture_file.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <filesystem>

#include "platform/render/png.h"

namespace device {

namespace {
namespace fs = std::filesystem;

// Pictures show on white where they are see-through.
uint32_t OverWhite(uint32_t argb) {
  const uint32_t a = argb >> 24;
  if (a == 0xFF) return argb;
  // Adding 127 rounds the division to the nearest value. Black at alpha 0x80 gives (0 + 255 * 127
  // + 127) / 255 = 127, and alpha 0 gives 255, plain white.
  auto mix = [a](uint32_t c) { return (c * a + 0xFF * (0xFF - a) + 127) / 0xFF; };
  return 0xFF000000u | mix((argb >> 16) & 0xFF) << 16 | mix((argb >> 8) & 0xFF) << 8 | mix(argb & 0xFF);
}

// Alpha is dropped without blending, so the pixels should be opaque already, as LoadPicture and
// the scaling in FitInside leave them. 0xFF102030 becomes the bytes 10 20 30.
std::vector<uint8_t> ToRgb(const engine::Picture& p) {
  std::vector<uint8_t> rgb(p.pixels.size() * 3);
  for (size_t i = 0; i < p.pixels.size(); ++i) {
    rgb[3 * i] = static_cast<uint8_t>(p.pixels[i] >> 16);
    rgb[3 * i + 1] = static_cast<uint8_t>(p.pixels[i] >> 8);
    rgb[3 * i + 2] = static_cast<uint8_t>(p.pixels[i]);
  }
  return rgb;
}

bool CheckFile(const std::string& path, const PictureLimits& limits, std::string& error) {
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (ec || !fs::is_regular_file(st)) {
    error = path + " is not a readable file";
    return false;
  }
  const uintmax_t bytes = fs::file_size(path, ec);
  if (ec || bytes > limits.maxFileBytes) {
    error = path + " is larger than " + std::to_string(limits.maxFileBytes >> 20) + " MB";
    return false;
  }
  return true;
}
}  // namespace

bool LoadPicture(const std::string& path, int maxSide, engine::Picture& out, std::string& error,
                 const PictureLimits& limits) {
  if (!CheckFile(path, limits, error)) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // This reads only the header, so the dimensions can be refused before memory is set aside for
  // the pixels.
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = path + " is not a PNG picture (" + image.message + ")";
    return false;
  }
  // Multiplied in 64 bits so the product cannot wrap. The total needs its own cap: 16384x16384
  // passes the default side limit but has 268435456 pixels, over the default 41943040.
  const uint64_t pixels = uint64_t{image.width} * image.height;
  if (image.width > static_cast<png_uint_32>(limits.maxSide) || image.height > static_cast<png_uint_32>(limits.maxSide) ||
      pixels > limits.maxPixels) {
    error = path + " is too large (" + std::to_string(image.width) + "x" + std::to_string(image.height) + ")";
    // A successful begin leaves libpng state in image, which must be freed when the read is not
    // finished.
    png_image_free(&image);
    return false;
  }
  // Straight into the picture's own pixels: B, G, R, A bytes are 0xAARRGGBB words.
  static_assert(std::endian::native == std::endian::little);
  image.format = PNG_FORMAT_BGRA;
  engine::Picture full;
  full.width = static_cast<int>(image.width);
  full.height = static_cast<int>(image.height);
  full.pixels.resize(static_cast<size_t>(pixels));
  if (!png_image_finish_read(&image, nullptr, full.pixels.data(), 0, nullptr)) {
    error = path + " is damaged (" + image.message + ")";
    png_image_free(&image);
    return false;
  }
  // This must come before scaling, because FitInside ignores alpha and would mix in the colours of
  // see-through pixels.
  for (uint32_t& px : full.pixels) px = OverWhite(px);
  out = maxSide > 0 ? FitInside(full, maxSide, maxSide) : std::move(full);
  return true;
}

engine::Picture FitInside(const engine::Picture& in, int width, int height) {
  if (in.Empty() || width <= 0 || height <= 0 || (in.width <= width && in.height <= height)) return in;
  // The tighter side decides: 400x300 into 100x100 takes min(0.25, 0.33) and gives 100x75. A very
  // thin picture could round down to 0, so each side is kept at 1 or more.
  const double scale = std::min(static_cast<double>(width) / in.width, static_cast<double>(height) / in.height);
  engine::Picture out;
  out.width = std::max(1, static_cast<int>(in.width * scale));
  out.height = std::max(1, static_cast<int>(in.height * scale));
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  for (int y = 0; y < out.height; ++y) {
    // Each output row averages source rows y0 up to but not including y1, and the next row starts
    // at y1. Five rows into two gives rows 0-1 and 2-4. The max keeps the block from being empty,
    // so n below is never zero.
    const int y0 = static_cast<int>(static_cast<int64_t>(y) * in.height / out.height);
    const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<int64_t>(y + 1) * in.height / out.height));
    for (int x = 0; x < out.width; ++x) {
      const int x0 = static_cast<int>(static_cast<int64_t>(x) * in.width / out.width);
      const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<int64_t>(x + 1) * in.width / out.width));
      uint64_t r = 0, g = 0, b = 0;
      for (int sy = y0; sy < y1; ++sy) {
        const uint32_t* row = &in.pixels[static_cast<size_t>(sy) * in.width];
        for (int sx = x0; sx < x1; ++sx) {
          r += (row[sx] >> 16) & 0xFF;
          g += (row[sx] >> 8) & 0xFF;
          b += row[sx] & 0xFF;
        }
      }
      const uint64_t n = static_cast<uint64_t>(y1 - y0) * static_cast<uint64_t>(x1 - x0);
      out.pixels[static_cast<size_t>(y) * out.width + x] =
          0xFF000000u | static_cast<uint32_t>(r / n) << 16 | static_cast<uint32_t>(g / n) << 8 | static_cast<uint32_t>(b / n);
    }
  }
  return out;
}

bool EncodePng(const std::vector<uint8_t>& rgb, int width, int height, std::vector<uint8_t>& png, std::string& error) {
  return render::EncodePngRgb(rgb, width, height, png, error);
}

bool EncodePng(const engine::Picture& picture, std::vector<uint8_t>& png, std::string& error) {
  return EncodePng(ToRgb(picture), picture.width, picture.height, png, error);
}

}  // namespace device

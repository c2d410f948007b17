#pragma once
// Pictures as PNG files: decoding with caps (a damaged, truncated or huge file is refused
// with the reason, never a crash), encoding, and scaling to a size. Safe on any thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/picture.h"

namespace device {

struct PictureLimits {
  uintmax_t maxFileBytes = uintmax_t{64} << 20;
  int maxSide = 16384;
  uint64_t maxPixels = uint64_t{40} << 20;  // about 40 megapixels
};

// Decodes the PNG at path. maxSide > 0 scales it down (keeping its shape) so that neither
// side exceeds maxSide; <= 0 keeps its size. False with the reason in error.
bool LoadPicture(const std::string& path, int maxSide, engine::Picture& out, std::string& error,
                 const PictureLimits& limits = {});
// Scales down to fit inside width x height, keeping the shape (area average).
engine::Picture FitInside(const engine::Picture& in, int width, int height);
// rgb is width * height * 3 bytes, top row first.
bool EncodePng(const std::vector<uint8_t>& rgb, int width, int height, std::vector<uint8_t>& png, std::string& error);
bool EncodePng(const engine::Picture& picture, std::vector<uint8_t>& png, std::string& error);

}  // namespace device

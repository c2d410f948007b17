#pragma once
// Small picture files for the gallery's tests: good PNGs, damaged ones and a header that
// claims a huge picture.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/device/picture_file.h"

namespace device_test {

inline engine::Picture Solid(int w, int h, uint32_t rgb) {
  engine::Picture p;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFF000000u | rgb);
  return p;
}

inline std::vector<uint8_t> Png(const engine::Picture& p) {
  std::vector<uint8_t> out;
  std::string error;
  device::EncodePng(p, out, error);
  return out;
}

inline void Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

inline uint32_t Crc(const uint8_t* data, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= data[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// A valid small PNG whose header (with a correct checksum) claims width x height.
inline std::vector<uint8_t> ClaimingSize(uint32_t width, uint32_t height) {
  std::vector<uint8_t> png = Png(Solid(2, 2, 0x336699));
  // Signature (8), IHDR length (4), "IHDR" (4), then width and height, big-endian.
  auto put = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
  };
  put(16, width);
  put(20, height);
  put(29, Crc(&png[12], 17));  // over "IHDR" and its 13 bytes of data
  return png;
}

}  // namespace device_test

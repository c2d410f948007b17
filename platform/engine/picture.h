#pragma once
// A decoded picture in memory: what the gallery loads and a photo sprite shows.
#include <cstdint>
#include <vector>

namespace engine {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xFFRRGGBB, top row first, width * height entries
  bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine

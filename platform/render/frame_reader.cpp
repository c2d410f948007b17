#include "platform/render/frame_reader.h"

#include <algorithm>
#include <cstring>

namespace render {

engine::Engine::FrameReader GameAreaReader(Renderer& renderer) {
  return [&renderer](std::vector<uint8_t>& rgb, int& width, int& height) {
    std::vector<uint8_t> whole;
    int w = 0, h = 0;
    if (!renderer.ReadRgb(whole, w, h)) return false;
    const engine::Rect area = renderer.GameArea();
    const int x0 = std::clamp(static_cast<int>(area.x), 0, w);
    const int y0 = std::clamp(static_cast<int>(area.y), 0, h);
    const int cw = std::clamp(static_cast<int>(area.w), 0, w - x0);
    const int ch = std::clamp(static_cast<int>(area.h), 0, h - y0);
    if (cw <= 0 || ch <= 0) return false;
    if (cw == w && ch == h) {
      rgb = std::move(whole);
    } else {
      rgb.resize(static_cast<size_t>(cw) * static_cast<size_t>(ch) * 3);
      for (int y = 0; y < ch; ++y)
        std::memcpy(&rgb[static_cast<size_t>(y) * cw * 3], &whole[(static_cast<size_t>(y0 + y) * w + x0) * 3],
                    static_cast<size_t>(cw) * 3);
    }
    width = cw;
    height = ch;
    return true;
  };
}

}  // namespace render

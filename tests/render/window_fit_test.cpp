// The window's first size: the largest 9:16 window below the default that fits the
// screen's work area with its title bar.
#include <gtest/gtest.h>

#include "platform/render/window_setup.h"

namespace render::test {
namespace {

TEST(WindowFit, LargestPortraitWindowThatFitsTheScreen) {
  struct Case {
    PixelRect usable;
    PixelRect window;
  };
  const Case cases[] = {
      // A laptop: the default 540 x 960 would stick out at both ends.
      {{0, 0, 1366, 768}, {480, 48, 405, 720}},
      {{0, 0, 1920, 1080}, {690, 84, 540, 960}},
      // Large screens keep the default rather than a giant window.
      {{0, 0, 3840, 2160}, {1650, 624, 540, 960}},
      // A work area that starts below a top panel, on a second screen.
      {{1920, 32, 1366, 736}, {2409, 80, 387, 688}},
  };
  for (const Case& c : cases) {
    const PixelRect w = FitWindow(c.usable, 540, 960);
    EXPECT_EQ(w, c.window) << c.usable.w << "x" << c.usable.h << " gave " << w.x << "," << w.y << " " << w.w << "x" << w.h;
    EXPECT_EQ(w.w * 16, w.h * 9);
    EXPECT_GE(w.y - c.usable.y, kTitleBarRoom);
    EXPECT_LE(w.y + w.h, c.usable.y + c.usable.h);
  }
}

TEST(WindowFit, TinyOrEmptyScreensStillGetAWindow) {
  for (const PixelRect usable : {PixelRect{0, 0, 0, 0}, PixelRect{0, 0, 100, 60}}) {
    const PixelRect w = FitWindow(usable, 540, 960);
    EXPECT_EQ(w.w, 9);
    EXPECT_EQ(w.h, 16);
  }
}

}  // namespace
}  // namespace render::test

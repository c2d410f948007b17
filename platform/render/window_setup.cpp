/*
 * Decides whether a window can be shown and where it opens, and gives it an icon. ProbeDisplay
 * starts SDL's video, and the hold it returns keeps it running; the rect functions that ask SDL
 * about displays need that. ChooseWindowRect tries the remembered rect first, then the bounds of
 * display 0, then leaves the centring to SDL.
 */
#include "platform/render/window_setup.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/render/raster.h"
#include "platform/render/sdl_handles.h"

namespace render {

namespace {
constexpr int kIconSide = 64;

PixelRect FromSdl(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

bool Overlaps(const PixelRect& a, const PixelRect& b) {
  // The comparisons are strict, so rects that merely share an edge do not overlap.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::optional<PixelRect> UsableBounds(int display) {
  SDL_Rect r{};
  if (SDL_GetDisplayUsableBounds(display, &r) != 0 && SDL_GetDisplayBounds(display, &r) != 0) return std::nullopt;
  if (r.w <= 0 || r.h <= 0) return std::nullopt;
  return FromSdl(r);
}
}  // namespace

// For a 1920 x 1080 area at the origin and a limit of 1080 x 1920, the room is 1920 x 1032 and the
// steps are 213, 64, 120 and 120. The smallest, 64, gives 576 x 1024 at x 672 and y 48 + 8 / 2 =
// 52.
PixelRect FitWindow(const PixelRect& usable, int maxW, int maxH) {
  const int roomW = std::max(0, usable.w), roomH = std::max(0, usable.h - kTitleBarRoom);
  // Steps of 9 x 16 pixels; never below one step, so a tiny screen still gets a window.
  const int step = std::max(1, std::min({roomW / 9, roomH / 16, std::max(1, maxW / 9), std::max(1, maxH / 16)}));
  const int w = step * 9, h = step * 16;
  const int x = usable.x + (usable.w - w) / 2;
  const int y = usable.y + std::min(kTitleBarRoom, std::max(0, usable.h - h)) + std::max(0, roomH - h) / 2;
  return {x, y, w, h};
}

std::optional<PixelRect> ReuseRect(const PixelRect& remembered) {
  if (remembered.w <= 0 || remembered.h <= 0) return std::nullopt;
  const int displays = SDL_GetNumVideoDisplays();
  for (int i = 0; i < displays; ++i) {
    const std::optional<PixelRect> usable = UsableBounds(i);
    if (!usable || !Overlaps(remembered, *usable)) continue;
    PixelRect r = remembered;
    r.w = std::min(r.w, usable->w);
    r.h = std::min(r.h, usable->h - kTitleBarRoom);
    if (r.h <= 0) return std::nullopt;
    r.x = std::clamp(r.x, usable->x, usable->x + usable->w - r.w);
    // The shrinking above keeps both lower limits at or below the upper ones, as std::clamp
    // requires. On a screen starting at y 0, a remembered y of 0 becomes 48.
    r.y = std::clamp(r.y, usable->y + std::min(kTitleBarRoom, usable->h - r.h), usable->y + usable->h - r.h);
    return r;
  }
  return std::nullopt;
}

std::string InvisibleDriverReason() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return "no video driver";
  if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return {};
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked && std::strcmp(asked, driver) == 0) return {};
  return std::string("SDL found no display and fell back to its ") + driver + " driver";
}

VideoHold::~VideoHold() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

std::unique_ptr<VideoHold> ProbeDisplay(std::string& why) {
  // Without a runtime folder Wayland cannot be there, and its client library would print
  // a complaint of its own while SDL tries it.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // The hint has to be set before the video starts, since SDL picks its driver there.
  if (!std::getenv("SDL_VIDEODRIVER") && (!runtime || !*runtime)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  // The hold exists before the driver is checked, so returning null below also stops the video
  // again. A failed start above has nothing to stop. make_unique cannot reach the private
  // constructor.
  std::unique_ptr<VideoHold> hold(new VideoHold);
  why = InvisibleDriverReason();
  if (!why.empty()) return nullptr;
  return hold;
}

PixelRect ChooseWindowRect(const std::optional<PixelRect>& remembered, int maxW, int maxH, bool fit) {
  if (remembered)
    if (std::optional<PixelRect> r = ReuseRect(*remembered)) return *r;
  const std::optional<PixelRect> usable = UsableBounds(0);
  if (!usable) return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, maxW, maxH};
  if (fit) return FitWindow(*usable, maxW, maxH);
  // Only the vertical offset is kept from going negative: a window taller than the screen starts
  // at its top edge and runs off the bottom.
  return {usable->x + (usable->w - maxW) / 2, usable->y + std::max(0, (usable->h - maxH) / 2), maxW, maxH};
}

bool SetWindowIcon(SDL_Window* window, const engine::SpriteDef& icon) {
  Raster raster = RasteriseSprite(icon, kIconSide, kIconSide);
  if (!raster.error.empty() || raster.pixels.empty()) return false;
  // The surface borrows the raster's pixels, so the raster must outlive it; being declared first,
  // it is destroyed last.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(raster.pixels.data(), raster.width, raster.height, 32,
                                                        raster.width * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return false;
  SDL_SetWindowIcon(window, surface.get());  // SDL copies the pixels
  return true;
}

bool ShowErrorBox(const std::string& title, const std::string& message) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace render

#pragma once
// The interface's drawn icons. Each is a flat one-colour shape, so a button can paint it
// once as a shadow and once in white.
#include <cairo.h>

#include <cstdint>

namespace art {

enum class Icon {
  kPlay,
  kNext,
  kBack,
  kHome,
  kSettings,
  kClose,
  kCamera,
  kArrowLeft,
  kArrowRight,
  kSoundOn,
  kSoundOff,
  kMusicOn,
  kMusicOff,
  kAlbum,
  kWheel,
  kCalendar,
  kLink,
  kPlus,
  kVideo,
  kTick,
  kLock,
  kStar,
  kHeart,
  kRetry,
  kOffline,
};

// Paints the icon in rgb inside a square of side `size` centred on (cx, cy).
void PaintIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, uint32_t rgb);

}  // namespace art

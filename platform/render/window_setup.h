#pragma once
// Opening a desktop window well: refusing SDL's invisible drivers when a real display was
// wanted, a size and place that fit the screen, the game's icon, message boxes. The size
// choice is a pure function so it is tested for any screen without one.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/sprite.h"
#include "platform/render/letterbox.h"

namespace render {

// Room left above a window for the title bar the window manager adds.
inline constexpr int kTitleBarRoom = 48;

// The largest 9:16 window no larger than maxW x maxH that fits in the usable area of a
// screen (its work area), placed centred below the title bar's room. Exact 9:16 steps,
// so the game area needs no bars.
PixelRect FitWindow(const PixelRect& usable, int maxW, int maxH);

// Where a window of the remembered rect can open again: on a screen it still overlaps,
// shrunk to that screen when needed. Empty when no screen shows it any more.
std::optional<PixelRect> ReuseRect(const PixelRect& remembered);

// After SDL's video started: empty when the driver shows windows to a person; otherwise
// why not (SDL's offscreen or dummy drivers, unless SDL_VIDEODRIVER asked for them).
std::string InvisibleDriverReason();

// SDL's video, kept started while this lives, so the window that follows opens on it
// instead of starting it a second time.
class VideoHold {
 public:
  ~VideoHold();
  VideoHold(const VideoHold&) = delete;
  VideoHold& operator=(const VideoHold&) = delete;

 private:
  VideoHold() = default;
  friend std::unique_ptr<VideoHold> ProbeDisplay(std::string& why);
};

// Starts SDL's video to see whether a window could be shown: held when it can, null with
// the reason when not.
std::unique_ptr<VideoHold> ProbeDisplay(std::string& why);

// The rect a new window opens at: the remembered one when it still fits a screen, else
// the fitted size on the primary screen (or exactly maxW x maxH when fit is off).
PixelRect ChooseWindowRect(const std::optional<PixelRect>& remembered, int maxW, int maxH, bool fit);

// Paints the sprite at 64 px and gives it to the window; false when it could not.
bool SetWindowIcon(SDL_Window* window, const engine::SpriteDef& icon);

// A modal error message in a window of its own; false when none can be shown.
bool ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace render

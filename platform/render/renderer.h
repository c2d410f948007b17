#pragma once
// Draws the engine's draw lists with SDL2's renderer: into a window (letterboxed 9:16,
// resizable, high-DPI) or into an offscreen software target for headless runs.
//
// Space: the camera shows 10 world units of height centred on (0,0), x right, y up.
// The 9:16 game area is fitted into the target and centred; whatever is left over is a
// letterbox bar. Sprites are rasterised with cairo at the pixel size they are drawn and
// cached, so most draws are plain copies.
//
// Everything here runs on the thread that created the renderer, except the rasterising,
// which worker threads do (sprite painters must therefore be safe to call from any
// thread: paint only into the cairo context they are given).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"
#include "platform/render/letterbox.h"

namespace render {

// Reference screen the game is laid out on.
inline constexpr int kReferenceWidth = 1080;
inline constexpr int kReferenceHeight = 1920;

enum class RendererChoice {
  Auto,         // accelerated when the machine has a GPU device, software otherwise
  Software,     // SDL's software renderer on the window surface (no GL stack)
  Accelerated,  // SDL's default accelerated driver; falls back to software
};

struct WindowOptions {
  std::string title = "Glowup";
  int width = 540;  // window size in screen points; with fitScreen the largest wanted
  int height = 960;
  bool fitScreen = true;  // shrink to the screen's work area (largest 9:16 that fits)
  std::optional<PixelRect> remembered;  // where the window was last time
  bool fullscreen = false;
  RendererChoice renderer = RendererChoice::Auto;
  std::optional<engine::SpriteDef> icon;
};

// Where the window is, in screen coordinates, for remembering it.
struct WindowState {
  PixelRect rect;
  bool fullscreen = false;
};

// What happened in the window since the last Pump.
struct WindowEvents {
  bool quit = false;             // window closed (or the system asked the program to quit)
  bool pointerDown = false;      // mouse button or finger held at the end of the pump
  bool pointerPressed = false;   // went down during this pump (even if already up again)
  bool pointerReleased = false;  // went up during this pump
  engine::Vec2 pointer;          // reference pixels: 0..1080 x 0..1920, y down
  std::vector<std::string> keys; // SDL key names pressed: "Escape", "F11", "Return", ...
  std::string text;              // UTF-8 typed while text input is on
  std::vector<std::string> dropped;  // paths of files dropped on the window
  std::optional<bool> visible;   // set when the window was hidden/minimised (false) or came back (true)
};

class Renderer {
 public:
  // A window titled options.title. Null (with the reason logged) when there is no display.
  static std::unique_ptr<Renderer> CreateWindow(const WindowOptions& options, engine::Log& log);
  // A software target of width x height pixels; needs no display. Null on bad sizes.
  static std::unique_ptr<Renderer> CreateOffscreen(int width, int height, engine::Log& log);
  static std::unique_ptr<Renderer> CreateOffscreen(engine::Log& log) {
    return CreateOffscreen(kReferenceWidth, kReferenceHeight, log);
  }

  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the list in order and presents it. Sprite names are looked up in catalogue; a
  // missing name draws nothing and logs one error line per name for the renderer's life.
  // False when the last picture was presented again instead (see Prepare).
  bool Draw(const engine::DrawList& list, const engine::SpriteCatalogue& catalogue);

  // The last frame drawn as 24-bit RGB, top row first (out is resized to w * h * 3).
  // False before the first Draw or when the target cannot be read.
  bool ReadRgb(std::vector<uint8_t>& out, int& width, int& height);
  // Writes the last frame as a PNG; on failure returns false and says why in *error.
  bool SavePng(const std::string& path, std::string* error);

  // Window events since the last call (offscreen: always empty). F11 toggles fullscreen
  // here as well as being reported; Ctrl+Q reads as quit. Presses that start on the
  // letterbox bars are ignored.
  void Pump(WindowEvents& events);
  // Waits up to `ms` for the next window event (a hidden window's loop sleeps here).
  void WaitForEvent(int ms);
  // The window's place and mode; empty offscreen.
  std::optional<WindowState> State() const;
  // Turns delivery of typed text on or off (on by default in a window).
  void SetTextInput(bool on);

  // Rasterises the named sprites at the size they are drawn at native scale, on at least
  // `threads` worker threads (<= 0: one per core it may use), and returns at once. Finished sprites
  // become textures at the next Draw.
  void Prewarm(const engine::SpriteCatalogue& catalogue, std::vector<std::string> names, int threads);
  // True when everything asked to be painted so far has been turned into textures.
  bool PrewarmDone() const;
  // Blocks until the workers are done and turns their results into textures.
  void WaitForPrewarm();

  // Readies a scene: `next` is the list its next frame draws, painted on the workers first;
  // `scene` holds every sprite the scene may draw (hidden ones too), painted in the
  // background while the texture budget allows. Sprites of neither are dropped. With
  // waiting for paint on, or before the first picture, this waits for `next`. Otherwise it
  // waits for nothing: while a sprite a frame shows has no size painted to draw from, Draw
  // presents the last picture again, at most kMaxHeldFrames frames, and then waits for
  // what is left.
  void Prepare(const engine::DrawList& next, const engine::DrawList& scene, const engine::SpriteCatalogue& catalogue);
  static constexpr int kMaxHeldFrames = 6;
  // Frames that presented the last picture again while a scene's first was painted.
  uint64_t FramesHeld() const;
  // Paints a scene that opens next while the current one shows, and returns at once:
  // `shown` what its first frame will likely draw, then the rest of `scene`, only while
  // the budget has room beside what is held, so nothing the current scene draws is evicted.
  void PrepareAhead(const engine::DrawList& shown, const engine::DrawList& scene,
                    const engine::SpriteCatalogue& catalogue);
  // Sprites the first frames of scenes waited for (not painted ahead), since the renderer
  // was made.
  uint64_t SpritesWaitedFor() const;
  // Text textures made since the renderer was made (those of a scene opening next are made
  // a few a frame while the current one shows).
  uint64_t TextsMade() const;

  // Paints, before anything else queued, the sizes `coming` draws (what a motion will show
  // when it ends, e.g. engine::Engine::BuildComingDrawList as a scale tween starts). The
  // motion draws stand-ins until it gets there, and those sizes are kept until drawn.
  void PaintAhead(const engine::DrawList& coming, const engine::SpriteCatalogue& catalogue);

  // Sprites are never painted on the thread that draws. A size not painted yet is drawn
  // from the closest one until a worker has painted it; a sprite with no size painted
  // holds the frame a few milliseconds at most and shows from a later frame. With waiting
  // on (offscreen targets, so shots are exact and repeatable) a frame waits for its sizes.
  void SetWaitForPaint(bool on);
  // Runs of items that stay the same from one frame to the next are drawn into one texture
  // and copied from it until one of them changes (off by default; on for windows).
  void SetComposeStill(bool on);
  // Composed layers made since the renderer was made.
  uint64_t StillLayersMade() const;
  // A layer is made over several frames, each doing this many pixels of its work at most
  // (default 0: two screens of the game area): clearing its target, drawing a part into it,
  // making see-through rows straight. A frame always does one step, so a step larger than
  // this takes a frame of its own. Until the layer is whole the frame draws the run as it is.
  void SetStillLayerSlice(size_t pixels);
  // On software targets, upright sprite and text pieces (1:1 or nearest-scaled, flipped or not) are
  // drawn by the renderer's own blitter in bands of rows over `threads` threads (default:
  // the usable cores, at most 8), the pixels SDL would draw; 0 leaves every piece to SDL.
  void SetBlitThreads(int threads);
  // Pixels of still-layer work done since the renderer was made.
  uint64_t StillLayerPixels() const;
  // Sprite draws that found no texture ready at their size, since the renderer was made.
  uint64_t SpriteMisses() const;
  // Bytes of sprite textures, composed layers and text textures held now.
  size_t SpriteBytes() const;
  size_t StillLayerBytes() const;
  size_t TextBytes() const;
  // The scratch texture stretched stand-ins are drawn through; it counts in the sprite budget.
  size_t ScratchBytes() const;

  // Drops every cached sprite and text texture (e.g. after a sprite was redefined).
  void ClearCache();
  // Hard cap for cached sprite textures, composed layers and the scratch texture together,
  // in bytes (default: ten screens of the target, at least 32 MiB). Room for a new texture
  // is made from the least recently used; a layer is composed only where sprites not drawn
  // in this frame can make room for it, and layers go when this frame's sprites need their
  // room. A sprite larger than the whole budget is refused with a log line and draws
  // nothing. Texts have a budget of their own: one screen, at least 4 MiB.
  void SetCacheBudget(size_t bytes);

  // Target size in pixels (the window's drawable size, which is larger on high-DPI).
  int Width() const;
  int Height() const;
  // The 9:16 game area inside the target, in target pixels (x, y from the top left).
  engine::Rect GameArea() const;
  bool Windowed() const;
  // SDL's name for the driver in use ("software", "opengl", ...).
  std::string DriverName() const;
  // Empty when the Quicksand font was found; otherwise what to install. Texts draw
  // nothing until then.
  const std::string& FontError() const;

  struct Impl;

 private:
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace render

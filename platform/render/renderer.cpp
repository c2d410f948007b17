#include "platform/render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>
#include <thread>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "platform/render/blitter.h"
#include "platform/render/display_probe.h"
#include "platform/render/letterbox.h"
#include "platform/render/png.h"
#include "platform/render/raster.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/still_layers.h"
#include "platform/render/text_cache.h"
#include "platform/render/window_setup.h"

namespace render {

namespace {

// The letterbox bars: a deep plum, so the pastel game area reads as the screen.
constexpr SDL_Color kBarColor{0x2A, 0x1A, 0x2E, 0xFF};
// Larger turned pieces would need a turned copy of several hundred megabytes.
constexpr int kMaxTurnedSide = 8192;
// A quad wider or taller than this many target sides draws nothing.
constexpr int kMaxScreensAcross = 64;
// Still-layer work a frame may do, in screens of pixels: a new target and an opaque backdrop
// copied into it, or about two screens of parts blended.
constexpr size_t kSliceScreens = 2;
// A run is composed only when its parts draw this many times the pixels of its bounds.
constexpr int64_t kComposeOverlap = 2;
// Sprite textures may take this many screens of the target's pixels, and at least the floor.
constexpr size_t kBudgetScreens = 10;
constexpr size_t kBudgetFloor = size_t{32} << 20;
// Text textures may take one screen and at least the floor.
constexpr size_t kTextFloor = size_t{4} << 20;
// Rasters in flight on the workers: one screen, and at least the floor.
constexpr size_t kInFlightScreens = 1;
constexpr size_t kInFlightFloor = size_t{8} << 20;
// A fresh target costs page faults (about 4 ms for a screen): the scratch target grows in
// steps of this fraction of a side, and stays this many frames without use.
constexpr int kScratchSteps = 4;
constexpr int kScratchIdleFrames = 8;

// side rounded up to the next step of full, at most full (and never below side).
int ScratchSide(int side, int full) {
  const int64_t step = std::max(1, full / kScratchSteps);
  const int64_t up = (static_cast<int64_t>(side) + step - 1) / step * step;
  return static_cast<int>(std::max<int64_t>(side, std::min<int64_t>(up, full)));
}

size_t Screens(size_t screens, int width, int height, size_t floor) {
  return std::max(floor, screens * 4 * static_cast<size_t>(width) * static_cast<size_t>(height));
}

Uint8 ToByte(float v) {
  if (!(v > 0)) return 0;  // also NaN
  if (v >= 1) return 255;
  return static_cast<Uint8>(v * 255.0f + 0.5f);
}

float Unit(float v) { return std::isfinite(v) ? engine::Clamp01(v) : 0.0f; }
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

// A run blended onto a clear target holds premultiplied colour. Where it is opaque SDL's
// 8-bit blending may leave alpha at 254: that is opaque, and its colour is already straight.
// Returns whether every pixel is opaque.
bool StraightFromBlended(std::vector<uint32_t>& pixels) {
  bool opaque = true;
  for (uint32_t& p : pixels) {
    if ((p >> 24) >= 254) {
      p |= 0xFF000000u;
      continue;
    }
    opaque = false;
    p = UnpremultiplyPixel(p);
  }
  return opaque;
}

// A sprite's quad in target pixels: its unrotated rectangle and its exact centre.
struct Quad {
  PixelRect rect;
  float centerX = 0, centerY = 0;
};

// A part of a texture, in 0..1 texture coordinates (v down).
struct Uv {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// How a piece is placed: rotation (SDL degrees, clockwise) about the quad centre, flips.
struct Placement {
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
};

int Along(int a, int span, float t) { return a + static_cast<int>(std::lround(span * t)); }

// The part of the quad a horizontal or vertical fill leaves visible.
Uv FillPart(engine::FillMethod method, float amount, int origin) {
  Uv uv;
  if (method == engine::FillMethod::Horizontal) {
    if (origin == 1) uv.u0 = 1 - amount; else uv.u1 = amount;
  } else if (method == engine::FillMethod::Vertical) {
    // Origin 0 is the bottom; texture v grows downwards.
    if (origin == 1) uv.v1 = amount; else uv.v0 = 1 - amount;
  }
  return uv;
}

// A point of the unit square's rim at cairo-style angle a (y down) from its centre.
SDL_FPoint RimPoint(double a) {
  const double c = std::cos(a), s = std::sin(a);
  const double t = 0.5 / std::max(std::fabs(c), std::fabs(s));
  return {static_cast<float>(0.5 + c * t), static_cast<float>(0.5 + s * t)};
}

// The radial wedge of the unit square as a fan: centre, rim at start, corners passed, rim at end.
std::vector<SDL_FPoint> RadialFan(float amount, int origin, bool clockwise) {
  const double start = RadialStartAngle(origin);
  const double sweep = 2 * M_PI * amount * (clockwise ? 1 : -1);
  std::vector<SDL_FPoint> fan{{0.5f, 0.5f}, RimPoint(start)};
  // Corners lie at odd multiples of 45 degrees; walk them in the sweep's direction.
  const double step = M_PI / 2;
  const double first = clockwise ? std::floor((start - M_PI / 4) / step) * step + M_PI / 4 + step
                                 : std::ceil((start - M_PI / 4) / step) * step + M_PI / 4 - step;
  for (int i = 0; i < 5; ++i) {
    const double corner = first + (clockwise ? i : -i) * step;
    if (std::fabs(corner - start) >= std::fabs(sweep)) break;
    fan.push_back(RimPoint(corner));
  }
  fan.push_back(RimPoint(start + sweep));
  return fan;
}

// Texts of the scene opening next made in one frame of the current one.
constexpr size_t kTextsAheadPerFrame = 8;
// Blitter threads: more only wait on memory.
constexpr int kMaxBlitThreads = 8;

// The blitter reads textures through SDL_LockTexture, which on SDL's software
// renderer hands out the texture's own pixels: check that this SDL does.
bool LockShowsPixels(SDL_Renderer* renderer) {
  TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 2, 1));
  const std::array<uint32_t, 2> want{0x80FF4020u, 0x01020304u};
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, want.data(), 8) != 0) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return false;
  const bool same = pitch >= 8 && std::memcmp(pixels, want.data(), 8) == 0;
  SDL_UnlockTexture(texture.get());
  return same;
}

}  // namespace

struct Renderer::Impl {
  // Members are destroyed bottom-up: caches (textures) before the renderer, the renderer
  // before its window or surface, and SDL's video last.
  struct VideoSession {
    bool active = false;
    ~VideoSession() {
      if (active) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  };

  engine::Log& log;
  VideoSession video;
  WindowPtr window;
  SurfacePtr surface;  // offscreen target
  RendererPtr renderer;
  TexturePtr frame;    // accelerated windows draw here so the frame stays readable after present
  bool accelerated = false;
  std::unique_ptr<SpriteCache> sprites;
  std::unique_ptr<TextCache> texts;
  StillLayers still;
  bool composeStill = false;
  size_t layerSlice = 0;   // still-layer work a frame may do, in pixels; 0: the game area's
  size_t slice = 0, sliceSpent = 0;  // this frame's share of still-layer work and what is done
  uint64_t layerPixels = 0;
  TexturePtr scratch;  // stretched stand-ins are drawn through it
  bool blittable = false;            // a software renderer whose textures the blitter can read
  std::unique_ptr<Blitter> blitter;  // upright pieces of the frame, drawn in bands; empty between frames
  bool blitting = false;             // the frame's own surface is the target and can be written
  int scratchWidth = 0, scratchHeight = 0;
  int scratchIdle = 0;  // frames since the scratch target was last drawn through

  uint64_t frameNumber = 0;
  uint64_t removalsSeen = 0;  // the catalogue's removal count at the last sweep
  bool drawn = false;
  int width = 0, height = 0;
  PixelRect area;
  WorldToPixels world{PixelRect{}};
  std::unordered_set<std::string> missing;
  bool reportedHugeTurn = false;
  bool budgetSet = false;  // by SetCacheBudget; otherwise it follows the target size
  uint64_t waitedFor = 0;  // sprites a scene's first frame waited for
  bool holding = false;    // the scene's first picture is not up yet; the last one stays
  int heldThisScene = 0;
  uint64_t framesHeld = 0;
  std::vector<engine::DrawText> textsAhead;  // of the scene opening next, not made yet

  // Pointer state carried between pumps.
  bool pointerDown = false;
  engine::Vec2 pointer;
  std::optional<SDL_FingerID> finger;

  explicit Impl(engine::Log& l) : log(l) {}

  void Finish() {
    SDL_RendererInfo info{};
    int maxSide = 0;
    if (SDL_GetRendererInfo(renderer.get(), &info) == 0)
      maxSide = std::min(info.max_texture_width, info.max_texture_height);
    blittable = !accelerated && (info.flags & SDL_RENDERER_SOFTWARE) && LockShowsPixels(renderer.get());
    if (blittable) blitter = std::make_unique<Blitter>(std::clamp(UsableCores(), 1, kMaxBlitThreads));
    sprites = std::make_unique<SpriteCache>(log, maxSide);
    // Composed layers and the scratch live as long as the cache: all belong to this renderer.
    sprites->ShareBudget([this] { return still.Bytes() + ScratchBytes(); },
                         [this] {
                           still.DropLayers();
                           DropScratch();
                         });
    texts = std::make_unique<TextCache>(log);
    UpdateSize();
  }

  void UpdateSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer.get(), &w, &h) != 0) return;
    const bool resized = w != width || h != height;
    width = w;
    height = h;
    area = FitGameArea(w, h);
    world = WorldToPixels(area);
    if (!sprites || !resized) return;
    still.Clear();  // its layers are in pixels of the old size
    // Rasters bigger than twice the target only cost memory: scale those up instead.
    sprites->SetTargetSide(2 * std::max(w, h));
    sprites->SetInFlightCap(Screens(kInFlightScreens, w, h, kInFlightFloor));
    texts->SetBudget(Screens(1, w, h, kTextFloor));
    if (!budgetSet) sprites->SetBudget(Screens(kBudgetScreens, w, h, kBudgetFloor));
  }

  void ReportMissing(const std::string& name) {
    if (missing.insert(name).second) log.Error("render: no sprite named '" + name + "' in the catalogue");
  }

  std::optional<Quad> ToQuad(engine::Vec2 center, engine::Vec2 size, bool onScreenOnly = true) const {
    const engine::Vec2 c = world.Map(center);
    const std::optional<int> w = ToPixel(size.x * world.pixelsPerUnit);
    const std::optional<int> h = ToPixel(size.y * world.pixelsPerUnit);
    if (!w || !h || *w < 1 || *h < 1) return std::nullopt;
    // Far larger than the screen is a bug upstream; SDL's scaling and triangle code would
    // need huge buffers or overflow its fixed-point coordinates.
    const int64_t limit = int64_t{kMaxScreensAcross} * std::max(width, height);
    if (*w > limit || *h > limit) return std::nullopt;
    // Off the game area whatever its turn: nothing to draw.
    const float reach = std::hypot(static_cast<float>(*w), static_cast<float>(*h)) / 2;
    if (onScreenOnly && (c.x + reach < 0 || c.x - reach > area.w || c.y + reach < 0 || c.y - reach > area.h))
      return std::nullopt;
    const std::optional<int> x = ToPixel(c.x - *w / 2.0f);
    const std::optional<int> y = ToPixel(c.y - *h / 2.0f);
    if (!x || !y) return std::nullopt;
    return Quad{{*x, *y, *w, *h}, c.x, c.y};
  }

  // Draws the texture part src (texture pixels) into piece (target pixels, laid out
  // unflipped inside the quad); flips mirror the piece inside the quad, rotation turns
  // it about the quad's centre.
  void DrawPiece(const TextureView& tex, SDL_Rect src, SDL_Rect piece, const Quad& quad, const Placement& at) {
    if (src.w <= 0 || src.h <= 0 || piece.w <= 0 || piece.h <= 0) return;
    if (at.flip & SDL_FLIP_HORIZONTAL) piece.x = 2 * quad.rect.x + quad.rect.w - piece.x - piece.w;
    if (at.flip & SDL_FLIP_VERTICAL) piece.y = 2 * quad.rect.y + quad.rect.h - piece.y - piece.h;
    if (at.angle == 0 && Blit(tex, src, piece, at.flip)) return;
    if (at.angle == 0 && at.flip == SDL_FLIP_NONE) {
      const bool scaled = src.w != piece.w || src.h != piece.h;
      if (scaled) ClipScaled(src, piece);
      if (src.w <= 0 || src.h <= 0 || piece.w <= 0 || piece.h <= 0) return;
      if (!scaled || !DrawStretched(tex, src, piece)) SDL_RenderCopy(Sdl(), tex.texture, &src, &piece);
      return;
    }
    // SDL's software renderer turns a copy through a surface of the whole turned size.
    if (std::max(piece.w, piece.h) > kMaxTurnedSide) {
      if (!reportedHugeTurn) log.Error("render: skipped turning a piece larger than " + std::to_string(kMaxTurnedSide) + " px");
      reportedHugeTurn = true;
      return;
    }
    const SDL_FRect dst{static_cast<float>(piece.x), static_cast<float>(piece.y), static_cast<float>(piece.w),
                        static_cast<float>(piece.h)};
    const SDL_FPoint center{quad.centerX - piece.x, quad.centerY - piece.y};
    SDL_RenderCopyExF(Sdl(), tex.texture, &src, &dst, at.angle, &center, at.flip);
  }

  // Every SDL drawing call goes through here, so SDL draws after the pieces queued before it.
  SDL_Renderer* Sdl() {
    FlushBlits();
    return renderer.get();
  }

  // The surface SDL's software renderer draws the frame on: the offscreen target or the window's.
  SDL_Surface* FrameSurface() const { return surface ? surface.get() : SDL_GetWindowSurface(window.get()); }

  // Whether the blitter can write the frame's surface: the whole target, 32 bits in SDL's ARGB layout.
  bool Writable(const SDL_Surface* s) const {
    if (!s || !s->pixels || s->w != width || s->h != height || SDL_MUSTLOCK(s) || s->pitch % 4 != 0) return false;
    return s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888;
  }

  // Draws the queued pieces, after whatever SDL has queued before them.
  void FlushBlits() {
    if (!blitter || blitter->Empty()) return;
    SDL_RenderFlush(renderer.get());
    SDL_Surface* s = FrameSurface();
    if (!Writable(s)) {
      blitting = false;
      blitter->Clear();
      return;
    }
    blitter->Draw(static_cast<uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h);
  }

  // Queues an upright piece of a lockable texture (a sprite's or a text's) for the blitter,
  // drawn as SDL would draw it; false leaves it to SDL (linear scaling, other blend modes,
  // other targets).
  bool Blit(const TextureView& tex, SDL_Rect src, SDL_Rect piece, SDL_RendererFlip flip) {
    if (!blitting) return false;
    Uint32 format = 0;
    int access = 0;
    BlitPiece p;
    if (SDL_QueryTexture(tex.texture, &format, &access, &p.width, &p.height) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING)
      return false;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureBlendMode(tex.texture, &blend);
    SDL_GetTextureScaleMode(tex.texture, &mode);
    const bool scaled = src.w != piece.w || src.h != piece.h;
    if ((blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE) || (scaled && mode != SDL_ScaleModeNearest))
      return false;
    // Upright scaled copies are clipped the way SDL's path draws them; flipped ones SDL turns whole.
    if (scaled && flip == SDL_FLIP_NONE) ClipScaled(src, piece);
    if (src.w <= 0 || src.h <= 0 || piece.w <= 0 || piece.h <= 0) return true;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex.texture, nullptr, &pixels, &pitch) != 0) return false;
    SDL_UnlockTexture(tex.texture);
    p.pixels = static_cast<const uint32_t*>(pixels);
    p.pitch = pitch / 4;
    p.src = src;
    p.dst = {piece.x + area.x, piece.y + area.y, piece.w, piece.h};
    p.clip = {area.x, area.y, area.w, area.h};
    p.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
    p.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    p.blend = blend == SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(tex.texture, &p.r, &p.g, &p.b);
    SDL_GetTextureAlphaMod(tex.texture, &p.a);
    return pitch % 4 == 0 && blitter->Add(p);
  }

  // SDL's software renderer blends a nearest-scaled copy pixel by pixel, several times
  // slower than it stretches a plain copy and blends an unscaled one: so stretch the piece
  // into a scratch texture unblended, then blend that one to one. False when it does not
  // apply (a GPU scales for free; linear scaling is done that way by SDL already).
  bool DrawStretched(const TextureView& tex, const SDL_Rect& src, const SDL_Rect& piece) {
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureBlendMode(tex.texture, &blend);
    SDL_GetTextureScaleMode(tex.texture, &mode);
    if (accelerated || blend != SDL_BLENDMODE_BLEND || mode != SDL_ScaleModeNearest || !Scratch(piece.w, piece.h))
      return false;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(tex.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(tex.texture, &a);
    SDL_Texture* target = SDL_GetRenderTarget(Sdl());
    SDL_Rect viewport{};
    SDL_RenderGetViewport(Sdl(), &viewport);
    if (SDL_SetRenderTarget(Sdl(), scratch.get()) != 0) return false;
    SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex.texture, 255);
    SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_NONE);
    const SDL_Rect part{0, 0, piece.w, piece.h};
    SDL_RenderCopy(Sdl(), tex.texture, &src, &part);
    SDL_SetRenderTarget(Sdl(), target);
    SDL_RenderSetViewport(Sdl(), &viewport);
    SDL_SetTextureColorMod(scratch.get(), r, g, b);
    SDL_SetTextureAlphaMod(scratch.get(), a);
    SDL_RenderCopy(Sdl(), scratch.get(), &part, &piece);
    return true;
  }

  // A scratch target of at least width x height, kept while frames keep using it. A zoom's
  // pieces grow a little every frame: growing in steps makes a new target now and then.
  // It counts in the sprite budget and is made where sprites not drawn in this frame can
  // make room: in steps where they can, else at the size asked. Without room the piece is
  // blended scaled as it is.
  bool Scratch(int width, int height) {
    scratchIdle = 0;
    if (scratch && width <= scratchWidth && height <= scratchHeight) return true;
    const int w = std::max(width, scratchWidth), h = std::max(height, scratchHeight);
    DropScratch();
    for (const auto& [sw, sh] : {std::pair{ScratchSide(w, this->width), ScratchSide(h, this->height)}, std::pair{w, h}}) {
      if (!sprites->MakeRoom(Pixels(PixelRect{0, 0, sw, sh}) * 4, frameNumber)) continue;
      scratch.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, sw, sh));
      if (!scratch) return false;
      scratchWidth = sw;
      scratchHeight = sh;
      SDL_SetTextureBlendMode(scratch.get(), SDL_BLENDMODE_BLEND);
      return true;
    }
    return false;
  }

  void DropScratch() {
    scratch.reset();
    scratchWidth = scratchHeight = 0;
  }

  size_t ScratchBytes() const { return Pixels(PixelRect{0, 0, scratchWidth, scratchHeight}) * 4; }

  // SDL's software renderer scales a copy that leaves the target through a temporary
  // surface of the whole scaled size; clip to the game area first, at source pixel edges
  // so the scaling stays exact.
  void ClipScaled(SDL_Rect& src, SDL_Rect& piece) const {
    auto axis = [](int& s0, int& sLen, int& d0, int& dLen, int limit) {
      const double scale = static_cast<double>(dLen) / sLen;
      const int c0 = std::max(d0, 0), c1 = std::min(d0 + dLen, limit);
      if (c0 >= c1) {
        dLen = 0;
        return;
      }
      if (c0 == d0 && c1 == d0 + dLen) return;
      const int s1 = static_cast<int>(std::ceil(s0 + (c1 - d0) / scale - 1e-6));
      const int sNew0 = static_cast<int>(std::floor(s0 + (c0 - d0) / scale + 1e-6));
      const int newD0 = d0 + static_cast<int>(std::lround((sNew0 - s0) * scale));
      const int newD1 = d0 + static_cast<int>(std::lround((s1 - s0) * scale));
      s0 = sNew0;
      sLen = s1 - sNew0;
      d0 = newD0;
      dLen = newD1 - newD0;
    };
    axis(src.x, src.w, piece.x, piece.w, area.w);
    axis(src.y, src.h, piece.y, piece.h, area.h);
  }

  void DrawPart(const TextureView& tex, const Uv& uv, const Quad& quad, const Placement& at) {
    const PixelRect& q = quad.rect;
    SDL_Rect src{Along(0, tex.width, uv.u0), Along(0, tex.height, uv.v0),
                 Along(0, tex.width, uv.u1) - Along(0, tex.width, uv.u0),
                 Along(0, tex.height, uv.v1) - Along(0, tex.height, uv.v0)};
    SDL_Rect piece{Along(q.x, q.w, uv.u0), Along(q.y, q.h, uv.v0), Along(q.x, q.w, uv.u1) - Along(q.x, q.w, uv.u0),
                   Along(q.y, q.h, uv.v1) - Along(q.y, q.h, uv.v0)};
    if (tex.ink.w > 0 && !CropToInk(tex.ink, src, piece)) return;
    DrawPiece(tex, src, piece, quad, at);
  }

  // A trimmed texture holds only the inked part of its box: keep the part of src that
  // lies in it (in texture pixels) and the matching part of the piece. Unscaled copies map
  // pixel for pixel, so they draw exactly what the whole box would.
  static bool CropToInk(const SDL_Rect& ink, SDL_Rect& src, SDL_Rect& piece) {
    auto axis = [](int inkFrom, int inkLen, int& s0, int& sLen, int& d0, int& dLen) {
      const int from = std::max(s0, inkFrom), to = std::min(s0 + sLen, inkFrom + inkLen);
      if (to <= from || sLen <= 0) return false;
      const double scale = static_cast<double>(dLen) / sLen;
      const int d1 = d0 + static_cast<int>(std::lround((to - s0) * scale));
      d0 += static_cast<int>(std::lround((from - s0) * scale));
      dLen = d1 - d0;
      s0 = from - inkFrom;
      sLen = to - from;
      return dLen > 0;
    };
    return axis(ink.x, ink.w, src.x, src.w, piece.x, piece.w) && axis(ink.y, ink.h, src.y, src.h, piece.y, piece.h);
  }

  // Returns whether the copy is plain (opaque pixels, nothing blended).
  static bool Tint(const TextureView& tex, const engine::Color& color, bool rotated) {
    const Uint8 alpha = ToByte(color.a);
    SDL_SetTextureColorMod(tex.texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(tex.texture, alpha);
    // Opaque pixels need no blending; a rotated copy has transparent corners.
    const bool copy = tex.opaque && alpha == 255 && !rotated;
    SDL_SetTextureBlendMode(tex.texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // A stand-in shows for a few frames of motion: the quick scaling is enough there.
    SDL_SetTextureScaleMode(tex.texture, tex.standIn ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return copy;
  }

  // Nine-slice panels are painted whole at their drawn size (corners unscaled), so they
  // draw as one plain copy.
  bool DrawSliced(const engine::SpriteDef& def, const engine::DrawSprite& s, const Quad& quad, const Placement& at) {
    const TextureView tex = WholeTexture(def, s, quad.rect);
    if (!tex.texture) return false;
    const bool plain = Tint(tex, s.color, at.angle != 0);
    DrawPart(tex, Uv{}, quad, at);
    return plain;
  }

  // The texture a sprite is drawn from whole at the quad's size (a panel with its corners
  // at the reference scale).
  TextureView WholeTexture(const engine::SpriteDef& def, const engine::DrawSprite& s, const PixelRect& q) {
    const float sliceScale = s.sliced && !def.slice.Empty() ? world.ReferenceScale() : 0;
    // A size not cached is made here and may evict a texture a queued piece reads.
    if (!sprites->Cached(def.name, q.w, q.h, sliceScale)) FlushBlits();
    return sprites->Get(renderer.get(), def, q.w, q.h, frameNumber, sliceScale);
  }

  static Placement PlacementOf(const engine::DrawSprite& s) {
    int flip = SDL_FLIP_NONE;
    if (s.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (s.flipY) flip |= SDL_FLIP_VERTICAL;
    // World rotation is counter-clockwise with y up; SDL turns clockwise with y down.
    return {-static_cast<double>(Finite(s.rotation)), static_cast<SDL_RendererFlip>(flip)};
  }

  // Returns whether the sprite covered its whole quad with opaque pixels.
  bool DrawSprite(const engine::DrawSprite& s, const engine::SpriteCatalogue& catalogue) {
    const engine::SpriteDef* def = catalogue.Find(s.sprite);
    if (!def) {
      ReportMissing(s.sprite);
      return false;
    }
    const std::optional<Quad> quad = ToQuad(s.center, s.size);
    const float amount = s.fill == engine::FillMethod::None ? 1.0f : Unit(s.fillAmount);
    if (!quad || amount <= 0 || ToByte(s.color.a) == 0) return false;
    const Placement at = PlacementOf(s);
    if (s.sliced && !def->slice.Empty()) return DrawSliced(*def, s, *quad, at);
    const PixelRect& q = quad->rect;
    if (s.fill == engine::FillMethod::Radial360 && amount < 1) {
      FlushBlits();  // the wedge is painted here and may evict a texture a queued piece reads
      const TextureView tex =
          sprites->GetRadial(renderer.get(), *def, q.w, q.h, {amount, s.fillOrigin, s.fillClockwise}, frameNumber);
      if (!tex.texture) return false;
      Tint(tex, s.color, at.angle != 0);
      DrawPart(tex, Uv{}, *quad, at);
      return false;
    }
    const TextureView tex = WholeTexture(*def, s, q);
    if (!tex.texture) return false;
    const bool plain = Tint(tex, s.color, at.angle != 0);
    DrawPart(tex, FillPart(s.fill, amount, s.fillOrigin), *quad, at);
    return plain && amount >= 1;
  }

  // Unit-square points to target vertices, rotated about the quad centre.
  void DrawPolygon(const std::vector<SDL_FPoint>& fan, const Quad& quad, const Placement& at, SDL_Color color) {
    const double a = at.angle * M_PI / 180.0;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(fan.size());
    for (SDL_FPoint p : fan) {
      if (at.flip & SDL_FLIP_HORIZONTAL) p.x = 1 - p.x;
      if (at.flip & SDL_FLIP_VERTICAL) p.y = 1 - p.y;
      const float x = quad.rect.x + p.x * quad.rect.w - quad.centerX;
      const float y = quad.rect.y + p.y * quad.rect.h - quad.centerY;
      vertices.push_back({{quad.centerX + x * c - y * s, quad.centerY + x * s + y * c}, color, {0, 0}});
    }
    std::vector<int> indices;
    for (size_t i = 2; i < vertices.size(); ++i)
      indices.insert(indices.end(), {0, static_cast<int>(i - 1), static_cast<int>(i)});
    SDL_RenderGeometry(Sdl(), nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }

  bool DrawRect(const engine::DrawSprite& s) {
    const std::optional<Quad> quad = ToQuad(s.center, s.size);
    const float amount = s.fill == engine::FillMethod::None ? 1.0f : Unit(s.fillAmount);
    const SDL_Color color{ToByte(s.color.r), ToByte(s.color.g), ToByte(s.color.b), ToByte(s.color.a)};
    if (!quad || amount <= 0 || color.a == 0) return false;
    const Placement at = PlacementOf(s);
    SDL_SetRenderDrawBlendMode(Sdl(), color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (s.fill == engine::FillMethod::Radial360 && amount < 1) {
      DrawPolygon(RadialFan(amount, s.fillOrigin, s.fillClockwise), *quad, at, color);
      return false;
    }
    const Uv uv = FillPart(s.fill, amount, s.fillOrigin);
    if (at.angle != 0) {
      DrawPolygon({{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}}, *quad, at, color);
      return false;
    }
    const PixelRect& q = quad->rect;
    SDL_Rect piece{Along(q.x, q.w, uv.u0), Along(q.y, q.h, uv.v0), Along(q.x, q.w, uv.u1) - Along(q.x, q.w, uv.u0),
                   Along(q.y, q.h, uv.v1) - Along(q.y, q.h, uv.v0)};
    if (at.flip & SDL_FLIP_HORIZONTAL) piece.x = 2 * q.x + q.w - piece.x - piece.w;
    if (at.flip & SDL_FLIP_VERTICAL) piece.y = 2 * q.y + q.h - piece.y - piece.h;
    SDL_SetRenderDrawColor(Sdl(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(Sdl(), &piece);
    return color.a == 255 && amount >= 1;
  }

  float TextBoxWidth(const engine::DrawText& t) const { return std::max(0.0f, Finite(t.box.x) * world.pixelsPerUnit); }

  // The text's texture at the size it is drawn now, made when new.
  TextureView TextTexture(const engine::DrawText& t) {
    const std::optional<int> pixels = ToPixel(t.fontPixels * world.ReferenceScale());
    const std::optional<int> wrap = ToPixel(TextBoxWidth(t));
    if (!pixels || !wrap || *pixels < 1 || ToByte(t.color.a) == 0) return {};
    const SDL_Color color{ToByte(t.color.r), ToByte(t.color.g), ToByte(t.color.b), 255};
    return texts->Get(renderer.get(), t.text, t.bold, *pixels, *wrap, t.align, color, frameNumber);
  }

  // Where the text's texture lands, unturned; texts turn about the centre of their box.
  std::optional<Quad> TextQuad(const engine::DrawText& t, const TextureView& tex) const {
    if (!tex.texture) return std::nullopt;
    const float boxWidth = TextBoxWidth(t);
    const engine::Vec2 c = world.Map(t.center);
    float left = c.x - tex.width / 2.0f;
    if (t.align == engine::TextAlign::Left) left = c.x - boxWidth / 2;
    if (t.align == engine::TextAlign::Right) left = c.x + boxWidth / 2 - tex.width;
    const std::optional<int> x = ToPixel(left), y = ToPixel(c.y - tex.height / 2.0f);
    if (!x || !y) return std::nullopt;
    return Quad{{*x, *y, tex.width, tex.height}, c.x, c.y};
  }

  void DrawText(const engine::DrawText& t) {
    const TextureView tex = TextTexture(t);
    const std::optional<Quad> quad = TextQuad(t, tex);
    if (!quad) return;
    Tint(tex, engine::Color{1, 1, 1, t.color.a}, t.rotation != 0);
    const PixelRect& at = quad->rect;
    DrawPiece(tex, {0, 0, tex.width, tex.height}, {at.x, at.y, at.w, at.h}, *quad,
              {-static_cast<double>(Finite(t.rotation)), SDL_FLIP_NONE});
  }

  void BeginFrame(const engine::Color& clear) {
    UpdateSize();
    if (accelerated) {
      int fw = 0, fh = 0;
      if (frame) SDL_QueryTexture(frame.get(), nullptr, nullptr, &fw, &fh);
      if (!frame || fw != width || fh != height)
        frame.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
      if (frame) SDL_SetRenderTarget(Sdl(), frame.get());
    }
    SDL_RenderSetViewport(Sdl(), nullptr);
    const bool bars = area.w != width || area.h != height;
    const SDL_Color c = bars ? kBarColor : SDL_Color{ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255};
    SDL_SetRenderDrawColor(Sdl(), c.r, c.g, c.b, 255);
    SDL_RenderClear(Sdl());
    if (!bars) return;
    const SDL_Rect viewport{area.x, area.y, area.w, area.h};
    SDL_RenderSetViewport(Sdl(), &viewport);
    SDL_SetRenderDrawBlendMode(Sdl(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(Sdl(), ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
    SDL_RenderFillRect(Sdl(), nullptr);
  }

  // Accelerated windows draw into `frame`, so it is there to present again.
  void Present() {
    if (accelerated && frame) {
      SDL_SetRenderTarget(Sdl(), nullptr);
      SDL_RenderCopy(Sdl(), frame.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(Sdl());
  }

  void EndFrame() {
    // Read-back takes the viewport as its area: leave the whole target selected.
    SDL_RenderSetViewport(Sdl(), nullptr);
    Present();
    blitting = false;
    drawn = true;
    if (scratch && ++scratchIdle > kScratchIdleFrames) DropScratch();
    sprites->EndFrame(frameNumber);
    texts->EndFrame(frameNumber);
  }

  // Returns whether the item covered its whole quad with opaque pixels.
  bool DrawOne(const engine::DrawItem& item, const engine::SpriteCatalogue& catalogue) {
    switch (item.kind) {
      case engine::DrawItem::Kind::Sprite: return DrawSprite(item.sprite, catalogue);
      case engine::DrawItem::Kind::Rect: return DrawRect(item.sprite);
      case engine::DrawItem::Kind::Text: DrawText(item.text); return false;
    }
    return false;
  }

  bool Draw(const engine::DrawList& list, const engine::SpriteCatalogue& catalogue) {
    if (HoldPicture(list, catalogue)) return false;
    ++frameNumber;
    if (catalogue.Removals() != removalsSeen) {
      sprites->Forget(catalogue);
      removalsSeen = catalogue.Removals();
    }
    // A screen's worth of new textures a frame: uploads are main-thread copies.
    sprites->Collect(renderer.get(), 4 * static_cast<size_t>(width) * static_cast<size_t>(height));
    BeginFrame(list.clear);
    blitting = blitter && Writable(FrameSurface());
    slice = layerSlice > 0 ? layerSlice : kSliceScreens * Pixels(area);
    sliceSpent = 0;
    const std::vector<engine::DrawItem>& items = list.items;
    std::vector<uint64_t> keys;
    std::vector<std::pair<size_t, size_t>> runs;
    if (composeStill) {
      keys.reserve(items.size());
      for (const engine::DrawItem& item : items) keys.push_back(ItemKey(item));
      runs = still.Runs(keys, items);
    }
    size_t next = 0;
    for (const auto& [first, last] : runs) {
      for (; next < first; ++next) DrawOne(items[next], catalogue);
      if (!DrawStill(items, keys, first, last, catalogue))
        for (size_t i = first; i < last; ++i) DrawOne(items[i], catalogue);
      next = last;
    }
    for (; next < items.size(); ++next) DrawOne(items[next], catalogue);
    MakeTextsAhead();
    EndFrame();
    if (composeStill) still.EndFrame(std::move(keys), frameNumber);
    return true;
  }

  // A new scene's first picture goes up complete: while a sprite it shows has nothing to
  // draw from (a size popping in has a stand-in), the last picture stays, a few frames at
  // most; past that the frame waits for the rest.
  bool HoldPicture(const engine::DrawList& list, const engine::SpriteCatalogue& catalogue) {
    if (!holding) return false;
    sprites->Collect(renderer.get());  // a held frame draws nothing else
    const std::vector<PaintJob> shown = ShownJobs(list, catalogue);
    if (heldThisScene < kMaxHeldFrames && sprites->PaintFirst(shown, PrepareThreads()) > 0) {
      ++heldThisScene;
      ++framesHeld;
      for (const engine::DrawItem& item : list.items)
        if (item.kind == engine::DrawItem::Kind::Text) TextTexture(item.text);
      Present();
      return true;
    }
    holding = false;
    waitedFor += sprites->PaintAndWait(renderer.get(), shown, PrepareThreads());
    return false;
  }

  bool DrawStill(const std::vector<engine::DrawItem>& items, const std::vector<uint64_t>& keys, size_t first,
                 size_t last, const engine::SpriteCatalogue& catalogue) {
    const uint64_t run = StillLayers::RunKey(keys, first, last);
    StillLayers::Layer* layer = still.Find(run, frameNumber);
    if (!layer) layer = MakeLayer(run, items, first, last, catalogue);
    still.Saw(run);
    if (!layer) return false;
    const SDL_Rect dst{layer->at.x, layer->at.y, layer->at.w, layer->at.h};
    SDL_RenderCopy(Sdl(), layer->texture.get(), nullptr, &dst);
    return true;
  }

  // A frame takes at least one step, and more while they fit its share.
  bool Affords(size_t pixels) const { return sliceSpent == 0 || sliceSpent + pixels <= slice; }
  void Spend(size_t pixels) {
    sliceSpent += pixels;
    layerPixels += pixels;
  }

  // The item's quad clipped to the game area.
  std::optional<PixelRect> OnScreen(const engine::DrawItem& item) {
    const std::optional<Quad> quad = QuadOf(item);
    if (!quad) return std::nullopt;
    const int x0 = std::max(quad->rect.x, 0), y0 = std::max(quad->rect.y, 0);
    const int x1 = std::min(quad->rect.x + quad->rect.w, area.w), y1 = std::min(quad->rect.y + quad->rect.h, area.h);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
  }

  static size_t Pixels(const PixelRect& r) { return static_cast<size_t>(r.w) * static_cast<size_t>(r.h); }

  // The on-screen bounds of a run and whether its parts overlap enough to be worth
  // composing; the first item's clipped quad is `base`.
  struct RunBox {
    PixelRect box, base;
    bool worth = false;
  };

  // The quad an item of a run covers (texts: their texture's), if it shows at all.
  std::optional<Quad> QuadOf(const engine::DrawItem& item) {
    if (item.kind == engine::DrawItem::Kind::Text) return TextQuad(item.text, TextTexture(item.text));
    return ToQuad(item.sprite.center, item.sprite.size);
  }

  // Whether the item covers its whole quad with opaque pixels, as drawing it would tell.
  bool CoversOpaque(const engine::DrawItem& item, const engine::SpriteCatalogue& catalogue) {
    const engine::DrawSprite& s = item.sprite;
    if (item.kind == engine::DrawItem::Kind::Text || ToByte(s.color.a) != 255 || s.rotation != 0) return false;
    if (item.kind == engine::DrawItem::Kind::Rect) return true;  // a composable quad is filled whole
    const engine::SpriteDef* def = catalogue.Find(s.sprite);
    const std::optional<Quad> quad = ToQuad(s.center, s.size);
    return def && quad && WholeTexture(*def, s, quad->rect).opaque;
  }

  RunBox BoundsOf(const std::vector<engine::DrawItem>& items, size_t first, size_t last,
                  const engine::SpriteCatalogue& catalogue) {
    int x0 = area.w, y0 = area.h, x1 = 0, y1 = 0;
    size_t covered = 0;  // pixels the parts draw, overlaps counted each time
    RunBox run;
    for (size_t i = first; i < last; ++i) {
      const std::optional<PixelRect> q = OnScreen(items[i]);
      if (!q) continue;
      if (i == first) run.base = *q;
      covered += Pixels(*q);
      x0 = std::min(x0, q->x);
      y0 = std::min(y0, q->y);
      x1 = std::max(x1, q->x + q->w);
      y1 = std::max(y1, q->y + q->h);
    }
    if (x1 <= x0 || y1 <= y0) return run;
    run.box = {x0, y0, x1 - x0, y1 - y0};
    // Parts spread apart save nothing: the layer would blend its empty space instead. On an
    // opaque base the layer is a plain copy in place of the base's, and saves every blend above.
    run.worth = covered >= Pixels(run.box) * kComposeOverlap ||
                (run.base == run.box && CoversOpaque(items[first], catalogue));
    return run;
  }

  // Works on the run's layer for what is left of this frame's share. The layer once it is
  // whole; null before, or when it cannot be made.
  StillLayers::Layer* MakeLayer(uint64_t run, const std::vector<engine::DrawItem>& items, size_t first, size_t last,
                                const engine::SpriteCatalogue& catalogue) {
    StillLayers::Partial* partial = still.Making(run, frameNumber);
    if (!partial && !(partial = StartLayer(run, items, first, last, catalogue))) return nullptr;
    const uint64_t misses = sprites->Misses();
    partial->busy = true;
    bool straight = true;
    const bool selected = InLayer(partial->target.get(), partial->at, [&] {
      DrawParts(*partial, items, first, last, catalogue);
      if (partial->parts == last - first && !partial->opaqueBase) straight = Straighten(*partial);
    });
    partial->busy = false;
    // A part drawn from a stand-in would stay in the layer.
    if (!selected || !straight || partial->dropped || misses != sprites->Misses()) {
      still.Abandon();
      return nullptr;
    }
    if (partial->parts < last - first || (!partial->opaqueBase && partial->rows < partial->at.h)) return nullptr;
    const bool opaque = partial->opaqueBase || partial->opaque;
    SDL_SetTextureBlendMode(partial->target.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    still.Keep(run, {std::move(partial->target), partial->at, frameNumber});
    return still.Find(run, frameNumber);
  }

  // A cleared target of the run's bounds, its first step. Null when the run is not worth
  // it, the frame's share is spent, the texture budget has no room or the target cannot be
  // made.
  StillLayers::Partial* StartLayer(uint64_t run, const std::vector<engine::DrawItem>& items, size_t first,
                                   size_t last, const engine::SpriteCatalogue& catalogue) {
    if (!still.Ready(run)) return nullptr;
    const RunBox bounds = BoundsOf(items, first, last, catalogue);
    const PixelRect& box = bounds.box;
    if (!bounds.worth) {
      if (box.w > 0) still.Decline(run);
      return nullptr;
    }
    if (!Affords(Pixels(box)) || !sprites->MakeRoom(Pixels(box) * 4, frameNumber)) return nullptr;
    TexturePtr target(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.w, box.h));
    const bool cleared = target && InLayer(target.get(), box, [this] {
      SDL_SetRenderDrawColor(Sdl(), 0, 0, 0, 0);
      SDL_RenderClear(Sdl());
    });
    if (!cleared) return nullptr;
    Spend(Pixels(box));
    still.Start({.run = run, .target = std::move(target), .at = box, .base = bounds.base, .lastUsed = frameNumber});
    return still.Making(run, frameNumber);
  }

  // Runs `draw` with `target` selected and the world mapped into its box, the way the
  // frame would draw there; false when the target cannot be selected.
  template <class Draw>
  bool InLayer(SDL_Texture* target, const PixelRect& box, Draw&& draw) {
    if (SDL_SetRenderTarget(Sdl(), target) != 0) {
      RestoreTarget();
      return false;
    }
    SDL_RenderSetViewport(Sdl(), nullptr);
    const WorldToPixels frameWorld = world;
    const PixelRect frameArea = area;
    const bool frameBlitting = std::exchange(blitting, false);
    world.originX -= box.x;
    world.originY -= box.y;
    area = {0, 0, box.w, box.h};
    draw();
    world = frameWorld;
    area = frameArea;
    RestoreTarget();
    blitting = frameBlitting;
    return true;
  }

  // The run's next parts, in order, while they fit the frame's share.
  void DrawParts(StillLayers::Partial& partial, const std::vector<engine::DrawItem>& items, size_t first, size_t last,
                 const engine::SpriteCatalogue& catalogue) {
    for (; first + partial.parts < last; ++partial.parts) {
      const engine::DrawItem& item = items[first + partial.parts];
      const std::optional<PixelRect> quad = OnScreen(item);
      const size_t pixels = quad ? Pixels(*quad) : 0;
      if (!Affords(pixels)) return;
      const bool plain = DrawOne(item, catalogue);
      // On an opaque base the parts blend exactly as they would on the frame.
      if (partial.parts == 0) partial.opaqueBase = plain && partial.base == partial.at;
      Spend(pixels);
    }
  }

  // The parts were blended onto a clear target and left premultiplied colour behind: read
  // it back and make it straight like every other texture, a band of rows at a time. False
  // when the target cannot be read or written.
  bool Straighten(StillLayers::Partial& partial) {
    const int w = partial.at.w;
    std::vector<uint32_t> pixels;
    while (partial.rows < partial.at.h) {
      const size_t left = slice > sliceSpent ? slice - sliceSpent : 0;
      const size_t rowsLeft = static_cast<size_t>(partial.at.h - partial.rows);
      const int rows = static_cast<int>(std::clamp<size_t>(left / static_cast<size_t>(w), 1, rowsLeft));
      if (!Affords(static_cast<size_t>(w) * static_cast<size_t>(rows))) return true;
      const SDL_Rect band{0, partial.rows, w, rows};
      pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(rows));
      if (SDL_RenderReadPixels(Sdl(), &band, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return false;
      partial.opaque = StraightFromBlended(pixels) && partial.opaque;
      if (SDL_UpdateTexture(partial.target.get(), &band, pixels.data(), w * 4) != 0) return false;
      partial.rows += rows;
      Spend(pixels.size());
    }
    return true;
  }

  void RestoreTarget() {
    SDL_SetRenderTarget(Sdl(), accelerated && frame ? frame.get() : nullptr);
    const SDL_Rect viewport{area.x, area.y, area.w, area.h};
    const bool bars = area.w != width || area.h != height;
    SDL_RenderSetViewport(Sdl(), bars ? &viewport : nullptr);
  }

  bool ReadSurface(std::vector<uint8_t>& out) const {
    SDL_Surface* s = surface.get();
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    const bool ok = SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGB24,
                                      out.data(), s->w * 3) == 0;
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return ok;
  }

  bool ReadRgb(std::vector<uint8_t>& out, int& w, int& h) {
    if (!drawn || width <= 0 || height <= 0) return false;
    out.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    w = width;
    h = height;
    if (surface) return ReadSurface(out);
    if (accelerated && frame) SDL_SetRenderTarget(Sdl(), frame.get());
    const bool ok = SDL_RenderReadPixels(Sdl(), nullptr, SDL_PIXELFORMAT_RGB24, out.data(), width * 3) == 0;
    if (accelerated && frame) SDL_SetRenderTarget(Sdl(), nullptr);
    if (!ok) log.Error(std::string("render: cannot read the frame back: ") + SDL_GetError());
    return ok;
  }

  void MovePointer(engine::Vec2 windowPoint, bool press, bool release, WindowEvents& events) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window.get(), &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer.get(), &dw, &dh) != 0) return;
    const PointerMapping m = WindowToReference(windowPoint, ww, wh, dw, dh);
    if (press && !pointerDown && !m.inside) return;  // a press on the bars is not a touch of the game
    pointer = m.reference;
    if (press && !pointerDown) {
      pointerDown = true;
      events.pointerPressed = true;
    }
    if (release && pointerDown) {
      pointerDown = false;
      events.pointerReleased = true;
    }
  }

  void FingerPoint(const SDL_TouchFingerEvent& f, bool press, bool release, WindowEvents& events) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window.get(), &ww, &wh);
    MovePointer({f.x * ww, f.y * wh}, press, release, events);
  }

  void ToggleFullscreen() {
    const bool on = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window.get(), on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      log.Error(std::string("render: cannot toggle fullscreen: ") + SDL_GetError());
  }

  void Handle(const SDL_Event& e, WindowEvents& events) {
    switch (e.type) {
      case SDL_QUIT: events.quit = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) events.quit = true;
        if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
          events.visible = false;
        if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
          events.visible = true;
        // A press that loses its window would otherwise stay down forever.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pointerDown) {
          pointerDown = false;
          finger.reset();
          events.pointerReleased = true;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; SDL's mouse copies of them are skipped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        MovePointer({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, e.type == SDL_MOUSEBUTTONDOWN,
                    e.type == SDL_MOUSEBUTTONUP, events);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || finger) break;
        MovePointer({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}, false, false, events);
        break;
      case SDL_FINGERDOWN:
        if (finger) break;  // one finger plays; others are ignored
        FingerPoint(e.tfinger, true, false, events);
        if (pointerDown) finger = e.tfinger.fingerId;
        break;
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        if (!finger || *finger != e.tfinger.fingerId) break;
        FingerPoint(e.tfinger, false, e.type == SDL_FINGERUP, events);
        if (e.type == SDL_FINGERUP) finger.reset();
        break;
      case SDL_KEYDOWN: {
        const char* name = SDL_GetKeyName(e.key.keysym.sym);
        if (name && *name) events.keys.emplace_back(name);
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
        if (e.key.keysym.sym == SDLK_q && (e.key.keysym.mod & KMOD_CTRL)) events.quit = true;
        break;
      }
      case SDL_TEXTINPUT: events.text += e.text.text; break;
      case SDL_DROPFILE:
        if (e.drop.file) events.dropped.emplace_back(e.drop.file);
        SDL_free(e.drop.file);
        break;
      default: break;
    }
  }

  void Pump(WindowEvents& events) {
    events = WindowEvents{};
    if (window) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) Handle(e, events);
    }
    events.pointerDown = pointerDown;
    events.pointer = pointer;
  }

  void Prewarm(const engine::SpriteCatalogue& catalogue, const std::vector<std::string>& names, int threads) {
    UpdateSize();
    const float scale = world.ReferenceScale();
    std::vector<PaintJob> jobs;
    jobs.reserve(names.size());
    for (const std::string& name : names) {
      const engine::SpriteDef* def = catalogue.Find(name);
      if (!def) {
        ReportMissing(name);
        continue;
      }
      const std::optional<int> w = ToPixel(def->size.x * scale), h = ToPixel(def->size.y * scale);
      if (!w || !h || *w < 1 || *h < 1) continue;
      jobs.push_back({*def, *w, *h});
    }
    if (threads <= 0) threads = UsableCores();
    sprites->Paint(std::move(jobs), threads);
  }

  // The raster a sprite item is drawn from, as DrawSprite would ask for it; none for
  // radial wedges, which are painted as they are drawn.
  std::optional<PaintJob> JobFor(const engine::DrawItem& item, const engine::SpriteCatalogue& catalogue,
                                 bool onScreenOnly) const {
    if (item.kind != engine::DrawItem::Kind::Sprite) return std::nullopt;
    const engine::DrawSprite& s = item.sprite;
    const engine::SpriteDef* def = catalogue.Find(s.sprite);
    const std::optional<Quad> quad = def ? ToQuad(s.center, s.size, onScreenOnly) : std::nullopt;
    if (!quad) return std::nullopt;
    if (s.sliced && !def->slice.Empty()) return PaintJob{*def, quad->rect.w, quad->rect.h, world.ReferenceScale()};
    if (s.fill == engine::FillMethod::Radial360 && Unit(s.fillAmount) < 1) return std::nullopt;
    return PaintJob{*def, quad->rect.w, quad->rect.h};
  }

  // The rasters a list draws on screen.
  std::vector<PaintJob> ShownJobs(const engine::DrawList& list, const engine::SpriteCatalogue& catalogue) const {
    std::vector<PaintJob> jobs;
    for (const engine::DrawItem& item : list.items)
      if (std::optional<PaintJob> job = JobFor(item, catalogue, true)) jobs.push_back(std::move(*job));
    return jobs;
  }

  void Prepare(const engine::DrawList& next, const engine::DrawList& scene, const engine::SpriteCatalogue& catalogue) {
    UpdateSize();
    std::unordered_set<std::string> names;
    for (const auto* list : {&next, &scene})
      for (const engine::DrawItem& item : list->items)
        if (item.kind == engine::DrawItem::Kind::Sprite) names.insert(item.sprite.sprite);
    sprites->KeepOnly(names);
    textsAhead.clear();  // the scene is here: what is left is made as it is drawn
    // A window with a picture up keeps it while the workers paint (HoldPicture); a run's
    // first frame and frames that want exact sizes wait here.
    holding = drawn && !sprites->WaitsForPaint();
    heldThisScene = 0;
    const std::vector<PaintJob> first = ShownJobs(next, catalogue);
    if (holding) sprites->PaintFirst(first, PrepareThreads());
    else waitedFor += sprites->PaintAndWait(renderer.get(), first, PrepareThreads());
    // The rest of the scene in the background, small sprites first, as a scene shows many
    // of those (buttons, thumbnails, tools) and few of the large ones at a time.
    size_t room = RoomAhead();
    sprites->Paint(Fitting(scene, catalogue, false, true, room), PrepareThreads());
  }

  // A scene about to open, painted while the current one shows: what it shows first, then
  // the rest small first, only into room the budget has beside what is held now, so
  // nothing the current scene draws is evicted for it.
  void PrepareAhead(const engine::DrawList& shown, const engine::DrawList& scene,
                    const engine::SpriteCatalogue& catalogue) {
    UpdateSize();
    size_t room = RoomAhead();
    sprites->Paint(Fitting(shown, catalogue, true, false, room), PrepareThreads());
    sprites->Paint(Fitting(scene, catalogue, false, true, room), PrepareThreads());
    textsAhead.clear();
    for (const engine::DrawItem& item : shown.items)
      if (item.kind == engine::DrawItem::Kind::Text) textsAhead.push_back(item.text);
  }

  // Texts are made on this thread, so those of the scene opening next go a few a frame.
  void MakeTextsAhead() {
    for (size_t i = 0; i < kTextsAheadPerFrame && !textsAhead.empty(); ++i) {
      TextTexture(textsAhead.back());
      textsAhead.pop_back();
    }
  }

  // Three quarters of the budget less what is kept (dropped sprites' textures go as room
  // is needed): the last quarter is left for motion.
  size_t RoomAhead() const {
    const size_t room = sprites->Budget() / 4 * 3;
    return room > sprites->Kept() ? room - sprites->Kept() : 0;
  }

  // The list's sprites not cached or queued yet that fit in `room`, which they take.
  std::vector<PaintJob> Fitting(const engine::DrawList& list, const engine::SpriteCatalogue& catalogue,
                                bool onScreenOnly, bool smallestFirst, size_t& room) const {
    std::vector<PaintJob> jobs;
    for (const engine::DrawItem& item : list.items) {
      std::optional<PaintJob> job = JobFor(item, catalogue, onScreenOnly);
      if (job && !sprites->Has(*job)) jobs.push_back(std::move(*job));
    }
    const auto bytes = [](const PaintJob& j) { return static_cast<size_t>(j.width) * static_cast<size_t>(j.height) * 4; };
    if (smallestFirst)
      std::stable_sort(jobs.begin(), jobs.end(), [&](const PaintJob& a, const PaintJob& b) { return bytes(a) < bytes(b); });
    std::set<std::tuple<std::string, int, int, float>> seen;
    std::vector<PaintJob> fit;
    for (PaintJob& job : jobs) {
      if (bytes(job) > room || !seen.emplace(job.def.name, job.width, job.height, job.sliceScale).second) continue;
      room -= bytes(job);
      fit.push_back(std::move(job));
    }
    return fit;
  }

  void PaintAhead(const engine::DrawList& coming, const engine::SpriteCatalogue& catalogue) {
    UpdateSize();
    sprites->PaintAhead(ShownJobs(coming, catalogue));
  }

  static int PrepareThreads() {
    return std::clamp(UsableCores(), 1, 8);
  }
};

namespace {

std::unique_ptr<Renderer::Impl> OpenWindow(const WindowOptions& options, engine::Log& log) {
  auto impl = std::make_unique<Renderer::Impl>(log);
  std::string reason;
  if (options.renderer == RendererChoice::Software) reason = "asked for";
  if (options.renderer == RendererChoice::Auto) reason = SoftwareReason();
  if (!reason.empty()) {
    // The software renderer on a plain framebuffer skips loading the GL stack entirely.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log.Error(std::string("render: cannot open the display: ") + SDL_GetError());
    return nullptr;
  }
  impl->video.active = true;
  if (const std::string invisible = InvisibleDriverReason(); !invisible.empty()) {
    log.Error("render: " + invisible);
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const PixelRect at =
      ChooseWindowRect(options.remembered, std::max(options.width, 90), std::max(options.height, 160), options.fitScreen);
  impl->window.reset(SDL_CreateWindow(options.title.c_str(), at.x, at.y, at.w, at.h, flags));
  if (!impl->window) {
    log.Error(std::string("render: cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(impl->window.get(), 90, 160);
  if (options.icon && !SetWindowIcon(impl->window.get(), *options.icon)) log.Error("render: cannot set the window icon");
  if (reason.empty()) {
    impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    impl->accelerated = impl->renderer && SDL_RenderTargetSupported(impl->renderer.get());
    if (!impl->renderer) reason = std::string("no accelerated renderer (") + SDL_GetError() + ")";
  }
  if (!impl->renderer) impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!impl->renderer) {
    log.Error(std::string("render: cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(impl->renderer.get(), &info);
  log.Info(std::string("render: window drawn with SDL's ") + (info.name ? info.name : "?") + " renderer" +
           (reason.empty() ? "" : " (software: " + reason + ")"));
  SDL_StartTextInput();
  impl->Finish();
  impl->composeStill = true;
  return impl;
}

}  // namespace

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::CreateWindow(const WindowOptions& options, engine::Log& log) {
  auto impl = OpenWindow(options, log);
  if (!impl) return nullptr;
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height, engine::Log& log) {
  if (width <= 0 || height <= 0 || width > kMaxRasterSide * 2 || height > kMaxRasterSide * 2) {
    log.Error("render: offscreen size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range");
    return nullptr;
  }
  auto impl = std::make_unique<Impl>(log);
  impl->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (impl->surface) impl->renderer.reset(SDL_CreateSoftwareRenderer(impl->surface.get()));
  if (!impl->renderer) {
    log.Error(std::string("render: cannot create the offscreen target: ") + SDL_GetError());
    return nullptr;
  }
  impl->Finish();
  impl->sprites->SetWaitForPaint(true);
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

bool Renderer::Draw(const engine::DrawList& list, const engine::SpriteCatalogue& catalogue) {
  return impl_->Draw(list, catalogue);
}

bool Renderer::ReadRgb(std::vector<uint8_t>& out, int& width, int& height) {
  return impl_->ReadRgb(out, width, height);
}

bool Renderer::SavePng(const std::string& path, std::string* error) {
  std::vector<uint8_t> rgb;
  int w = 0, h = 0;
  if (!ReadRgb(rgb, w, h)) {
    if (error) *error = "cannot write " + path + ": no frame has been drawn";
    return false;
  }
  return WritePngRgb(path, rgb, w, h, error);
}

void Renderer::Pump(WindowEvents& events) { impl_->Pump(events); }

void Renderer::WaitForEvent(int ms) {
  if (impl_->window) SDL_WaitEventTimeout(nullptr, ms);
}

std::optional<WindowState> Renderer::State() const {
  SDL_Window* w = impl_->window.get();
  if (!w) return std::nullopt;
  WindowState state;
  SDL_GetWindowPosition(w, &state.rect.x, &state.rect.y);
  SDL_GetWindowSize(w, &state.rect.w, &state.rect.h);
  state.fullscreen = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) != 0;
  return state;
}

void Renderer::SetTextInput(bool on) {
  if (!impl_->window) return;
  if (on) SDL_StartTextInput(); else SDL_StopTextInput();
}

void Renderer::Prewarm(const engine::SpriteCatalogue& catalogue, std::vector<std::string> names, int threads) {
  impl_->Prewarm(catalogue, names, threads);
}

bool Renderer::PrewarmDone() const { return impl_->sprites->PaintingDone(); }
void Renderer::WaitForPrewarm() { impl_->sprites->WaitForPainting(impl_->renderer.get()); }

void Renderer::Prepare(const engine::DrawList& next, const engine::DrawList& scene,
                       const engine::SpriteCatalogue& catalogue) {
  impl_->Prepare(next, scene, catalogue);
}

void Renderer::PrepareAhead(const engine::DrawList& shown, const engine::DrawList& scene,
                            const engine::SpriteCatalogue& catalogue) {
  impl_->PrepareAhead(shown, scene, catalogue);
}

uint64_t Renderer::SpritesWaitedFor() const { return impl_->waitedFor; }
uint64_t Renderer::FramesHeld() const { return impl_->framesHeld; }
uint64_t Renderer::TextsMade() const { return impl_->texts->Made(); }

void Renderer::PaintAhead(const engine::DrawList& coming, const engine::SpriteCatalogue& catalogue) {
  impl_->PaintAhead(coming, catalogue);
}

void Renderer::SetWaitForPaint(bool on) { impl_->sprites->SetWaitForPaint(on); }
void Renderer::SetComposeStill(bool on) {
  impl_->composeStill = on;
  impl_->still.Clear();
}
void Renderer::SetBlitThreads(int threads) {
  impl_->blitter.reset();  // empty between frames
  if (threads > 0 && impl_->blittable) impl_->blitter = std::make_unique<Blitter>(threads);
}
uint64_t Renderer::StillLayersMade() const { return impl_->still.Made(); }
void Renderer::SetStillLayerSlice(size_t pixels) { impl_->layerSlice = pixels; }
uint64_t Renderer::StillLayerPixels() const { return impl_->layerPixels; }
uint64_t Renderer::SpriteMisses() const { return impl_->sprites->Misses(); }
size_t Renderer::SpriteBytes() const { return impl_->sprites->Bytes(); }
size_t Renderer::StillLayerBytes() const { return impl_->still.Bytes(); }
size_t Renderer::TextBytes() const { return impl_->texts->Bytes(); }
size_t Renderer::ScratchBytes() const { return impl_->ScratchBytes(); }

void Renderer::ClearCache() {
  impl_->sprites->Clear();
  impl_->still.Clear();
  impl_->texts->Clear();
}

void Renderer::SetCacheBudget(size_t bytes) {
  impl_->budgetSet = true;
  impl_->sprites->SetBudget(bytes);
}
int Renderer::Width() const { return impl_->width; }
int Renderer::Height() const { return impl_->height; }

engine::Rect Renderer::GameArea() const {
  const PixelRect& a = impl_->area;
  return {static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.w), static_cast<float>(a.h)};
}

bool Renderer::Windowed() const { return impl_->window != nullptr; }

std::string Renderer::DriverName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(impl_->renderer.get(), &info) != 0 || !info.name) return {};
  return info.name;
}

const std::string& Renderer::FontError() const { return impl_->texts->Error(); }

}  // namespace render

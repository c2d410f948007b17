#pragma once
// Upright sprite pieces drawn straight into a software target's pixels, split into bands
// of rows over a few threads: SDL's software renderer draws every piece on one thread.
// Only pieces SDL would draw with the same arithmetic come here (1:1 or nearest-scaled
// copies, plain or blended, colour and alpha modulated, flipped or not), and each is
// blended the way SDL blends it, so both paths draw the same pixels.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace render {

// Texture access for pixels the blitter reads: on a software renderer a streaming texture
// is its own pixels, read through SDL_LockTexture; elsewhere streaming would keep a second
// copy, so textures stay static there.
int ReadableAccess(SDL_Renderer* renderer);

struct BlitPiece {
  const uint32_t* pixels = nullptr;  // ARGB8888, straight alpha; valid until the queue is drawn
  int pitch = 0;                     // in pixels
  int width = 0, height = 0;         // of the source: src must lie inside
  SDL_Rect src{}, dst{};             // texture pixels; target pixels (dst may leave the clip)
  SDL_Rect clip{};                   // target pixels the piece may touch
  bool flipX = false, flipY = false;
  bool blend = true;                 // SDL_BLENDMODE_BLEND; otherwise a plain copy
  Uint8 r = 255, g = 255, b = 255, a = 255;  // colour and alpha modulation
};

struct BlitJob;  // one flush's bands

class Blitter {
 public:
  // Bands are drawn on `threads` threads, this one included (at least one).
  explicit Blitter(int threads);
  ~Blitter();
  Blitter(const Blitter&) = delete;
  Blitter& operator=(const Blitter&) = delete;

  // False (nothing queued) when src does not lie inside the source or dst is empty.
  bool Add(const BlitPiece& piece);
  bool Empty() const { return pieces_.empty(); }
  void Clear() { pieces_.clear(); }
  // Draws the queued pieces in order into an ARGB8888 or XRGB8888 target (pitch in pixels)
  // and empties the queue; returns once every band is done.
  void Draw(uint32_t* target, int pitch, int width, int height);

 private:
  struct Pool;
  void Run(const BlitJob& job, int helpers);
  std::vector<BlitPiece> pieces_;
  std::unique_ptr<Pool> pool_;
  std::vector<std::jthread> workers_;  // joined before the pool goes
};

}  // namespace render

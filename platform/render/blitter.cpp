#include "platform/render/blitter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace render {

namespace {

// Batches smaller than this are drawn on the calling thread: waking the others costs more.
constexpr int64_t kInlinePixels = int64_t{1} << 15;
// Bands a thread gets on average: uneven pieces still spread over every thread.
constexpr int kBandsPerThread = 4;
constexpr int64_t kOne = int64_t{1} << 16;  // 16.16 fixed point, as SDL steps its samples

struct Mod {
  uint32_t r = 255, g = 255, b = 255, a = 255;
};

// SDL blends an unmodulated piece (its MMX path) per colour channel as
// (s * a >> 8) + (d * (255 - a) >> 8), and alpha as (sa * 255 >> 8) + (da * (255 - a) >> 8).
inline uint32_t Blend(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const uint32_t na = 255 - a;
  const uint32_t rb = ((((s & 0xFF00FFu) * a) >> 8) & 0xFF00FFu) + ((((d & 0xFF00FFu) * na) >> 8) & 0xFF00FFu);
  const uint32_t g = ((((s & 0xFF00u) * a) >> 8) & 0xFF00u) + ((((d & 0xFF00u) * na) >> 8) & 0xFF00u);
  const uint32_t alpha = ((a * 255) >> 8) + (((d >> 24) * na) >> 8);
  return alpha << 24 | rb | g;
}

inline uint32_t Channel(uint32_t p, int shift) { return (p >> shift) & 0xFFu; }

inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// Modulated pieces go through SDL's generic blitters: each step divides by 255, rounding down.
inline uint32_t Modulate(uint32_t s, const Mod& m) {
  return Pack(Channel(s, 24) * m.a / 255, Channel(s, 16) * m.r / 255, Channel(s, 8) * m.g / 255, Channel(s, 0) * m.b / 255);
}

// There the modulated colour is premultiplied, then laid over d.
inline uint32_t ModulatedBlend(uint32_t s, uint32_t d, const Mod& m) {
  const uint32_t p = Modulate(s, m);
  const uint32_t a = p >> 24, na = 255 - a;
  auto over = [&](int shift) {
    const uint32_t c = a < 255 ? Channel(p, shift) * a / 255 : Channel(p, shift);
    return c + na * Channel(d, shift) / 255;
  };
  return Pack(a + na * Channel(d, 24) / 255, over(16), over(8), over(0));
}

// Where along the source a target run starts and how it steps: the sample of target pixel
// i is (pos + i * step) >> 16, centred in the pixel, mirrored when flipped.
struct Steps {
  int64_t pos = 0, step = kOne;
};

Steps Along(int srcLen, int dstLen, bool flip, int offset) {
  const int64_t inc = (int64_t{srcLen} << 16) / dstLen;
  const int64_t at = flip ? dstLen - 1 - offset : offset;
  return {inc / 2 + at * inc, flip ? -inc : inc};
}

template <class Op>
void Row(uint32_t* out, const uint32_t* in, int n, Steps s, Op op) {
  if (s.step == kOne) {
    in += s.pos >> 16;
    for (int i = 0; i < n; ++i) out[i] = op(in[i], out[i]);
    return;
  }
  for (int i = 0; i < n; ++i, s.pos += s.step) out[i] = op(in[s.pos >> 16], out[i]);
}

void DrawRow(const BlitPiece& p, uint32_t* out, const uint32_t* in, int n, Steps s) {
  const Mod m{p.r, p.g, p.b, p.a};
  const bool modulated = p.r != 255 || p.g != 255 || p.b != 255 || p.a != 255;
  if (p.blend && modulated) return Row(out, in, n, s, [&m](uint32_t a, uint32_t b) { return ModulatedBlend(a, b, m); });
  if (p.blend) return Row(out, in, n, s, Blend);
  if (modulated) return Row(out, in, n, s, [&m](uint32_t a, uint32_t) { return Modulate(a, m); });
  if (s.step == kOne) {
    std::memcpy(out, in + (s.pos >> 16), static_cast<size_t>(n) * sizeof(uint32_t));
    return;
  }
  Row(out, in, n, s, [](uint32_t a, uint32_t) { return a; });
}

struct Span {
  int from = 0, to = 0;
};

Span Clipped(int at, int len, int clipAt, int clipLen) {
  return {std::max(at, clipAt), std::min(at + len, clipAt + clipLen)};
}

// The piece's rows in [y0, y1).
void DrawBand(const BlitPiece& p, uint32_t* target, int pitch, int y0, int y1) {
  const Span cols = Clipped(p.dst.x, p.dst.w, p.clip.x, p.clip.w);
  Span rows = Clipped(p.dst.y, p.dst.h, p.clip.y, p.clip.h);
  rows = {std::max(rows.from, y0), std::min(rows.to, y1)};
  if (cols.from >= cols.to || rows.from >= rows.to) return;
  const Steps across = Along(p.src.w, p.dst.w, p.flipX, cols.from - p.dst.x);
  Steps down = Along(p.src.h, p.dst.h, p.flipY, rows.from - p.dst.y);
  for (int y = rows.from; y < rows.to; ++y, down.pos += down.step) {
    const int64_t sy = p.src.y + (down.pos >> 16);
    const uint32_t* in = p.pixels + sy * p.pitch + p.src.x;
    DrawRow(p, target + static_cast<int64_t>(y) * pitch + cols.from, in, cols.to - cols.from, across);
  }
}

}  // namespace

// One flush: `bands` bands of `bandRows` rows from `top`, handed out in turn.
struct Blitter::Job {
  const std::vector<BlitPiece>* pieces = nullptr;
  uint32_t* target = nullptr;
  int pitch = 0, top = 0, bottom = 0, bandRows = 1, bands = 0;
};

struct Blitter::Pool {
  std::mutex mutex;
  std::condition_variable wake, done;
  uint64_t generation = 0;
  int running = 0;
  bool stop = false;
  Job job;
  std::atomic<int> next{0};

  void RunBands(const Job& j) {
    for (int band = next.fetch_add(1); band < j.bands; band = next.fetch_add(1)) {
      const int y0 = j.top + band * j.bandRows, y1 = std::min(y0 + j.bandRows, j.bottom);
      for (const BlitPiece& p : *j.pieces) DrawBand(p, j.target, j.pitch, y0, y1);
    }
  }

  void Work() {
    uint64_t seen = 0;
    for (;;) {
      Job j;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stop || generation != seen; });
        if (stop) return;
        seen = generation;
        j = job;
      }
      RunBands(j);
      std::lock_guard lock(mutex);
      if (--running == 0) done.notify_one();
    }
  }
};

Blitter::Blitter(int threads) : pool_(std::make_unique<Pool>()) {
  for (int i = 1; i < threads; ++i) workers_.emplace_back([pool = pool_.get()] { pool->Work(); });
}

Blitter::~Blitter() {
  {
    std::lock_guard lock(pool_->mutex);
    pool_->stop = true;
  }
  pool_->wake.notify_all();
  workers_.clear();
}

bool Blitter::Add(const BlitPiece& piece) {
  const SDL_Rect& s = piece.src;
  const bool inside = s.x >= 0 && s.y >= 0 && s.w > 0 && s.h > 0 && s.x + s.w <= piece.width &&
                      s.y + s.h <= piece.height && piece.width <= piece.pitch;
  if (!piece.pixels || !inside || piece.dst.w <= 0 || piece.dst.h <= 0) return false;
  pieces_.push_back(piece);
  return true;
}

void Blitter::Draw(uint32_t* target, int pitch, int width, int height) {
  Job job{&pieces_, target, pitch, height, 0, 1, 0};
  int64_t pixels = 0;
  for (BlitPiece& p : pieces_) {
    const SDL_Rect all{0, 0, width, height};
    SDL_IntersectRect(&p.clip, &all, &p.clip);
    const Span cols = Clipped(p.dst.x, p.dst.w, p.clip.x, p.clip.w);
    const Span rows = Clipped(p.dst.y, p.dst.h, p.clip.y, p.clip.h);
    if (cols.from >= cols.to || rows.from >= rows.to) continue;
    pixels += int64_t{cols.to - cols.from} * (rows.to - rows.from);
    job.top = std::min(job.top, rows.from);
    job.bottom = std::max(job.bottom, rows.to);
  }
  if (pixels > 0) {
    const int rows = job.bottom - job.top;
    job.bandRows = std::max(1, (rows + Threads() * kBandsPerThread - 1) / (Threads() * kBandsPerThread));
    job.bands = (rows + job.bandRows - 1) / job.bandRows;
    Run(job, pixels >= kInlinePixels);
  }
  pieces_.clear();
}

void Blitter::Run(const Job& job, bool spread) {
  pool_->next = 0;
  if (workers_.empty() || !spread) {
    pool_->RunBands(job);
    return;
  }
  {
    std::lock_guard lock(pool_->mutex);
    pool_->job = job;
    pool_->running = static_cast<int>(workers_.size());
    ++pool_->generation;
  }
  pool_->wake.notify_all();
  pool_->RunBands(job);
  std::unique_lock lock(pool_->mutex);
  pool_->done.wait(lock, [&] { return pool_->running == 0; });
}

}  // namespace render

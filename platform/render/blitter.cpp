#include "platform/render/blitter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {

namespace {

// A helper thread is woken for each this many pixels of a flush: waking one costs more
// than drawing fewer.
constexpr int64_t kPixelsPerHelper = int64_t{1} << 15;
// Bands a thread gets on average: uneven pieces still spread over every thread.
constexpr int kBandsPerThread = 4;
constexpr int kMinBandRows = 4;
constexpr int64_t kOne = int64_t{1} << 16;  // 16.16 fixed point, as SDL steps its samples
// Stretched rows are sampled into a buffer this long, then drawn like 1:1 ones.
constexpr int kSampled = 256;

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

// Blend for a run of pixels, four at a time where SSE2 is there: the same arithmetic.
void BlendRun(uint32_t* out, const uint32_t* in, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(255);
  const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0), low = _mm_set1_epi16(255);
  // Two pixels widened to 16-bit lanes: s * (a, a, a, 255) >> 8 plus d * (255 - a) >> 8.
  auto half = [&](__m128i s16, __m128i d16) {
    __m128i a = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i src = _mm_srli_epi16(_mm_mullo_epi16(s16, _mm_or_si128(a, alphaLane)), 8);
    const __m128i dst = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_xor_si128(a, low)), 8);
    return _mm_add_epi16(src, dst);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    const __m128i blended = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                             half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    // Clear pixels leave d as it is, opaque ones are copied.
    const __m128i a = _mm_srli_epi32(s, 24);
    const __m128i clear = _mm_cmpeq_epi32(a, zero), full = _mm_cmpeq_epi32(a, opaque);
    __m128i r = _mm_or_si128(_mm_and_si128(full, s), _mm_andnot_si128(full, blended));
    r = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, r));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), r);
  }
#endif
  for (; i < n; ++i) out[i] = Blend(in[i], out[i]);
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

// ModulatedBlend for a run of pixels, four at a time where SSE2 is there: the same arithmetic.
void ModulatedBlendRun(uint32_t* out, const uint32_t* in, int n, const Mod& m) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), low = _mm_set1_epi16(255), one = _mm_set1_epi16(1);
  const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i mods = _mm_set_epi16(static_cast<short>(m.a), static_cast<short>(m.r), static_cast<short>(m.g),
                                     static_cast<short>(m.b), static_cast<short>(m.a), static_cast<short>(m.r),
                                     static_cast<short>(m.g), static_cast<short>(m.b));
  // x / 255 rounded down, exact for every product of two bytes.
  auto div255 = [&](__m128i x) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8); };
  auto half = [&](__m128i s16, __m128i d16) {
    const __m128i p = div255(_mm_mullo_epi16(s16, mods));
    __m128i a = _mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i src = div255(_mm_mullo_epi16(p, _mm_or_si128(a, alphaLane)));
    return _mm_add_epi16(src, div255(_mm_mullo_epi16(d16, _mm_xor_si128(a, low))));
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    const __m128i r = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                       half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), r);
  }
#endif
  for (; i < n; ++i) out[i] = ModulatedBlend(in[i], out[i], m);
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

// A run of source pixels onto a run of target pixels, one to one.
void DrawRun(const BlitPiece& p, uint32_t* out, const uint32_t* in, int n) {
  const Mod m{p.r, p.g, p.b, p.a};
  const bool modulated = p.r != 255 || p.g != 255 || p.b != 255 || p.a != 255;
  if (p.blend) return modulated ? ModulatedBlendRun(out, in, n, m) : BlendRun(out, in, n);
  if (!modulated) {
    std::memcpy(out, in, static_cast<size_t>(n) * sizeof(uint32_t));
    return;
  }
  for (int i = 0; i < n; ++i) out[i] = Modulate(in[i], m);
}

// A target row; stretched or mirrored rows are sampled first, a buffer at a time.
void DrawRow(const BlitPiece& p, uint32_t* out, const uint32_t* in, int n, Steps s) {
  if (s.step == kOne) return DrawRun(p, out, in + (s.pos >> 16), n);
  std::array<uint32_t, kSampled> samples;
  for (int done = 0; done < n;) {
    const int count = std::min(n - done, kSampled);
    for (int i = 0; i < count; ++i, s.pos += s.step) samples[static_cast<size_t>(i)] = in[s.pos >> 16];
    DrawRun(p, out + done, samples.data(), count);
    done += count;
  }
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
struct BlitJob {
  const std::vector<BlitPiece>* pieces = nullptr;
  uint32_t* target = nullptr;
  int pitch = 0, top = 0, bottom = 0, bandRows = 1, bands = 0;
};

namespace {

void DrawBands(const BlitJob& j, int from, int to) {
  for (int band = from; band < to; ++band) {
    const int y0 = j.top + band * j.bandRows, y1 = std::min(y0 + j.bandRows, j.bottom);
    for (const BlitPiece& p : *j.pieces) DrawBand(p, j.target, j.pitch, y0, y1);
  }
}

}  // namespace

int ReadableAccess(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  return software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

// Bands are claimed under the lock, so a thread that wakes late finds nothing of an old
// flush to draw, and a flush waits for its bands, not for every thread to wake.
struct Blitter::Pool {
  std::mutex mutex;
  std::condition_variable wake, finished;
  uint64_t generation = 0;
  BlitJob job;
  int next = 0, done = 0;
  bool stop = false;

  void RunBands(uint64_t flush) {
    for (;;) {
      BlitJob j;
      int band = 0;
      {
        std::lock_guard lock(mutex);
        if (generation != flush || next >= job.bands) return;
        band = next++;
        j = job;
      }
      DrawBands(j, band, band + 1);
      std::lock_guard lock(mutex);
      if (++done == j.bands) finished.notify_one();
    }
  }

  void Work() {
    uint64_t seen = 0;
    for (;;) {
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stop || generation != seen; });
        if (stop) return;
        seen = generation;
      }
      RunBands(seen);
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
  BlitJob job{&pieces_, target, pitch, height, 0, 1, 0};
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
    // Helpers only for work that outweighs waking them.
    const int helpers = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(workers_.size()), pixels / kPixelsPerHelper));
    const int rows = job.bottom - job.top, bands = (helpers + 1) * kBandsPerThread;
    job.bandRows = std::max(kMinBandRows, (rows + bands - 1) / bands);
    job.bands = (rows + job.bandRows - 1) / job.bandRows;
    Run(job, helpers);
  }
  pieces_.clear();
}

void Blitter::Run(const BlitJob& job, int helpers) {
  if (helpers == 0) return DrawBands(job, 0, job.bands);
  uint64_t flush = 0;
  {
    std::lock_guard lock(pool_->mutex);
    pool_->job = job;
    pool_->next = pool_->done = 0;
    flush = ++pool_->generation;
  }
  for (int i = 0; i < helpers; ++i) pool_->wake.notify_one();
  pool_->RunBands(flush);
  std::unique_lock lock(pool_->mutex);
  pool_->finished.wait(lock, [&] { return pool_->done == job.bands; });
}

}  // namespace render

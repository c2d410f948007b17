#pragma once
// Sprite textures keyed by sprite name and pixel size, made from cairo rasters on demand
// or by prewarm workers. A sprite whose drawn size changes frame after frame (a tween)
// is re-rasterised only every few frames and scaled in between, and each sprite keeps a
// few sizes at most, so animation neither stalls frames nor fills memory.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/sprite.h"
#include "platform/render/raster.h"
#include "platform/render/sdl_handles.h"

namespace render {

struct TextureView {
  SDL_Texture* texture = nullptr;  // borrowed for the current call only
  int width = 0, height = 0;
  bool opaque = false;
};

struct PrewarmJob {
  engine::SpriteDef def;  // a copy, so the catalogue may change while workers run
  int width = 0, height = 0;
};

class SpriteCache {
 public:
  // Frames a resizing sprite waits between re-rasterisations.
  static constexpr uint64_t kResizeInterval = 4;
  static constexpr size_t kMaxSizesPerSprite = 4;
  static constexpr size_t kMaxRadialsPerSprite = 3;

  SpriteCache(engine::Log& log, int maxTextureSide);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // A texture for def at width x height: exact, or the closest size while it resizes.
  // sliceScale > 0 paints def as a nine-slice panel with corners at that scale.
  TextureView Get(SDL_Renderer* renderer, const engine::SpriteDef& def, int width, int height, uint64_t frame,
                  float sliceScale = 0);
  // The visible wedge of a radial fill at exactly width x height.
  TextureView GetRadial(SDL_Renderer* renderer, const engine::SpriteDef& def, int width, int height,
                        const RadialFill& fill, uint64_t frame);

  void Prewarm(std::vector<PrewarmJob> jobs, int threads);
  // Main thread: turns finished prewarm rasters into textures.
  void Collect(SDL_Renderer* renderer);
  bool PrewarmDone() const;
  void WaitForPrewarm(SDL_Renderer* renderer);

  // Frees least recently used textures not drawn this frame while over budget.
  void EndFrame(uint64_t frame);
  void Clear();
  // Drops the textures of sprites the catalogue no longer has.
  void Forget(const engine::SpriteCatalogue& catalogue);
  void SetBudget(size_t bytes) { budget_ = bytes; }
  // Rasters are capped at this side as well as the texture limit.
  void SetTargetSide(int side) { targetSide_ = std::max(side, 1); }
  size_t Bytes() const { return bytes_; }

 private:
  struct Sized {
    int width = 0, height = 0;
    RadialFill radial;     // amount 1 for whole sprites
    float sliceScale = 0;  // non-zero for nine-slice panels
    TexturePtr texture;
    bool opaque = false;
    uint64_t lastUsed = 0;
  };
  struct Entry {
    std::vector<Sized> sizes;
    std::vector<Sized> radials;
    bool rasterised = false;  // on demand at least once
    uint64_t lastRaster = 0;
  };
  struct Batch {
    std::vector<PrewarmJob> jobs;
    std::atomic<size_t> next{0};
    std::atomic<size_t> finished{0};
    std::mutex mutex;
    std::condition_variable ready;                 // a raster arrived or the batch finished
    std::vector<std::pair<size_t, Raster>> done;  // job index, raster
  };
  struct Running {
    std::shared_ptr<Batch> batch;
    std::vector<std::jthread> workers;
  };

  TextureView Store(SDL_Renderer* renderer, const std::string& name, std::vector<Sized>& list, Raster raster,
                    const Sized& key, uint64_t frame, size_t cap);
  void Report(const std::string& name, const std::string& error);
  int ClampSide(int side) const;

  engine::Log& log_;
  int maxSide_;
  int targetSide_ = kMaxRasterSide;
  size_t budget_ = size_t{384} << 20;
  size_t bytes_ = 0;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_set<std::string> reported_;
  std::vector<Running> running_;
};

}  // namespace render

#pragma once
// Sprite textures keyed by sprite name and pixel size. Painting happens on worker threads:
// a scene's sprites are prepared ahead of its first frame, and a sprite drawn at a size not
// yet painted (a zoom, a pop-in) is drawn from its closest cached size, scaled, while the
// new size is painted off the frame and swapped in when ready. Each sprite keeps a few
// sizes at most, and the texture budget is a hard cap: a texture is made only once room
// has been found for it, and one larger than the whole budget is refused.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/sprite.h"
#include "platform/render/raster.h"
#include "platform/render/sdl_handles.h"

namespace render {

// The cores this thread may run on (its affinity: a container's or taskset's share of the
// machine), at least one.
int UsableCores();

struct TextureView {
  SDL_Texture* texture = nullptr;  // borrowed for the current call only
  int width = 0, height = 0;       // the whole painted box
  bool opaque = false;
  // The part of the box the texture holds (sprites are trimmed to their ink); an empty
  // ink rect means the whole box.
  SDL_Rect ink{0, 0, 0, 0};
  bool standIn = false;  // another size of the sprite, drawn while the asked one is painted
};

struct PaintJob {
  engine::SpriteDef def;  // a copy, so the catalogue may change while workers run
  int width = 0, height = 0;
  float sliceScale = 0;   // non-zero: a nine-slice panel with corners at that scale
};

class SpriteCache {
 public:
  static constexpr size_t kMaxSizesPerSprite = 4;
  static constexpr size_t kMaxRadialsPerSprite = 3;
  static constexpr size_t kDefaultBudget = size_t{384} << 20;
  // In motion, a stand-in this close to the asked size (as a fraction) is kept without
  // painting a new size; the size the motion rests at is painted once it holds still.
  static constexpr double kStandInSlack = 0.15;
  // A window's frame waits at most this long in all for sizes nothing can stand in for;
  // what is not painted by then shows from a later frame instead of stalling this one.
  static constexpr std::chrono::microseconds kWaitPerFrame{4000};
  // Dropped sprites' textures freed after a frame: freeing a whole scene's at once is a
  // long frame. All go at once when their room is needed.
  static constexpr size_t kFreedPerFrame = size_t{8} << 20;

  SpriteCache(engine::Log& log, int maxTextureSide);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // A texture for def at width x height. When that size is not painted yet, a worker
  // paints it; meanwhile the closest cached size of the same kind stands in, unless
  // waiting for paint is on or there is none, and then this waits for the worker (without
  // waiting for paint, only for the frame's slice: past it the view is empty).
  // sliceScale > 0 paints def as a nine-slice panel with corners at that scale.
  TextureView Get(SDL_Renderer* renderer, const engine::SpriteDef& def, int width, int height, uint64_t frame,
                  float sliceScale = 0);
  // The visible wedge of a radial fill at exactly width x height (painted here: the
  // wedge changes with the fill, a stand-in would show the wrong amount).
  TextureView GetRadial(SDL_Renderer* renderer, const engine::SpriteDef& def, int width, int height,
                        const RadialFill& fill, uint64_t frame);

  // Queues painting on at least `threads` workers; sizes cached or queued are skipped.
  void Paint(std::vector<PaintJob> jobs, int threads);
  // The sizes a motion will rest at: painted before anything queued, and kept until drawn
  // at, so the motion draws stand-ins without painting the sizes on its way. Replaces
  // the sizes of the last call.
  void PaintAhead(std::vector<PaintJob> jobs);
  // Main thread: turns finished rasters into textures, stopping once about `bytes` of
  // them have been uploaded (a frame spreads large uploads over the next few). Takes
  // nothing while a worker holds the queue: the frame never waits on a niced thread.
  void Collect(SDL_Renderer* renderer, size_t bytes = SIZE_MAX);
  // Blocks until every job queued so far is painted and collected.
  void WaitForPainting(SDL_Renderer* renderer);
  // Queues jobs before everything else and waits for them alone (what was painted ahead
  // is no wait), painting them here too beside the workers; returns how many it waited for.
  size_t PaintAndWait(SDL_Renderer* renderer, const std::vector<PaintJob>& jobs, int threads);
  // Queues jobs before everything else and returns at once: how many of them have nothing
  // to show yet (no size of their kind to stand in while theirs is painted).
  size_t PaintFirst(const std::vector<PaintJob>& jobs, int threads);
  bool PaintingDone() const { return pending_.empty(); }
  // Whether def at that size is cached or queued.
  bool Has(const PaintJob& job) const;
  // Whether Get would find that size cached (and so make and free nothing).
  bool Cached(const std::string& name, int width, int height, float sliceScale) const;
  // Whether some size of def's kind (whole or nine-slice) is cached to draw it from.
  bool Showable(const PaintJob& job) const;

  // A frame that wants exact sizes (screenshots, tests) waits for them instead.
  void SetWaitForPaint(bool on) { waitForPaint_ = on; }
  bool WaitsForPaint() const { return waitForPaint_; }
  // Drops the textures of every sprite not named (another scene's sprites).
  void KeepOnly(const std::unordered_set<std::string>& names);
  // Frees least recently used textures not drawn this frame while over budget. Called
  // once a frame is presented: from then on the workers paint at a lower priority.
  void EndFrame(uint64_t frame);
  void Clear();
  // Drops the textures of sprites the catalogue no longer has.
  void Forget(const engine::SpriteCatalogue& catalogue);
  void SetBudget(size_t bytes);
  size_t Budget() const { return budget_; }
  // Textures held elsewhere (composed layers) share the budget: `held` says how many bytes
  // they take, and `release` drops them when sprites drawn this frame need their room.
  void ShareBudget(std::function<size_t()> held, std::function<void()> release);
  // Frees sprites not drawn this frame until `bytes` more fit beside everything held;
  // whether they now fit.
  bool MakeRoom(size_t bytes, uint64_t frame);
  // Rasters painted or waiting to become textures take at most about this many bytes at
  // once (one larger raster may still paint alone), so painting ahead stays small.
  void SetInFlightCap(size_t bytes);
  // Rasters are capped at this side as well as the texture limit.
  void SetTargetSide(int side) { targetSide_ = std::max(side, 1); }
  // Bytes of textures held, those of dropped sprites not freed yet included; Kept() without them.
  size_t Bytes() const { return bytes_ + retiredBytes_; }
  size_t Kept() const { return bytes_; }
  // Draws that found no texture at their size, since the start.
  uint64_t Misses() const { return misses_; }

 private:
  struct Sized {
    int width = 0, height = 0;  // the whole box; the texture holds `ink` of it
    SDL_Rect ink{0, 0, 0, 0};
    RadialFill radial;     // amount 1 for whole sprites
    float sliceScale = 0;  // non-zero for nine-slice panels
    TexturePtr texture;
    bool opaque = false;
    uint64_t lastUsed = 0;
  };
  struct Entry {
    std::vector<Sized> sizes;
    std::vector<Sized> radials;
    int queued = 0;  // jobs on the workers for this sprite
    int askedWidth = 0, askedHeight = 0;  // the size the last draw asked for
    std::set<std::tuple<int, int, float>> ahead;  // sizes a motion is heading for, not drawn yet
  };
  using Key = std::tuple<std::string, int, int, float>;  // name, width, height, slice scale
  struct Pool;

  static TextureView View(Sized& s, uint64_t frame);
  TextureView Store(SDL_Renderer* renderer, const std::string& name, std::vector<Sized>& list, const Raster& raster,
                    const Sized& key, uint64_t frame, size_t cap);
  void Report(const std::string& name, const std::string& error);
  bool Fits(const std::string& name, int width, int height);
  void Evict(size_t target, uint64_t frame, bool spareFrame);
  // The sprite bytes that leave room for `bytes` more beside what others hold.
  size_t Room(size_t bytes) const;
  size_t Held() const;
  void DropIf(const std::function<bool(const std::string&)>& drop);
  // Frees dropped textures until about `bytes` are freed; FreeRetiredFor frees as many
  // as it takes for `bytes` more to fit.
  void FreeRetired(size_t bytes);
  void FreeRetiredFor(size_t bytes);
  // Adds job to the batch unless it is queued already.
  void Stage(PaintJob job, std::vector<std::pair<Key, PaintJob>>& batch);
  void Queue(std::vector<std::pair<Key, PaintJob>> batch, bool first = false);
  // Queues jobs and moves those not painted yet before everything else; returns their keys.
  std::set<Key> QueueFirst(const std::vector<PaintJob>& jobs, int threads);
  // Collect for a thread that waits anyway: takes everything ready, waiting for the lock.
  void CollectWaiting(SDL_Renderer* renderer);
  void Land(SDL_Renderer* renderer, std::vector<std::pair<Key, Raster>> done);
  static uint64_t UsedOrAhead(const Entry& entry, const Sized& s, uint64_t frame);
  // Whether they all landed. Given the frame, a window's frame (not waiting for paint)
  // gives up once its waiting slice is spent; without one, this thread paints them too.
  bool WaitFor(SDL_Renderer* renderer, const std::set<Key>& keys, std::optional<uint64_t> frame = std::nullopt);
  int ClampSide(int side) const;

  engine::Log& log_;
  int maxSide_;
  int targetSide_ = kMaxRasterSide;
  size_t budget_ = kDefaultBudget;
  size_t bytes_ = 0;
  uint64_t frame_ = 0;  // the last frame seen, for textures collected between frames
  uint64_t misses_ = 0;
  bool waitForPaint_ = false;
  uint64_t waitFrame_ = 0;
  std::chrono::microseconds waitLeft_{0};
  std::unordered_map<std::string, Entry> entries_;
  std::vector<std::pair<TexturePtr, size_t>> retired_;  // dropped, with their bytes
  size_t retiredBytes_ = 0;
  std::unordered_set<std::string> reported_;
  std::set<Key> pending_;
  std::function<size_t()> held_;
  std::function<void()> release_;
  std::shared_ptr<Pool> pool_;
  std::vector<std::jthread> workers_;
};

}  // namespace render

#include "platform/render/sprite_cache.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <new>

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "platform/render/blitter.h"

namespace render {

namespace {

// Painters for on-demand sizes when nothing asked for more: leave a core to the frame.
int DefaultPainters() { return std::clamp(UsableCores() - 1, 1, 4); }

size_t TextureBytes(int width, int height) {
  return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

std::string Megabytes(size_t bytes) {
  const size_t tenths = (bytes * 10 + (size_t{1} << 19)) >> 20;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

TexturePtr MakeTexture(SDL_Renderer* renderer, const Raster& raster) {
  TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, ReadableAccess(renderer),
                                       raster.width, raster.height));
  if (!texture) return nullptr;
  if (SDL_UpdateTexture(texture.get(), nullptr, raster.pixels.data(), raster.width * 4) != 0) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

// Radial amounts are cached in steps far finer than a pixel on any sprite's rim.
RadialFill Quantise(RadialFill fill) {
  fill.amount = std::round(std::clamp(fill.amount, 0.0f, 1.0f) * 4096.0f) / 4096.0f;
  fill.origin = std::clamp(fill.origin, 0, 3);
  return fill;
}

Raster PaintRaster(const PaintJob& job) {
  Raster raster = job.sliceScale > 0 ? RasteriseSliced(job.def, job.width, job.height, job.sliceScale)
                                     : RasteriseSprite(job.def, job.width, job.height);
  Trim(raster);
  return raster;
}

size_t RasterBytes(const Raster& r) { return TextureBytes(r.width, r.height); }

}  // namespace

// More workers than cores only wait on one another, and a niced one holding the queue's
// lock while it waits holds up the frame.
int UsableCores() {
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// The queue the workers share with the main thread.
struct SpriteCache::Pool {
  std::mutex mutex;
  std::condition_variable work;  // a job arrived or the pool stops
  std::condition_variable done;  // a raster is ready
  std::deque<std::pair<Key, PaintJob>> queue;
  std::vector<std::pair<Key, Raster>> finished;
  size_t inFlight = 0;  // bytes of canvases being painted and of rasters not collected yet
  size_t cap = SIZE_MAX;
  bool stop = false;
  std::atomic<bool> settled{false};  // the run's first frame is presented

  // The next job may start when it fits under the cap, or alone.
  bool MayStart() const {
    if (queue.empty()) return false;
    const PaintJob& next = queue.front().second;
    return inFlight == 0 || inFlight + TextureBytes(next.width, next.height) <= cap;
  }

  using Jobs = std::deque<std::pair<Key, PaintJob>>;

  // Changes the queue outside the lock, which is held only for two swaps: only the main
  // thread adds jobs, so meanwhile the workers find none and nothing is lost.
  void Change(const std::function<void(Jobs&)>& change) {
    Jobs jobs;
    {
      std::lock_guard lock(mutex);
      jobs.swap(queue);
    }
    change(jobs);
    {
      std::lock_guard lock(mutex);
      jobs.insert(jobs.end(), std::make_move_iterator(queue.begin()), std::make_move_iterator(queue.end()));
      queue.swap(jobs);
    }
    work.notify_all();
  }

  // A batch goes in at once, in its order; `first` puts it before the rest.
  void Push(std::vector<std::pair<Key, PaintJob>> batch, bool first) {
    Change([&](Jobs& jobs) {
      jobs.insert(first ? jobs.begin() : jobs.end(), std::make_move_iterator(batch.begin()),
                  std::make_move_iterator(batch.end()));
    });
  }

  // Moves the jobs matching `wanted` before the others, keeping both orders.
  void Prioritise(const std::function<bool(const Key&)>& wanted) {
    Change([&](Jobs& jobs) {
      std::stable_partition(jobs.begin(), jobs.end(), [&](const auto& job) { return wanted(job.first); });
    });
  }

  // Until the run's first frame is presented, painting is what that frame waits for and
  // runs at the process's priority; after it, painting ahead must never take a core
  // from the frame.
  void Settle(bool& niced) const {
    if (niced || !settled.load(std::memory_order_relaxed)) return;
    niced = true;
#if defined(__linux__)
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), getpriority(PRIO_PROCESS, 0) + 10);
#endif
  }

  void Run() {
    bool niced = false;
    while (true) {
      std::unique_lock lock(mutex);
      work.wait(lock, [&] { return stop || MayStart(); });
      if (stop) return;
      Started started = Start(lock);
      Settle(niced);
      Finish(std::move(started));
    }
  }

  // A frame waiting for its jobs paints them too, at its own priority, rather than count
  // on workers that a busy machine starves.
  bool PaintWanted(const std::function<bool(const Key&)>& wanted) {
    std::unique_lock lock(mutex);
    if (!MayStart() || !wanted(queue.front().first)) return false;
    Finish(Start(lock));
    return true;
  }

  struct Started {
    std::pair<Key, PaintJob> job;
    size_t canvas = 0;
  };

  // Takes the front job and counts its canvas in flight; paints with the lock released.
  Started Start(std::unique_lock<std::mutex>& lock) {
    Started started{std::move(queue.front())};
    queue.pop_front();
    started.canvas = TextureBytes(started.job.second.width, started.job.second.height);
    inFlight += started.canvas;
    lock.unlock();
    return started;
  }

  void Finish(Started started) {
    Raster raster = PaintRaster(started.job.second);
    {
      std::lock_guard lock(mutex);
      inFlight = inFlight - started.canvas + RasterBytes(raster);
      finished.emplace_back(std::move(started.job.first), std::move(raster));
    }
    done.notify_all();
    work.notify_all();  // a smaller raster may leave room for the next job
  }

  // Takes finished rasters, oldest first, about `most` bytes of them and at least one.
  // Without `wait`, takes nothing while a worker holds the lock.
  std::vector<std::pair<Key, Raster>> Take(size_t most, bool wait) {
    std::vector<std::pair<Key, Raster>> taken;
    {
      std::unique_lock lock(mutex, std::defer_lock);
      if (wait) lock.lock();
      else if (!lock.try_lock()) return taken;
      size_t bytes = 0, n = 0;
      for (; n < finished.size() && (n == 0 || bytes + RasterBytes(finished[n].second) <= most); ++n)
        bytes += RasterBytes(finished[n].second);
      taken.assign(std::make_move_iterator(finished.begin()), std::make_move_iterator(finished.begin() + n));
      finished.erase(finished.begin(), finished.begin() + n);
      inFlight -= bytes;
    }
    if (!taken.empty()) work.notify_all();
    return taken;
  }
};

SpriteCache::SpriteCache(engine::Log& log, int maxTextureSide)
    : log_(log),
      maxSide_(maxTextureSide > 0 ? std::min(maxTextureSide, kMaxRasterSide) : kMaxRasterSide),
      pool_(std::make_shared<Pool>()) {}

SpriteCache::~SpriteCache() {
  {
    std::lock_guard lock(pool_->mutex);
    pool_->stop = true;
  }
  pool_->work.notify_all();
  workers_.clear();  // joins
}

int SpriteCache::ClampSide(int side) const { return std::clamp(side, 1, std::min(maxSide_, targetSide_)); }

void SpriteCache::Report(const std::string& name, const std::string& error) {
  if (error.empty() || !reported_.insert(name).second) return;
  log_.Error("render: " + error);
}

void SpriteCache::SetBudget(size_t bytes) {
  budget_ = bytes;
  FreeRetiredFor(0);
  Evict(Room(0), frame_, true);
}

void SpriteCache::ShareBudget(std::function<size_t()> held, std::function<void()> release) {
  held_ = std::move(held);
  release_ = std::move(release);
}

size_t SpriteCache::Held() const { return held_ ? held_() : 0; }

size_t SpriteCache::Room(size_t bytes) const {
  const size_t taken = Held() + bytes;
  return taken < budget_ ? budget_ - taken : 0;
}

bool SpriteCache::MakeRoom(size_t bytes, uint64_t frame) {
  FreeRetiredFor(bytes);
  Evict(Room(bytes), frame, true);
  return bytes_ + Held() + bytes <= budget_;
}

void SpriteCache::SetInFlightCap(size_t bytes) {
  {
    std::lock_guard lock(pool_->mutex);
    pool_->cap = std::max<size_t>(bytes, 1);
  }
  pool_->work.notify_all();
}

bool SpriteCache::Fits(const std::string& name, int width, int height) {
  const size_t bytes = TextureBytes(width, height);
  if (bytes <= budget_) return true;
  Report(name, "sprite '" + name + "' at " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
                   Megabytes(bytes) + ", more than the texture budget of " + Megabytes(budget_) + "; not drawn");
  return false;
}

// A size a motion is heading for counts as drawn in the current frame.
uint64_t SpriteCache::UsedOrAhead(const Entry& entry, const Sized& s, uint64_t frame) {
  return entry.ahead.contains({s.width, s.height, s.sliceScale}) ? std::max(frame, s.lastUsed) : s.lastUsed;
}

void SpriteCache::Evict(size_t target, uint64_t frame, bool spareFrame) {
  if (bytes_ <= target) return;
  // (last used, name, index in its list, radial?) for everything that may go.
  std::vector<std::tuple<uint64_t, const std::string*, size_t, bool>> candidates;
  for (auto& [name, entry] : entries_) {
    for (size_t i = 0; i < entry.sizes.size(); ++i) {
      const uint64_t used = UsedOrAhead(entry, entry.sizes[i], frame);
      if (!spareFrame || used != frame) candidates.emplace_back(used, &name, i, false);
    }
    for (size_t i = 0; i < entry.radials.size(); ++i)
      if (!spareFrame || entry.radials[i].lastUsed != frame) candidates.emplace_back(entry.radials[i].lastUsed, &name, i, true);
  }
  std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
    return std::tie(std::get<0>(a), *std::get<1>(a), std::get<2>(a), std::get<3>(a)) <
           std::tie(std::get<0>(b), *std::get<1>(b), std::get<2>(b), std::get<3>(b));
  });
  std::unordered_map<std::string, std::vector<std::pair<size_t, bool>>> doomed;
  size_t bytes = bytes_;
  for (const auto& [used, name, index, radial] : candidates) {
    if (bytes <= target) break;
    const Entry& entry = entries_.at(*name);
    const Sized& s = radial ? entry.radials[index] : entry.sizes[index];
    bytes -= TextureBytes(s.ink.w, s.ink.h);
    doomed[*name].emplace_back(index, radial);
  }
  for (auto& [name, items] : doomed) {
    Entry& entry = entries_.at(name);
    // Erase from the back so the remaining indices stay valid.
    std::sort(items.rbegin(), items.rend());
    for (const auto& [index, radial] : items) {
      auto& list = radial ? entry.radials : entry.sizes;
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }
  }
  bytes_ = bytes;
}

TextureView SpriteCache::View(Sized& s, uint64_t frame) {
  s.lastUsed = frame;
  return {s.texture.get(), s.width, s.height, s.opaque, s.ink};
}

TextureView SpriteCache::Store(SDL_Renderer* renderer, const std::string& name, std::vector<Sized>& list,
                               const Raster& raster, const Sized& key, uint64_t frame, size_t cap) {
  Report(name, raster.error);
  if (raster.Failed() || !Fits(name, raster.width, raster.height)) return {};
  if (list.size() >= cap) {
    const Entry& entry = entries_.at(name);
    const auto used = [&](const Sized& s) { return UsedOrAhead(entry, s, frame); };
    auto oldest = std::min_element(list.begin(), list.end(), [&](const Sized& a, const Sized& b) { return used(a) < used(b); });
    if (used(*oldest) != frame) {
      bytes_ -= TextureBytes(oldest->ink.w, oldest->ink.h);
      list.erase(oldest);
    }
  }
  // Room first, so the budget holds at every moment: what this frame has not drawn goes
  // before what it has.
  const size_t bytes = RasterBytes(raster);
  FreeRetiredFor(bytes);
  Evict(Room(bytes), frame, true);
  // Composed layers go before sprites this frame draws: they are made again from them.
  if (bytes_ + Held() + bytes > budget_ && release_) release_();
  Evict(Room(bytes), frame, false);
  TexturePtr texture = MakeTexture(renderer, raster);
  if (!texture) {
    Report(name, "cannot make a " + std::to_string(raster.width) + "x" + std::to_string(raster.height) +
                     " texture for sprite '" + name + "': " + SDL_GetError());
    return {};
  }
  bytes_ += bytes;
  Sized& s = list.emplace_back();
  s.width = raster.fullWidth;
  s.height = raster.fullHeight;
  s.ink = {raster.left, raster.top, raster.width, raster.height};
  s.radial = key.radial;
  s.sliceScale = key.sliceScale;
  s.texture = std::move(texture);
  s.opaque = raster.opaque;
  return View(s, frame);
}

void SpriteCache::Stage(PaintJob job, std::vector<std::pair<Key, PaintJob>>& batch) {
  Key key{job.def.name, job.width, job.height, job.sliceScale};
  if (!pending_.insert(key).second) return;
  ++entries_[job.def.name].queued;
  batch.emplace_back(std::move(key), std::move(job));
}

void SpriteCache::Queue(std::vector<std::pair<Key, PaintJob>> batch, bool first) {
  if (batch.empty()) return;
  if (workers_.empty()) Paint({}, DefaultPainters());
  pool_->Push(std::move(batch), first);
}

bool SpriteCache::Has(const PaintJob& job) const {
  if (pending_.contains(Key{job.def.name, job.width, job.height, job.sliceScale})) return true;
  auto it = entries_.find(job.def.name);
  if (it == entries_.end()) return false;
  return std::any_of(it->second.sizes.begin(), it->second.sizes.end(), [&](const Sized& s) {
    return s.width == job.width && s.height == job.height && s.sliceScale == job.sliceScale;
  });
}

bool SpriteCache::Cached(const std::string& name, int width, int height, float sliceScale) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return false;
  width = ClampSide(width);
  height = ClampSide(height);
  return std::any_of(it->second.sizes.begin(), it->second.sizes.end(), [&](const Sized& s) {
    return s.width == width && s.height == height && s.sliceScale == sliceScale;
  });
}

bool SpriteCache::Showable(const PaintJob& job) const {
  auto it = entries_.find(job.def.name);
  if (it == entries_.end()) return false;
  return std::any_of(it->second.sizes.begin(), it->second.sizes.end(),
                     [&](const Sized& s) { return (s.sliceScale > 0) == (job.sliceScale > 0); });
}

void SpriteCache::Paint(std::vector<PaintJob> jobs, int threads) {
  std::vector<std::pair<Key, PaintJob>> batch;
  while (static_cast<int>(workers_.size()) < std::max(threads, 1))
    workers_.emplace_back([pool = pool_] { pool->Run(); });
  for (PaintJob& job : jobs) {
    job.width = ClampSide(job.width);
    job.height = ClampSide(job.height);
    if (!Has(job) && Fits(job.def.name, job.width, job.height)) Stage(std::move(job), batch);
  }
  Queue(std::move(batch));
}

void SpriteCache::PaintAhead(std::vector<PaintJob> jobs) {
  for (auto& [name, entry] : entries_) entry.ahead.clear();
  std::vector<std::pair<Key, PaintJob>> batch;
  for (PaintJob& job : jobs) {
    job.width = ClampSide(job.width);
    job.height = ClampSide(job.height);
    if (!Fits(job.def.name, job.width, job.height)) continue;
    entries_[job.def.name].ahead.insert({job.width, job.height, job.sliceScale});
    if (!Has(job)) Stage(std::move(job), batch);
  }
  Queue(std::move(batch), true);
}

void SpriteCache::Collect(SDL_Renderer* renderer, size_t bytes) { Land(renderer, pool_->Take(bytes, false)); }

void SpriteCache::CollectWaiting(SDL_Renderer* renderer) { Land(renderer, pool_->Take(SIZE_MAX, true)); }

void SpriteCache::Land(SDL_Renderer* renderer, std::vector<std::pair<Key, Raster>> done) {
  for (auto& [key, raster] : done) {
    pending_.erase(key);
    const auto& [name, width, height, sliceScale] = key;
    Entry& entry = entries_[name];
    --entry.queued;
    Sized sized;
    sized.sliceScale = sliceScale;
    Store(renderer, name, entry.sizes, raster, sized, frame_, kMaxSizesPerSprite);
  }
}

bool SpriteCache::WaitFor(SDL_Renderer* renderer, const std::set<Key>& keys, std::optional<uint64_t> frame) {
  using Clock = std::chrono::steady_clock;
  const bool sliced = frame && !waitForPaint_;
  if (frame && waitFrame_ != *frame) {
    waitFrame_ = *frame;
    waitLeft_ = kWaitPerFrame;
  }
  const Clock::time_point start = Clock::now(), deadline = start + waitLeft_;
  // The frame waits for these: they go before everything painted ahead.
  const auto wanted = [&](const Key& key) { return keys.contains(key); };
  pool_->Prioritise(wanted);
  const auto waiting = [&] {
    return std::any_of(keys.begin(), keys.end(), [&](const Key& key) { return pending_.contains(key); });
  };
  bool ready = true;
  while (true) {
    CollectWaiting(renderer);
    if (!waiting()) break;
    // A scene's first frame (no frame given) paints its list too; others wait on workers.
    if (!frame && pool_->PaintWanted(wanted)) continue;
    std::unique_lock lock(pool_->mutex);
    const auto landed = [&] { return !pool_->finished.empty(); };
    if (!sliced) {
      pool_->done.wait(lock, landed);
    } else if (!pool_->done.wait_until(lock, deadline, landed)) {
      ready = false;
      break;
    }
  }
  if (sliced) waitLeft_ -= std::min(waitLeft_, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start));
  return ready;
}

std::set<SpriteCache::Key> SpriteCache::QueueFirst(const std::vector<PaintJob>& jobs, int threads) {
  Paint(jobs, threads);
  std::set<Key> keys;
  for (const PaintJob& job : jobs)
    if (Key key{job.def.name, ClampSide(job.width), ClampSide(job.height), job.sliceScale}; pending_.contains(key))
      keys.insert(std::move(key));
  if (!keys.empty()) pool_->Prioritise([&](const Key& key) { return keys.contains(key); });
  return keys;
}

size_t SpriteCache::PaintAndWait(SDL_Renderer* renderer, const std::vector<PaintJob>& jobs, int threads) {
  CollectWaiting(renderer);
  const std::set<Key> keys = QueueFirst(jobs, threads);
  WaitFor(renderer, keys);
  return keys.size();
}

size_t SpriteCache::PaintFirst(const std::vector<PaintJob>& jobs, int threads) {
  QueueFirst(jobs, threads);
  return static_cast<size_t>(std::count_if(jobs.begin(), jobs.end(), [&](const PaintJob& job) { return !Showable(job); }));
}

void SpriteCache::WaitForPainting(SDL_Renderer* renderer) {
  // Textures are made here while the workers keep painting, rather than all at the end.
  while (true) {
    CollectWaiting(renderer);
    if (pending_.empty()) return;
    std::unique_lock lock(pool_->mutex);
    pool_->done.wait(lock, [&] { return !pool_->finished.empty(); });
  }
}

TextureView SpriteCache::Get(SDL_Renderer* renderer, const engine::SpriteDef& def, int width, int height,
                             uint64_t frame, float sliceScale) {
  frame_ = frame;
  width = ClampSide(width);
  height = ClampSide(height);
  auto exact = [&](Entry& entry) -> Sized* {
    for (Sized& s : entry.sizes)
      if (s.width == width && s.height == height && s.sliceScale == sliceScale) return &s;
    return nullptr;
  };
  auto view = [frame](Sized& s) { return View(s, frame); };
  Entry& entry = entries_[def.name];
  if (Sized* s = exact(entry)) {
    entry.ahead.erase({width, height, sliceScale});
    return view(*s);
  }
  ++misses_;
  if (!Fits(def.name, width, height)) return {};
  // Whole sprites stand in for whole sprites, panels for panels; a far-off kind would look wrong.
  auto distance = [width, height](const Sized& s) {
    return std::abs(static_cast<int64_t>(s.width) - width) + std::abs(static_cast<int64_t>(s.height) - height);
  };
  Sized* closest = nullptr;
  for (Sized& s : entry.sizes)
    if ((s.sliceScale > 0) == (sliceScale > 0) && (!closest || distance(s) < distance(*closest))) closest = &s;
  auto standIn = [&] {
    TextureView v = view(*closest);
    v.standIn = true;
    return v;
  };
  const bool still = entry.askedWidth == width && entry.askedHeight == height;
  entry.askedWidth = width;
  entry.askedHeight = height;
  if (closest && !waitForPaint_) {
    const double off = std::max(std::abs(closest->width - width) / static_cast<double>(width),
                                std::abs(closest->height - height) / static_cast<double>(height));
    // One size in flight per sprite while it keeps changing; the next goes when that lands.
    // A motion whose end is being painted ahead paints nothing on its way.
    if (entry.queued > 0 || (!still && (off <= kStandInSlack || !entry.ahead.empty()))) return standIn();
  }
  const Key key{def.name, width, height, sliceScale};
  std::vector<std::pair<Key, PaintJob>> batch;
  Stage({def, width, height, sliceScale}, batch);
  Queue(std::move(batch));
  if (closest && !waitForPaint_) return standIn();
  if (!WaitFor(renderer, {key}, frame)) return {};
  Sized* painted = exact(entries_[def.name]);
  return painted ? view(*painted) : TextureView{};
}

TextureView SpriteCache::GetRadial(SDL_Renderer* renderer, const engine::SpriteDef& def, int width, int height,
                                   const RadialFill& wanted, uint64_t frame) {
  frame_ = frame;
  width = ClampSide(width);
  height = ClampSide(height);
  const RadialFill fill = Quantise(wanted);
  Entry& entry = entries_[def.name];
  for (Sized& s : entry.radials)
    if (s.width == width && s.height == height && s.radial == fill) return View(s, frame);
  if (!Fits(def.name, width, height)) return {};
  Sized key;
  key.radial = fill;
  return Store(renderer, def.name, entry.radials, RasteriseSprite(def, width, height, fill), key, frame,
               kMaxRadialsPerSprite);
}

void SpriteCache::DropIf(const std::function<bool(const std::string&)>& drop) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!drop(it->first)) {
      ++it;
      continue;
    }
    Entry& entry = it->second;
    for (auto* list : {&entry.sizes, &entry.radials}) {
      for (Sized& s : *list) {
        const size_t bytes = TextureBytes(s.ink.w, s.ink.h);
        bytes_ -= bytes;
        retiredBytes_ += bytes;
        retired_.emplace_back(std::move(s.texture), bytes);
      }
      list->clear();
    }
    // A sprite still on the workers keeps its entry for the count of its jobs.
    it = entry.queued > 0 ? std::next(it) : entries_.erase(it);
  }
}

void SpriteCache::FreeRetired(size_t bytes) {
  for (size_t freed = 0; freed < bytes && !retired_.empty(); retired_.pop_back()) {
    freed += retired_.back().second;
    retiredBytes_ -= retired_.back().second;
  }
}

void SpriteCache::FreeRetiredFor(size_t bytes) {
  while (!retired_.empty() && Bytes() + Held() + bytes > budget_) FreeRetired(1);
}

void SpriteCache::KeepOnly(const std::unordered_set<std::string>& names) {
  DropIf([&](const std::string& name) { return !names.contains(name); });
}

void SpriteCache::Forget(const engine::SpriteCatalogue& catalogue) {
  DropIf([&](const std::string& name) { return !catalogue.Has(name); });
}

void SpriteCache::EndFrame(uint64_t frame) {
  pool_->settled.store(true, std::memory_order_relaxed);
  frame_ = frame;
  FreeRetired(kFreedPerFrame);
  Evict(Room(0), frame, true);
}

void SpriteCache::Clear() {
  FreeRetired(SIZE_MAX);
  // Jobs in flight still land; only what is cached now goes.
  for (auto& [name, entry] : entries_) {
    entry.sizes.clear();
    entry.radials.clear();
  }
  bytes_ = 0;
}

}  // namespace render

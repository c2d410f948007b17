#include "platform/render/sprite_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace render {

namespace {

size_t TextureBytes(int width, int height) {
  return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

TexturePtr MakeTexture(SDL_Renderer* renderer, const Raster& raster) {
  TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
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

}  // namespace

SpriteCache::SpriteCache(engine::Log& log, int maxTextureSide)
    : log_(log), maxSide_(maxTextureSide > 0 ? std::min(maxTextureSide, kMaxRasterSide) : kMaxRasterSide) {}

SpriteCache::~SpriteCache() {
  // jthreads stop and join on destruction; ask them all first so they wind down together.
  for (auto& run : running_)
    for (auto& w : run.workers) w.request_stop();
}

int SpriteCache::ClampSide(int side) const { return std::clamp(side, 1, std::min(maxSide_, targetSide_)); }

void SpriteCache::Report(const std::string& name, const std::string& error) {
  if (error.empty() || !reported_.insert(name).second) return;
  log_.Error("render: " + error);
}

TextureView SpriteCache::Store(SDL_Renderer* renderer, const std::string& name, std::vector<Sized>& list,
                               Raster raster, const Sized& key, uint64_t frame, size_t cap) {
  Report(name, raster.error);
  TexturePtr texture = MakeTexture(renderer, raster);
  if (!texture) {
    Report(name, "cannot make a " + std::to_string(raster.width) + "x" + std::to_string(raster.height) +
                     " texture for sprite '" + name + "': " + SDL_GetError());
    return {};
  }
  if (list.size() >= cap) {
    auto oldest = std::min_element(list.begin(), list.end(),
                                   [](const Sized& a, const Sized& b) { return a.lastUsed < b.lastUsed; });
    if (oldest->lastUsed != frame) {
      bytes_ -= TextureBytes(oldest->width, oldest->height);
      list.erase(oldest);
    }
  }
  bytes_ += TextureBytes(raster.width, raster.height);
  list.push_back({raster.width, raster.height, key.radial, key.sliceScale, std::move(texture), raster.opaque, frame});
  const Sized& s = list.back();
  return {s.texture.get(), s.width, s.height, s.opaque};
}

TextureView SpriteCache::Get(SDL_Renderer* renderer, const engine::SpriteDef& def, int width, int height,
                             uint64_t frame, float sliceScale) {
  width = ClampSide(width);
  height = ClampSide(height);
  Entry& entry = entries_[def.name];
  for (Sized& s : entry.sizes) {
    if (s.width != width || s.height != height || s.sliceScale != sliceScale) continue;
    s.lastUsed = frame;
    return {s.texture.get(), s.width, s.height, s.opaque};
  }
  const bool resizing = entry.rasterised && frame != entry.lastRaster && frame - entry.lastRaster < kResizeInterval;
  if (resizing) {
    // Whole sprites stand in for whole sprites, panels for panels; a far-off kind would look wrong.
    auto distance = [width, height](const Sized& s) {
      return std::abs(static_cast<int64_t>(s.width) - width) + std::abs(static_cast<int64_t>(s.height) - height);
    };
    Sized* closest = nullptr;
    for (Sized& s : entry.sizes)
      if ((s.sliceScale > 0) == (sliceScale > 0) && (!closest || distance(s) < distance(*closest))) closest = &s;
    if (closest) {
      closest->lastUsed = frame;
      return {closest->texture.get(), closest->width, closest->height, closest->opaque};
    }
  }
  entry.rasterised = true;
  entry.lastRaster = frame;
  Sized key;
  key.sliceScale = sliceScale;
  Raster raster =
      sliceScale > 0 ? RasteriseSliced(def, width, height, sliceScale) : RasteriseSprite(def, width, height);
  return Store(renderer, def.name, entry.sizes, std::move(raster), key, frame, kMaxSizesPerSprite);
}

TextureView SpriteCache::GetRadial(SDL_Renderer* renderer, const engine::SpriteDef& def, int width, int height,
                                   const RadialFill& wanted, uint64_t frame) {
  width = ClampSide(width);
  height = ClampSide(height);
  const RadialFill fill = Quantise(wanted);
  Entry& entry = entries_[def.name];
  for (Sized& s : entry.radials) {
    if (s.width != width || s.height != height || !(s.radial == fill)) continue;
    s.lastUsed = frame;
    return {s.texture.get(), s.width, s.height, s.opaque};
  }
  Sized key;
  key.radial = fill;
  return Store(renderer, def.name, entry.radials, RasteriseSprite(def, width, height, fill), key, frame,
               kMaxRadialsPerSprite);
}

void SpriteCache::Prewarm(std::vector<PrewarmJob> jobs, int threads) {
  if (jobs.empty()) return;
  Running run;
  run.batch = std::make_shared<Batch>();
  run.batch->jobs = std::move(jobs);
  const int count = std::clamp<int>(threads, 1, static_cast<int>(run.batch->jobs.size()));
  for (int i = 0; i < count; ++i) {
    run.workers.emplace_back([batch = run.batch](std::stop_token stop) {
      while (!stop.stop_requested()) {
        const size_t index = batch->next.fetch_add(1);
        if (index >= batch->jobs.size()) return;
        const PrewarmJob& job = batch->jobs[index];
        Raster raster = RasteriseSprite(job.def, job.width, job.height);
        {
          std::lock_guard lock(batch->mutex);
          batch->done.emplace_back(index, std::move(raster));
          batch->finished.fetch_add(1);
        }
        batch->ready.notify_all();
      }
    });
  }
  running_.push_back(std::move(run));
}

void SpriteCache::Collect(SDL_Renderer* renderer) {
  for (auto& run : running_) {
    std::vector<std::pair<size_t, Raster>> done;
    {
      std::lock_guard lock(run.batch->mutex);
      done.swap(run.batch->done);
    }
    for (auto& [index, raster] : done) {
      const engine::SpriteDef& def = run.batch->jobs[index].def;
      Entry& entry = entries_[def.name];
      const bool have = std::any_of(entry.sizes.begin(), entry.sizes.end(), [&](const Sized& s) {
        return s.width == raster.width && s.height == raster.height && s.sliceScale == 0;
      });
      // Made on demand while the worker was busy: keep the one already drawn.
      if (!have) Store(renderer, def.name, entry.sizes, std::move(raster), Sized{}, 0, kMaxSizesPerSprite);
    }
  }
  std::erase_if(running_, [](Running& run) {
    return run.batch->finished.load() == run.batch->jobs.size() && run.batch->done.empty();
  });
}

bool SpriteCache::PrewarmDone() const { return running_.empty(); }

void SpriteCache::WaitForPrewarm(SDL_Renderer* renderer) {
  // Textures are made here while the workers keep painting, rather than all at the end.
  while (!running_.empty()) {
    Batch& batch = *running_.front().batch;
    {
      std::unique_lock lock(batch.mutex);
      batch.ready.wait(lock, [&] { return !batch.done.empty() || batch.finished.load() == batch.jobs.size(); });
    }
    Collect(renderer);
  }
}

void SpriteCache::EndFrame(uint64_t frame) {
  if (bytes_ <= budget_) return;
  // (last used, name, index in its list, radial?) for everything not drawn this frame.
  std::vector<std::tuple<uint64_t, const std::string*, size_t, bool>> candidates;
  for (auto& [name, entry] : entries_) {
    for (size_t i = 0; i < entry.sizes.size(); ++i)
      if (entry.sizes[i].lastUsed != frame) candidates.emplace_back(entry.sizes[i].lastUsed, &name, i, false);
    for (size_t i = 0; i < entry.radials.size(); ++i)
      if (entry.radials[i].lastUsed != frame) candidates.emplace_back(entry.radials[i].lastUsed, &name, i, true);
  }
  std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
    return std::tie(std::get<0>(a), *std::get<1>(a), std::get<2>(a), std::get<3>(a)) <
           std::tie(std::get<0>(b), *std::get<1>(b), std::get<2>(b), std::get<3>(b));
  });
  std::unordered_map<std::string, std::vector<std::pair<size_t, bool>>> doomed;
  size_t bytes = bytes_;
  for (const auto& [used, name, index, radial] : candidates) {
    if (bytes <= budget_) break;
    const Entry& entry = entries_.at(*name);
    const Sized& s = radial ? entry.radials[index] : entry.sizes[index];
    bytes -= TextureBytes(s.width, s.height);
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

void SpriteCache::Forget(const engine::SpriteCatalogue& catalogue) {
  std::erase_if(entries_, [&](const auto& item) {
    if (catalogue.Has(item.first)) return false;
    for (const Sized& s : item.second.sizes) bytes_ -= TextureBytes(s.width, s.height);
    for (const Sized& s : item.second.radials) bytes_ -= TextureBytes(s.width, s.height);
    return true;
  });
}

void SpriteCache::Clear() {
  entries_.clear();
  bytes_ = 0;
}

}  // namespace render

// What the game's art costs: registering every sprite (art::RegisterAll, nothing painted),
// and painting every one of them from scratch at its native size, split over 1, 2 or 4
// worker threads the way the renderer prewarms, and each family on its own. The wardrobe's
// button thumbnails are measured against their items painted whole at the same pixel count.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "art/catalogue.h"
#include "platform/engine/sprite.h"

namespace {

engine::SpriteCatalogue MakeCatalogue() {
  engine::SpriteCatalogue c;
  art::RegisterAll(c);
  return c;
}

// Paints def into a surface of its size times scale, as the renderer does.
void PaintAt(const engine::SpriteDef& def, double scale) {
  const int w = std::max(1, static_cast<int>(std::ceil(def.size.x * scale)));
  const int h = std::max(1, static_cast<int>(std::ceil(def.size.y * scale)));
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, scale, scale);
  def.paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  benchmark::DoNotOptimize(cairo_image_surface_get_data(s));
  cairo_surface_destroy(s);
}

void PaintNative(const engine::SpriteDef& def) { PaintAt(def, 1); }

double Megapixels(const engine::SpriteCatalogue& cat, const std::vector<std::string>& names) {
  double pixels = 0;
  for (const std::string& n : names) pixels += std::ceil(cat.Find(n)->size.x) * std::ceil(cat.Find(n)->size.y);
  return pixels / 1e6;
}

void BM_RegisterAll(benchmark::State& state) {
  for (auto _ : state) {
    engine::SpriteCatalogue c;
    art::RegisterAll(c);
    benchmark::DoNotOptimize(c);
  }
  state.counters["sprites"] = static_cast<double>(MakeCatalogue().Names().size());
}
BENCHMARK(BM_RegisterAll)->Unit(benchmark::kMicrosecond);

// Every sprite once per iteration; workers take the next unpainted sprite until none is left.
void BM_PaintEverything(benchmark::State& state) {
  const engine::SpriteCatalogue cat = MakeCatalogue();
  const std::vector<std::string> names = cat.Names();
  const int workers = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::atomic<size_t> next{0};
    auto work = [&] {
      for (size_t i = next++; i < names.size(); i = next++) PaintNative(*cat.Find(names[i]));
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < workers; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
  }
  state.counters["sprites"] = static_cast<double>(names.size());
  state.counters["Mpx"] = Megapixels(cat, names);
}
BENCHMARK(BM_PaintEverything)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_PaintFamily(benchmark::State& state, const std::string& family) {
  const engine::SpriteCatalogue cat = MakeCatalogue();
  const std::vector<std::string> names = cat.InFamily(family);
  for (auto _ : state)
    for (const auto& n : names) PaintNative(*cat.Find(n));
  state.counters["sprites"] = static_cast<double>(names.size());
}

const int kRegistered = [] {
  for (const std::string& family : MakeCatalogue().Families())
    benchmark::RegisterBenchmark(("BM_PaintFamily/" + family).c_str(), BM_PaintFamily, family)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.1);
  return 0;
}();

// Every wardrobe button thumbnail, with the item it shows.
std::vector<std::pair<std::string, std::string>> ThumbnailsAndItems(const engine::SpriteCatalogue& cat) {
  constexpr std::string_view kSuffix = ".thumb";
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& family : cat.Families()) {
    if (!family.starts_with("wardrobe.") || !family.ends_with(kSuffix)) continue;
    for (const std::string& n : cat.InFamily(family)) out.emplace_back(n, n.substr(0, n.size() - kSuffix.size()));
  }
  return out;
}

// paint(thumbnail, item) returns the pixels it painted; the counters give ms per sprite
// and per Mpx.
template <class Paint>
void TimeThumbnails(benchmark::State& state, Paint paint) {
  const engine::SpriteCatalogue cat = MakeCatalogue();
  const auto pairs = ThumbnailsAndItems(cat);
  double seconds = 0, pixels = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pixels = 0;
    for (const auto& [thumb, item] : pairs) pixels += paint(*cat.Find(thumb), *cat.Find(item));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["sprites"] = static_cast<double>(pairs.size());
  state.counters["ms_per_sprite"] = seconds * 1e3 / runs / static_cast<double>(pairs.size());
  state.counters["ms_per_Mpx"] = seconds * 1e3 / runs / (pixels / 1e6);
}

double Pixels(const engine::SpriteDef& def, double scale) {
  return std::ceil(def.size.x * scale) * std::ceil(def.size.y * scale);
}

void BM_PaintThumbnails(benchmark::State& state) {
  TimeThumbnails(state, [](const engine::SpriteDef& thumb, const engine::SpriteDef&) {
    PaintNative(thumb);
    return Pixels(thumb, 1);
  });
}
BENCHMARK(BM_PaintThumbnails)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The raw baseline: each thumbnail's item painted whole, scaled to the thumbnail's pixel count.
void BM_PaintItemsAtThumbnailPixels(benchmark::State& state) {
  TimeThumbnails(state, [](const engine::SpriteDef& thumb, const engine::SpriteDef& item) {
    const double scale = std::sqrt(thumb.size.x * thumb.size.y / (item.size.x * item.size.y));
    PaintAt(item, scale);
    return Pixels(item, scale);
  });
}
BENCHMARK(BM_PaintItemsAtThumbnailPixels)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same items at their native size, for the cost per Mpx of a full item.
void BM_PaintItemsNative(benchmark::State& state) {
  TimeThumbnails(state, [](const engine::SpriteDef&, const engine::SpriteDef& item) {
    PaintNative(item);
    return Pixels(item, 1);
  });
}
BENCHMARK(BM_PaintItemsNative)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

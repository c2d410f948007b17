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
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "art/catalogue.h"
#include "art/kit/shapes.h"
#include "platform/engine/sprite.h"

namespace {

engine::SpriteCatalogue MakeCatalogue() {
  engine::SpriteCatalogue c;
  art::RegisterAll(c);
  return c;
}

// Paints def into a surface of its size times scale, as the renderer does, and returns its
// pixel count; a thumbnail takes the detail its context asks for.
double PaintAt(const engine::SpriteDef& def, double scale, std::optional<art::kit::Detail> detail = {}) {
  const int w = std::max(1, static_cast<int>(std::ceil(def.size.x * scale)));
  const int h = std::max(1, static_cast<int>(std::ceil(def.size.y * scale)));
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, scale, scale);
  if (detail) art::kit::SetDetail(cr, *detail);
  def.paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  benchmark::DoNotOptimize(cairo_image_surface_get_data(s));
  cairo_surface_destroy(s);
  return static_cast<double>(w) * h;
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

// Seconds and pixels of one way of painting, summed over the catalogue's thumbnails.
struct Tally {
  double seconds = 0, pixels = 0;
  template <class Paint>
  void Time(Paint&& paint) {
    const auto start = std::chrono::steady_clock::now();
    pixels += paint();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  void Report(benchmark::State& state, const std::string& name, double sprites) const {
    const double runs = static_cast<double>(state.iterations());
    state.counters[name + "_ms_per_thumb"] = seconds * 1e3 / runs / sprites;
    state.counters[name + "_ms_per_Mpx"] = seconds * 1e3 / (pixels / 1e6);
  }
};

// Each thumbnail painted three ways one after another, so the machine's load falls on all
// alike: as the game paints it (framed), as it was painted before (whole: every shape at
// full detail, then clipped to the frame), and the raw baseline, its item painted whole and
// scaled to the thumbnail's pixel count.
void BM_PaintThumbnails(benchmark::State& state) {
  const engine::SpriteCatalogue cat = MakeCatalogue();
  const auto pairs = ThumbnailsAndItems(cat);
  Tally framed, whole, raw;
  size_t turn = 0;
  for (auto _ : state) {
    for (const auto& [thumbName, itemName] : pairs) {
      const engine::SpriteDef& thumb = *cat.Find(thumbName);
      const engine::SpriteDef& item = *cat.Find(itemName);
      const double scale = std::sqrt(thumb.size.x * thumb.size.y / (item.size.x * item.size.y));
      const std::function<void()> ways[] = {
          [&] { framed.Time([&] { return PaintAt(thumb, 1, art::kit::Detail::Framed); }); },
          [&] { whole.Time([&] { return PaintAt(thumb, 1, art::kit::Detail::Whole); }); },
          [&] { raw.Time([&] { return PaintAt(item, scale); }); },
      };
      // Each way goes first in turn, so none always meets the caches cold.
      for (size_t k = 0; k < 3; ++k) ways[(turn + k) % 3]();
      ++turn;
    }
  }
  const double sprites = static_cast<double>(pairs.size());
  state.counters["thumbs"] = sprites;
  framed.Report(state, "framed", sprites);
  whole.Report(state, "whole", sprites);
  raw.Report(state, "raw", sprites);
  state.counters["framed_over_raw"] = framed.seconds / raw.seconds;
  state.counters["whole_over_raw"] = whole.seconds / raw.seconds;
}
BENCHMARK(BM_PaintThumbnails)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same items at their native size, for what a full item costs per Mpx.
void BM_PaintItemsNative(benchmark::State& state) {
  const engine::SpriteCatalogue cat = MakeCatalogue();
  const auto pairs = ThumbnailsAndItems(cat);
  Tally items;
  for (auto _ : state)
    for (const auto& pair : pairs) items.Time([&] { return PaintAt(*cat.Find(pair.second), 1); });
  items.Report(state, "item", static_cast<double>(pairs.size()));
}
BENCHMARK(BM_PaintItemsNative)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

// Photos at the real size: the frame loop while a capture is saved, the album's grid opened
// on 100 and 1000 pictures of 1080 x 1920, and paging one by one. Frames are drawn
// offscreen at 1080 x 1920 as a phone would draw them; each figure stands beside a raw
// baseline of the same run (a frame with nothing going on, one raw libpng decode).
// Run: bench_photo_bench [work folder [shots folder]] (default: a folder in the temp
// directory); with a shots folder it also writes the full grid there as grid.png.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/game_run.h"
#include "photo/album_images.h"
#include "photo/album_panel.h"
#include "photo/take_screenshot.h"
#include "platform/device/gallery.h"
#include "platform/device/picture_file.h"
#include "platform/render/frame_reader.h"
#include "platform/render/renderer.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Longest(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// Resident memory in MB, now (VmRSS) or at its peak (VmHWM).
double MemoryMb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
  return 0;
}

// One run of the game drawing every frame offscreen at the reference size.
struct Bench {
  std::unique_ptr<app::GameRun> run;
  std::unique_ptr<render::Renderer> target;

  Bench(const fs::path& dir, const std::string& scene) {
    app::RunOptions o;
    o.dataDir = (dir / "data").string();
    o.logToStderr = false;
    o.headless = false;  // jobs answer when they are done, as in a window
    o.startScene = scene;
    o.cacheDir = (dir / "cache").string();
    run = std::make_unique<app::GameRun>(o);
    engine::Engine& e = run->engine();
    device::Gallery::Of(e).SetPicturesDir((dir / "Pictures").string());
    target = render::Renderer::CreateOffscreen(e.log());
    e.SetRenderHook([this](const engine::DrawList& list) { target->Draw(list, run->engine().sprites()); }, true);
    e.SetFrameReader(render::GameAreaReader(*target));
  }
  ~Bench() {
    run->engine().SetRenderHook({}, false);
    run->engine().SetFrameReader({});
  }
  engine::Engine& E() { return run->engine(); }
  double Frame() {
    const auto t0 = Clock::now();
    E().Frame(1.0f / 60);
    return Ms(Clock::now() - t0);
  }
  std::vector<double> Frames(int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(Frame());
    return out;
  }
  // Frames until done() holds (at most limit); their times.
  std::vector<double> FramesUntil(const std::function<bool()>& done, int limit = 100000) {
    std::vector<double> out;
    while (!done() && static_cast<int>(out.size()) < limit) out.push_back(Frame());
    return out;
  }
  bool Logged(const std::string& text) {
    const auto lines = E().log().Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

template <class T>
T* Find(engine::Engine& e, const std::string& name) {
  engine::GameObject* o = e.FindAny(name);
  return o ? o->GetComponent<T>() : nullptr;
}

// Each measurement in a process of its own, so one's heap does not count in the next.
template <class Fn>
void Apart(Fn fn) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    fn();
    std::fflush(stdout);
    _exit(0);
  }
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
}

// Captures during "Level1" and returns the path of the stored picture.
std::string Capture(const fs::path& dir) {
  Bench b(dir, "Level1");
  b.Frames(120);  // every sprite drawn once
  const std::vector<double> idle = b.Frames(120);
  auto* shot = Find<photo::TakeScreenshot>(b.E(), "TakeScreenshot");
  if (!shot) return {};
  shot->TakeAShot();
  const std::vector<double> during = b.FramesUntil([&] { return b.Logged("info: Look"); });
  const double median = Median(idle);
  std::printf("capture stall at 1080x1920: median idle frame %.2f ms, longest frame during the capture %.2f ms "
              "(%.2fx the median; goal <= 2x; frame %ld of %zu)\n",
              median, Longest(during), Longest(during) / median,
              static_cast<long>(std::max_element(during.begin(), during.end()) - during.begin()), during.size());
  // Raw baseline: what saving on the frame loop would cost, the encode and store in one go.
  std::vector<uint8_t> rgb;
  int w = 0, h = 0;
  const auto read = Clock::now();
  render::GameAreaReader(*b.target)(rgb, w, h);
  std::printf("  reading the frame back on the frame loop: %.1f ms\n", Ms(Clock::now() - read));
  const auto t0 = Clock::now();
  std::vector<uint8_t> png;
  std::string error;
  device::EncodePng(rgb, w, h, png, error);
  const double encode = Ms(Clock::now() - t0);
  std::printf("  raw libpng encode of that frame on one thread: %.1f ms (%.1fx the median frame): the stall a "
              "save on the frame loop would add\n",
              encode, encode / median);
  return device::Gallery::Of(b.E()).LastCapturePath();
}

// count pictures in the album: hard links of the captured one, each its own path.
void FillAlbum(const std::string& first, int count) {
  const fs::path album = fs::path(first).parent_path();
  for (int i = 1; i < count; ++i) {
    const fs::path p = album / ("Look" + std::to_string(100000 + i) + ".png");
    std::error_code ec;
    if (!fs::exists(p, ec)) fs::create_hard_link(first, p, ec);
    if (ec) fs::copy_file(first, p, ec);
  }
}

void OpenAlbum(const fs::path& dir, const std::string& first, bool warm, double rawDecode, const std::string& shots);

void Album(const fs::path& dir, const std::string& first, int count, double rawDecode, const std::string& shots) {
  FillAlbum(first, count);
  fs::remove_all(dir / "cache");
  for (const bool warm : {false, true}) Apart([&] { OpenAlbum(dir, first, warm, rawDecode, shots); });
}

void OpenAlbum(const fs::path& dir, const std::string& first, bool warm, double rawDecode, const std::string& shots) {
  {
    Bench b(dir, "MainMenu");
    b.Frames(120);
    const std::vector<double> idle = b.Frames(60);
    // The grid lists the folder of this run's capture: save the first picture again.
    engine::Picture p;
    std::string error;
    device::LoadPicture(first, 0, p, error);
    std::vector<uint8_t> rgb(p.pixels.size() * 3);
    for (size_t i = 0; i < p.pixels.size(); ++i) {
      rgb[3 * i] = static_cast<uint8_t>(p.pixels[i] >> 16);
      rgb[3 * i + 1] = static_cast<uint8_t>(p.pixels[i] >> 8);
      rgb[3 * i + 2] = static_cast<uint8_t>(p.pixels[i]);
    }
    engine::GameObject& owner = b.E().CreateObject("BenchOwner");
    b.E().prefs().SetString("ImageName", "Look");
    device::Gallery::Of(b.E()).SaveImage(b.E(), owner.Id(), std::move(rgb), p.width, p.height, "Glowup", "Look.png", {});
    b.FramesUntil([&] { return !device::Gallery::Of(b.E()).LastCapturePath().empty(); });
    auto* panel = Find<photo::AlbumPanel>(b.E(), "AlbumPanelScript");
    auto* grid = Find<photo::AlbumImages>(b.E(), "AlbumGrid");
    auto* one = Find<photo::AlbumImages>(b.E(), "AlbumOneByOne");
    if (!panel || !grid || !one) return;
    panel->OpenAlbum();
    b.Frames(30);
    const double before = MemoryMb("VmHWM:");
    const auto t0 = Clock::now();
    panel->SwitchMode();  // to the grid
    const std::vector<double> opening = b.FramesUntil([&] { return grid->CellsLoading() == 0; });
    const double open = Ms(Clock::now() - t0);
    std::printf("grid of %zu photos, %s cache: first screen filled in %.0f ms (goal < 1000), longest frame %.1f ms, "
                "peak memory %.0f MB (the menu alone %.0f MB; goal < 200 MB); %.1fx one raw decode (%.1f ms)\n",
                grid->files.size(), warm ? "warm" : "cold", open, Longest(opening), MemoryMb("VmHWM:"), before,
                open / rawDecode, rawDecode);
    if (!shots.empty() && warm) {
      std::string ignored;
      fs::create_directories(shots);
      b.target->SavePng((fs::path(shots) / "grid.png").string(), &ignored);
    }
    std::vector<double> paging;
    for (int i = 0; i < 10; ++i) {
      grid->NextPage();
      auto f = b.FramesUntil([&] { return grid->CellsLoading() == 0; });
      paging.insert(paging.end(), f.begin(), f.end());
    }
    std::printf("  grid paging, 10 pages: longest frame %.1f ms, median %.2f ms (idle median %.2f ms)\n",
                Longest(paging), Median(paging), Median(idle));
    if (!warm) return;
    panel->SwitchMode();  // one by one
    b.Frames(30);
    std::vector<double> turning;
    for (int i = 0; i < 20; ++i) {
      one->Next();
      const auto f = b.Frames(20);
      turning.insert(turning.end(), f.begin(), f.end());
    }
    std::printf("  one by one, 20 pictures: longest frame %.1f ms (goal < 50), median %.2f ms; peak memory %.0f MB\n",
                Longest(turning), Median(turning), MemoryMb("VmHWM:"));
  }
}

double RawDecode(const std::string& path) {
  engine::Picture p;
  std::string error;
  const auto t0 = Clock::now();
  device::LoadPicture(path, 0, p, error);
  return Ms(Clock::now() - t0);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / ("glowup-photo-bench-" + std::to_string(getpid()));
  fs::remove_all(dir);
  Apart([&] { Capture(dir); });
  std::string first;
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(dir / "Pictures" / "Glowup", ec)) first = f.path().string();
  if (first.empty()) {
    std::fprintf(stderr, "bench_photo_bench: the capture stored nothing\n");
    return 1;
  }
  const double raw = RawDecode(first);
  std::printf("raw libpng decode of one 1080x1920 photo: %.1f ms\n", raw);
  const std::string shots = argc > 2 ? argv[2] : "";
  Apart([&] { Album(dir, first, 100, raw, shots); });
  Apart([&] { Album(dir, first, 1000, raw, ""); });
  if (argc <= 1) fs::remove_all(dir);
  return 0;
}

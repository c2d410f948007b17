#pragma once
// A headless engine with the interface art, a gallery whose pictures and cache folders are
// temporary, frames read back from an offscreen target, and worker jobs answered at the
// frame after they start, so every test runs the same way each time.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "art/ui/interface.h"
#include "platform/device/gallery.h"
#include "platform/device/picture_file.h"
#include "platform/engine/engine.h"
#include "platform/render/frame_reader.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "scenes/ui_builder.h"
#include "tests/device/picture_files.h"

namespace photo_test {

namespace fs = std::filesystem;
inline constexpr float kFrame = 1.0f / 60;

class PhotoFixture : public ::testing::Test {
 protected:
  fs::path root = fs::temp_directory_path() / ("glowup-photo-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<engine::Engine> run;
  std::unique_ptr<render::Renderer> target;

  void SetUp() override {
    fs::remove_all(root);
    fs::create_directories(root);
    StartRun();
  }
  void TearDown() override {
    run.reset();
    target.reset();
    fs::remove_all(root);
  }

  engine::Engine& E() { return *run; }
  // A fresh run on the same store, as after the app was closed and opened again.
  void StartRun() {
    auto prefs = std::make_unique<engine::MemoryPrefs>();
    if (run) {
      for (const char* key : {"OldPath", "ImageName"})
        if (run->prefs().HasKey(key)) prefs->SetString(key, run->prefs().GetString(key));
    }
    run.reset();
    engine::EngineOptions o;
    o.prefs = std::move(prefs);
    run = std::make_unique<engine::Engine>(std::move(o));
    art::RegisterInterface(run->sprites());
    run->jobs().SetWaitEachFrame(true);
    device::Gallery& g = device::Gallery::Of(*run);
    g.SetPicturesDir((root / "Pictures").string());
    g.SetCacheDir((root / "cache").string());
    target = render::Renderer::CreateOffscreen(108, 192, run->log());
    run->SetFrameReader([this](std::vector<uint8_t>& rgb, int& w, int& h) {
      engine::DrawList list;
      run->BuildDrawList(list);
      target->Draw(list, run->sprites());
      return render::GameAreaReader(*target)(rgb, w, h);
    });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) E().Frame(kFrame);
  }
  fs::path Album() const { return root / "Pictures" / "Glowup"; }
  bool Logged(const std::string& text) const {
    for (const auto& line : run->log().Lines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> AlbumFiles() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(Album(), ec)) out.push_back(f.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
};

}  // namespace photo_test

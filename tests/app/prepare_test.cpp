#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/game_run.h"
#include "app/screen.h"
#include "platform/render/renderer.h"
#include "shell/scene_flow.h"

namespace {

// Per scene load: the scene, the sprites its first frame found missing at their size, those
// its preparation waited for the workers to paint and the texts it had to make.
using FirstFrame = std::tuple<std::string, uint64_t, uint64_t, uint64_t>;

// A run at 540 x 960 drawn offscreen, recording each scene's first frame. The splash and
// the loading screen show long enough for the workers to finish what they paint ahead.
class FirstFrames {
 public:
  explicit FirstFrames(const std::string& startScene) {
    std::filesystem::remove_all(dir_);
    log_.SetStderr(false);
    renderer_ = render::Renderer::CreateOffscreen(540, 960, log_);
    options_.dataDir = dir_.string();
    options_.logToStderr = false;
    options_.withoutAds = true;
    options_.startScene = startScene;
    options_.started = [this](engine::Engine& e) { Attach(e); };
  }
  ~FirstFrames() { std::filesystem::remove_all(dir_); }

  const app::RunOptions& options() const { return options_; }
  const std::vector<FirstFrame>& frames() const { return frames_; }

 private:
  void Attach(engine::Engine& e) {
    auto before = std::make_shared<std::optional<std::tuple<uint64_t, uint64_t, uint64_t>>>();
    e.OnSceneLoaded([this, before](const std::string&) {
      *before = std::tuple{renderer_->SpriteMisses(), renderer_->SpritesWaitedFor(), renderer_->TextsMade()};
    });
    app::AttachRenderer(e, *renderer_, [this, before, &e](const engine::DrawList&) {
      const std::string& scene = e.ActiveScene();
      if (*before) {
        const auto [misses, waited, texts] = **before;
        frames_.emplace_back(scene, renderer_->SpriteMisses() - misses, renderer_->SpritesWaitedFor() - waited,
                             renderer_->TextsMade() - texts);
        before->reset();
      }
      if (scene == "Splash" || scene == shell::scene::LoadingMenu) renderer_->WaitForPrewarm();
    });
  }

  const std::filesystem::path dir_ = std::filesystem::temp_directory_path() / "glowup-prepare-test";
  engine::Log log_;
  std::unique_ptr<render::Renderer> renderer_;
  app::RunOptions options_;
  std::vector<FirstFrame> frames_;
};

void Frames(engine::Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.Frame(1.0f / 60);
}

void FramesUntil(engine::Engine& e, const std::string& scene) {
  for (int i = 0; i < 1200 && e.ActiveScene() != scene; ++i) e.Frame(1.0f / 60);
  ASSERT_EQ(e.ActiveScene(), scene);
}

// Each scene's first frame draws only sprites prepared for it from its build: not one is
// found missing at its size, so nothing waits to be painted in that frame.
TEST(ScenePreparationTest, FirstFrameOfEachSceneDrawsOnlyPreparedSprites) {
  FirstFrames record("MainMenu");
  {
    app::GameRun run(record.options());
    engine::Engine& e = run.engine();
    for (const char* next : {"Level1", "MainMenu"}) {
      Frames(e, 30);
      ASSERT_TRUE(e.LoadScene(next));
    }
    Frames(e, 2);
    e.SetRenderHook({}, false);
  }
  std::vector<std::tuple<std::string, uint64_t>> misses;
  for (const auto& [scene, missing, waited, texts] : record.frames()) misses.emplace_back(scene, missing);
  const std::vector<std::tuple<std::string, uint64_t>> none{{"MainMenu", 0}, {"Level1", 0}, {"MainMenu", 0}};
  EXPECT_EQ(misses, none);
}

// The splash and the loading screen paint the scene they open ahead, from its build: the
// main menu's and level 1's first frames neither miss a sprite, nor wait for one, nor make
// a text.
TEST(ScenePreparationTest, AfterTheSplashAndTheLoadingScreenTheFirstFrameWaitsForNothing) {
  FirstFrames record("");
  {
    app::GameRun run(record.options());
    engine::Engine& e = run.engine();
    FramesUntil(e, shell::scene::MainMenu);
    Frames(e, 30);
    shell::LoadThroughLoading(shell::scene::Level1);
    FramesUntil(e, shell::scene::Level1);
    Frames(e, 2);
    e.SetRenderHook({}, false);
  }
  std::vector<FirstFrame> opened;
  for (const FirstFrame& f : record.frames())
    if (std::get<0>(f) != "Splash" && std::get<0>(f) != shell::scene::LoadingMenu) opened.push_back(f);
  const std::vector<FirstFrame> none{{"MainMenu", 0, 0, 0}, {"Level1", 0, 0, 0}};
  EXPECT_EQ(opened, none);
}

}  // namespace

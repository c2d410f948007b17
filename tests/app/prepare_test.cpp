#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/game_run.h"
#include "app/screen.h"
#include "platform/render/renderer.h"
#include "shell/scene_flow.h"

namespace {

// Per scene load: the scene, the sprites its first picture found missing at their size,
// those its preparation waited for the workers to paint, the texts it had to make and the
// frames that showed the last picture instead.
using FirstFrame = std::tuple<std::string, uint64_t, uint64_t, uint64_t, uint64_t>;

// A run at 540 x 960 drawn offscreen, recording each scene's first picture. The splash and
// the loading screen show long enough for the workers to finish what they paint ahead. As
// a window, frames do not wait for paint, and a held frame lasts until the workers are done.
class FirstFrames {
 public:
  explicit FirstFrames(const std::string& startScene, bool asWindow = false) : dir_(MakeDataDir()) {
    log_.SetStderr(false);
    renderer_ = render::Renderer::CreateOffscreen(540, 960, log_);
    renderer_->SetWaitForPaint(!asWindow);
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
    using Counts = std::tuple<uint64_t, uint64_t, uint64_t, uint64_t>;
    auto before = std::make_shared<std::optional<Counts>>();
    auto held = std::make_shared<uint64_t>(0);
    e.OnSceneLoaded([this, before](const std::string&) {
      *before = Counts{renderer_->SpriteMisses(), renderer_->SpritesWaitedFor(), renderer_->TextsMade(),
                       renderer_->FramesHeld()};
    });
    app::AttachRenderer(e, *renderer_, [this, before, held, &e](const engine::DrawList&) {
      const std::string& scene = e.ActiveScene();
      const uint64_t heldNow = renderer_->FramesHeld();
      if (std::exchange(*held, heldNow) != heldNow) {
        renderer_->WaitForPrewarm();
        return;
      }
      if (*before) {
        const auto [misses, waited, texts, heldBefore] = **before;
        frames_.emplace_back(scene, renderer_->SpriteMisses() - misses, renderer_->SpritesWaitedFor() - waited,
                             renderer_->TextsMade() - texts, renderer_->FramesHeld() - heldBefore);
        before->reset();
      }
      if (scene == "Splash" || scene == shell::scene::LoadingMenu) renderer_->WaitForPrewarm();
    });
  }

  // A folder of its own: ctest runs these tests side by side.
  static std::filesystem::path MakeDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glowup-prepare-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + pattern);
    return pattern;
  }

  const std::filesystem::path dir_;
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
  for (const auto& [scene, missing, waited, texts, held] : record.frames()) misses.emplace_back(scene, missing);
  const std::vector<std::tuple<std::string, uint64_t>> none{{"MainMenu", 0}, {"Level1", 0}, {"MainMenu", 0}};
  EXPECT_EQ(misses, none);
}

// From the splash through the main menu and the loading screen to level 1; the first
// pictures of the scenes after the splash.
std::vector<FirstFrame> PlayToLevel1ThroughLoading(FirstFrames& record) {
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
    if (std::get<0>(f) != "Splash") opened.push_back(f);
  return opened;
}

// The splash and the loading screen paint the scene they open ahead, from its build: the
// main menu's and level 1's first frames neither miss a sprite, nor wait for one, nor make
// a text.
TEST(ScenePreparationTest, AfterTheSplashAndTheLoadingScreenTheFirstFrameWaitsForNothing) {
  FirstFrames record("");
  std::vector<FirstFrame> opened = PlayToLevel1ThroughLoading(record);
  std::erase_if(opened, [](const FirstFrame& f) { return std::get<0>(f) == shell::scene::LoadingMenu; });
  const std::vector<FirstFrame> none{{"MainMenu", 0, 0, 0, 0}, {"Level1", 0, 0, 0, 0}};
  EXPECT_EQ(opened, none);
}

// In a window nobody painted the loading screen ahead, yet its first frame waits for
// nothing: the main menu's picture stays one frame while the workers paint it, and it
// goes up complete, its text made in the held frame.
TEST(ScenePreparationTest, InAWindowTheLoadingScreenWaitsForNothingAndGoesUpComplete) {
  FirstFrames record("", true);
  const std::vector<FirstFrame> expected{
      {"MainMenu", 0, 0, 0, 0}, {shell::scene::LoadingMenu, 0, 0, 0, 1}, {"Level1", 0, 0, 0, 0}};
  EXPECT_EQ(PlayToLevel1ThroughLoading(record), expected);
}

}  // namespace

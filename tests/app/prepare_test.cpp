#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/game_run.h"
#include "app/screen.h"
#include "platform/render/renderer.h"

namespace {

// Each scene's first frame draws only sprites prepared for it from its build: not one is
// found missing at its size, so nothing waits to be painted in that frame.
TEST(ScenePreparationTest, FirstFrameOfEachSceneDrawsOnlyPreparedSprites) {
  const auto dir = std::filesystem::temp_directory_path() / "glowup-prepare-test";
  std::filesystem::remove_all(dir);
  engine::Log log;
  log.SetStderr(false);
  auto renderer = render::Renderer::CreateOffscreen(540, 960, log);
  ASSERT_NE(renderer, nullptr);
  std::vector<std::pair<std::string, uint64_t>> firstFrameMisses;  // per scene load
  app::RunOptions o;
  o.dataDir = dir.string();
  o.logToStderr = false;
  o.startScene = "MainMenu";
  o.started = [&](engine::Engine& e) {
    auto before = std::make_shared<std::optional<uint64_t>>();
    e.OnSceneLoaded([&renderer, before](const std::string&) { *before = renderer->SpriteMisses(); });
    app::AttachRenderer(e, *renderer, [&, before, &e = e](const engine::DrawList&) {
      if (!*before) return;
      firstFrameMisses.emplace_back(e.ActiveScene(), renderer->SpriteMisses() - **before);
      before->reset();
    });
  };
  {
    app::GameRun run(o);
    engine::Engine& e = run.engine();
    for (const char* next : {"Level1", "MainMenu"}) {
      for (int i = 0; i < 30; ++i) e.Frame(1.0f / 60);
      ASSERT_TRUE(e.LoadScene(next));
    }
    e.Frame(1.0f / 60);
    e.Frame(1.0f / 60);
    e.SetRenderHook({}, false);
  }
  const std::vector<std::pair<std::string, uint64_t>> none{{"MainMenu", 0}, {"Level1", 0}, {"MainMenu", 0}};
  EXPECT_EQ(firstFrameMisses, none);
  std::filesystem::remove_all(dir);
}

}  // namespace

#include "scenes/registry.h"

#include "shell/scene_flow.h"

namespace scenes {

namespace {
// A scene of the game's flow: its own content, then the connectivity watchdog. The splash
// has none: there the ad manager makes its own offline check as it starts, and a watchdog
// would stop the splash before the ad manager is even switched on.
engine::SceneBuilder Watched(engine::SceneBuilder build) {
  return [build = std::move(build)](engine::Engine& e) {
    build(e);
    AddConnectivityWatchdog(e);
  };
}
}  // namespace

void RegisterAll(engine::Engine& e) {
  using namespace shell::scene;
  e.RegisterScene("Splash", kSplashIndex, BuildSplash);
  e.RegisterScene(MainMenu, kMainMenuIndex, Watched(BuildMainMenu));
  e.RegisterScene(LoadingMenu, 2, Watched(BuildLoadingMenu));
  e.RegisterScene(Level1, 3, Watched([](engine::Engine& en) { BuildMakeoverLevel(en, 1); }));
  e.RegisterScene(Level2, 4, Watched([](engine::Engine& en) { BuildMakeoverLevel(en, 2); }));
  e.RegisterScene(Level3, 5, Watched([](engine::Engine& en) { BuildMakeoverLevel(en, 3); }));
  e.RegisterScene(SelectionScene, 6, Watched(BuildSelectionScene));
  e.RegisterScene(NewLevels, 7, Watched(BuildStudio));
  // Not part of the game's flow.
  e.RegisterScene("EngineDemo", 100, BuildEngineDemo);
  e.RegisterScene("ToolsDemo", 101, BuildToolsDemo);
  e.RegisterScene("AdsDemo", 102, BuildAdsDemo);
}

}  // namespace scenes

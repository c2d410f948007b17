#include "scenes/registry.h"

#include "shell/scene_flow.h"

namespace scenes {

void RegisterAll(engine::Engine& e) {
  using namespace shell::scene;
  e.RegisterScene("Splash", kSplashIndex, BuildSplash);
  e.RegisterScene(MainMenu, kMainMenuIndex, BuildMainMenu);
  e.RegisterScene(LoadingMenu, 2, BuildLoadingMenu);
  e.RegisterScene(Level1, 3, [](engine::Engine& en) { BuildMakeoverLevel(en, 1); });
  e.RegisterScene(Level2, 4, [](engine::Engine& en) { BuildMakeoverLevel(en, 2); });
  e.RegisterScene(Level3, 5, [](engine::Engine& en) { BuildMakeoverLevel(en, 3); });
  e.RegisterScene(SelectionScene, 6, BuildSelectionScene);
  e.RegisterScene(NewLevels, 7, BuildStudio);
  // Not part of the game's flow.
  e.RegisterScene("EngineDemo", 100, BuildEngineDemo);
  e.RegisterScene("ToolsDemo", 101, BuildToolsDemo);
  e.RegisterScene("AdsDemo", 102, BuildAdsDemo);
}

}  // namespace scenes

// The splash and the loading screen: title art, the bar, and room at the top for the
// medium-rectangle ad.
#include "platform/ui/canvas.h"
#include "scenes/ads_objects.h"
#include "scenes/registry.h"
#include "scenes/ui_builder.h"
#include "shell/loading_script.h"
#include "shell/splash_manager.h"

namespace scenes {

namespace {
// Title art shared by both screens; returns the canvas.
engine::GameObject& TitleScreen(engine::Engine& e, const std::string& backdrop) {
  engine::GameObject& canvas = engine::CreateCanvas(e, "Canvas");
  AddBackdrop(canvas, "Background", backdrop);
  AddImage(canvas, "Logo", "logo", {{0.5f, 0.5f}, {900, 420}, {0, -40}});
  return canvas;
}
}  // namespace

void BuildSplash(engine::Engine& e) {
  engine::GameObject& canvas = TitleScreen(e, "screen.splash");
  engine::Image& bar = AddBar(canvas, "Bar", "fillBar", {{0.5f, 0}, {760, 72}, {0, 300}});
  AddText(canvas, "LoadingText", "Loading...", 44, {{0.5f, 0}, {760, 80}, {0, 380}});

  engine::GameObject& ads = AddAdsManager(e, false);
  auto& splash = e.CreateObject("splashManager").AddComponent<shell::splashManager>();
  splash.fillBar = &bar;
  splash.adsmanager = &ads;
}

void BuildLoadingMenu(engine::Engine& e) {
  engine::GameObject& canvas = TitleScreen(e, "screen.loading");
  engine::Image& bar = AddBar(canvas, "Bar", "LoadingTop", {{0.5f, 0}, {760, 72}, {0, 300}});
  AddText(canvas, "LoadingText", "Loading...", 44, {{0.5f, 0}, {760, 80}, {0, 380}});
  auto& loading = e.CreateObject("LoadingScript").AddComponent<shell::LoadingScript>();
  loading.LoadingTop = &bar;
}

}  // namespace scenes

// The splash and the loading screen: title art, the bar, and room at the top for the
// medium-rectangle ad.
#include "platform/ui/canvas.h"
#include "scenes/registry.h"
#include "scenes/ui_builder.h"
#include "services/ads_choice.h"
#include "services/ads_manager.h"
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

constexpr int kAdsCanvasOrder = 10000;  // above every scene, below the ad network's own views

// A full-screen cover that takes the finger, with a notice panel and its text.
engine::GameObject& Cover(engine::GameObject& canvas, const std::string& name, const std::string& text) {
  engine::GameObject& cover = canvas.engine().CreateObject(name, &canvas);
  cover.AddComponent<engine::RectTransform>().Stretch();
  cover.AddComponent<engine::Image>("ui.dim");
  engine::Image& panel = AddImage(cover, name + "Panel", "ui.panel.notice", {{0.5f, 0.5f}, {860, 240}, {0, 80}});
  panel.sliced = true;
  AddText(panel.gameObject(), name + "Text", text, 52, {{0.5f, 0.5f}, {760, 200}, {0, 0}});
  cover.SetActive(false);
  return cover;
}

// The ad manager of the whole run, switched on by the splash a second after the start. Its
// children, the ad-loading overlay and the offline notice, survive scene loads with it.
engine::GameObject& AdsManagerObject(engine::Engine& e) {
  engine::GameObject& obj = e.CreateObject("adsmanager");
  auto& ads = obj.AddComponent<services::AdsManager>();
  ads.withoutAds = e.Statics<services::AdsChoice>().withoutAds;
  ads.adsType = services::AdsType::TestAds;
  ads.enableLogs = true;
  ads.UseAppOpenAd = true;
  ads.useLowEndDeviceFlag = true;
  ads.useInternetChecker = true;
  ads.rectBannerPos = services::AdPosition::Bottom;
  engine::GameObject& canvas = engine::CreateCanvas(e, "AdsCanvas", kAdsCanvasOrder, &obj);
  ads.adloadingImage = &Cover(canvas, "adloadingImage", "Loading ad...");
  engine::GameObject& notice = Cover(canvas, "InterIsNotAvailImg", "No internet connection");
  AddButton(notice, "InterntIsNotAvailable", "ui.btn.pill.teal", {{0.5f, 0.5f}, {520, 150}, {0, -160}},
            [] { services::WithAds([](services::AdsManager& m) { m.InterntIsNotAvailable(); }); });
  AddText(*notice.FindChild("InterntIsNotAvailable"), "RetryText", "Try again", 52, {{0.5f, 0.5f}, {480, 130}, {0, 0}})
      .color = engine::Color::Hex(0xFFFFFF);
  ads.InterIsNotAvailImg = &notice;
  obj.SetActive(false);
  return obj;
}
}  // namespace

void BuildSplash(engine::Engine& e) {
  engine::GameObject& canvas = TitleScreen(e, "screen.splash");
  engine::Image& bar = AddBar(canvas, "Bar", "fillBar", {{0.5f, 0}, {760, 72}, {0, 300}});
  AddText(canvas, "LoadingText", "Loading...", 44, {{0.5f, 0}, {760, 80}, {0, 380}});

  engine::GameObject& ads = AdsManagerObject(e);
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

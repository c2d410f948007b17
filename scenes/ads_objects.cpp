#include "scenes/ads_objects.h"

#include "platform/ui/canvas.h"
#include "scenes/ui_builder.h"
#include "services/ads_choice.h"
#include "services/ads_manager.h"

namespace scenes {

namespace {
constexpr int kAdsCanvasOrder = 10000;  // above every scene, below the ad network's own views

// A full-screen cover that takes the finger, with a notice panel and its text.
engine::GameObject& Cover(engine::GameObject& canvas, const std::string& name, const std::string& text) {
  engine::GameObject& cover = Stretched(canvas, name);
  cover.AddComponent<engine::Image>("ui.dim");
  engine::Image& panel = AddImage(cover, name + "Panel", "ui.panel.notice", {{0.5f, 0.5f}, {860, 240}, {0, 80}});
  panel.sliced = true;
  AddText(panel.gameObject(), name + "Text", text, 52, {{0.5f, 0.5f}, {760, 200}, {0, 0}});
  cover.SetActive(false);
  return cover;
}

}  // namespace

engine::GameObject& AddAdsManager(engine::Engine& e, bool active) {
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
  obj.SetActive(active);
  return obj;
}

}  // namespace scenes

// A showroom of the sandbox ad network, outside the game's flow (--scene AdsDemo): one button
// per ad operation, and a counter that each earned reward raises by one. The ad manager is
// switched on at once, so every format has loaded about five seconds after the start.
#include <functional>
#include <string>

#include "platform/engine/ref.h"
#include "platform/ui/canvas.h"
#include "scenes/ads_objects.h"
#include "scenes/registry.h"
#include "scenes/ui_builder.h"
#include "services/ads_manager.h"

namespace scenes {

namespace {
using Call = std::function<void(services::AdsManager&)>;

void AddCall(engine::GameObject& canvas, const std::string& name, const std::string& label, engine::Vec2 at, Call call) {
  engine::Button& b = AddButton(canvas, name, "ui.btn.pill.violet", {{0.5f, 0.5f}, {480, 140}, at},
                                [call] { services::WithAds(call); });
  AddText(b.gameObject(), name + "Text", label, 40, {{0.5f, 0.5f}, {440, 120}, {0, 0}}).color = engine::Color::Hex(0xFFFFFF);
}
}  // namespace

void BuildAdsDemo(engine::Engine& e) {
  AddAdsManager(e, true);
  engine::GameObject& canvas = engine::CreateCanvas(e, "Canvas");
  AddBackdrop(canvas, "Background", "bg.menu");
  engine::Text& count = AddText(canvas, "RewardCount", "0", 72, {{0.5f, 0.5f}, {600, 110}, {0, 720}});
  const engine::Ref<engine::Text> counter(count);
  AddCall(canvas, "ShowRewardedAdsBoth", "Rewarded", {-260, 560}, [counter](services::AdsManager& m) {
    engine::Text* t = counter.Get();
    if (!t) return;
    m.ShowRewardedAdsBoth({t->gameObject().Id(), [counter] {
                             if (engine::Text* c = counter.Get()) c->text = std::to_string(std::stoi(c->text) + 1);
                           }});
  });
  AddCall(canvas, "ShowInterstitialAd", "Interstitial", {260, 560}, [](services::AdsManager& m) { m.ShowInterstitialAd(); });
  AddCall(canvas, "ShowAppOpenAd", "App open", {-260, 400}, [](services::AdsManager& m) { m.ShowAppOpenAd(); });
  AddCall(canvas, "ShowBannerTop", "Top banner", {260, 400}, [](services::AdsManager& m) { m.ShowBannerTop(); });
  AddCall(canvas, "ShowBannerBottom", "Bottom banner", {-260, 240}, [](services::AdsManager& m) { m.ShowBannerBottom(); });
  AddCall(canvas, "ShowMediumBanner(top)", "Rect at top", {260, 240},
          [](services::AdsManager& m) { m.ShowMediumBanner(services::AdPosition::Top); });
  AddCall(canvas, "ShowMediumBanner(bottom)", "Rect at bottom", {-260, 80},
          [](services::AdsManager& m) { m.ShowMediumBanner(services::AdPosition::Bottom); });
  AddCall(canvas, "HideMediumBannerEvent", "Hide rect", {260, 80}, [](services::AdsManager& m) { m.HideMediumBannerEvent(); });
  AddCall(canvas, "HideBannerAdTop", "Hide top", {-260, -80}, [](services::AdsManager& m) { m.HideBannerAdTop(); });
  AddCall(canvas, "HideBannerAdBottom", "Hide bottom", {260, -80}, [](services::AdsManager& m) { m.HideBannerAdBottom(); });
}

}  // namespace scenes

/*
 * Builds the sandbox's drawings from UI objects: shared pieces (overlay, panel, label, button)
 * and, from them, the full-screen card and the banner. An overlay is a canvas under the host, and
 * the pieces are placed on it by size and offset. The two large builders return object ids rather
 * than references, so a caller resolves them at each use. The close button and the banner start
 * inactive and wait to be turned on from outside.
 */
#include "platform/sdk/sandbox_views.h"

#include <fmt/format.h>

#include "platform/sdk/banner_view.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sdk::views {

namespace {
const engine::Color kBadge = engine::Color::Hex(0xFFC93C);
const engine::Color kStrip = engine::Color::Hex(0xE9F4FF);

// Takes every key while its overlay shows, so nothing beneath answers one.
class KeyCatcher : public engine::Component {
 public:
  bool AnswersKey(const std::string&) const override { return true; }
  void OnKey() override {}
};

// The offset runs from the anchor point with y growing upwards: on the 1380-high card, y 420 lies
// above the middle.
engine::GameObject& Placed(engine::GameObject& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at,
                           engine::Vec2 anchor = {0.5f, 0.5f}) {
  engine::GameObject& o = parent.engine().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().Place(anchor, size, at);
  return o;
}

// The sprite, nine-sliced, or the flat colour when there is no sprite.
engine::Image& Painted(engine::GameObject& o, const std::string& sprite, engine::Color color) {
  auto& img = o.AddComponent<engine::Image>(sprite);
  img.sliced = !sprite.empty();
  img.color = sprite.empty() ? color : engine::Color{1, 1, 1, 1};
  return img;
}

// The yellow "Ad" badge and the "Sample ad" mark every sandbox ad carries.
void Mark(engine::GameObject& parent, engine::Vec2 size, float px) {
  // Sizes follow the text height: px 44 on the 900 x 1380 card gives a badge 70.4 high and 98.56
  // wide, centred at x -450 + 70.4 = -379.6 and y 690 - 56.32 = 633.68, just inside the top left
  // corner.
  const float badge = px * 1.6f;
  Panel(parent, "AdBadge", {badge * 1.4f, badge}, {-size.x / 2 + badge, size.y / 2 - badge * 0.8f}, "", kBadge);
  Label(parent, "AdBadgeText", "Ad", px, {badge * 1.4f, badge}, {-size.x / 2 + badge, size.y / 2 - badge * 0.8f}, kInk);
  Label(parent, "SampleAdMark", "Sample ad", px, {size.x * 0.6f, badge}, {0, size.y / 2 - badge * 0.8f}, kInk);
}

const char* Title(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen: return "Welcome back!";
    case AdFormat::Interstitial: return "A short break";
    case AdFormat::Rewarded: return "Watch to earn your reward";
    case AdFormat::RewardedInterstitial: return "A reward for watching";
    case AdFormat::Banner: break;
  }
  return "";
}
}  // namespace

engine::GameObject& Overlay(engine::GameObject& host, const std::string& name, int order, bool shade,
                            const std::string& shadeSprite) {
  engine::GameObject& canvas = engine::CreateCanvas(host.engine(), name, order, &host);
  canvas.GetComponent<engine::Canvas>()->sortingLayer = kSandboxLayer;
  // A plain overlay stops here: with no shade it adds no raycast target and no key catcher, so the
  // game beneath keeps its input.
  if (!shade) return canvas;
  engine::GameObject& s = host.engine().CreateObject("AdShade", &canvas);
  s.AddComponent<engine::RectTransform>().Stretch();
  auto& img = s.AddComponent<engine::Image>(shadeSprite);
  img.color = shadeSprite.empty() ? engine::Color::Hex(0x1E1228, 0.92f) : engine::Color{1, 1, 1, 1};
  img.raycastTarget = true;  // the screen is the overlay's while it shows
  s.AddComponent<KeyCatcher>();
  return canvas;
}

engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at,
                          const std::string& sprite, engine::Color color) {
  engine::GameObject& o = Placed(parent, name, size, at);
  // Not a raycast target, so a press on a panel reaches what lies under it; for the picture on the
  // full-screen card that is the card's own button.
  Painted(o, sprite, color).raycastTarget = false;
  return o;
}

engine::GameObject& Label(engine::GameObject& parent, const std::string& name, const std::string& text, float px,
                          engine::Vec2 size, engine::Vec2 at, engine::Color color) {
  engine::GameObject& o = Placed(parent, name, size, at);
  o.AddComponent<engine::Text>(text, px).color = color;
  return o;
}

engine::GameObject& PushButton(engine::GameObject& parent, const std::string& name, const std::string& text,
                               engine::Vec2 size, engine::Vec2 at, const std::string& sprite, engine::Color color,
                               std::function<void()> onClick) {
  engine::GameObject& o = Placed(parent, name, size, at);
  Painted(o, sprite, color);
  o.AddComponent<engine::Button>().AddListener(std::move(onClick));
  // The text is 36% of the button's height, so a 150-high button gets 54-pixel text. An empty text
  // makes no label, as for the ad card and a close button drawn from a sprite.
  if (!text.empty()) Label(o, name + "Text", text, size.y * 0.36f, size, {0, 0}, engine::Color::Hex(0xFFFFFF));
  return o;
}

FullScreenParts BuildFullScreen(engine::GameObject& host, AdFormat format, const SandboxLook& look,
                                std::function<void()> onClose, std::function<void()> onClick) {
  // A full-screen ad hides the game: a dark veil whatever the look.
  engine::GameObject& canvas = Overlay(host, "SampleAd", kFullScreenOrder, true);
  const engine::Vec2 size{900, 1380};
  engine::GameObject& card = PushButton(canvas, "SampleAdCard", "", size, {0, 0}, look.panel, kCard, std::move(onClick));
  Mark(card, size, 44);
  Label(card, "SampleAdFormat", FormatName(format), 40, {800, 80}, {0, 420}, kInk);
  Label(card, "SampleAdTitle", Title(format), 64, {820, 200}, {0, 220}, kInk);
  Panel(card, "SampleAdPicture", {620, 420}, {0, -120}, "", engine::Color::Hex(0xF7B5CF));
  Label(card, "SampleAdNote", "The sandbox network shows this card in place of a real ad.", 34, {780, 120}, {0, -420},
        kInk);
  engine::GameObject& countdown = Label(card, "AdCountdown", "", 46, {800, 90}, {0, -560}, kInk);
  // A child of the canvas rather than of the card, which is itself a button. Its centre is at
  // (440, 680), 10 in from the card's top right corner on both axes.
  engine::GameObject& close =
      PushButton(canvas, "AdClose", look.closeButton.empty() ? "X" : "", {150, 150}, {size.x / 2 - 10, size.y / 2 - 10}, look.closeButton,
                 engine::Color::Hex(0x6B4A8C), std::move(onClose));
  close.GetComponent<engine::Button>()->shortcut = engine::kBackKey;  // back closes it, once it may
  close.SetActive(false);
  return {canvas.Id(), countdown.Id(), close.Id()};
}

engine::ObjectId BuildBanner(engine::GameObject& host, AdSize size, AdPosition position) {
  // Anything but the medium rectangle gets the strip layout, whatever its size.
  const bool rect = size == kMediumRectangle;
  engine::GameObject& canvas = Overlay(host, rect ? "SampleRect" : "SampleBanner", kBannerOrder, false);
  // At 3 pixels per dp, 320 x 50 becomes 960 x 150 and 300 x 250 becomes 900 x 750.
  const engine::Vec2 px{static_cast<float>(size.width) * kCanvasPixelsPerDp, static_cast<float>(size.height) * kCanvasPixelsPerDp};
  const bool top = position == AdPosition::Top;
  // The offset is to the strip's centre, so half the height keeps it flush with the edge: a
  // 150-high banner sits at y -75 from the top anchor, or 75 from the bottom one.
  engine::GameObject& strip = Placed(canvas, "SampleAdStrip", px, {0, top ? -px.y / 2 : px.y / 2}, {0.5f, top ? 1.0f : 0.0f});
  auto& img = strip.AddComponent<engine::Image>();
  img.color = kStrip;
  img.raycastTarget = false;
  const float markPx = rect ? 44 : 34;
  Mark(strip, px, markPx);
  // A drop of 1.3 text heights puts the size nearly level with the marks, which sit 1.28 down (0.8
  // of a badge 1.6 high).
  Label(strip, "SampleAdSize", fmt::format("{} x {}", size.width, size.height), markPx, {px.x * 0.5f, markPx * 1.6f},
        {px.x * 0.3f, px.y / 2 - markPx * 1.3f}, kInk);
  if (rect) Panel(strip, "SampleAdPicture", {px.x * 0.7f, px.y * 0.55f}, {0, -px.y * 0.08f}, "", engine::Color::Hex(0xB9E3D9));
  canvas.SetActive(false);
  return canvas.Id();
}

}  // namespace sdk::views

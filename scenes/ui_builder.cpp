#include "scenes/ui_builder.h"

namespace scenes {

engine::GameObject& Element(engine::GameObject& parent, const std::string& name, const Place& place) {
  engine::GameObject& o = parent.engine().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().Place(place.anchor, place.size, place.position);
  return o;
}

engine::GameObject& Stretched(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& o = parent.engine().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().Stretch();
  return o;
}

void AddDim(engine::GameObject& parent) { Stretched(parent, "Dim").AddComponent<engine::Image>("ui.dim"); }

engine::Image& AddImage(engine::GameObject& parent, const std::string& name, const std::string& sprite, const Place& place) {
  engine::Image& img = Element(parent, name, place).AddComponent<engine::Image>(sprite);
  img.raycastTarget = false;
  return img;
}

engine::Image& AddBackdrop(engine::GameObject& canvas, const std::string& name, const std::string& sprite) {
  engine::GameObject& o = canvas.engine().CreateObject(name, &canvas);
  o.AddComponent<engine::RectTransform>().Stretch();
  engine::Image& img = o.AddComponent<engine::Image>(sprite);
  img.raycastTarget = false;
  return img;
}

engine::Text& AddText(engine::GameObject& parent, const std::string& name, const std::string& text, float px, const Place& place) {
  return Element(parent, name, place).AddComponent<engine::Text>(text, px);
}

namespace {
// Keys stand for the buttons that look like them: every close button answers Escape (the
// topmost one wins, so Escape closes the top panel) and every tick answers Return.
std::string ShortcutFor(const std::string& sprite) {
  if (sprite == "ui.btn.close") return engine::kBackKey;
  if (sprite == "ui.btn.tick") return engine::kConfirmKey;
  return {};
}
}  // namespace

engine::Button& AddButton(engine::GameObject& parent, const std::string& name, const std::string& sprite, const Place& place,
                          std::function<void()> onClick) {
  engine::GameObject& o = Element(parent, name, place);
  o.AddComponent<engine::Image>(sprite);
  engine::Button& b = o.AddComponent<engine::Button>();
  b.shortcut = ShortcutFor(sprite);
  if (onClick) b.AddListener(std::move(onClick));
  return b;
}

engine::Button& AddPillButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                              const std::string& label, float px, const Place& place, std::function<void()> onClick) {
  engine::Button& b = AddButton(parent, name, sprite, place, std::move(onClick));
  b.gameObject().GetComponent<engine::Image>()->sliced = true;
  const Place inside{{0.5f, 0.5f}, {place.size.x - 60, 90}, {0, 6}};
  AddText(b.gameObject(), name + "Label", label, px, inside).color = engine::Color::Hex(0xFFFFFF);
  return b;
}

engine::ParticleSystem& AddCoinBurst(engine::GameObject& parent, const std::string& name, engine::Vec2 position) {
  auto& particles = Element(parent, name, {{0.5f, 0.5f}, {10, 10}, position}).AddComponent<engine::ParticleSystem>();
  particles.sprite = "fx.coin";
  particles.burst = 30;
  particles.startSpeed = 6;
  particles.gravity = 9;
  particles.startSize = 0.4f;
  particles.lifetime = 1.4f;
  return particles;
}

engine::Text& AddCoinCounter(engine::GameObject& parent, const Place& place) {
  engine::Image& counter = AddImage(parent, "CoinCounter", "ui.coin.counter", place);
  counter.sliced = true;
  const float coin = place.size.y + 8;
  AddImage(counter.gameObject(), "Coin", "ui.coin", {{0, 0.5f}, {coin, coin}, {0, 0}});
  return AddText(counter.gameObject(), "_CoinsText", "0", 52, {{0.5f, 0.5f}, {place.size.x - 100, 80}, {30, 0}});
}

engine::GameObject& AddNotEnoughNotice(engine::GameObject& parent, engine::Vec2 position) {
  engine::Image& notice = AddImage(parent, "NotEnough", "ui.panel.notice", {{0.5f, 0.5f}, {800, 200}, position});
  notice.sliced = true;
  notice.SetAlpha(0);
  AddText(notice.gameObject(), "NotEnoughText", "Not enough coins!", 60, {{0.5f, 0.5f}, {700, 120}, {0, 4}}).color.a = 0;
  return notice.gameObject();
}

engine::Image& AddBar(engine::GameObject& parent, const std::string& name, const std::string& fillName, const Place& place) {
  engine::Image& frame = AddImage(parent, name, "ui.progress.frame", place);
  frame.sliced = true;
  engine::GameObject& fillObj = frame.gameObject().engine().CreateObject(fillName, &frame.gameObject());
  const float inset = place.size.y * 0.18f;
  fillObj.AddComponent<engine::RectTransform>().Stretch(inset, inset, inset, inset);
  engine::Image& fill = fillObj.AddComponent<engine::Image>("ui.progress.fill");
  fill.raycastTarget = false;
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.SetFillAmount(0);
  return fill;
}

}  // namespace scenes

#pragma once
// Small helpers for scene builders: interface elements placed on the 1080 x 1920 canvas.
#include <functional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/particles.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace scenes {

struct Place {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 size{100, 100};
  engine::Vec2 position;
};

engine::GameObject& Element(engine::GameObject& parent, const std::string& name, const Place& place);
// An element covering its parent.
engine::GameObject& Stretched(engine::GameObject& parent, const std::string& name);
// A full-screen dim that takes every tap, so nothing behind a pop-up can be pressed.
void AddDim(engine::GameObject& parent);
engine::Image& AddImage(engine::GameObject& parent, const std::string& name, const std::string& sprite, const Place& place);
// A full-screen image behind everything else on its canvas.
engine::Image& AddBackdrop(engine::GameObject& canvas, const std::string& name, const std::string& sprite);
engine::Text& AddText(engine::GameObject& parent, const std::string& name, const std::string& text, float px, const Place& place);
engine::Button& AddButton(engine::GameObject& parent, const std::string& name, const std::string& sprite, const Place& place,
                          std::function<void()> onClick);
// A sliced pill button with its word in white, the word's text named name + "Label".
engine::Button& AddPillButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                              const std::string& label, float px, const Place& place, std::function<void()> onClick);
// A burst of coins flying up and falling, played when coins are won.
engine::ParticleSystem& AddCoinBurst(engine::GameObject& parent, const std::string& name, engine::Vec2 position);
// The coin counter: a pill with a coin at its left end and the balance, _CoinsText, inside.
engine::Text& AddCoinCounter(engine::GameObject& parent, const Place& place);
// The notice that the coins do not suffice, NotEnough: a card with its words, fully
// transparent until it is shown; it takes no taps.
engine::GameObject& AddNotEnoughNotice(engine::GameObject& parent, engine::Vec2 position);
// A horizontal bar: a frame with a fill image named fillName inside it.
engine::Image& AddBar(engine::GameObject& parent, const std::string& name, const std::string& fillName, const Place& place);

// A button callback that runs an operation of a script while the script is alive.
template <class Script, class Base>
std::function<void()> While(const engine::Ref<Script>& ref, void (Base::*op)()) {
  return [ref, op] {
    if (Script* s = ref.Get()) (s->*op)();
  };
}
template <class Script, class Base>
std::function<void()> While(Script& script, void (Base::*op)()) {
  return While(engine::Ref<Script>(&script), op);
}

}  // namespace scenes

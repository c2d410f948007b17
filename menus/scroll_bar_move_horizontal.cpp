/*
 * Button presses set the target number and raise move; Update then carries the scrollbar towards
 * it, and delay clears move after kGlideTime. Update also sets the arrows from the bar's real
 * position, so they follow a drag too.
 */
#include "menus/scroll_bar_move_horizontal.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/instance.h"

namespace menus {

namespace {
void Show(const engine::ObjectRef& ref, bool on) {
  if (engine::GameObject* o = ref.Get()) o->SetActive(on);
}
}  // namespace

ScrollBarMoveHorizontal* ScrollBarMoveHorizontal::instance() { return engine::Instance<ScrollBarMoveHorizontal>::Get(); }

float ScrollBarMoveHorizontal::Value() const {
  const engine::Scrollbar* bar = Horizonal.Get();
  return bar ? bar->Value() : 0;
}

void ScrollBarMoveHorizontal::Start() {
  engine::Instance<ScrollBarMoveHorizontal>::Set(*this);
  if (engine::Scrollbar* bar = Horizonal.Get()) bar->SetValue(0);
  Show(backBtimage, false);
}

void ScrollBarMoveHorizontal::ForwardbtnAction() {
  // With speed 0.25 four presses reach 1, and a further press stays there.
  number = std::min(number + speed, 1.0f);
  move = true;
  if (Value() >= kForwardHidesAt) Show(FBtimage, false);
  Show(backBtimage, true);
  StartRoutine(delay());
}

void ScrollBarMoveHorizontal::BackbtnAction() {
  move = true;
  number -= speed;
  if (number <= 0) number = 0;
  if (Value() < kBackHidesBelow) Show(backBtimage, false);
  Show(FBtimage, true);
  StartRoutine(delay());
}

void ScrollBarMoveHorizontal::Update() {
  engine::Scrollbar* bar = Horizonal.Get();
  if (!bar) return;
  if (move) {
    // A 0.1 s frame would give 2; clamped to 1, the bar lands on the target instead of passing it.
    const float k = std::clamp(engine().time().deltaTime * kGlide, 0.0f, 1.0f);
    bar->SetValue(bar->Value() + (number - bar->Value()) * k);
  }
  const float value = bar->Value();
  if (value <= kNearStart) {
    Show(backBtimage, false);
    Show(FBtimage, true);
  }
  // Between kNearStart and kMiddleFrom the arrows stay as they were. At exactly kNearEnd this
  // block and the next both run, and the later one hides the forward arrow.
  if (value >= kMiddleFrom && value <= kNearEnd) {
    Show(backBtimage, true);
    Show(FBtimage, true);
  }
  if (value >= kNearEnd) {
    Show(FBtimage, false);
    Show(backBtimage, true);
  }
}

// Several presses start several of these; the first to end stops the glide.
engine::Routine ScrollBarMoveHorizontal::delay() {
  co_await engine::WaitForSeconds(kGlideTime);
  move = false;
}

}  // namespace menus

#include "app/window_input.h"

namespace app {

void WindowInput::Feed(engine::Input& input, const render::WindowEvents& ev, bool pictureCurrent) {
  // A click inside one pump still reaches the game as a press and a release.
  if (ev.pointerPressed) Point(input, true, ev.pointer, pictureCurrent);
  if (ev.pointerReleased) Point(input, false, ev.pointer, pictureCurrent);
  Point(input, ev.pointerDown, ev.pointer, pictureCurrent);
  for (const auto& k : ev.keys) input.PressKey(k);
  if (!ev.text.empty()) input.TypeText(ev.text);
}

void WindowInput::Point(engine::Input& input, bool down, engine::Vec2 at, bool pictureCurrent) {
  if (down && !down_) withheld_ = !pictureCurrent;
  down_ = down;
  if (withheld_) {
    if (!down) withheld_ = false;
    return;
  }
  input.SetPointer(down, at);
}

}  // namespace app

#pragma once
// The daily reward calendar of the main screen: its RewardTimer, the (closed) panel with the
// seven day cards, and the button that opens it.
#include "platform/engine/engine.h"

namespace scenes {

void AddCalendarPanel(engine::GameObject& canvas);

}  // namespace scenes

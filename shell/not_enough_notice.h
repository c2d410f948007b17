#pragma once
// The notice shown when the coins do not cover a price: its image fades in over 1 s, holds,
// and fades out over 1 s (linear), then done runs. A second refusal while it shows starts a
// second chain on the same image. The notice object must start fully transparent.
#include <functional>

#include "platform/engine/ref.h"

namespace shell {

inline constexpr float kNoticeFade = 1;

void ShowNotEnough(const engine::ObjectRef& notice, std::function<void()> done = {});

}  // namespace shell

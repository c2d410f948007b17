#pragma once
// The ad manager's object as the game places it: test ads, logs on, app-open ads, the low-end
// rule and the offline check on, with its ad-loading overlay and offline notice below it.
// --ads off makes it the switched-off manager (withoutAds).
#include "platform/engine/engine.h"

namespace scenes {

engine::GameObject& AddAdsManager(engine::Engine& e, bool active);

}  // namespace scenes

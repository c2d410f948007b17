#pragma once
// A character drawn on the interface: the rig's layers as images, each named after its
// layer, scaled so that hair top to soles fill the height and centred on the face. The
// images take no taps, so a portrait on a button leaves the presses to the button.
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace scenes {

struct PortraitLayer {
  std::string name;
  std::string sprite;  // a layer the art kit does not draw is left out
  engine::Color tint;
};

void AddPortrait(engine::GameObject& parent, engine::Vec2 size, const std::vector<PortraitLayer>& layers);

}  // namespace scenes

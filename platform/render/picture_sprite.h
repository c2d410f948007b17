#pragma once
// A decoded picture as a sprite: its pixels scaled into whatever size the sprite is drawn.
// The painter reads the shared pixels only, so workers may rasterise it.
#include <memory>
#include <string>

#include "platform/engine/picture.h"
#include "platform/engine/sprite.h"

namespace render {

engine::SpriteDef PictureSprite(std::string name, std::shared_ptr<const engine::Picture> picture, engine::Vec2 pivot);

}  // namespace render

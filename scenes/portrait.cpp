/*
 * Draws a layered figure by turning rig measurements into image positions inside a parent element.
 * One scale and one offset serve the whole figure, so separately drawn layers line up.
 */
#include "scenes/portrait.h"

#include "art/kit/rig.h"
#include "scenes/ui_builder.h"

namespace scenes {

void AddPortrait(engine::GameObject& parent, engine::Vec2 size, const std::vector<PortraitLayer>& layers) {
  const engine::SpriteCatalogue& sprites = parent.engine().sprites();
  // Only the height sets the scale; size.x is not used.
  const float scale = size.y / art::rig::kFigureHeight;
  const float midY = (art::rig::kHairTop.y + art::rig::kSoles.y) / 2;
  // Where the rig's origin lands, so that the face's x and the midpoint of hair top and soles fall
  // on the parent's centre.
  const engine::Vec2 pivot{-art::rig::kFaceCenter.x * scale, -midY * scale};
  for (const PortraitLayer& layer : layers) {
    const engine::SpriteDef* def = sprites.Find(layer.sprite);
    if (!def) continue;
    const engine::Vec2 drawn = def->size * scale;
    engine::Image& image = AddImage(parent, layer.name, layer.sprite, {{0.5f, 0.5f}, drawn, pivot + def->CenterFromPivot(drawn)});
    image.color = layer.tint;
    image.raycastTarget = false;
  }
}

}  // namespace scenes

#include "platform/render/picture_sprite.h"

#include <cairo.h>

namespace render {

engine::SpriteDef PictureSprite(std::string name, std::shared_ptr<const engine::Picture> picture, engine::Vec2 pivot) {
  engine::SpriteDef def;
  def.name = std::move(name);
  def.family = "photo";
  def.pivot = pivot;
  if (!picture || picture->Empty()) return def;
  def.size = {static_cast<float>(picture->width), static_cast<float>(picture->height)};
  def.paint = [picture](cairo_t* cr) {
    // cairo only reads a source surface, so handing it the const pixels is safe.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(picture->pixels.data()));
    cairo_surface_t* s = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, picture->width,
                                                             picture->height, picture->width * 4);
    cairo_set_source_surface(cr, s, 0, 0);
    // Bilinear: a photo is drawn near its own size, and the box filter costs a frame.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_surface_destroy(s);
  };
  return def;
}

}  // namespace render

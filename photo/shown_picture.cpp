/*
 * Turns a decoded picture into a uniquely named sprite and lends it to an image. The holder owns
 * that sprite while sprite_ is non-empty; Release, also run by the destructor, removes it and puts
 * the image's earlier sprite back.
 */
#include "photo/shown_picture.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/render/picture_sprite.h"
#include "platform/ui/rect_transform.h"

namespace photo {

namespace {
// Names for the run's picture sprites.
struct PictureSerial {
  uint64_t next = 1;
};
}  // namespace

// exchange leaves the source's sprite_ empty, so its destructor removes nothing and the sprite has
// one owner.
ShownPicture::ShownPicture(ShownPicture&& o) noexcept
    : sprite_(std::exchange(o.sprite_, {})), image_(o.image_), placeholder_(std::move(o.placeholder_)), bounds_(o.bounds_) {}

ShownPicture& ShownPicture::operator=(ShownPicture&& o) noexcept {
  if (this != &o) {
    Release();
    sprite_ = std::exchange(o.sprite_, {});
    image_ = o.image_;
    placeholder_ = std::move(o.placeholder_);
    bounds_ = o.bounds_;
  }
  return *this;
}

ShownPicture::~ShownPicture() { Release(); }

void ShownPicture::Show(engine::Image& image, std::shared_ptr<const engine::Picture> picture) {
  Release();
  if (!picture || picture->Empty()) return;
  // For the same image the first placeholder and bounds are kept; the rect's present size may
  // already be fitted to an earlier picture.
  if (!(image_ == engine::Ref<engine::Image>(image))) {
    image_ = engine::Ref<engine::Image>(image);
    placeholder_ = image.sprite;
    bounds_ = {};
  }
  engine::Engine& e = image.gameObject().engine();
  sprite_ = "photo." + std::to_string(e.Statics<PictureSerial>().next++);
  e.sprites().Add(render::PictureSprite(sprite_, picture, {0, 0}));
  image.sprite = sprite_;
  auto* rt = image.gameObject().GetComponent<engine::RectTransform>();
  if (!rt) return;
  if (bounds_.x <= 0 || bounds_.y <= 0) bounds_ = rt->sizeDelta;
  // The smaller ratio fits both sides: 1000 x 2000 in 300 x 300 gives 0.15, so 150 x 300.
  const float scale = std::min(bounds_.x / static_cast<float>(picture->width), bounds_.y / static_cast<float>(picture->height));
  rt->sizeDelta = {static_cast<float>(picture->width) * scale, static_cast<float>(picture->height) * scale};
}

void LogNotShown(engine::Log& log, const std::string& path, const std::string& error) {
  log.Info("Couldn't load texture from " + path);
  log.Error("photo: " + error);
}

void ShownPicture::Release() {
  // A holder may outlive the engine, and then there is no sprite list to remove from.
  if (sprite_.empty() || !engine::Engine::HasCurrent()) return;
  // An image that has been given another sprite since keeps it.
  if (engine::Image* image = image_.Get(); image && image->sprite == sprite_) image->sprite = placeholder_;
  engine::Engine::Current().sprites().Remove(sprite_);
  sprite_.clear();
}

}  // namespace photo

#pragma once
// A decoded picture shown in an interface image: it becomes a sprite of its own (pivot at
// the lower-left corner) that goes again when another picture takes its place or the
// holder releases it. The image keeps the picture's shape inside the rect it had at first.
#include <memory>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/picture.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"

namespace photo {

class ShownPicture {
 public:
  ShownPicture() = default;
  ShownPicture(const ShownPicture&) = delete;
  ShownPicture& operator=(const ShownPicture&) = delete;
  ShownPicture(ShownPicture&& o) noexcept;
  ShownPicture& operator=(ShownPicture&& o) noexcept;
  ~ShownPicture();

  void Show(engine::Image& image, std::shared_ptr<const engine::Picture> picture);
  // Drops the sprite; the image shows what it showed before the first picture.
  void Release();
  bool Showing() const { return !sprite_.empty(); }

 private:
  std::string sprite_;
  engine::Ref<engine::Image> image_;
  std::string placeholder_;  // the image's sprite before the first picture
  engine::Vec2 bounds_;      // the rect's size before the first picture
};

// The log lines of a picture that could not be decoded for showing.
void LogNotShown(engine::Log& log, const std::string& path, const std::string& error);

}  // namespace photo

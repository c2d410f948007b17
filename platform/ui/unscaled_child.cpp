#include "platform/ui/unscaled_child.h"

#include <cmath>

#include "platform/engine/object.h"

namespace engine {

namespace {
constexpr float kFlat = 1e-6f;  // a parent scaled flat shows nothing; leave the child be
}

void UnscaledChild::Hold() {
  const GameObject* parent = gameObject().Parent();
  if (!parent) return;
  const Vec3 s = parent->transform.localScale;
  if (std::fabs(s.x) < kFlat || std::fabs(s.y) < kFlat) return;
  gameObject().transform.localPosition = {slot_.x / s.x, slot_.y / s.y, slot_.z};
  gameObject().transform.localScale = {scale_.x / s.x, scale_.y / s.y, scale_.z};
}

}  // namespace engine

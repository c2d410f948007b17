#include "app/scenario/visibility.h"

#include <fmt/format.h>

#include "platform/engine/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace app::scenario {

namespace {
// The component that draws the object, if it has one, and its alpha.
struct Look {
  const engine::Component* graphic = nullptr;
  float alpha = 1;
};

Look LookOf(const engine::GameObject& o) {
  if (const auto* sr = o.GetComponent<engine::SpriteRenderer>()) return {sr, sr->color.a};
  if (const auto* img = o.GetComponent<engine::Image>()) return {img, img->color.a};
  if (const auto* text = o.GetComponent<engine::Text>()) return {text, text->color.a};
  return {};
}

bool IsSelfOrBelow(const engine::GameObject* o, const engine::GameObject& root) {
  for (; o; o = o->Parent())
    if (o == &root) return true;
  return false;
}

std::string PathOf(const engine::GameObject& o) {
  return o.Parent() ? PathOf(*o.Parent()) + "/" + o.Name() : o.Name();
}
}  // namespace

engine::Vec3 TouchPoint(engine::GameObject& o) {
  if (auto* rt = o.GetComponent<engine::RectTransform>()) return rt->WorldCenter();
  if (auto* col = o.GetComponent<engine::BoxCollider>()) {
    const engine::Vec2 c = col->WorldBox().Center();
    return {c.x, c.y, 0};
  }
  if (auto* sr = o.GetComponent<engine::SpriteRenderer>()) {
    if (const auto* def = o.engine().sprites().Find(sr->sprite)) {
      return o.transform.TransformPoint(def->CenterFromPivot(def->size * (1 / engine::kPixelsPerUnit)));
    }
  }
  return o.transform.Position();
}

std::string WhyNotVisible(engine::Engine& e, engine::GameObject& o) {
  if (!o.ActiveInHierarchy()) return "switched off";
  const Look look = LookOf(o);
  if (look.graphic && !look.graphic->Enabled()) return "switched off (its graphic is disabled)";
  if (look.graphic && look.alpha <= 0) return "transparent (alpha 0)";
  const engine::Vec2 at = e.camera().WorldToScreen(TouchPoint(o));
  if (at.x < 0 || at.x > engine::Camera::kReferenceWidth || at.y < 0 || at.y > engine::Camera::kReferenceHeight)
    return fmt::format("off screen (its centre at {:.0f}, {:.0f} px)", at.x, at.y);
  const engine::PointerHit hit = engine::HitTest(e, at);
  const engine::GameObject* top = e.Resolve(hit.top);
  if (!top) return "not touchable (nothing takes a finger at its centre)";
  if (IsSelfOrBelow(top, o)) return {};
  return "covered by " + PathOf(*top);
}

}  // namespace app::scenario

#include "platform/ui/scroll_list.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {
const RectTransform* RectOf(const ObjectRef& ref) {
  const GameObject* o = ref.Get();
  return o ? o->GetComponent<RectTransform>() : nullptr;
}
}  // namespace

float ScrollList::Travel() const {
  const auto* view = gameObject().GetComponent<RectTransform>();
  const RectTransform* inner = RectOf(content);
  if (!view || !inner) return 0;
  return std::max(0.0f, inner->Size().x - view->Size().x);
}

bool ScrollList::Hit(Vec2 world) const {
  const auto* rt = gameObject().GetComponent<RectTransform>();
  return rt && rt->ContainsWorld(world);
}

void ScrollList::OnPointerDown(const PointerEvent& e) {
  grabX_ = e.screen.x;
  const Scrollbar* bar = scrollbar.Get();
  grabValue_ = bar ? bar->Value() : 0;
}

// The content follows the finger: dragging left shows more of its right end.
void ScrollList::OnPointerDrag(const PointerEvent& e) {
  Scrollbar* bar = scrollbar.Get();
  const float travel = Travel();
  if (!bar || travel <= 0) return;
  bar->SetValue(grabValue_ - (e.screen.x - grabX_) / travel);
}

void ScrollList::Place() {
  GameObject* o = content.Get();
  auto* inner = o ? o->GetComponent<RectTransform>() : nullptr;
  if (!inner) return;
  const Scrollbar* bar = scrollbar.Get();
  const float value = bar ? bar->Value() : 0;
  inner->SetAnchoredPosition({-value * Travel(), inner->AnchoredPosition().y});
}

}  // namespace engine

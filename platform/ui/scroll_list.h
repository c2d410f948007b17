#pragma once
// A horizontal scroll list: a viewport (this object's rect) over a wider content element,
// positioned by a scrollbar's value (0 shows the content's left end, 1 its right end). A
// finger dragged across the viewport drags the content along and moves the scrollbar with it,
// also when it went down on a button of the content (the button's press is then cancelled).
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/scrollbar.h"

namespace engine {

class ScrollList : public Behaviour {
 public:
  ObjectRef content;  // a RectTransform anchored at the viewport's left edge, pivot on its left
  Ref<Scrollbar> scrollbar;

  // How far the content can travel, in the viewport's units (0 when it fits).
  float Travel() const;

  void LateUpdate() override { Place(); }
  bool HandlesPointer() const override { return true; }
  bool TakesOverDrags() const override { return true; }
  bool RaycastTarget() const override { return true; }
  bool Hit(Vec2 world) const override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;

 private:
  void Place();
  float grabX_ = 0, grabValue_ = 0;
};

}  // namespace engine

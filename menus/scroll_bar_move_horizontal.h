#pragma once
// Pages a horizontal list with a forward and a back button: each press moves the target by
// speed (kept within 0..1) and the list's scrollbar glides to it for a second; the arrows
// show and hide with the scroll position. While no press is gliding, a finger may drag the
// list freely.
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/scrollbar.h"

namespace menus {

class ScrollBarMoveHorizontal : public engine::Behaviour {
 public:
  static constexpr float kGlide = 20;  // fraction of the distance per second of frame time
  static constexpr float kGlideTime = 1;
  static constexpr float kForwardHidesAt = 0.78f, kBackHidesBelow = 0.2f;
  static constexpr float kNearStart = 0.2f, kMiddleFrom = 0.4f, kNearEnd = 0.8f;

  // The scroller that started last, while its scene lives.
  static ScrollBarMoveHorizontal* instance();

  engine::Ref<engine::Scrollbar> Horizonal;
  bool move = false;
  float number = 0;
  float speed = 0.25f;
  engine::ObjectRef backBtimage;
  engine::ObjectRef FBtimage;

  void Start() override;
  void Update() override;
  void ForwardbtnAction();
  void BackbtnAction();

 private:
  float Value() const;
  engine::Routine delay();
};

}  // namespace menus

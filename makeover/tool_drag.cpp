#include "makeover/tool_drag.h"

#include <algorithm>

#include "makeover/pointing_hand.h"
#include "platform/engine/animator.h"
#include "platform/engine/engine.h"
#include "shell/scene_flow.h"
#include "shell/sound_mnager.h"

namespace makeover {

void ToolDrag::Start() {
  scene = engine().ActiveScene();
  engine().log().Info("Active Scene is '" + scene + "'.");
}

void ToolDrag::OnPointerDown(const engine::PointerEvent& e) {
  if (dragOff) return;
  shell::PlaySound(&shell::SoundMnager::buttonClick);
  SetAnimatorOn(false);
  offset = transform().Position() - e.world;
  // In the studio the press also repeats the scene line; the studio's own hand goes off
  // through the hook the studio controller plugged in, like every level's.
  if (engine().ActiveScene() == shell::scene::NewLevels) engine().log().Info("Active Scene is '" + engine().ActiveScene() + "'.");
  SwitchOffPointingHand();
  if (gameObject().Name() == kCreamTube) PopCap();
  ActionDownEvent.Fire();
}

void ToolDrag::OnPointerDrag(const engine::PointerEvent& e) {
  if (dragOff) return;
  const engine::Vec3 p = e.world + offset;
  transform().SetPosition({std::clamp(p.x, kMinX, kMaxX), std::clamp(p.y, kMinY, kMaxY), p.z});
  ActionMoveEvent.Fire();
}

void ToolDrag::OnPointerUp(const engine::PointerEvent&) {
  if (dragOff) return;
  SetAnimatorOn(true);
  shell::PlaySound(&shell::SoundMnager::buttonClick);
  ActionUpEvent.Fire();
}

void ToolDrag::SetAnimatorOn(bool on) {
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(on);
}

// Runs from wherever the cap is, so a second press replays it from there.
void ToolDrag::PopCap() {
  engine::GameObject* cap = gameObject().Child(kCapChild);
  if (!cap) return;
  engine::LocalMoveTo(*cap, {0.4f, 1, 0}, 0.5f, engine::Ease::Linear);
  engine::RotateTo(*cap, -55, 0.5f, engine::Ease::Linear);
  engine::SpriteFadeTo(*cap, 0, 0.8f);
}

}  // namespace makeover

#pragma once
// Keeps an element at its own size and in its own slot while its parent is scaled: a lit
// sub-step mark stays on the plain mark it stands for when its step circle grows.
#include "platform/engine/behaviour.h"
#include "platform/engine/math.h"

namespace engine {

class UnscaledChild : public Behaviour {
 public:
  // The local position and scale the element has at its parent's scale 1.
  explicit UnscaledChild(Vec3 slot, Vec3 scale = {1, 1, 1}) : slot_(slot), scale_(scale) {}

  void OnEnable() override { Hold(); }
  void LateUpdate() override { Hold(); }

 private:
  void Hold();

  Vec3 slot_, scale_;
};

}  // namespace engine

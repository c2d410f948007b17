#pragma once
// What every makeover level controller adds to the shared makeover and wardrobe design: its
// own static instance and static score (one per controller class), its preset rules, and
// the pointing hand that a grabbed drag tool switches off.
#include "levels/presets.h"
#include "makeover/pointing_hand.h"
#include "platform/engine/engine.h"
#include "platform/engine/instance.h"
#include "wardrobe/wardrobe.h"

namespace levels {

template <class Self>
class LevelScript : public wardrobe::WardrobeLevel {
 public:
  // The controller of the running level, or nullptr.
  static Self* instance() { return engine::Instance<Self>::Get(); }
  // The score shown by the count-up; process-long, reset when a level completes.
  static int& Add() { return engine::Engine::Current().Statics<ScoreSlot>().Add; }

  int& ScoreCounter() override { return Add(); }
  void OnDestroy() override { makeover::UnplugPointingHand(gameObject().Id()); }

 protected:
  explicit LevelScript(const LevelPreset& preset) : WardrobeLevel(preset.level, preset.wardrobe) {}

  void Publish() override {
    engine::Instance<Self>::Set(static_cast<Self&>(*this));
    const engine::Ref<LevelScript> self(this);
    makeover::PlugPointingHand(gameObject().Id(), [self] {
      if (LevelScript* c = self.Get()) makeover::SetOn(c->Handindication, false);
    });
  }

 private:
  struct ScoreSlot {
    int Add = 0;
  };
};

}  // namespace levels

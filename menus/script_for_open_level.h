#pragma once
// Opens one level button for a rewarded ad for the rest of the visit: the reward switches
// two lock objects off and makes the button usable. Nothing is saved.
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace menus {

class ScriptForOpenLevel : public engine::Behaviour {
 public:
  engine::ObjectRef OffObj1, OffObj2;
  engine::ObjectRef OnButton_Interactable;

  void rewardLevelMethod();
  void RewardLevelUnlock();
};

}  // namespace menus

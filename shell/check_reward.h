#pragma once
// The lock-overlay watcher: placed on a lock icon, it hides the icon when the scene starts if
// the mark it watches (idName + methodID, "LevelNumber" + 3 = LevelNumber3) is unlocked. It
// writes nothing, so every lock of the game (wardrobe items by ad or coins, studio levels)
// shares it.
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace shell {

class checkReward : public engine::Behaviour {
 public:
  std::string idName;
  int methodID = 0;
  engine::ObjectRef obj;

  void Start() override;
};

}  // namespace shell

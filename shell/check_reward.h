#pragma once
// The lock-overlay watcher: placed on a lock icon, it hides the icon when the scene starts if
// the mark it watches (a prefix and a number, "EyeMethod2" + 5, "LevelNumber" + 3) is set to
// unlocked. It writes nothing. Wardrobe item locks and the level locks both use it.
#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace shell {

class checkReward : public engine::Behaviour {
 public:
  std::string idName;    // the mark's prefix
  int32_t methodID = 0;  // the number after it
  engine::ObjectRef obj;  // what to hide, normally the icon itself

  void Start() override;
};

}  // namespace shell

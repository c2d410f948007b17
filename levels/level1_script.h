#pragma once
// The controller of makeover level 1 ("Level1"): the shared design with level 1's rules, and
// the level's own Check and showInt.
#include "levels/level_script.h"

namespace levels {

class Level1Script : public LevelScript<Level1Script> {
 public:
  Level1Script();

  // Brings the wardrobe's forward and back buttons in when any wardrobe choice of
  // character 1 was ever saved.
  void Check();
  void showInt();
};

}  // namespace levels

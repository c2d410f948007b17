#pragma once
// The controller of makeover level 3 ("Level3"): the shared design with level 3's rules
// (levels/presets.cpp); it turns the main screen back to the first character.
#include "levels/level_script.h"

namespace levels {

class Level3Script : public LevelScript<Level3Script> {
 public:
  Level3Script() : LevelScript(Level3Preset()) {}
};

}  // namespace levels

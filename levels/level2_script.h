#pragma once
// The controller of makeover level 2 ("Level2"): the shared design with level 2's rules
// (levels/presets.cpp); it opens the third character.
#include "levels/level_script.h"

namespace levels {

class Level2Script : public LevelScript<Level2Script> {
 public:
  Level2Script() : LevelScript(Level2Preset()) {}
};

}  // namespace levels

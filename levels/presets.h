#pragma once
// The rules each level controller and its zone triggers play by: level 1's are the shared
// design's defaults, levels 2 and 3 and the dress-up studio state their differences here.
#include "makeover/level/makeover_level.h"
#include "makeover/zones/zone_trigger.h"
#include "wardrobe/wardrobe.h"

namespace levels {

struct LevelPreset {
  makeover::LevelRules level;
  wardrobe::WardrobeRules wardrobe;
  makeover::ZoneRules zones;
};

const LevelPreset& Level1Preset();
const LevelPreset& Level2Preset();
const LevelPreset& Level3Preset();
// The studio plays level 1's makeover and wardrobe with interstitials on some arrivals.
const LevelPreset& StudioPreset();

}  // namespace levels

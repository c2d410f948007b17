#pragma once
// The face-zone triggers of the three makeover levels and the dress-up studio: the shared
// rules, each member reaching its own level's controller and playing by its level's zone rules.
#include "levels/dress_up_character_manager_script.h"
#include "levels/level1_script.h"
#include "levels/level2_script.h"
#include "levels/level3_script.h"
#include "makeover/zones/zone_trigger.h"

namespace levels {

template <class Level>
class ZoneTriggerOf : public makeover::ZoneTrigger {
 protected:
  explicit ZoneTriggerOf(const LevelPreset& preset) : ZoneTrigger(preset.zones) {}
  makeover::MakeoverLevel* Controller() const override { return Level::instance(); }
};

class GeneralColliderScript : public ZoneTriggerOf<Level1Script> {
 public:
  GeneralColliderScript() : ZoneTriggerOf(Level1Preset()) {}
};

class GeneralColliderScript2 : public ZoneTriggerOf<Level2Script> {
 public:
  GeneralColliderScript2() : ZoneTriggerOf(Level2Preset()) {}
};

class GeneralColliderScript3 : public ZoneTriggerOf<Level3Script> {
 public:
  GeneralColliderScript3() : ZoneTriggerOf(Level3Preset()) {}
};

// The studio's member plays by level 1's rules.
class DressUpCharacterCollisionScript : public ZoneTriggerOf<DressUpCharacterManagerScript> {
 public:
  DressUpCharacterCollisionScript() : ZoneTriggerOf(StudioPreset()) {}
};

}  // namespace levels

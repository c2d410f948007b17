#pragma once
// The real "NewLevels" scene on the level fixture: the studio built from the level stored
// under "LevelNumber" before the load, its controller reached through its own instance.
#include <string>

#include "levels/dress_up_character_manager_script.h"
#include "tests/level1/level1_fixture.h"

namespace studio_test {

using engine::GameObject;
using level1_test::kStep;
using levels::DressUpCharacterManagerScript;

class StudioFixture : public level1_test::Level1Fixture {
 protected:
  std::string SceneName() const override { return "NewLevels"; }
  wardrobe::WardrobeLevel* Controller() const override { return DressUpCharacterManagerScript::instance(); }
  DressUpCharacterManagerScript& S() { return *DressUpCharacterManagerScript::instance(); }
  // The controller before its scene starts.
  DressUpCharacterManagerScript& Unstarted() {
    return *Obj("DressUpCharacterManagerScript").GetComponent<DressUpCharacterManagerScript>();
  }
  engine::SpriteRenderer& Sprite(const std::string& name) { return *Obj(name).GetComponent<engine::SpriteRenderer>(); }
  bool Logged(const std::string& text) {
    for (const std::string& line : e.log().Lines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  int Coins() { return e.prefs().GetInt("CoinsValue"); }
};

}  // namespace studio_test

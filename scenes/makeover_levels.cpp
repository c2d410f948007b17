// "Level1", "Level2", "Level3" and the studio's "NewLevels": one row each, one builder. The character starts in full
// view and zooms to her face; the cleaning tools wait by her chin; the wardrobe panels rise
// from the bottom edge.
#include <array>

#include "levels/dress_up_character_manager_script.h"
#include "levels/general_collider_scripts.h"
#include "levels/level1_script.h"
#include "levels/level2_script.h"
#include "levels/level3_script.h"
#include "scenes/level_builder.h"
#include "scenes/photo_parts.h"
#include "scenes/settings_panel.h"
#include "shell/scene_flow.h"

namespace scenes::level {

namespace {
const std::array<LevelRow, 3> kRows{{
    {shell::scene::Level1, "Level1Script", AddController<levels::Level1Script>,
     AddTrigger<levels::GeneralColliderScript>, 0, "bg.salon", {"companion1", "companion2"}},
    {shell::scene::Level2, "Level2Script", AddController<levels::Level2Script>,
     AddTrigger<levels::GeneralColliderScript2>, 1, "bg.salon2", {"companion3", "companion4"}},
    {shell::scene::Level3, "Level3Script", AddController<levels::Level3Script>,
     AddTrigger<levels::GeneralColliderScript3>, 2, "bg.salon3", {"companion5", "companion6"}},
}};

// The studio is built on level 0's character; the controller dresses it for the chosen level.
const LevelRow kStudio{shell::scene::NewLevels, "DressUpCharacterManagerScript",
                       AddController<levels::DressUpCharacterManagerScript>,
                       AddTrigger<levels::DressUpCharacterCollisionScript>, 0, "bg.studio",
                       {"companion2", "companion5"}, StudioLook, FinishStudio};
}  // namespace

const LevelRow& StudioRow() { return kStudio; }

const LevelRow& MakeoverLevelRow(int level) {
  return kRows[level >= 1 && level <= static_cast<int>(kRows.size()) ? static_cast<size_t>(level - 1) : 0];
}

void BuildMakeoverLevel(engine::Engine& e, const LevelRow& row) {
  AddSoundPlayers(e);
  wardrobe::WardrobeLevel& controller = row.addController(e.CreateObject(std::string(row.controllerName)));
  LevelBuild b{e, controller, row};
  BuildCharacter(b);
  BuildTools(b);
  BuildHud(b);
  BuildWardrobe(b);
  AddLevelCamera(*b.hud, controller);
  // Check stays unbound: shown on the blush panel, the forward button would let a returning
  // player skip the brush and leave its pointers on the cheeks for the rest of the level.
  wardrobe::BindButtons(controller);
  BuildItemLocks(b);
  if (row.finish) row.finish(b);
}

}  // namespace scenes::level

namespace scenes {

void BuildMakeoverLevel(engine::Engine& e, int level) { level::BuildMakeoverLevel(e, level::MakeoverLevelRow(level)); }

void BuildStudio(engine::Engine& e) { level::BuildMakeoverLevel(e, level::StudioRow()); }

}  // namespace scenes

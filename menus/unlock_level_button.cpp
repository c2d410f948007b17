/*
 * Compares Level_ID with the stored level whenever the object is switched on; the three
 * comparisons exclude one another, so one sprite and usable state is applied.
 */
#include "menus/unlock_level_button.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/keys.h"
#include "shell/store.h"

namespace menus {

void UnlockLevelButton::OnEnable() {
  engine::GameObject* o = levelBtn.Get();
  if (!o) return;
  auto* image = o->GetComponent<engine::Image>();
  auto* button = o->GetComponent<engine::Button>();
  auto paint = [&](const std::string& sprite, bool usable) {
    if (image) image->sprite = sprite;
    if (button) button->interactable = usable;
  };
  // With 5 stored, level 3 is painted green, 5 yellow and 6 dark.
  if (Level_ID < shell::ReadInt(shell::keys::SelectionLevel)) paint(playedLevel_GreenImage, true);
  if (Level_ID == shell::ReadInt(shell::keys::SelectionLevel)) paint(unlockLevel_YellowImage, true);
  if (Level_ID > shell::ReadInt(shell::keys::SelectionLevel)) paint(lockLevel_DraKImage, false);
}

}  // namespace menus

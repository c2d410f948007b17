#pragma once
// The scene side of the item locks: which items of a category are locked in a level (the lock
// table of shell/item_locks.h, or level 3's own tattoo rule), and the wiring of a locked
// item's button: its lock icon to getBtn, then the item by a rewarded ad.
#include <vector>

#include "shell/categories.h"
#include "wardrobe/wardrobe.h"

namespace wardrobe {

// The locked item indices of a category in this level, ascending, each within its lists.
std::vector<int> LockedItems(const WardrobeLevel& level, shell::Category category);

// Replaces what the item's button does: getBtn(icon), then the rewarded unlock of the item
// (for a tattoo the level guards itself, TattoMethod, which asks for the ad).
void BindLockedButton(WardrobeLevel& level, shell::Category category, int index, engine::GameObject& icon);

}  // namespace wardrobe

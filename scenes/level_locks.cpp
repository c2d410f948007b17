// The lock icons of the wardrobe: on every locked item's button the art kit's ad-lock badge in
// the top right corner, watched by checkReward so that it is gone for an item opened on an
// earlier visit, and the button wired to open its item by a rewarded ad.
#include <string>

#include "scenes/level_builder.h"
#include "scenes/ui_builder.h"
#include "shell/check_reward.h"
#include "wardrobe/categories.h"
#include "wardrobe/item_locks.h"

namespace scenes::level {

namespace {
constexpr float kBadge = 52;  // on a 106-pixel button: the thumbnail stays readable
constexpr engine::Vec2 kBadgeCorner{-kBadge / 2 + 6, -kBadge / 2 + 6};
}  // namespace

void BuildItemLocks(LevelBuild& b) {
  wardrobe::WardrobeLevel& l = b.level;
  for (const wardrobe::CategorySpec& spec : wardrobe::Categories()) {
    const shell::Category c = spec.category;
    for (int i : wardrobe::LockedItems(l, c)) {
      engine::GameObject* button = (l.*spec.buttons)[static_cast<size_t>(i)].Get();
      if (!button) continue;
      engine::Image& badge = AddImage(*button, button->Name() + "Lock", "ui.lock.ad", {{1, 1}, {kBadge, kBadge}, kBadgeCorner});
      badge.raycastTarget = false;
      auto& watcher = badge.gameObject().AddComponent<shell::checkReward>();
      watcher.idName = std::string(spec.Row().rewardPrefix) + std::string(l.Wardrobe().unlockSuffix);
      watcher.methodID = i;
      watcher.obj = &badge.gameObject();
      wardrobe::BindLockedButton(l, c, i, badge.gameObject());
    }
  }
}

}  // namespace scenes::level

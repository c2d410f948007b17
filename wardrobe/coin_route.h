#pragma once
// The coin route of the item locks, for the dress-up studio: buying an item with coins
// (its price and coin mark in shell/categories.h, its coin items in shell/item_locks.h).
// Written once over the categories; the studio's controller holds one, fills its scene
// fields and names its operations (CoinEyeMethod(index) is Buy(Eyes, index), CoinEyeMethod()
// is Complete(Eyes)). A purchase compares the balance read from the store at its start with
// the price; too few coins fade the not-enough notice in and out and charge nothing.
#include <array>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/ui/text.h"
#include "shell/categories.h"
#include "wardrobe/wardrobe.h"

namespace wardrobe {

class CoinRoute {
 public:
  // Scene fields.
  engine::Ref<engine::Text> _CoinsText;  // shows the balance
  engine::ObjectRef NotEnough;           // an image, fully transparent at the start
  // The coin lock icons of each category, in the order of its coin items (eyeCoinLocked, ...).
  std::array<std::vector<engine::ObjectRef>, shell::kCategoryCount> locked;

  int CoinsValue = 0;     // the display copy of the balance
  engine::ObjectRef coinIcon;  // handed over by getBtn2; nothing reads it
  // The item asked for last in each category (eyeCoinMethodID, ...).
  std::array<int, shell::kCategoryCount> remembered{};

  void getBtn2(engine::GameObject& obj);
  // Buying item index of a category with coins; an open coin mark charges nothing.
  void Buy(WardrobeLevel& level, shell::Category category, int index);
  // The completion: marks the remembered item open, switches its coin icon off if it is a
  // coin item, and puts it on.
  void Complete(WardrobeLevel& level, shell::Category category);

 private:
  void ShowNotEnough(bool eyes);
};

}  // namespace wardrobe

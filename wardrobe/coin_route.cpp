#include "wardrobe/coin_route.h"

#include <fmt/format.h>

#include "platform/engine/engine.h"
#include "shell/item_locks.h"
#include "shell/not_enough_notice.h"
#include "shell/store.h"
#include "wardrobe/categories.h"

namespace wardrobe {

namespace {
using shell::Category;

engine::Log& Log() { return engine::Engine::Current().log(); }
size_t Slot(Category c) { return static_cast<size_t>(c); }
}  // namespace

void CoinRoute::getBtn2(engine::GameObject& obj) {
  Log().Error(obj.Name());
  coinIcon = &obj;
}

void CoinRoute::Buy(WardrobeLevel& level, Category category, int index) {
  const shell::CoinRow* coins = shell::CoinItems(category);
  if (!coins || index < 0 || index >= static_cast<int>((level.*Spec(category).buttons).size())) {
    Log().Error(fmt::format("wardrobe: no coin price on {}({})", shell::Row(category).method, index));
    return;
  }
  CoinsValue = shell::Coins();
  remembered[Slot(category)] = index;
  if (!coins->logLabel.empty()) Log().Info(fmt::format("{}{}", coins->logLabel, index));
  if (shell::IsUnlocked(shell::CoinMarkKey(category, index))) {
    Complete(level, category);
    return;
  }
  Log().Info("CoinS Else");
  const int price = shell::Row(category).coinPrice;
  if (CoinsValue < price) {
    if (category == Category::Eyes) Log().Info("CoinS Else else IF");
    Log().Info("Not Enough Coins ");
    ShowNotEnough(category == Category::Eyes);
    return;
  }
  Log().Info("CoinS Else else");
  CoinsValue = shell::AddCoins(-price);
  if (engine::Text* t = _CoinsText.Get()) t->text = std::to_string(CoinsValue);
  Complete(level, category);
}

void CoinRoute::Complete(WardrobeLevel& level, Category category) {
  const shell::CoinRow* coins = shell::CoinItems(category);
  if (!coins) return;
  const int index = remembered[Slot(category)];
  Log().Info("Work1");
  for (int k = 0; k < coins->count; ++k) {
    if (coins->items[static_cast<size_t>(k)] != index) continue;
    Log().Info("Work2");
    const auto& icons = locked[Slot(category)];
    // The scene gives each coin item its icon; a shorter list leaves the icon where it is.
    if (static_cast<size_t>(k) < icons.size())
      if (engine::GameObject* icon = icons[static_cast<size_t>(k)].Get()) icon->SetActive(false);
  }
  if (category == Category::Eyes) Log().Info("Work");
  shell::MarkUnlocked(shell::CoinMarkKey(category, index));
  (level.*Spec(category).op)(index);
}

// The notice's own fades (shell/not_enough_notice.h); only the eyes log its end.
void CoinRoute::ShowNotEnough(bool eyes) {
  shell::ShowNotEnough(NotEnough, [eyes] {
    if (eyes) Log().Info("Back Enough Coins ");
  });
}

}  // namespace wardrobe

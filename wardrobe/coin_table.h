#pragma once
// The coin table of the studio: per coin category its buying operations' remembered index
// and icon list, its coin items (the indices whose lock icons sit in the icon list, in list
// order) and the label its buying logs before the index (empty: none). Prices and coin
// prefixes stand in the category table (shell/categories.h).
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/ref.h"
#include "wardrobe/coin_route.h"

namespace wardrobe {

struct CoinRow {
  shell::Category category;
  int CoinRoute::*remembered;
  std::vector<engine::ObjectRef> CoinRoute::*icons;
  std::span<const int> items;
  std::string_view logLabel;
};

// Every coin category, in panel order; nullptr for a category without a coin price.
const CoinRow* FindCoinRow(shell::Category category);
std::span<const CoinRow> CoinRows();
// The position of item in the row's coin items (its icon), or -1.
int CoinItemPosition(const CoinRow& row, int item);

}  // namespace wardrobe

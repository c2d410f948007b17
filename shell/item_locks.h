#pragma once
// Which wardrobe items are locked behind a rewarded ad, one row per category beside the
// category table (categories.h). About one item in four, never one of the first three, so a
// new player always has free choices on every panel and sees at a glance which ones wait for
// an ad. The studio's coin items (4, 7, 8, 13, ...) stay clear of them, so no button has two
// locks there. Blush has no lock. Level 3 locks its tattoos by its own rule instead: every third
// one, starting with the first (its TattoMethod guards them).
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "shell/categories.h"

namespace shell {

inline constexpr std::size_t kMostLocked = 6;

struct LockRow {
  Category category;
  int count;  // how many of items are used
  std::array<int, kMostLocked> items;
};

namespace lock_rows {
using C = Category;
inline constexpr std::array<LockRow, kCategoryCount> kRows{{
    {C::Blush, 0, {}},
    {C::Eyes, 6, {5, 9, 12, 16, 20, 23}},
    {C::EyeBrows, 3, {5, 9, 12}},
    {C::Lips, 3, {5, 9, 12}},
    {C::Hairs, 5, {6, 10, 12, 16, 19}},
    {C::Shirts, 6, {5, 9, 12, 16, 20, 23}},
    {C::Pants, 5, {6, 10, 12, 16, 19}},
    {C::Socks, 3, {5, 9, 11}},
    {C::Shoes, 3, {5, 9, 11}},
    {C::Caps, 3, {6, 9, 11}},
    {C::Earrings, 3, {5, 9, 11}},
    {C::Bags, 4, {5, 9, 13, 16}},
    {C::Tattoos, 3, {5, 9, 11}},
    {C::Necklace, 3, {6, 9, 11}},
    {C::Umbrella, 2, {5, 8}},
    {C::Wings, 2, {5, 8}},
    {C::Backgrounds, 3, {5, 9, 11}},
}};
}  // namespace lock_rows

// The studio's coin items: the item indices whose coin lock icons stand, in this order, in
// the category's icon list; the log label is written before the index when buying starts.
struct CoinRow {
  Category category;
  int count;
  std::array<int, 5> items;
  std::string_view logLabel;  // empty: no log
};

namespace coin_rows {
using C = Category;
inline constexpr std::array<CoinRow, 10> kRows{{
    {C::Eyes, 5, {4, 7, 13, 19, 24}, "eyeCoinMethodID"},
    {C::EyeBrows, 3, {4, 7, 13}, "eyeBrowCoinMethodID"},
    {C::Lips, 3, {4, 7, 13}, "lipsCoinMethodID"},
    {C::Hairs, 5, {2, 4, 7, 14, 18}, "HairsCoinMethodID"},
    {C::Shirts, 5, {4, 8, 13, 18, 24}, "ShirtCoinMethodID"},
    {C::Pants, 5, {4, 8, 13, 17, 21}, "PentsCoinMethodID"},
    {C::Socks, 3, {4, 8, 12}, "SockCoinMethodID"},
    {C::Shoes, 3, {4, 8, 12}, ""},
    {C::Caps, 3, {4, 8, 12}, ""},
    {C::Bags, 5, {4, 8, 11, 15, 18}, ""},
}};
}  // namespace coin_rows

// The coin row of a category, or nullptr when it has no coin price.
constexpr const CoinRow* CoinItems(Category c) {
  for (const CoinRow& row : coin_rows::kRows)
    if (row.category == c) return &row;
  return nullptr;
}

// Every coin row belongs to a category with a coin prefix and price.
static_assert([] {
  for (const CoinRow& row : coin_rows::kRows)
    if (kCategories[static_cast<std::size_t>(row.category)].coinPrefix.empty() ||
        kCategories[static_cast<std::size_t>(row.category)].coinPrice <= 0)
      return false;
  return true;
}());

// Level 3's tattoos: index 0, 3, 6, ... is locked.
inline constexpr int kGuardedTattooEvery = 3;

// The locked item indices of a category, ascending.
constexpr std::span<const int> LockedItems(Category c) {
  const auto i = static_cast<std::size_t>(c);
  const LockRow& row = lock_rows::kRows[i < lock_rows::kRows.size() ? i : 0];
  return {row.items.data(), static_cast<std::size_t>(row.count)};
}

// The rows stand in panel order; every lock is an item of its category past the first three
// and has an unlock prefix.
static_assert([] {
  for (std::size_t i = 0; i < lock_rows::kRows.size(); ++i) {
    const LockRow& row = lock_rows::kRows[i];
    if (static_cast<std::size_t>(row.category) != i) return false;
    if (row.count < 0 || row.count > static_cast<int>(kMostLocked)) return false;
    if (row.count > 0 && kCategories[i].rewardPrefix.empty()) return false;
    for (int k = 0; k < row.count; ++k) {
      const int item = row.items[static_cast<std::size_t>(k)];
      if (item < 3 || item >= kCategories[i].itemCount) return false;
      if (k > 0 && item <= row.items[static_cast<std::size_t>(k - 1)]) return false;
    }
  }
  return true;
}());

}  // namespace shell

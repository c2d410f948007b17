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

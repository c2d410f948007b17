#pragma once
// The whole vocabulary of the preference store: every key and key pattern with its type and
// the default its readers use. Scripts name keys only through this catalogue.
#include <string>
#include <string_view>

#include "shell/categories.h"

namespace shell {

enum class KeyType { Int, Text };

// A fixed key.
struct Key {
  std::string_view name;
  KeyType type;
  int defaultValue;  // integers only
};

// A key made of a fixed prefix and a decimal index with no separator: "Day" + 0 = "Day0".
// Without a separator some keys meet: "EyeMethod2" + 5 and "EyeMethod" + 25 are both EyeMethod25.
struct KeyPattern {
  std::string_view prefix;
  KeyType type;
  int defaultValue;
  std::string operator()(int index) const { return std::string(prefix) + std::to_string(index); }
};

namespace keys {
// Progress, coins and characters.
inline constexpr Key CoinsValue{"CoinsValue", KeyType::Int, 0};
inline constexpr Key newGame{"newGame", KeyType::Int, 0};
inline constexpr Key selectedCharacter{"selectedCharacter", KeyType::Int, 0};
inline constexpr Key characterUnlocked1{"characterUnlocked1", KeyType::Int, 5};
inline constexpr Key characterUnlocked2{"characterUnlocked2", KeyType::Int, 0};
inline constexpr Key characterUnlocked3{"characterUnlocked3", KeyType::Int, 0};
inline constexpr KeyPattern characterUnlocked{"characterUnlocked", KeyType::Int, 0};  // 1..3
inline constexpr Key Game{"Game", KeyType::Int, 0};
inline constexpr Key showAds{"showAds", KeyType::Int, 0};
// Levels.
inline constexpr Key LevelNumber{"LevelNumber", KeyType::Int, 0};
inline constexpr KeyPattern LevelUnlocked{"LevelNumber", KeyType::Int, 0};
inline constexpr Key TotalLockedLevels{"TotalLockedLevels", KeyType::Int, 0};
inline constexpr Key SelectionLevel{"SelectionLevel", KeyType::Int, 0};
// Daily reward calendar.
inline constexpr Key LastClaimed{"LastClaimed", KeyType::Text, 0};
inline constexpr Key lastClaimedDay{"lastClaimedDay", KeyType::Int, 0};
inline constexpr Key clicked{"clicked", KeyType::Int, 0};
inline constexpr KeyPattern Day{"Day", KeyType::Int, 0};  // 0..6
// Settings, profile, photos.
inline constexpr Key Volume{"Volume", KeyType::Int, 0};
inline constexpr Key Music{"Music", KeyType::Int, 0};
inline constexpr Key selectedFlag{"selectedFlag", KeyType::Int, 0};
inline constexpr Key selectedName{"selectedName", KeyType::Text, 0};
inline constexpr Key ImageName{"ImageName", KeyType::Text, 0};
inline constexpr Key OldPath{"OldPath", KeyType::Text, 0};
}  // namespace keys

// "Character1Eye": the item last chosen in a category by a character (1..3).
std::string SelectionKey(int character, Category c);
// The rewarded-ad mark of an item: level 1 and the studio use the bare prefix ("" suffix),
// level 2 appends "2", level 3 "3": "EyeMethod2" + 5 = "EyeMethod25".
std::string RewardMarkKey(Category c, std::string_view levelSuffix, int item);
std::string CoinMarkKey(Category c, int item);

// An unlock mark means unlocked when it holds 5.
inline constexpr int kUnlocked = 5;

}  // namespace shell

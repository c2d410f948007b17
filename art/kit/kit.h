#pragma once
// The characters and the wardrobe: registration and the names scenes use to find them.
// Naming and layering are described in docs/art/characters.md.
#include <array>
#include <string>
#include <string_view>

#include "platform/engine/sprite.h"
#include "shell/categories.h"

namespace art {

// Makeover characters, studio levels, face-zone overlays and the celebration companions.
void RegisterCharacters(engine::SpriteCatalogue& catalogue);
// Every wardrobe item: its on-character sprite and its button thumbnail.
void RegisterWardrobe(engine::SpriteCatalogue& catalogue);

namespace kit {

inline constexpr int kMakeoverCharacters = 3;
inline constexpr int kStudioLevels = 10;
inline constexpr int kCompanions = 6;  // two per makeover level
inline constexpr int kPimpleCount = 3;
inline constexpr int kCreamCount = 2;

struct WardrobeCategory {
  std::string_view name;
  int count = 0;
  bool hasBack = false;  // hair: a second on-character sprite drawn behind the body
};

// The worn categories of the category table, in panel order.
inline constexpr std::array<WardrobeCategory, shell::kWornCategoryCount> kWardrobe = [] {
  std::array<WardrobeCategory, shell::kWornCategoryCount> worn{};
  for (size_t i = 0; i < worn.size(); ++i) {
    const shell::CategoryRow& row = shell::kCategories[i];
    worn[i] = {row.family, row.itemCount, row.hasBack};
  }
  return worn;
}();

// The helpers take the game's indexes, counted from 0; the names count from 1.
// ItemName("eyes", 6) is "eyes.07".
std::string ItemName(std::string_view category, int index);
std::string ItemThumbName(std::string_view category, int index);  // "eyes.07.thumb"
std::string ItemBackName(std::string_view category, int index);   // "hair.07.back"
std::string WardrobeFamily(std::string_view category);            // "wardrobe.eyes"

// CharacterName(1, "hair.front") is "char2.hair.front"; StudioName(2, "body") is "studio3.body"
// (level is the studio's "LevelNumber").
std::string CharacterName(int character, std::string_view layer);
std::string StudioName(int level, std::string_view layer);

}  // namespace kit
}  // namespace art

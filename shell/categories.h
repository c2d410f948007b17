#pragma once
// The seventeen wardrobe categories, one row each in panel order. Everything else that
// lists the categories derives from this table: the store's selection and unlock keys
// (keys.h), the wardrobe's category methods (wardrobe/categories.h), the art kit's item
// sprites (art/kit/kit.h) and the level scenes' panels, items and buttons.
#include <array>
#include <cstddef>
#include <string_view>

namespace shell {

enum class Category {
  Blush, Eyes, EyeBrows, Lips, Hairs, Shirts, Pants, Socks, Shoes, Caps, Earrings, Bags,
  Tattoos, Necklace, Umbrella, Wings, Backgrounds,
};
inline constexpr int kCategoryCount = 17;

// The character's own part hidden before an item of the category is shown.
enum class BasePart { None, BlushObj, Eye, EyeBrow, lips, Hair, Shirt, Pent, Shoe, BackBar };

// Where a category's items are drawn on the character, back to front.
enum class ItemLayer { Umbrella, Wings, Socks, Pants, Shoes, Shirt, Necklace, FaceItems, Features, HairFront, Caps, None };

// What a choice does to its step's end flag.
enum class StepEnd {
  Clear,          // not the last panel: the step is not ready to close
  Arm,            // the last panel: the next forward press closes the step
  ArmOnOwnPanel,  // lips: arms only while the lips panel is the one being visited
};

struct CategoryRow {
  Category category;                 // its panel number, too
  std::string_view method;           // the category method its buttons call
  std::string_view items, buttons;   // the controller's lists, which also name the scene objects
  std::string_view title;            // the panel's title
  std::string_view family;           // art kit sprite family; empty: the backgrounds of the world art
  int itemCount;
  bool hasBack;                      // hair: a second sprite drawn behind the body
  ItemLayer layer;
  // Store keys: "Character" + n + selectionSuffix; unlock marks prefix (+ level suffix) + index.
  std::string_view selectionSuffix;
  std::string_view rewardPrefix;     // empty: no lock
  std::string_view coinPrefix;       // empty: no coin price
  int coinPrice;
  BasePart basePart;
  int step;                          // 2 face, 3 clothes, 4 accessories, 5 the background panel
  StepEnd stepEnd;
  bool clearsGates;                  // ThiredCounter, FifthCounter, sixthcounter := 0 after a choice
  bool owesInterstitial;
  int mark;                          // the child of the step's circle standing for it; -1: none
};

namespace category_rows {
using C = Category;
using B = BasePart;
using I = ItemLayer;
using S = StepEnd;
constexpr bool kGates = true, kOwes = true, kBack = true;
inline constexpr std::array<CategoryRow, kCategoryCount> kRows{{
    {C::Blush, "BlushMethod", "AllBlush", "AllBlushBtn", "Blush", "blush", 8, false, I::FaceItems,
     "Blush", "", "", 0, B::BlushObj, 2, S::Clear, kGates, false, 0},
    {C::Eyes, "EyeMethod", "AllEyes", "AllEyesBtn", "Eyes", "eyes", 25, false, I::Features,
     "Eye", "EyeMethod", "EyeMethodCoin", 150, B::Eye, 2, S::Clear, kGates, kOwes, 1},
    {C::EyeBrows, "EyeBrowMethod", "AllEyebrows", "AllEyebrowsBtn", "Brows", "eyebrows", 15, false, I::Features,
     "EyeBrow", "EyeBrowMethod", "EyeBrowMethodCoin", 150, B::EyeBrow, 2, S::Clear, kGates, false, 1},
    {C::Lips, "LipsMethod", "AllLips", "AllLipsBtn", "Lips", "lips", 15, false, I::Features,
     "Lips", "LipsMethod", "lipsMethodCoin", 150, B::lips, 2, S::ArmOnOwnPanel, false, false, 1},
    {C::Hairs, "HairsMethod", "AllHair", "AllHairBtn", "Hair", "hair", 20, kBack, I::HairFront,
     "Hairs", "HairsMethod", "HairsMethodCoin", 180, B::Hair, 3, S::Clear, kGates, false, 0},
    {C::Shirts, "ShirtMethod", "AllShirts", "AllShirtsBtn", "Tops", "shirts", 25, false, I::Shirt,
     "Shirts", "ShirtMethod", "ShirtMethodCoin", 200, B::Shirt, 3, S::Clear, kGates, false, 1},
    {C::Pants, "PentsMethod", "AllPant", "AllPantBtn", "Bottoms", "pants", 22, false, I::Pants,
     "Pents", "PentsMethod", "PentsMethodCoin", 250, B::Pent, 3, S::Clear, kGates, kOwes, 2},
    {C::Socks, "SocksMethod", "AllSocks", "AllSocksBtn", "Socks", "socks", 13, false, I::Socks,
     "Socks", "SocksMethod", "SockMethodCoin", 170, B::Shoe, 3, S::Clear, kGates, false, 3},
    {C::Shoes, "ShoesMethod", "AllShoes", "AllShoesBtn", "Shoes", "shoes", 13, false, I::Shoes,
     "Shoes", "ShoesMethod", "ShoesMethodCoin", 220, B::None, 3, S::Arm, kGates, false, 4},
    {C::Caps, "CapMethod", "AllCaps", "AllCapsBtn", "Caps", "caps", 13, false, I::Caps,
     "Caps", "CapMethod", "CapsMethodCoin", 220, B::None, 4, S::Clear, kGates, false, 0},
    {C::Earrings, "EaringMethod", "AllEaring", "AllEaringBtn", "Earrings", "earrings", 12, false, I::FaceItems,
     "Earings", "EaringMethod", "", 0, B::None, 4, S::Clear, kGates, kOwes, 1},
    {C::Bags, "BagMethod", "AllBag", "AllBagBtn", "Bags", "bags", 19, false, I::Necklace,
     "Bags", "BagMethod", "BagMethodCoin", 250, B::None, 4, S::Clear, kGates, false, 2},
    {C::Tattoos, "TattoMethod", "Alltattos", "AlltattosBtn", "Tattoos", "tattoos", 12, false, I::FaceItems,
     "Tattos", "TattoMethod", "", 0, B::None, 4, S::Clear, kGates, false, 3},
    {C::Necklace, "NecklaceMethod", "AllTieBowNeclace", "AllTieBowNeclaceBtn", "Necklaces", "necklaces", 12, false,
     I::Necklace, "Necklace", "NecklaceMethod", "", 0, B::None, 4, S::Clear, kGates, kOwes, 4},
    {C::Umbrella, "UmbrellaMethod", "AllUmbrella", "AllUmbrellaBtn", "Umbrellas", "umbrellas", 10, false, I::Umbrella,
     "Umbrella", "UmbrellaMethod", "", 0, B::None, 4, S::Clear, kGates, false, 5},
    {C::Wings, "WingsMethod", "AllWings", "AllWingsBtn", "Wings", "wings", 10, false, I::Wings,
     "Wings", "WingsMethod", "", 0, B::None, 4, S::Arm, kGates, false, 6},
    {C::Backgrounds, "BgsMethod", "AllBGSprite", "AllBgBtn", "Backgrounds", "", 12, false, I::None,
     "BGS", "BgsMethod", "", 0, B::BackBar, 5, S::Arm, kGates, false, -1},
}};
}  // namespace category_rows

inline constexpr const std::array<CategoryRow, kCategoryCount>& kCategories = category_rows::kRows;
// The categories worn on the character: every one but the backgrounds.
inline constexpr int kWornCategoryCount = kCategoryCount - 1;

constexpr const CategoryRow& Row(Category c) {
  const auto i = static_cast<std::size_t>(c);
  return kCategories[i < kCategories.size() ? i : 0];
}

// The table stands in panel order.
static_assert([] {
  for (std::size_t i = 0; i < kCategories.size(); ++i)
    if (static_cast<std::size_t>(kCategories[i].category) != i) return false;
  return true;
}());

}  // namespace shell

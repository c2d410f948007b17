#include "wardrobe/coin_route.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "shell/keys.h"
#include "shell/not_enough_notice.h"
#include "shell/store.h"
#include "wardrobe/categories.h"
#include "wardrobe/coin_table.h"
#include "wardrobe/wardrobe.h"

namespace wardrobe {

namespace {
using shell::Category;

namespace items {
constexpr std::array<int, 5> kEyes{4, 7, 13, 19, 24};
constexpr std::array<int, 3> kBrows{4, 7, 13};
constexpr std::array<int, 3> kLips{4, 7, 13};
constexpr std::array<int, 5> kHair{2, 4, 7, 14, 18};
constexpr std::array<int, 5> kShirts{4, 8, 13, 18, 24};
constexpr std::array<int, 5> kPants{4, 8, 13, 17, 21};
constexpr std::array<int, 3> kSocks{4, 8, 12};
constexpr std::array<int, 3> kShoes{4, 8, 12};
constexpr std::array<int, 3> kCaps{4, 8, 12};
constexpr std::array<int, 5> kBags{4, 8, 11, 15, 18};
}  // namespace items

using R = CoinRoute;
const std::array<CoinRow, 10> kCoinRows{{
    {Category::Eyes, &R::eyeCoinMethodID, &R::eyeCoinLocked, items::kEyes, "eyeCoinMethodID"},
    {Category::EyeBrows, &R::eyeBrowCoinMethodID, &R::eyeBrowCoinLocked, items::kBrows, "eyeBrowCoinMethodID"},
    {Category::Lips, &R::lipsCoinMethodID, &R::lipsCoinLocked, items::kLips, "lipsCoinMethodID"},
    {Category::Hairs, &R::HairsCoinMethodID, &R::HairsCoinLocked, items::kHair, "HairsCoinMethodID"},
    {Category::Shirts, &R::ShirtCoinMethodID, &R::ShirtCoinLocked, items::kShirts, "ShirtCoinMethodID"},
    {Category::Pants, &R::PentsCoinMethodID, &R::PentsCoinLocked, items::kPants, "PentsCoinMethodID"},
    {Category::Socks, &R::SockCoinMethodID, &R::SockCoinLocked, items::kSocks, "SockCoinMethodID"},
    {Category::Shoes, &R::ShoesCoinMethodID, &R::ShoesCoinLocked, items::kShoes, ""},
    {Category::Caps, &R::CapsCoinMethodID, &R::CapsCoinLocked, items::kCaps, ""},
    {Category::Bags, &R::BagCoinMethodID, &R::BagCoinLocked, items::kBags, ""},
}};
}  // namespace

std::span<const CoinRow> CoinRows() { return kCoinRows; }

const CoinRow* FindCoinRow(Category category) {
  for (const CoinRow& row : kCoinRows)
    if (row.category == category) return &row;
  return nullptr;
}

int CoinItemPosition(const CoinRow& row, int item) {
  const auto it = std::find(row.items.begin(), row.items.end(), item);
  return it == row.items.end() ? -1 : static_cast<int>(it - row.items.begin());
}

void CoinRoute::Log(const std::string& line) {
  if (engine::Engine::HasCurrent()) engine::Engine::Current().log().Info(line);
}

void CoinRoute::SetCoinsText(int Coins) {
  if (engine::Text* t = _CoinsText.Get()) t->text = std::to_string(Coins);
}

void CoinRoute::getBtn2(const engine::ObjectRef& obj) {
  if (const engine::GameObject* o = obj.Get(); o && engine::Engine::HasCurrent())
    engine::Engine::Current().log().Error(o->Name());
  coinIcon = obj;
}

// Only the eyes log the refusal's and the completion's extra lines and the notice's end.
void CoinRoute::Buy(Category category, int index) {
  const CoinRow* row = FindCoinRow(category);
  if (!row) return;
  CoinsValue = shell::Coins();
  this->*row->remembered = index;
  if (!row->logLabel.empty()) Log(std::string(row->logLabel) + std::to_string(index));
  const bool eyes = category == Category::Eyes;
  if (!shell::IsUnlocked(shell::CoinMarkKey(category, index))) {
    Log("CoinS Else");
    const int price = shell::Row(category).coinPrice;
    if (CoinsValue < price) {
      if (eyes) Log("CoinS Else else IF");
      Log("Not Enough Coins ");
      shell::ShowNotEnough(NotEnough, [eyes] {
        if (eyes && engine::Engine::HasCurrent()) engine::Engine::Current().log().Info("Back Enough Coins ");
      });
      return;
    }
    Log("CoinS Else else");
    CoinsValue = shell::AddCoins(-price);
    SetCoinsText(CoinsValue);
  }
  OpenBought(category);
}

void CoinRoute::OpenBought(Category category) {
  const CoinRow* row = FindCoinRow(category);
  if (!row) return;
  const int item = this->*row->remembered;
  Log("Work1");
  const int position = CoinItemPosition(*row, item);
  const std::vector<engine::ObjectRef>& icons = this->*row->icons;
  if (position >= 0) {
    Log("Work2");
    if (static_cast<size_t>(position) < icons.size()) {
      if (engine::GameObject* icon = icons[static_cast<size_t>(position)].Get()) icon->SetActive(false);
    }
  }
  if (category == Category::Eyes) Log("Work");
  shell::MarkUnlocked(shell::CoinMarkKey(category, item));
  WardrobeLevel& level = CoinLevel();
  (level.*Spec(category).op)(item);
}

void CoinRoute::CoinEyeMethod(int index) { Buy(Category::Eyes, index); }
void CoinRoute::CoinEyeMethod() { OpenBought(Category::Eyes); }
void CoinRoute::CoinEyeBrowMethod(int index) { Buy(Category::EyeBrows, index); }
void CoinRoute::CoinEyeBrowMethod() { OpenBought(Category::EyeBrows); }
void CoinRoute::CoinlipsMethod(int index) { Buy(Category::Lips, index); }
void CoinRoute::CoinLipsMethod() { OpenBought(Category::Lips); }
void CoinRoute::CoinHairsMethod(int index) { Buy(Category::Hairs, index); }
void CoinRoute::CoinHairsMethod() { OpenBought(Category::Hairs); }
void CoinRoute::CoinShirtMethod(int index) { Buy(Category::Shirts, index); }
void CoinRoute::CoinShirtMethod() { OpenBought(Category::Shirts); }
void CoinRoute::CoinPentsMethod(int index) { Buy(Category::Pants, index); }
void CoinRoute::CoinPentsMethod() { OpenBought(Category::Pants); }
void CoinRoute::CoinSockMethod(int index) { Buy(Category::Socks, index); }
void CoinRoute::CoinSockMethod() { OpenBought(Category::Socks); }
void CoinRoute::CoinShoesMethod(int index) { Buy(Category::Shoes, index); }
void CoinRoute::CoinShoesMethod() { OpenBought(Category::Shoes); }
void CoinRoute::CoinCapsMethod(int index) { Buy(Category::Caps, index); }
void CoinRoute::CoinCapsMethod() { OpenBought(Category::Caps); }
void CoinRoute::CoinBagMethod(int index) { Buy(Category::Bags, index); }
void CoinRoute::CoinBagMethod() { OpenBought(Category::Bags); }

}  // namespace wardrobe

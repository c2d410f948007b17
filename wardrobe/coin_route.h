#pragma once
// Wardrobe items bought with coins (the dress-up studio): each coin category has a price, a
// list of coin items whose lock icons sit in its icon list in the same order, and a coin
// mark per item ("EyeMethodCoin" + index). Buying with an index charges the price when the
// item is not yet marked (or shows the not-enough notice when the balance is short); the
// completion marks the remembered item, hides its icon and puts it on through the
// category method. The table is coin_table.h; the named operations are thin doors to it.
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/ui/text.h"
#include "shell/categories.h"

namespace wardrobe {

class WardrobeLevel;
struct CoinRow;

class CoinRoute {
 public:
  virtual ~CoinRoute() = default;

  int CoinsValue = 0;  // display copy of "CoinsValue"
  engine::Ref<engine::Text> _CoinsText;
  engine::ObjectRef NotEnough;  // starts fully transparent
  engine::ObjectRef coinIcon;   // handed over by getBtn2; nothing reads it
  // Coin lock icons per category, in the order of the category's coin items.
  std::vector<engine::ObjectRef> eyeCoinLocked, eyeBrowCoinLocked, lipsCoinLocked, HairsCoinLocked, ShirtCoinLocked,
      PentsCoinLocked, SockCoinLocked, ShoesCoinLocked, CapsCoinLocked, BagCoinLocked;
  // The item asked for last in each coin category.
  int eyeCoinMethodID = 0, eyeBrowCoinMethodID = 0, lipsCoinMethodID = 0, HairsCoinMethodID = 0, ShirtCoinMethodID = 0,
      PentsCoinMethodID = 0, SockCoinMethodID = 0, ShoesCoinMethodID = 0, CapsCoinMethodID = 0, BagCoinMethodID = 0;

  void getBtn2(const engine::ObjectRef& obj);

  void CoinEyeMethod(int index);
  void CoinEyeMethod();
  void CoinEyeBrowMethod(int index);
  void CoinEyeBrowMethod();
  void CoinlipsMethod(int index);
  void CoinLipsMethod();
  void CoinHairsMethod(int index);
  void CoinHairsMethod();
  void CoinShirtMethod(int index);
  void CoinShirtMethod();
  void CoinPentsMethod(int index);
  void CoinPentsMethod();
  void CoinSockMethod(int index);
  void CoinSockMethod();
  void CoinShoesMethod(int index);
  void CoinShoesMethod();
  void CoinCapsMethod(int index);
  void CoinCapsMethod();
  void CoinBagMethod(int index);
  void CoinBagMethod();

  // Buys item index of a coin category, or opens the remembered one (the completions).
  void Buy(shell::Category category, int index);
  void OpenBought(shell::Category category);
  void SetCoinsText(int Coins);

 protected:
  // The controller whose category methods put the bought items on.
  virtual WardrobeLevel& CoinLevel() = 0;

 private:
  void Log(const std::string& line);
};

}  // namespace wardrobe

#pragma once
// The dress-up studio's controller ("NewLevels"): level 1's makeover and wardrobe on a
// character built from the level chosen on the selection screen ("LevelNumber": hair, hair
// colour, body, untidy hair), with shirt and pants in colours drawn from ApplyColor, a coin
// counter, coin-priced wardrobe items, interstitials on some wardrobe arrivals, a coin payment
// for every finished level and a way back to the selection screen that advances progress.
#include <string>
#include <vector>

#include "levels/level_script.h"
#include "platform/engine/math.h"
#include "platform/engine/particles.h"
#include "platform/ui/text.h"
#include "wardrobe/coin_route.h"

namespace levels {

class DressUpCharacterManagerScript : public LevelScript<DressUpCharacterManagerScript> {
 public:
  static constexpr int kLevelPay = 500;  // every finished level, and once more the first time

  DressUpCharacterManagerScript();

  // Per level (index "LevelNumber"): the front and back hair, the untidy hair, the body.
  std::vector<std::string> DefaultHairsFront, DefaultHairsBack, RoughHairs, CharacterBody;
  engine::ObjectRef CharacterBodyShape;
  // Entry <level> is that level's hair colour; any entry may colour the clothes.
  std::vector<engine::Color> ApplyColor;
  engine::Ref<engine::ParticleSystem> CutHairparticle;
  int _randomValue1 = 0, _randomValue2 = 0;
  // The coin route: the counter, the not-enough notice, the coin lock icons, the balance's
  // display copy and the remembered coin items.
  wardrobe::CoinRoute coins;

  void getBtn2(engine::GameObject& obj) { coins.getBtn2(obj); }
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

  void Start() override;
  void CompleteGamePlay() override;
  // Raises level progress and goes back to the selection screen.
  void NextButton() override;
  void Check();
  void showInt();

  // The level the character is built from: "LevelNumber", or 0 when the per-level lists do
  // not cover it.
  int Level() const { return level_; }

 private:
  void ShowCoins();
  bool CoversLevel(int level) const;
  void DressForLevel();
  void PayForTheLevel();

  int level_ = 0;
};

}  // namespace levels

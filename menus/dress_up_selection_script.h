#pragma once
// The level selection screen ("SelectionScene"): one button per studio level. A level opens
// by progress (every finished studio level raises "TotalLockedLevels" and the screen takes
// that many lock overlays away from the front of its list), for a rewarded ad, or for 1000
// coins; an open level stores its index under "LevelNumber" and loads the studio.
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

namespace menus {

class DressUpSelectionScript : public engine::Behaviour {
 public:
  static constexpr int kLevelPrice = 1000;
  static constexpr float kRewardWait = 1;   // seconds from the reward to the level
  static constexpr float kCoinWait = 0.5f;  // seconds from the payment to the level

  // The selection screen that started last, while its scene lives.
  static DressUpSelectionScript* instance();
  // How many progress overlays the selection screen that started last in this run had; -1
  // while none has started. The studio raises the counter by it after the screen is gone.
  static int LastLockedLevelCount();
  // The progress counter, read from and written to the store on every use.
  static int TotalLockedLevels();
  static void SetTotalLockedLevels(int value);
  // Adds to the counter, stopping at the stored integer's limits.
  static void RaiseTotalLockedLevels(int by);

  std::vector<engine::ObjectRef> allLockedLevels;  // progress overlays, in level order
  engine::ObjectRef SettingObj;
  engine::Ref<engine::Text> _CoinsText;
  int CoinsValue = 0;
  engine::ObjectRef NotEnough;
  int _levelMethodID = 0;
  engine::ObjectRef rewardIcon;
  int _levelCoinID = 0;
  engine::ObjectRef CoinIcon;

  void Start() override;

  void SetCoinsText(int Coins);
  void SettingMethod();
  // Plays level Index whatever its lock: saves it under "LevelNumber" and opens the studio
  // through the loading screen at the next frame.
  void TestingPlayBtn(int Index);
  // The rewarded route: getBtn hands over the level's ad-lock icon, rewardLevelMethod asks for
  // the ad (or plays an already opened level), rewarLevelMethod is the reward callback.
  void getBtn(const engine::ObjectRef& obj);
  void rewardLevelMethod(int index);
  void rewarLevelMethod();
  // The coin route: getBtn2 hands over the coin-lock icon, CoinLevelMethod(index) charges,
  // CoinLevelMethod() marks the level and plays it.
  void getBtn2(const engine::ObjectRef& obj);
  void CoinLevelMethod(int index);
  void CoinLevelMethod();

 private:
  void TakeAwayProgressOverlays();
  engine::Routine Test12();
  engine::Routine WaitREward();
  engine::Routine WaitCoin();
};

}  // namespace menus

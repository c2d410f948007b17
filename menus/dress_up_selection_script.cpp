#include "menus/dress_up_selection_script.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/engine/engine.h"
#include "platform/engine/instance.h"
#include "services/ads_manager.h"
#include "shell/keys.h"
#include "shell/not_enough_notice.h"
#include "shell/scene_flow.h"
#include "shell/sound_mnager.h"
#include "shell/store.h"

namespace menus {

namespace {
struct LockedLevelCount {
  int count = -1;
};

// An overlay the scene holds but has switched off (itself or through a parent).
bool SwitchedOff(const engine::ObjectRef& ref) {
  const engine::GameObject* o = ref.Get();
  return o && !o->ActiveInHierarchy();
}

void SetActive(const engine::ObjectRef& ref, bool on) {
  if (engine::GameObject* o = ref.Get()) o->SetActive(on);
}
}  // namespace

DressUpSelectionScript* DressUpSelectionScript::instance() { return engine::Instance<DressUpSelectionScript>::Get(); }

int DressUpSelectionScript::LastLockedLevelCount() {
  if (!engine::Engine::HasCurrent()) return -1;
  return engine::Engine::Current().Statics<LockedLevelCount>().count;
}

int DressUpSelectionScript::TotalLockedLevels() { return shell::ReadInt(shell::keys::TotalLockedLevels); }

void DressUpSelectionScript::SetTotalLockedLevels(int value) { shell::WriteInt(shell::keys::TotalLockedLevels, value); }

void DressUpSelectionScript::RaiseTotalLockedLevels(int by) {
  const int64_t raised = static_cast<int64_t>(TotalLockedLevels()) + by;
  SetTotalLockedLevels(static_cast<int>(std::clamp<int64_t>(raised, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

void DressUpSelectionScript::Start() {
  engine::Instance<DressUpSelectionScript>::Set(*this);
  engine().Statics<LockedLevelCount>().count = static_cast<int>(allLockedLevels.size());
  services::WithAds([](services::AdsManager& ads) {
    ads.HideMediumBannerEvent();
    ads.ShowBannerTop();
    ads.ShowBannerBottom();
  });
  TakeAwayProgressOverlays();
  CoinsValue = shell::Coins();
  SetCoinsText(CoinsValue);
}

// The counter is read afresh on every pass: a level whose overlay the scene already has off
// counts as opened by progress, which moves the counter past it.
void DressUpSelectionScript::TakeAwayProgressOverlays() {
  const size_t n = allLockedLevels.size();
  for (size_t i = 0; i < n && static_cast<int64_t>(i) < TotalLockedLevels(); ++i) {
    if (i + 1 < n && SwitchedOff(allLockedLevels[i + 1])) RaiseTotalLockedLevels(1);
    SetActive(allLockedLevels[i], false);
  }
}

void DressUpSelectionScript::SetCoinsText(int Coins) {
  if (engine::Text* t = _CoinsText.Get()) t->text = std::to_string(Coins);
}

void DressUpSelectionScript::SettingMethod() {
  shell::PlaySound(&shell::SoundMnager::buttonClick);
  SetActive(SettingObj, true);
}

void DressUpSelectionScript::TestingPlayBtn(int Index) {
  shell::PlaySound(&shell::SoundMnager::PlayBtnSound);
  StartRoutine(Test12());
  engine().log().Info("Check " + std::to_string(Index));
  shell::WriteInt(shell::keys::LevelNumber, Index);
  engine().log().Info("LevelNumber:" + std::to_string(shell::ReadInt(shell::keys::LevelNumber)));
}

engine::Routine DressUpSelectionScript::Test12() {
  co_await engine::NextFrame();
  shell::LoadThroughLoading(shell::scene::NewLevels);
}

// ---- the rewarded route

void DressUpSelectionScript::getBtn(const engine::ObjectRef& obj) {
  engine().log().Info("AAAAA");
  rewardIcon = obj;
}

void DressUpSelectionScript::rewardLevelMethod(int index) {
  engine().log().Info("_levelMethodID =" + std::to_string(_levelMethodID));
  _levelMethodID = index;
  if (shell::IsUnlocked(shell::keys::LevelUnlocked(index))) {
    rewarLevelMethod();
    return;
  }
  const engine::Ref<DressUpSelectionScript> self(this);
  services::WithAds([&](services::AdsManager& ads) {
    ads.ShowRewardedAdsBoth({gameObject().Id(), [self] {
                               if (DressUpSelectionScript* s = self.Get()) s->rewarLevelMethod();
                             }});
  });
}

void DressUpSelectionScript::rewarLevelMethod() {
  engine().log().Info("AAAAA");
  SetActive(rewardIcon, false);
  shell::MarkUnlocked(shell::keys::LevelUnlocked(_levelMethodID));
  engine().log().Info("LevelNumber:" + std::to_string(shell::ReadInt(shell::keys::LevelNumber)));
  StartRoutine(WaitREward());
}

engine::Routine DressUpSelectionScript::WaitREward() {
  co_await engine::WaitForSeconds(kRewardWait);
  TestingPlayBtn(_levelMethodID);
}

// ---- the coin route

void DressUpSelectionScript::getBtn2(const engine::ObjectRef& obj) {
  engine().log().Info("getBtn2");
  CoinIcon = obj;
}

void DressUpSelectionScript::CoinLevelMethod(int index) {
  CoinsValue = shell::Coins();
  engine().log().Info("_levelMethodID =" + std::to_string(_levelCoinID));
  _levelCoinID = index;
  if (!shell::IsUnlocked(shell::keys::LevelUnlocked(index))) {
    engine().log().Info("CoinS Else");
    if (CoinsValue < kLevelPrice) {
      engine().log().Info("CoinS Else else IF");
      engine().log().Info("Not Enough Coins ");
      const engine::Ref<DressUpSelectionScript> self(this);
      shell::ShowNotEnough(NotEnough, [self] {
        if (DressUpSelectionScript* s = self.Get()) s->engine().log().Info("Back Enough Coins ");
      });
      return;
    }
    engine().log().Info("CoinS Else else");
    CoinsValue = shell::AddCoins(-kLevelPrice);
    SetCoinsText(CoinsValue);
  }
  CoinLevelMethod();
}

void DressUpSelectionScript::CoinLevelMethod() {
  engine().log().Info("CoinLevelMethod");
  SetActive(CoinIcon, false);
  shell::MarkUnlocked(shell::keys::LevelUnlocked(_levelCoinID));
  engine().log().Info("LevelNumber:" + std::to_string(shell::ReadInt(shell::keys::LevelNumber)));
  StartRoutine(WaitCoin());
}

engine::Routine DressUpSelectionScript::WaitCoin() {
  engine().log().Info("In HEre");
  co_await engine::WaitForSeconds(kCoinWait);
  TestingPlayBtn(_levelCoinID);
}

}  // namespace menus

#pragma once
// The daily gift buttons of the dress-up studio. Each tests for a store key spelled like the
// operation ("HairsMethod", "DressMethod", ...): without it (nothing in the game writes these
// keys) the button pops up the gift notice, which grows for 1 s, stays 5 s and shrinks for
// 1 s; with it the gift item is put on the studio's character.
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "shell/categories.h"
#include "wardrobe/wardrobe.h"

namespace levels {

class GetDailyRewardScript : public engine::Behaviour {
 public:
  static constexpr float kBeforeNotice = 0.2f, kGrow = 1, kStay = 5, kShrink = 1;

  engine::ObjectRef DailyRewardText;  // scaled from 0 while hidden

  void HairsMethod();
  void DressMethod();
  void ShortsMethod();
  void SocksMethod();
  void ShoeMethod();
  void CapMEthood();
  void EaringMethod();

 private:
  // basePart: the studio's own part the gift covers, or nullptr.
  void Gift(std::string_view key, shell::Category category, int item, engine::ObjectRef wardrobe::WardrobeLevel::*basePart);
  engine::Routine Wait();
};

}  // namespace levels

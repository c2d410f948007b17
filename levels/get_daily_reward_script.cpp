#include "levels/get_daily_reward_script.h"

#include <string>

#include "levels/dress_up_character_manager_script.h"
#include "platform/engine/engine.h"
#include "platform/engine/tween.h"
#include "shell/store.h"
#include "wardrobe/categories.h"

namespace levels {

namespace {
using shell::Category;

constexpr int kHairGift = 11, kGift = 7;

void Scale(const engine::ObjectRef& ref, float to, float seconds) {
  if (engine::GameObject* o = ref.Get()) engine::ScaleTo(*o, {to, to, to}, seconds, engine::Ease::Linear);
}
}  // namespace

using W = wardrobe::WardrobeLevel;
void GetDailyRewardScript::HairsMethod() { Gift("HairsMethod", Category::Hairs, kHairGift, &W::Hair); }
void GetDailyRewardScript::DressMethod() { Gift("DressMethod", Category::Shirts, kGift, &W::Shirt); }
void GetDailyRewardScript::ShortsMethod() { Gift("ShortsMethod", Category::Pants, kGift, &W::Pent); }
void GetDailyRewardScript::SocksMethod() { Gift("SocksMethod", Category::Socks, kGift, nullptr); }
void GetDailyRewardScript::ShoeMethod() { Gift("ShoeMethod", Category::Shoes, kGift, &W::Shoe); }
void GetDailyRewardScript::CapMEthood() { Gift("CapMEthood", Category::Caps, kGift, nullptr); }
void GetDailyRewardScript::EaringMethod() { Gift("EaringMethod", Category::Earrings, kGift, nullptr); }

void GetDailyRewardScript::Gift(std::string_view key, Category category, int item, engine::ObjectRef W::*basePart) {
  if (!shell::Has(std::string(key))) {
    StartRoutine(Wait());
    return;
  }
  DressUpCharacterManagerScript* studio = DressUpCharacterManagerScript::instance();
  if (!studio) return;
  const std::vector<engine::ObjectRef>& items = studio->*wardrobe::Spec(category).items;
  if (item < 0 || static_cast<size_t>(item) >= items.size()) return;
  for (const engine::ObjectRef& i : items)
    if (engine::GameObject* o = i.Get()) o->SetActive(false);
  if (engine::GameObject* gift = items[static_cast<size_t>(item)].Get()) gift->SetActive(true);
  if (!basePart) return;
  if (engine::GameObject* o = (studio->*basePart).Get()) o->SetActive(false);
}

engine::Routine GetDailyRewardScript::Wait() {
  co_await engine::WaitForSeconds(kBeforeNotice);
  Scale(DailyRewardText, 1, kGrow);
  co_await engine::WaitForSeconds(kGrow + kStay);
  Scale(DailyRewardText, 0, kShrink);
}

}  // namespace levels

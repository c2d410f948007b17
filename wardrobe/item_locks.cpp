#include "wardrobe/item_locks.h"

#include <fmt/format.h>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "services/ads_manager.h"
#include "shell/item_locks.h"
#include "shell/store.h"
#include "wardrobe/categories.h"

namespace wardrobe {

namespace {
using shell::Category;

int ItemCount(const WardrobeLevel& level, Category category) {
  return static_cast<int>((level.*Spec(category).buttons).size());
}
}  // namespace

void WardrobeLevel::getBtn(engine::GameObject& obj) { rewardIcon = &obj; }

bool WardrobeLevel::GuardsTattoo(int index) const {
  const int every = wardrobe_.guardTattoosEvery;
  return every > 0 && index >= 0 && index % every == 0;
}

void WardrobeLevel::TattoMethod(int index) {
  if (!GuardsTattoo(index) || index >= ItemCount(*this, Category::Tattoos)) {
    Choose(Category::Tattoos, index);
    return;
  }
  tattoMethodID = index;
  if (shell::IsUnlocked(RewardMarkKey(Category::Tattoos, index))) {
    Choose(Category::Tattoos, index);
    return;
  }
  // The callback marks the tattoo open and comes back here, which then chooses it.
  AskForReward(Category::Tattoos);
}

void WardrobeLevel::UnlockByAd(Category category, int index) {
  const CategorySpec& spec = Spec(category);
  if (!spec.remembered || index < 0 || index >= ItemCount(*this, category)) {
    engine().log().Error(fmt::format("wardrobe: no lock on {}({})", spec.Row().method, index));
    return;
  }
  this->*spec.remembered = index;
  if (shell::IsUnlocked(RewardMarkKey(category, index))) {
    OpenAfterReward(category);
    return;
  }
  AskForReward(category);
}

void WardrobeLevel::AskForReward(Category category) {
  const engine::Ref<WardrobeLevel> self(this);
  const engine::ObjectId owner = gameObject().Id();
  services::WithAds([&](services::AdsManager& ads) {
    ads.ShowRewardedAdsBoth({owner, [self, category] {
                               if (WardrobeLevel* w = self.Get()) w->OpenAfterReward(category);
                             }});
  });
}

// The callback reads the remembered index as it is now: of two requests in one category
// before the reward, the second item opens.
void WardrobeLevel::OpenAfterReward(Category category) {
  const CategorySpec& spec = Spec(category);
  if (!spec.remembered) return;
  const int index = this->*spec.remembered;
  if (engine::GameObject* icon = rewardIcon.Get()) icon->SetActive(false);
  shell::MarkUnlocked(RewardMarkKey(category, index));
  (this->*spec.op)(index);
}

std::vector<int> LockedItems(const WardrobeLevel& level, Category category) {
  const int count = ItemCount(level, category);
  std::vector<int> locked;
  if (category == Category::Tattoos && level.Wardrobe().guardTattoosEvery > 0) {
    for (int i = 0; i < count; i += level.Wardrobe().guardTattoosEvery) locked.push_back(i);
    return locked;
  }
  for (int i : shell::LockedItems(category))
    if (i < count) locked.push_back(i);
  return locked;
}

void BindLockedButton(WardrobeLevel& level, Category category, int index, engine::GameObject& icon) {
  engine::GameObject* b = index >= 0 && index < ItemCount(level, category)
                              ? (level.*Spec(category).buttons)[static_cast<size_t>(index)].Get()
                              : nullptr;
  auto* button = b ? b->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  button->RemoveAllListeners();
  const engine::Ref<WardrobeLevel> ref(&level);
  const engine::ObjectRef iconRef(&icon);
  const bool guarded = category == Category::Tattoos && level.GuardsTattoo(index);
  button->AddListener([ref, iconRef, category, index, guarded] {
    WardrobeLevel* w = ref.Get();
    engine::GameObject* i = iconRef.Get();
    if (!w) return;
    if (i) w->getBtn(*i);
    if (guarded) w->TattoMethod(index);
    else w->UnlockByAd(category, index);
  });
}

}  // namespace wardrobe

/*
 * Hands the ads manager a callback that leads to RewardLevelUnlock, which looks up each referenced
 * object again and skips one that is gone.
 */
#include "menus/script_for_open_level.h"

#include "platform/ui/button.h"
#include "services/ads_manager.h"

namespace menus {

void ScriptForOpenLevel::rewardLevelMethod() {
  const engine::Ref<ScriptForOpenLevel> self(this);
  services::WithAds([&](services::AdsManager& ads) {
    // The callback holds a Ref instead of this, so an answer after the component is gone does
    // nothing.
    ads.ShowRewardedAdsBoth({gameObject().Id(), [self] {
                               if (ScriptForOpenLevel* s = self.Get()) s->RewardLevelUnlock();
                             }});
  });
}

void ScriptForOpenLevel::RewardLevelUnlock() {
  for (const engine::ObjectRef* off : {&OffObj1, &OffObj2})
    if (engine::GameObject* o = off->Get()) o->SetActive(false);
  if (engine::GameObject* o = OnButton_Interactable.Get())
    if (auto* b = o->GetComponent<engine::Button>()) b->interactable = true;
}

}  // namespace menus

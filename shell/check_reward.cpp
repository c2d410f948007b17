#include "shell/check_reward.h"

#include "shell/keys.h"
#include "shell/store.h"

namespace shell {

void checkReward::Start() {
  if (ReadInt(idName + std::to_string(methodID), 0) != kUnlocked) return;
  if (engine::GameObject* o = obj.Get()) o->SetActive(false);
}

}  // namespace shell

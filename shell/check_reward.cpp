#include "shell/check_reward.h"

#include "platform/engine/object.h"
#include "shell/store.h"

namespace shell {

void checkReward::Start() {
  if (!IsUnlocked(idName + std::to_string(methodID))) return;
  if (engine::GameObject* o = obj.Get()) o->SetActive(false);
}

}  // namespace shell

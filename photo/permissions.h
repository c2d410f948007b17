#pragma once
// The storage permission. A desktop asks nothing before a program writes into the user's
// pictures folder, so there is nothing to request; the answer is logged.
#include "platform/engine/behaviour.h"

namespace photo {

class Permissions : public engine::Behaviour {
 public:
  void OnEnable() override;
};

}  // namespace photo

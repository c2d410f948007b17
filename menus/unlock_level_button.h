#pragma once
// Paints a level button from the stored progress "SelectionLevel" each time it is switched
// on: levels below it as played (green, usable), the level equal to it as the one to play
// next (yellow, usable), levels above it as locked (dark, not usable).
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace menus {

class UnlockLevelButton : public engine::Behaviour {
 public:
  engine::ObjectRef levelBtn;  // carries the button and its image
  std::string lockLevel_DraKImage, unlockLevel_YellowImage, playedLevel_GreenImage;  // sprites
  int Level_ID = 0;

  void OnEnable() override;
};

}  // namespace menus

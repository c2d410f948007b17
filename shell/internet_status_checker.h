#pragma once
// The connectivity watchdog: bound in the scene to the connectivity checker's event, it
// stops game time while the device is offline and starts it again when it is back. Offline
// it also silences the music and hides the top banner, the bottom banner and the medium
// rectangle (only when an ad manager is found); online it shows no banner again, the
// screens do that at their next show call. While offline the notice tells the player why
// the game stopped; it takes every tap, so nothing is started that could not go on.
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace shell {

class InternetStatusChecker : public engine::Behaviour {
 public:
  engine::ObjectRef notice;  // the offline notice of this scene; may be empty

  void StatusChecker(bool connected);
};

}  // namespace shell

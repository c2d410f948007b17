#pragma once
// The scene's internet connectivity checker: raises onStatusChanged (true = online) on the
// main thread each time the device's reachability is reported, and once when it starts if
// the device is offline then, so a scene entered offline stops at once.
#include <functional>
#include <vector>

#include "platform/engine/behaviour.h"

namespace device {

class ConnectivityChecker : public engine::Behaviour {
 public:
  std::vector<std::function<void(bool)>> onStatusChanged;

  void Awake() override;
  void Start() override;

 private:
  void Raise(bool online);
};

}  // namespace device

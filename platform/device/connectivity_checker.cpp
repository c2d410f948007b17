/*
 * Passes the engine's connectivity reports on to the listeners, ignoring those that come while the
 * component is gone or not active and enabled.
 */
#include "platform/device/connectivity_checker.h"

#include "platform/engine/engine.h"
#include "platform/engine/ref.h"

namespace device {

void ConnectivityChecker::Awake() {
  // The callback captures a Ref instead of this and tests it at each report.
  const engine::Ref<ConnectivityChecker> self(this);
  engine().OnConnectivity(gameObject().Id(), [self](bool online) {
    if (ConnectivityChecker* c = self.Get(); c && c->IsActiveAndEnabled()) c->Raise(online);
  });
}

void ConnectivityChecker::Start() {
  if (!engine().Online()) Raise(false);
}

void ConnectivityChecker::Raise(bool online) {
  const auto listeners = onStatusChanged;  // a listener may change the list
  for (const auto& fn : listeners)
    if (fn) fn(online);
}

}  // namespace device

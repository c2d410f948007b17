/*
 * Writes one log line whenever the object is switched on.
 */
#include "photo/permissions.h"

#include "platform/engine/engine.h"

namespace photo {

void Permissions::OnEnable() {
  engine().log().Info("Permissions: the pictures folder needs no permission on this device");
}

}  // namespace photo

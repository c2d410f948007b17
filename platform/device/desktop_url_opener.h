#pragma once
// The desktop's browser: a link goes to xdg-open as one argument, never through a shell.
#include "platform/engine/device.h"

namespace device {

class DesktopUrlOpener : public engine::UrlOpener {
 public:
  bool Open(const std::string& link, engine::Log& log) override;
};

}  // namespace device

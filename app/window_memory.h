#pragma once
// The window's place, size and mode between runs: a small key=value file in the config
// folder. A missing or damaged file means "nothing remembered".
#include <optional>
#include <string>

#include "platform/render/letterbox.h"

namespace app {

struct RememberedWindow {
  std::optional<render::PixelRect> rect;  // the last windowed (not fullscreen) place
  bool fullscreen = false;
};

RememberedWindow LoadWindowMemory(const std::string& path);
// Creates the folder; false when the file cannot be written.
bool SaveWindowMemory(const std::string& path, const RememberedWindow& window);

}  // namespace app

#pragma once
// A fresh folder under the system's temporary folder for one soak run; empty when none can be made.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace soak {

inline std::string MakeScratchFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace soak

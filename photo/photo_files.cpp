/*
 * Builds picture names and takes the folder back out of a saved path by searching for the same
 * prefix; that folder is what ListPngs reads.
 */
#include "photo/photo_files.h"

#include <fnmatch.h>

#include <filesystem>

#include <fmt/format.h>

namespace photo {

std::string PictureFileName(const std::string& prefix, const std::tm& t) {
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 give 2024-03.
  return fmt::format("{}{:04}-{:02}-{:02}_{:02}-{:02}-{:02}.png", prefix, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                     t.tm_hour, t.tm_min, t.tm_sec);
}

long PrefixIndex(const std::string& path, const std::string& prefix) {
  const size_t at = path.find(prefix);
  return at == std::string::npos ? -1 : static_cast<long>(at);
}

std::optional<std::string> FolderOf(const std::string& path, const std::string& prefix) {
  const size_t at = path.find(prefix);
  if (path.empty() || at == std::string::npos) return std::nullopt;
  // Keeps the trailing separator: /pics/Look1.png with prefix Look gives /pics/.
  return path.substr(0, at);
}

std::vector<std::string> ListPngs(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  if (folder.empty()) return out;
  std::error_code ec;
  // The error_code overloads make a failure end the loop with what was found so far instead of
  // throwing.
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (fnmatch("*.png", name.c_str(), 0) == 0) out.push_back(it->path().string());
  }
  return out;
}

}  // namespace photo

#include "app/window_memory.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace app {

namespace {
std::optional<int> Number(const std::map<std::string, std::string>& values, const std::string& key) {
  const auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  int v = 0;
  const char* end = it->second.data() + it->second.size();
  const auto [ptr, ec] = std::from_chars(it->second.data(), end, v);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}
}  // namespace

RememberedWindow LoadWindowMemory(const std::string& path) {
  std::ifstream in(path);
  std::map<std::string, std::string> values;
  for (std::string line; std::getline(in, line);) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  RememberedWindow w;
  w.fullscreen = Number(values, "fullscreen").value_or(0) == 1;
  const auto x = Number(values, "x"), y = Number(values, "y"), width = Number(values, "width"),
             height = Number(values, "height");
  // Sizes beyond any screen are damage, not a place to open at.
  constexpr int kLargest = 16384;
  if (x && y && width && height && *width > 0 && *height > 0 && *width <= kLargest && *height <= kLargest &&
      std::abs(*x) <= kLargest && std::abs(*y) <= kLargest)
    w.rect = render::PixelRect{*x, *y, *width, *height};
  return w;
}

bool SaveWindowMemory(const std::string& path, const RememberedWindow& window) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::trunc);
  if (window.rect)
    out << "x=" << window.rect->x << "\ny=" << window.rect->y << "\nwidth=" << window.rect->w
        << "\nheight=" << window.rect->h << "\n";
  out << "fullscreen=" << (window.fullscreen ? 1 : 0) << "\n";
  return static_cast<bool>(out);
}

}  // namespace app

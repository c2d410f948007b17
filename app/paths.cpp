#include "app/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace app {

namespace {
bool Absolute(const char* path) { return path && path[0] == '/'; }

std::string HomeFromPasswd() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return {};
  return Absolute(found->pw_dir) ? found->pw_dir : std::string();
}

std::string XdgDir(const char* variable, const char* fallback) {
  const char* v = std::getenv(variable);
  if (Absolute(v)) return std::string(v) + "/glowup";
  const std::string home = HomeDir();
  // No home at all: a folder beside the working directory is still better than nothing,
  // and the relative path in the log header says where it went.
  return (home.empty() ? std::string(".") : home) + "/" + fallback + "/glowup";
}
}  // namespace

std::string HomeDir() {
  const char* home = std::getenv("HOME");
  if (Absolute(home)) return home;
  return HomeFromPasswd();
}

std::string DefaultDataDir() { return XdgDir("XDG_DATA_HOME", ".local/share"); }
std::string DefaultStateDir() { return XdgDir("XDG_STATE_HOME", ".local/state"); }
std::string DefaultConfigDir() { return XdgDir("XDG_CONFIG_HOME", ".config"); }

}  // namespace app

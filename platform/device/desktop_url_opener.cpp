/*
 * Starts the launcher as a child process and returns without waiting for it, so true means it was
 * started, not that a page opened.
 */
#include "platform/device/desktop_url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <thread>

#include <fmt/format.h>

#include "platform/engine/log.h"

namespace device {

bool DesktopUrlOpener::Open(const std::string& link, engine::Log& log) {
  // Writable copies, because argv takes non-const pointers.
  std::string program = "xdg-open";
  std::string argument = link;
  std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (rc != 0) {
    log.Error(fmt::format("openLink: cannot start xdg-open: {}", std::strerror(rc)));
    return false;
  }
  // Reaped when it ends, so no finished launcher lingers while the game runs.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace device

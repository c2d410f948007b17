#include "app/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace app {

SaveLock::Result SaveLock::Acquire(const std::string& dataDir, std::unique_ptr<SaveLock>& out, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  const std::string path = (std::filesystem::path(dataDir) / kFileName).string();
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return Result::Failed;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    close(fd);
    if (why == EWOULDBLOCK) return Result::Busy;
    error = "cannot lock " + path + ": " + std::strerror(why);
    return Result::Failed;
  }
  out.reset(new SaveLock(fd));
  return Result::Locked;
}

SaveLock::~SaveLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace app

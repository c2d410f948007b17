#pragma once
// One game per save folder: an advisory lock on a file in the folder, held for the whole
// process (a scenario's restart keeps it), released by the system when the process ends.
#include <memory>
#include <string>

namespace app {

class SaveLock {
 public:
  enum class Result { Locked, Busy, Failed };
  // Creates the folder when needed. Busy: another process holds the lock.
  static Result Acquire(const std::string& dataDir, std::unique_ptr<SaveLock>& out, std::string& error);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  static constexpr const char* kFileName = "glowup.lock";

 private:
  explicit SaveLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace app

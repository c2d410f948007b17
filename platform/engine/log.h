#pragma once
// The engine log: info and error lines to stderr and a file; tests and scenarios read it back.
// The file gets the local time before each line, so a player's report can be read against
// what they did.
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void Info(std::string_view line) { Write("info", line); }
  void Error(std::string_view line) { Write("error", line); }

  // Appends to this file as well (its folder is created). Empty path closes the file.
  bool OpenFile(const std::string& path);
  // Once per process, before the file is opened: path becomes path.1, path.1 becomes
  // path.2 and so on, so the last `keep` runs stay (the oldest is dropped).
  static void Rotate(const std::string& path, int keep);
  void SetStderr(bool on);

  // Every line written since the run started, in order ("info: ..." / "error: ...").
  std::vector<std::string> Lines() const;
  size_t Count() const;

 private:
  void Write(std::string_view level, std::string_view line);
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  FILE* file_ = nullptr;
  bool stderr_ = true;
};

}  // namespace engine

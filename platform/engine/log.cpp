#include "platform/engine/log.h"

#include <chrono>
#include <ctime>
#include <filesystem>

namespace engine {

Log::~Log() {
  if (file_) std::fclose(file_);
}

bool Log::OpenFile(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (file_) std::fclose(file_);
  file_ = nullptr;
  if (path.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  file_ = std::fopen(path.c_str(), "a");
  return file_ != nullptr;
}

void Log::Rotate(const std::string& path, int keep) {
  if (keep < 1) return;
  std::error_code ec;
  const auto numbered = [&path](int n) { return n == 0 ? path : path + "." + std::to_string(n); };
  std::filesystem::remove(numbered(keep - 1), ec);
  for (int n = keep - 2; n >= 0; --n) std::filesystem::rename(numbered(n), numbered(n + 1), ec);
}

namespace {
// "2026-12-24 11:40:05.123", local time.
std::string Timestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[40];
  const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(millis));
  return text;
}
}  // namespace

void Log::SetStderr(bool on) {
  std::lock_guard lock(mutex_);
  stderr_ = on;
}

void Log::Write(std::string_view level, std::string_view line) {
  std::string text;
  text.reserve(level.size() + line.size() + 2);
  text.append(level).append(": ").append(line);
  std::lock_guard lock(mutex_);
  if (stderr_) std::fprintf(stderr, "%s\n", text.c_str());
  if (file_) {
    std::fprintf(file_, "%s %s\n", Timestamp().c_str(), text.c_str());
    std::fflush(file_);
  }
  lines_.push_back(std::move(text));
}

std::vector<std::string> Log::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

size_t Log::Count() const {
  std::lock_guard lock(mutex_);
  return lines_.size();
}

}  // namespace engine

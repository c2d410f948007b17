#include "platform/engine/device.h"

#include "platform/engine/log.h"

#include <iomanip>
#include <sstream>

#include <unistd.h>

namespace engine {

int SystemMemoryMegabytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

DeviceClock::TimePoint DeviceClock::Now() const { return std::chrono::system_clock::now() + offset_; }

std::tm DeviceClock::LocalNow() const {
  const std::time_t t = std::chrono::system_clock::to_time_t(Now());
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

bool DeviceClock::Set(const std::string& local) {
  std::tm tm{};
  std::istringstream in(local);
  in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
  if (in.fail()) return false;
  tm.tm_isdst = -1;
  const std::time_t target = std::mktime(&tm);
  if (target == -1) return false;
  offset_ = std::chrono::system_clock::from_time_t(target) - std::chrono::system_clock::now();
  return true;
}

bool LoggingUrlOpener::Open(const std::string& link, Log& log) {
  log.Info("device: a headless run opens no links; would open " + link);
  return true;
}

void DeviceClock::MoveHours(double hours) {
  offset_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<double>(hours * 3600.0));
}

}  // namespace engine

#include "platform/engine/device.h"

#include <unistd.h>

#include <cmath>

#include "platform/engine/local_time.h"
#include "platform/engine/log.h"

namespace engine {

namespace {

bool YearShown(int year) { return year >= kClockFirstYear && year <= kClockLastYear; }

bool LocalYearShown(std::time_t t) {
  std::tm local{};
  return localtime_r(&t, &local) && YearShown(local.tm_year + 1900);
}

}  // namespace

int SystemMemoryMegabytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

std::optional<std::time_t> ParseLocalTime(const std::string& text) {
  // The clock is set as "YYYY-MM-DD HH:MM:SS", the stored form with a space for its 'T'.
  constexpr size_t kSeparator = 10;
  if (text.size() <= kSeparator || text[kSeparator] != ' ') return std::nullopt;
  std::string stored = text;
  stored[kSeparator] = 'T';
  const std::optional<LocalDateTime> local = ParseLocalDateTime(stored);
  if (!local || !YearShown(local->year)) return std::nullopt;
  const std::optional<std::chrono::sys_seconds> at = FromLocal(*local);
  if (!at) return std::nullopt;
  return static_cast<std::time_t>(at->time_since_epoch().count());
}

DeviceClock::TimePoint DeviceClock::Now() const { return std::chrono::system_clock::now() + offset_; }

std::tm DeviceClock::LocalNow() const {
  const std::time_t t = std::chrono::system_clock::to_time_t(Now());
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

bool DeviceClock::Set(const std::string& local) {
  const std::optional<std::time_t> target = ParseLocalTime(local);
  if (!target) return false;
  offset_ = std::chrono::system_clock::from_time_t(*target) - std::chrono::system_clock::now();
  return true;
}

bool DeviceClock::MoveHours(double hours) {
  if (!std::isfinite(hours) || std::fabs(hours) > kClockLongestMoveHours) return false;
  const double seconds = hours * 3600.0;
  const double target = static_cast<double>(std::chrono::system_clock::to_time_t(Now())) + seconds;
  if (!LocalYearShown(static_cast<std::time_t>(std::floor(target)))) return false;
  // Both the old and the new offset keep the clock inside the years above, so neither this
  // conversion nor the sum can overflow.
  offset_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
  return true;
}

bool LoggingUrlOpener::Open(const std::string& link, Log& log) {
  log.Info("device: a headless run opens no links; would open " + link);
  return true;
}

}  // namespace engine

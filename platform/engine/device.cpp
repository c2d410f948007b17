#include "platform/engine/device.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include <unistd.h>

namespace engine {

namespace {

bool YearShown(int year) { return year >= kClockFirstYear && year <= kClockLastYear; }

bool LocalYearShown(std::time_t t) {
  std::tm local{};
  return localtime_r(&t, &local) && YearShown(local.tm_year + 1900);
}

// The number written at text[at, at + digits), already known to be all digits.
int Digits(const std::string& text, size_t at, size_t digits) {
  int value = 0;
  for (size_t i = at; i < at + digits; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace

int SystemMemoryMegabytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

std::optional<std::time_t> ParseLocalTime(const std::string& text) {
  static constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < kShape.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  std::tm tm{};
  tm.tm_year = Digits(text, 0, 4) - 1900;
  tm.tm_mon = Digits(text, 5, 2) - 1;
  tm.tm_mday = Digits(text, 8, 2);
  tm.tm_hour = Digits(text, 11, 2);
  tm.tm_min = Digits(text, 14, 2);
  tm.tm_sec = Digits(text, 17, 2);
  if (!YearShown(tm.tm_year + 1900) || tm.tm_mon > 11 || tm.tm_mday < 1 || tm.tm_hour > 23 ||
      tm.tm_min > 59 || tm.tm_sec > 59) {
    return std::nullopt;
  }
  tm.tm_isdst = -1;
  std::tm asked = tm;
  const std::time_t t = std::mktime(&tm);
  // mktime rolls 31 April over into May; such a date was never real.
  if (tm.tm_year != asked.tm_year || tm.tm_mon != asked.tm_mon || tm.tm_mday != asked.tm_mday) {
    return std::nullopt;
  }
  return t;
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

}  // namespace engine

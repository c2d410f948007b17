#include "platform/engine/local_time.h"

#include <cerrno>
#include <ctime>

#include <fmt/format.h>

namespace engine {

namespace {
constexpr std::string_view kPattern = "dddd-dd-ddTdd:dd:dd";

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// The digits at [at, at + n) as a number; the pattern check has made sure they are digits.
int Field(std::string_view text, size_t at, size_t n) {
  int v = 0;
  for (size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
  return v;
}

bool Valid(const LocalDateTime& t) {
  return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= DaysIn(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
         t.second >= 0 && t.second <= 59;
}
}  // namespace

std::string FormatLocalDateTime(const LocalDateTime& t) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text) {
  if (text.size() != kPattern.size()) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return std::nullopt;
  }
  const LocalDateTime t{Field(text, 0, 4),  Field(text, 5, 2),  Field(text, 8, 2),
                        Field(text, 11, 2), Field(text, 14, 2), Field(text, 17, 2)};
  if (!Valid(t)) return std::nullopt;
  return t;
}

std::optional<LocalDateTime> ToLocal(std::chrono::sys_seconds t) {
  const auto seconds = t.time_since_epoch().count();
  const std::time_t raw = static_cast<std::time_t>(seconds);
  if (raw != seconds) return std::nullopt;
  std::tm tm{};
  if (!localtime_r(&raw, &tm)) return std::nullopt;
  const LocalDateTime out{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  // A leap second or a year outside four digits has no place in the form.
  if (!Valid(out)) return std::nullopt;
  return out;
}

std::optional<std::chrono::sys_seconds> FromLocal(const LocalDateTime& t) {
  if (!Valid(t)) return std::nullopt;
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  tm.tm_isdst = -1;
  errno = 0;
  const std::time_t raw = std::mktime(&tm);
  // -1 is also one second before 1970; only errno tells a failure apart.
  if (raw == static_cast<std::time_t>(-1) && errno != 0) return std::nullopt;
  return std::chrono::sys_seconds(std::chrono::seconds(raw));
}

}  // namespace engine

#pragma once
// Local dates and times as text in one fixed form that every locale reads back the same:
// ISO 8601 local time to the second, "2026-03-01T10:00:00".
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A date on the proleptic Gregorian calendar and a time of day on the device's wall clock.
struct LocalDateTime {
  int year = 1970, month = 1, day = 1;  // year 1..9999
  int hour = 0, minute = 0, second = 0;
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// "YYYY-MM-DDTHH:MM:SS".
std::string FormatLocalDateTime(const LocalDateTime& t);
// Exactly the form above and nothing else: four-digit year, two digits for every other
// field, no spaces, fraction or zone; the date must exist (29 February only in leap years)
// and the time be 00:00:00..23:59:59. Any other text, of any length, gives nothing.
std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text);

// An instant as the device's time zone shows it; nothing outside years 1..9999.
std::optional<LocalDateTime> ToLocal(std::chrono::sys_seconds t);
// The instant a local date and time names in the device's time zone; nothing when the
// platform cannot place it. A time a daylight-saving change skips is moved past the gap.
std::optional<std::chrono::sys_seconds> FromLocal(const LocalDateTime& t);

}  // namespace engine

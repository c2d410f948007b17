#pragma once
// What the device tells the game: the local clock (movable by tests) and connectivity; and
// what the game asks of it: opening a web link.
#include <chrono>
#include <ctime>
#include <optional>
#include <string>

namespace engine {

class Log;

// Physical memory in megabytes (0 when unknown).
int SystemMemoryMegabytes();

// The years a device clock may show; outside them dates and the nanosecond clock stop being safe.
inline constexpr int kClockFirstYear = 1970;
inline constexpr int kClockLastYear = 2199;
// The longest single move of the clock: the whole span of those years.
inline constexpr double kClockLongestMoveHours = 24.0 * 366 * (kClockLastYear - kClockFirstYear + 1);

// A local time written exactly "YYYY-MM-DD HH:MM:SS" (a real date, years 1970-2199, nothing
// before or after); empty for anything else.
std::optional<std::time_t> ParseLocalTime(const std::string& text);

class DeviceClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  // Local wall-clock time as the device shows it.
  TimePoint Now() const;
  std::tm LocalNow() const;
  // Fixes the clock at a local time ParseLocalTime accepts (it runs on from there with real
  // time); false, with the clock unchanged, for anything else.
  bool Set(const std::string& local);
  // False, with the clock unchanged, when the move is not a finite number of hours or would
  // take the clock outside 1970-2199.
  bool MoveHours(double hours);

 private:
  std::chrono::system_clock::duration offset_{0};
};

// Hands a checked web link to the device's browser; false when it could not be handed over.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool Open(const std::string& link, Log& log) = 0;
};

// Headless runs and tests: the link is logged and nothing outside the game is started.
class LoggingUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& link, Log& log) override;
};

}  // namespace engine

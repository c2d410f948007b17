#pragma once
// What the device tells the game: the local clock (movable by tests) and connectivity; and
// what the game asks of it: opening a web link.
#include <chrono>
#include <ctime>
#include <string>

namespace engine {

class Log;

// Physical memory in megabytes (0 when unknown).
int SystemMemoryMegabytes();

class DeviceClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  // Local wall-clock time as the device shows it.
  TimePoint Now() const;
  std::tm LocalNow() const;
  // Fixes the clock at a local "YYYY-MM-DD HH:MM:SS" (it runs on from there with real time).
  bool Set(const std::string& local);
  void MoveHours(double hours);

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

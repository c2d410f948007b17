#pragma once
// The sandbox analytics service: a dependency check that completes on a worker thread,
// a collection switch, user properties, a session time-out and named events, each event
// written as one JSON line (time, name) to a file. Safe to call from any thread.
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sdk {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);

inline constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

class Analytics {
 public:
  Analytics() = default;
  ~Analytics();  // waits for the checks still running
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  // The service of the run in progress (main thread only; hand the reference to workers).
  static Analytics& Current();
  // Empty eventsFile keeps the events in memory only; unavailable fails every check.
  void Configure(std::string eventsFile, bool unavailable);

  // done runs on a worker thread.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  void SetAnalyticsCollectionEnabled(bool on);
  void SetUserProperty(const std::string& name, const std::string& value);
  void SetSessionTimeoutDuration(std::chrono::milliseconds timeout);
  // Throws std::invalid_argument for a name that is not letters, digits and underscores,
  // std::runtime_error when the events file cannot be written.
  void LogEvent(const std::string& name);

  // What was recorded, for tests.
  std::vector<std::string> Events() const;
  bool CollectionEnabled() const;
  std::string UserProperty(const std::string& name) const;
  std::chrono::milliseconds SessionTimeout() const;

 private:
  mutable std::mutex mutex_;
  std::string eventsFile_;
  bool unavailable_ = false;
  bool collection_ = false;
  std::vector<std::pair<std::string, std::string>> properties_;
  std::chrono::milliseconds sessionTimeout_{0};
  std::vector<std::string> events_;
  std::vector<std::thread> checks_;
};

}  // namespace sdk

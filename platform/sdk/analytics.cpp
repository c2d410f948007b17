/*
 * Keeps analytics state in memory behind one mutex and appends named events to a file of JSON
 * lines. The getters and setters hold the lock for their own duration, so the game thread and
 * workers can share one object. Dependency checks run on their own threads, which the object keeps
 * and joins on destruction. Configure picks the file and the check result for the calls that come
 * after it.
 */
#include "platform/sdk/analytics.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"

namespace sdk {

namespace {
bool ValidName(const std::string& name) {
  if (name.empty()) return false;
  // The unsigned char matters: std::isalnum is undefined for negative values, which a plain char
  // can hold for non-ASCII bytes.
  for (unsigned char c : name)
    if (!(std::isalnum(c) || c == '_')) return false;
  return true;
}
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

// The joins run before the members are destroyed, so a callback still running can use the mutex
// and the recorded state. A callback that never returns would block here.
Analytics::~Analytics() {
  for (auto& t : checks_)
    if (t.joinable()) t.join();
}

Analytics& Analytics::Current() { return engine::Engine::Current().Statics<Analytics>(); }

void Analytics::Configure(std::string eventsFile, bool unavailable) {
  std::lock_guard lock(mutex_);
  eventsFile_ = std::move(eventsFile);
  unavailable_ = unavailable;
}

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  std::lock_guard lock(mutex_);
  // Fixed at the call, so a later Configure does not alter a check already started. The worker
  // calls done without holding the mutex, so done may log events.
  const DependencyStatus status = unavailable_ ? DependencyStatus::UnavailableMissing : DependencyStatus::Available;
  checks_.emplace_back([status, done = std::move(done)] {
    if (done) done(status);
  });
}

void Analytics::SetAnalyticsCollectionEnabled(bool on) {
  std::lock_guard lock(mutex_);
  collection_ = on;
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
  std::lock_guard lock(mutex_);
  // Dropping the old entry first keeps one pair per name, so the first match in a lookup is the
  // latest value.
  std::erase_if(properties_, [&](const auto& p) { return p.first == name; });
  properties_.emplace_back(name, value);
}

void Analytics::SetSessionTimeoutDuration(std::chrono::milliseconds timeout) {
  std::lock_guard lock(mutex_);
  sessionTimeout_ = timeout;
}

void Analytics::LogEvent(const std::string& name) {
  if (!ValidName(name)) throw std::invalid_argument("an event name holds only letters, digits and underscores: \"" + name + "\"");
  const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  const nlohmann::json line = {{"time", fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", now)}, {"name", name}};
  std::lock_guard lock(mutex_);
  // Recorded before the file is touched: when the write throws, the event still stands in
  // Events().
  events_.push_back(name);
  if (eventsFile_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(eventsFile_).parent_path(), ec);
  std::ofstream out(eventsFile_, std::ios::app);
  out << line.dump() << "\n";
  if (!out) throw std::runtime_error("cannot write the analytics events to " + eventsFile_);
}

std::vector<std::string> Analytics::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

bool Analytics::CollectionEnabled() const {
  std::lock_guard lock(mutex_);
  return collection_;
}

std::string Analytics::UserProperty(const std::string& name) const {
  std::lock_guard lock(mutex_);
  for (const auto& [k, v] : properties_)
    if (k == name) return v;
  return {};
}

std::chrono::milliseconds Analytics::SessionTimeout() const {
  std::lock_guard lock(mutex_);
  return sessionTimeout_;
}

}  // namespace sdk

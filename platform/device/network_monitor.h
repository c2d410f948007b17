#pragma once
// The device's network reachability. On a desktop GLib's network monitor reports the real
// changes; its events are dispatched by Pump, which the frame loop calls on the main thread
// (step 1 of the frame), so a change reaches the game there and nowhere else. The state can
// be forced online or offline (the command line, a scenario): then the desktop's reports are
// ignored.
#include <memory>
#include <optional>
#include <string_view>

namespace device {

enum class NetworkMode { Auto, Online, Offline };

// "auto", "online" or "offline".
std::optional<NetworkMode> ParseNetworkMode(std::string_view word);

class NetworkMonitor {
 public:
  explicit NetworkMonitor(NetworkMode mode);
  ~NetworkMonitor();
  NetworkMonitor(const NetworkMonitor&) = delete;
  NetworkMonitor& operator=(const NetworkMonitor&) = delete;

  bool Online() const { return online_; }
  bool Forced() const { return !desktop_; }
  // From now on the state is this one, whatever the desktop reports.
  void Force(bool online);
  // Dispatches the desktop's pending events; returns the state after them.
  bool Pump();
  // What the desktop reported (its signal handler; tests feed it too). Ignored when forced.
  void Observe(bool available);

 private:
  struct Desktop;
  std::unique_ptr<Desktop> desktop_;
  bool online_ = true;
};

}  // namespace device

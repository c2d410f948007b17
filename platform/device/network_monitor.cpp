#include "platform/device/network_monitor.h"

#include <gio/gio.h>

namespace device {

std::optional<NetworkMode> ParseNetworkMode(std::string_view word) {
  if (word == "auto") return NetworkMode::Auto;
  if (word == "online") return NetworkMode::Online;
  if (word == "offline") return NetworkMode::Offline;
  return std::nullopt;
}

// GLib's default monitor, listened to while this object lives. Its signal is raised from
// the thread-default main context of the thread that made it, which Pump iterates.
struct NetworkMonitor::Desktop {
  GNetworkMonitor* monitor = nullptr;  // owned by GLib, shared by the process
  gulong handler = 0;

  static void Changed(GNetworkMonitor*, gboolean available, gpointer self) {
    static_cast<NetworkMonitor*>(self)->Observe(available != FALSE);
  }
  ~Desktop() {
    if (monitor && handler) g_signal_handler_disconnect(monitor, handler);
  }
};

NetworkMonitor::NetworkMonitor(NetworkMode mode) {
  if (mode != NetworkMode::Auto) {
    online_ = mode == NetworkMode::Online;
    return;
  }
  desktop_ = std::make_unique<Desktop>();
  desktop_->monitor = g_network_monitor_get_default();
  if (!desktop_->monitor) return;
  online_ = g_network_monitor_get_network_available(desktop_->monitor) != FALSE;
  desktop_->handler = g_signal_connect(desktop_->monitor, "network-changed", G_CALLBACK(Desktop::Changed), this);
}

NetworkMonitor::~NetworkMonitor() = default;

void NetworkMonitor::Force(bool online) {
  desktop_.reset();
  online_ = online;
}

bool NetworkMonitor::Pump() {
  if (!desktop_) return online_;
  // Only what is already due: the frame never waits here.
  GMainContext* context = g_main_context_get_thread_default();
  while (g_main_context_pending(context)) g_main_context_iteration(context, FALSE);
  return online_;
}

void NetworkMonitor::Observe(bool available) {
  if (desktop_) online_ = available;
}

}  // namespace device

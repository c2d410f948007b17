#pragma once
// The desktop's own file chooser, through the desktop portal on the session bus, for runs in
// a window. Its answers arrive through GLib's main context, which Pump runs once a frame.
#include <memory>
#include <string>

#include "platform/device/gallery.h"
#include "platform/engine/log.h"

namespace device {

class PortalPicker {
 public:
  // Null, with a log line, when no portal answers on the session bus.
  static std::unique_ptr<PortalPicker> Connect(engine::Log& log);
  ~PortalPicker();
  PortalPicker(const PortalPicker&) = delete;
  PortalPicker& operator=(const PortalPicker&) = delete;

  // Opens the chooser on files of the mime type; done runs once, from Pump, with the chosen
  // file's path, or with nothing when the player cancels or the chooser fails.
  void Open(const std::string& mime, const std::string& title, Gallery::Picked done);
  // Main thread, once a frame: delivers the chooser's answers.
  void Pump();

  struct Impl;

 private:
  explicit PortalPicker(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace device

// The stored claim time ("LastClaimed") and the clock a run starts at: whatever text is
// stored or given, the parsers either refuse it or give back exactly what was written, and
// the conversions to and from the device's time zone stay defined for every value.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/engine/device.h"
#include "platform/engine/local_time.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto local = engine::ParseLocalDateTime(text)) {
    if (engine::FormatLocalDateTime(*local) != text) std::abort();
    if (const auto at = engine::FromLocal(*local)) engine::ToLocal(*at);
  }
  engine::ParseLocalTime(text);
  engine::DeviceClock clock;
  clock.Set(text);
  // The first bytes also as an instant and as a move of the clock, any value at all.
  if (size >= sizeof(int64_t) + sizeof(double)) {
    int64_t seconds = 0;
    double hours = 0;
    std::memcpy(&seconds, data, sizeof seconds);
    std::memcpy(&hours, data + sizeof seconds, sizeof hours);
    engine::ToLocal(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
    clock.MoveHours(hours);
    clock.LocalNow();
  }
  return 0;
}

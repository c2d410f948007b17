#pragma once
// How the sandbox network behaves: set by the command line, a scenario or a test, and kept
// across a restart of the game (it belongs to the "device", not to a run).
#include <cstdint>
#include <optional>
#include <string>

namespace sdk {

// What a full-screen ad does once shown.
enum class AdOutcome { Earn, Close, Fail };

// Sprites the sandbox draws its cards and dialogs with; empty names draw plain shapes.
struct SandboxLook {
  std::string panel, shade, acceptButton, declineButton, closeButton;
};

struct SandboxSettings {
  bool fill = true;
  // Load latency in real seconds, drawn between these bounds from the seed.
  double latencyMin = 0.3, latencyMax = 1.2;
  uint32_t seed = 1;
  AdOutcome all = AdOutcome::Earn;
  std::optional<AdOutcome> next;  // used up by the next full-screen ad shown
  // Headless runs: a full-screen ad closes by itself when its close button would appear.
  bool autoClose = false;
  // Initialisation completes without a status.
  bool initializationFails = false;
  // Answers the analytics dependency check with a failure.
  bool analyticsUnavailable = false;
  SandboxLook look;

  AdOutcome TakeOutcome() {
    const AdOutcome o = next.value_or(all);
    next.reset();
    return o;
  }
};

}  // namespace sdk

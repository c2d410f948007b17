#pragma once
// Where a frame's time goes, phase by phase, so a benchmark can tell update from drawing.
// Each phase holds its latest run: inside the render hook, the phases before drawing are the
// current frame's and those after it the previous frame's, which together are the time since
// the frame drawn before.
#include <array>
#include <chrono>
#include <cstddef>

namespace engine {

enum class FramePhase : size_t {
  kPlatform,    // platform events
  kFixedSteps,  // starts due, fixed-step behaviours and trigger contacts
  kPointer,     // pointer dispatch and the starts it caused
  kUpdate,
  kRoutines,    // timed routines, delayed calls and job completions
  kTweens,      // tweens and ticking components
  kLateUpdate,
  kDrawList,
  kDraw,        // the render hook
  kEndOfFrame,  // end-of-frame routines and destroys
  kSceneLoad,   // a requested scene's build and what runs after it
  kStore,       // saving what waits
  kCount
};

class FrameTimings {
 public:
  static constexpr size_t kPhases = static_cast<size_t>(FramePhase::kCount);

  double Ms(FramePhase phase) const { return ms_[static_cast<size_t>(phase)]; }
  static const char* Name(FramePhase phase) { return kNames[static_cast<size_t>(phase)]; }

  template <class Fn>
  void Time(FramePhase phase, Fn&& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    ms_[static_cast<size_t>(phase)] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  static constexpr std::array<const char*, kPhases> kNames = {
      "platform", "fixed steps", "pointer", "update", "routines", "tweens",
      "late update", "draw list", "draw", "end of frame", "scene load", "store"};
  std::array<double, kPhases> ms_{};
};

}  // namespace engine

#pragma once
// The mixing logic behind the sound device, free of SDL so it can be rendered offline.
// Each source plays at most one looping clip plus any number of one-shots on top;
// the source's volume scales all of them. Volume changes and stops ramp over a few
// milliseconds so they never click. Safe to drive from one thread while another renders.
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/clip_bank.h"
#include "platform/engine/audio_backend.h"

namespace audio {

// Frames over which a volume change or a stop fades (about 6 ms).
inline constexpr int kFadeFrames = 256;
// More one-shots than this on one source drop the oldest.
inline constexpr size_t kMaxVoicesPerSource = 32;

// Keeps |x| < 1: linear up to a knee, then a smooth tanh shoulder.
float SoftClip(float x);

class Mixer {
 public:
  explicit Mixer(std::shared_ptr<const ClipBank> clips);

  // volume is the source's effective volume at the time of the call: it becomes the
  // source's volume, as SetVolume would. They return false (and play nothing) for an
  // unknown or empty clip.
  // A one-shot whose clip is still coming is skipped (heard late it would answer nothing).
  bool PlayOneShot(engine::SourceId source, const std::string& clip, float volume);
  // Replaces the source's loop; the same clip already looping goes on without restarting.
  // A loop whose clip is still coming waits, silent, and starts from its beginning once
  // the clip is made; it is dropped if the clip stops being expected.
  bool StartLoop(engine::SourceId source, const std::string& clip, float volume);
  void StopLoop(engine::SourceId source);
  void SetVolume(engine::SourceId source, float volume);
  void Release(engine::SourceId source);

  // Silences the whole output (with a short fade) while set; sources play on unheard.
  void SetMuted(bool muted);

  // Overwrites out with the next out.size() mono frames at kSampleRate.
  void Render(std::span<float> out);

  // Voices still sounding (fading and waiting ones included), for tests and diagnostics.
  size_t ActiveVoices() const;

 private:
  struct Voice {
    ClipData samples;  // null while a loop waits for its clip
    std::string clip;
    size_t position = 0;
    bool loop = false;
    bool stopping = false;
    float fade = 1;  // counts down while stopping
  };
  struct Source {
    float target = 1;  // the volume asked for
    float gain = 1;    // the volume now, ramping towards target
    bool released = false;
    std::vector<Voice> voices;  // oldest first
  };

  Source& At(engine::SourceId source, float volume);
  static void SetTarget(Source& source, float volume);
  static void StopCurrentLoop(Source& source);
  // Adds voice into out; returns false once it has finished.
  static bool MixVoice(Voice& voice, float gain, float target, std::span<float> out);
  // A waiting loop takes its clip once made; false when it waits no more without one.
  bool Arrive(Voice& voice) const;

  std::shared_ptr<const ClipBank> clips_;
  mutable std::mutex mutex_;
  std::unordered_map<engine::SourceId, Source> sources_;
  float masterTarget_ = 1, masterGain_ = 1;
};

}  // namespace audio

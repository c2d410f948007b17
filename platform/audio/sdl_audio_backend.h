#pragma once
// The real sound output: the game's own mixer on an SDL2 audio device.
#include <SDL.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/clip_bank.h"
#include "platform/audio/mixer.h"
#include "platform/engine/audio_backend.h"
#include "platform/engine/log.h"

namespace audio {

class SdlAudioBackend : public engine::AudioBackend {
 public:
  // The SDL backend, or a null backend (after one info line) when no sound device opens.
  // log must outlive the backend.
  static std::unique_ptr<engine::AudioBackend> Create(std::shared_ptr<const ClipBank> clips, engine::Log& log);
  // The SDL backend with its device not open yet: Start opens it on a thread of its own, so
  // a slow sound server never holds up the window. What plays before is kept in the mixer
  // and heard once the device runs; without a device (one info line) the backend is silent.
  static std::unique_ptr<SdlAudioBackend> CreateUnopened(std::shared_ptr<const ClipBank> clips, engine::Log& log);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  void PlayOneShot(engine::SourceId source, const std::string& clip, float volume) override;
  void StartLoop(engine::SourceId source, const std::string& clip, float volume) override;
  void StopLoop(engine::SourceId source) override;
  void SetVolume(engine::SourceId source, float volume) override;
  void Release(engine::SourceId source) override;
  void SetOutputMuted(bool muted) override { mixer_.SetMuted(muted); }
  void SetPaused(bool paused) override;
  void Start() override;

 private:
  SdlAudioBackend(std::shared_ptr<const ClipBank> clips, engine::Log& log);
  // Opens and starts the device; false (with SDL's error pending) when it cannot.
  bool Open();
  // Starts SDL's audio and opens the device; false after one info line when there is none.
  bool OpenOrSayWhy();
  static void Callback(void* self, Uint8* stream, int length);
  void Fill(Uint8* stream, int length);
  // Logs an unknown clip once, so a typo shows without flooding the log.
  void ReportUnknown(const std::string& clip);

  Mixer mixer_;
  engine::Log& log_;
  std::mutex device_mutex_;  // device_ and paused_, as the opening thread sets the device
  SDL_AudioDeviceID device_ = 0;
  bool paused_ = false;
  bool started_ = false;  // SDL's audio was started for this backend
  std::atomic<bool> deaf_{false};  // no device will come: calls are dropped
  std::vector<float> scratch_;  // touched only by the audio thread once the device runs
  std::jthread opener_;
  std::mutex unknown_mutex_;
  std::set<std::string> unknown_;
};

}  // namespace audio

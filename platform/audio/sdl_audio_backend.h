#pragma once
// The real sound output: the game's own mixer on an SDL2 audio device.
#include <SDL.h>

#include <memory>
#include <mutex>
#include <set>
#include <string>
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

 private:
  SdlAudioBackend(std::shared_ptr<const ClipBank> clips, engine::Log& log);
  // Opens and starts the device; false (with SDL's error pending) when it cannot.
  bool Open();
  static void Callback(void* self, Uint8* stream, int length);
  void Fill(Uint8* stream, int length);
  // Logs an unknown clip once, so a typo shows without flooding the log.
  void ReportUnknown(const std::string& clip);

  Mixer mixer_;
  engine::Log& log_;
  SDL_AudioDeviceID device_ = 0;
  std::vector<float> scratch_;  // touched only by the audio thread once the device runs
  std::mutex unknown_mutex_;
  std::set<std::string> unknown_;
};

}  // namespace audio

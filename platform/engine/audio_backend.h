#pragma once
// The sound output behind audio sources. Sources talk to a backend by id; the null
// backend records every call so tests and scenarios can see what played.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

using SourceId = uint64_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void PlayOneShot(SourceId source, const std::string& clip, float volume) = 0;
  virtual void StartLoop(SourceId source, const std::string& clip, float volume) = 0;
  virtual void StopLoop(SourceId source) = 0;
  // Effective volume of the source (0 when muted or disabled); applies to its loop and one-shots.
  virtual void SetVolume(SourceId source, float volume) = 0;
  // The source is gone: stop everything it plays.
  virtual void Release(SourceId source) = 0;
  // Silences the whole output (sources keep playing, unheard) until unmuted.
  virtual void SetOutputMuted(bool /*muted*/) {}
  // The whole output holds still (the game went to the background) or goes on.
  virtual void SetPaused(bool) {}
  // The game is on screen: a backend that opens its device late may open it now.
  virtual void Start() {}
};

struct AudioEvent {
  enum class Kind { OneShot, LoopStart, LoopStop, Volume, Release } kind;
  SourceId source = 0;
  std::string clip;
  float volume = 0;
};

class NullAudioBackend : public AudioBackend {
 public:
  void PlayOneShot(SourceId s, const std::string& clip, float v) override { Record({AudioEvent::Kind::OneShot, s, clip, v}); }
  void StartLoop(SourceId s, const std::string& clip, float v) override { Record({AudioEvent::Kind::LoopStart, s, clip, v}); }
  void StopLoop(SourceId s) override { Record({AudioEvent::Kind::LoopStop, s, {}, 0}); }
  void SetVolume(SourceId s, float v) override { Record({AudioEvent::Kind::Volume, s, {}, v}); }
  void Release(SourceId s) override { Record({AudioEvent::Kind::Release, s, {}, 0}); }
  std::vector<AudioEvent> Events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
  }

 private:
  void Record(AudioEvent e) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(e));
  }
  mutable std::mutex mutex_;
  std::vector<AudioEvent> events_;
};

}  // namespace engine

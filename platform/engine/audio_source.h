#pragma once
// An audio source: one-shots on top of each other and one looping clip, with volume and mute.
#include <string>

#include "platform/engine/audio_backend.h"
#include "platform/engine/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  std::string clip;  // what Play() plays
  bool loop = false;
  bool playOnAwake = false;  // plays whenever the source comes on

  float Volume() const { return volume_; }
  void SetVolume(float v);
  bool Mute() const { return mute_; }
  void SetMute(bool m);
  // What the mixer plays it at: 0 when muted or switched off.
  float EffectiveVolume() const;

  void PlayOneShot(const std::string& clipName);
  void Play();  // the loop when loop is set, else a one-shot of clip
  void Stop();
  bool IsPlaying() const { return !playingLoop_.empty(); }
  const std::string& LoopClip() const { return playingLoop_; }
  SourceId Id() const { return id_; }

 protected:
  void OnLiveChanged(bool live) override;

 private:
  void PushVolume();
  SourceId id_;
  float volume_ = 1;
  bool mute_ = false;
  std::string playingLoop_;
};

}  // namespace engine

#include "platform/engine/audio_source.h"

#include "platform/engine/engine.h"

namespace engine {

AudioSource::AudioSource() : id_(Engine::Current().NextSourceId()) {}

AudioSource::~AudioSource() {
  if (Engine::HasCurrent()) Engine::Current().audio().Release(id_);
}

void AudioSource::SetVolume(float v) {
  volume_ = Clamp01(v);
  PushVolume();
}

void AudioSource::SetMute(bool m) {
  mute_ = m;
  PushVolume();
}

float AudioSource::EffectiveVolume() const { return IsActiveAndEnabled() && !mute_ ? volume_ : 0.0f; }

void AudioSource::PushVolume() { gameObject().engine().audio().SetVolume(id_, EffectiveVolume()); }

void AudioSource::PlayOneShot(const std::string& clipName) {
  if (clipName.empty() || !IsActiveAndEnabled()) return;
  Engine& e = gameObject().engine();
  e.RecordSound(clipName, EffectiveVolume() > 0);
  e.audio().PlayOneShot(id_, clipName, EffectiveVolume());
}

void AudioSource::Play() {
  if (!loop) {
    PlayOneShot(clip);
    return;
  }
  if (clip.empty() || !IsActiveAndEnabled()) return;
  Engine& e = gameObject().engine();
  playingLoop_ = clip;
  e.RecordSound(clip, EffectiveVolume() > 0);
  e.audio().StartLoop(id_, clip, EffectiveVolume());
}

void AudioSource::Stop() {
  if (playingLoop_.empty()) return;
  playingLoop_.clear();
  gameObject().engine().audio().StopLoop(id_);
}

void AudioSource::OnLiveChanged(bool live) {
  if (!live) {
    Stop();
    return;
  }
  PushVolume();
  // Each time it is switched on again, as when it first woke: music paused by switching its
  // source off sounds again (from the start) when the source is back.
  if (playOnAwake) Play();
}

}  // namespace engine

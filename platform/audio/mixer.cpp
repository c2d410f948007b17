/*
 * Turns the sounds asked for into blocks of mono samples. Play, stop and volume calls edit voices
 * and targets under the mutex; Render holds the same mutex while it mixes, moves the gains and
 * drops finished voices. A stop therefore only marks a voice, and later frames fade it out. Each
 * sample is scaled by its voice's fade and its source's gain, summed, soft-clipped and then scaled
 * by the master gain.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

constexpr float kKnee = 0.8f;
constexpr float kFadeStep = 1.0f / kFadeFrames;

// std::clamp hands NaN back unchanged, and it would then spread into the source's gain.
float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

// from moved towards to by at most frames fade steps.
float Approach(float from, float to, size_t frames) {
  const float reach = static_cast<float>(frames) * kFadeStep;
  return from < to ? std::min(to, from + reach) : std::max(to, from - reach);
}

}  // namespace

float SoftClip(float x) {
  if (std::isnan(x)) return 0;
  const float magnitude = std::fabs(x);
  if (magnitude <= kKnee) return x;
  // The shoulder starts at the knee with the same slope, so there is no kink: 1.0 becomes 0.8 +
  // 0.2 * tanh(1), about 0.952.
  const float shoulder = kKnee + (1 - kKnee) * std::tanh((magnitude - kKnee) / (1 - kKnee));
  return std::copysign(shoulder, x);
}

Mixer::Mixer(std::shared_ptr<const ClipBank> clips) : clips_(std::move(clips)) {}

Mixer::Source& Mixer::At(engine::SourceId source, float volume) {
  Source& s = sources_[source];
  // A source played again while it still fades after Release is taken back, or Render would erase
  // it once its voices end.
  s.released = false;
  SetTarget(s, volume);
  return s;
}

void Mixer::SetTarget(Source& source, float volume) {
  source.target = ClampVolume(volume);
  // Nothing sounding, nothing to ramp: the next sound starts at the right level.
  if (source.voices.empty()) source.gain = source.target;
}

void Mixer::StopCurrentLoop(Source& source) {
  for (Voice& v : source.voices) {
    if (v.loop) v.stopping = true;
  }
}

bool Mixer::PlayOneShot(engine::SourceId source, const std::string& clip, float volume) {
  ClipBank::Lookup found = clips_ ? clips_->Seek(clip) : ClipBank::Lookup{};
  // True although nothing plays: the clip is known, and false would have it reported as unknown.
  if (found.coming) return true;
  ClipData samples = std::move(found.samples);
  if (!samples || samples->empty()) return false;
  std::lock_guard lock(mutex_);
  Source& s = At(source, volume);
  if (s.voices.size() >= kMaxVoicesPerSource) {
    // The running loop is passed over, so a burst of one-shots cannot silence it; a loop already
    // stopping may go.
    auto oldest = std::find_if(s.voices.begin(), s.voices.end(), [](const Voice& v) { return !v.loop || v.stopping; });
    if (oldest != s.voices.end()) s.voices.erase(oldest);
  }
  s.voices.push_back(Voice{std::move(samples), clip, 0, false, false, 1});
  return true;
}

bool Mixer::StartLoop(engine::SourceId source, const std::string& clip, float volume) {
  ClipBank::Lookup found = clips_ ? clips_->Seek(clip) : ClipBank::Lookup{};
  ClipData samples = std::move(found.samples);
  if (!found.coming && (!samples || samples->empty())) return false;
  std::lock_guard lock(mutex_);
  Source& s = At(source, volume);
  auto current = std::find_if(s.voices.begin(), s.voices.end(), [](const Voice& v) { return v.loop && !v.stopping; });
  // The loop plays on from its position, but At has already given the source the new volume.
  if (current != s.voices.end() && current->clip == clip) return true;
  // The old loop fades out while the new one starts at once, so both are heard for up to
  // kFadeFrames.
  StopCurrentLoop(s);
  s.voices.push_back(Voice{std::move(samples), clip, 0, true, false, 1});
  return true;
}

void Mixer::StopLoop(engine::SourceId source) {
  std::lock_guard lock(mutex_);
  auto it = sources_.find(source);
  if (it != sources_.end()) StopCurrentLoop(it->second);
}

void Mixer::SetVolume(engine::SourceId source, float volume) {
  std::lock_guard lock(mutex_);
  SetTarget(sources_[source], volume);
}

void Mixer::Release(engine::SourceId source) {
  std::lock_guard lock(mutex_);
  auto it = sources_.find(source);
  if (it == sources_.end()) return;
  if (it->second.voices.empty()) {
    sources_.erase(it);
    return;
  }
  // The source has to stay until Render has faded these voices; erasing it here would cut them off
  // mid-wave.
  for (Voice& v : it->second.voices) v.stopping = true;
  it->second.released = true;
}

bool Mixer::MixVoice(Voice& voice, float gain, float target, std::span<float> out) {
  // The samples must be neither null nor empty: an empty loop would wrap to position 0 and read
  // past the end. PlayOneShot, StartLoop and Arrive keep such clips out.
  const Samples& data = *voice.samples;
  for (size_t i = 0; i < out.size(); ++i) {
    if (voice.position >= data.size()) {
      if (!voice.loop) return false;
      voice.position = 0;
    }
    if (voice.stopping) {
      // From 1, the first frame after a stop plays at 255/256 and the 256th ends the voice.
      voice.fade -= kFadeStep;
      if (voice.fade <= 0) return false;
    }
    // The gain is worked out from the block's start for each frame: going from 0 to 1, frame 0
    // gets 1/256 and frame 127 gets 0.5.
    out[i] += data[voice.position++] * Approach(gain, target, i + 1) * voice.fade;
  }
  return true;
}

bool Mixer::Arrive(Voice& voice) const {
  // A loop still waiting has made no sound, so it can go without a fade.
  if (voice.stopping) return false;
  ClipBank::Lookup found = clips_->Seek(voice.clip);
  if (found.samples && !found.samples->empty()) voice.samples = std::move(found.samples);
  return voice.samples || found.coming;
}

void Mixer::Render(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  std::lock_guard lock(mutex_);
  for (auto it = sources_.begin(); it != sources_.end();) {
    Source& s = it->second;
    std::vector<Voice>& voices = s.voices;
    for (size_t i = 0; i < voices.size();) {
      Voice& v = voices[i];
      const bool sounding = v.samples || Arrive(v);
      // A loop still waiting is kept without being mixed. After an erase i stays put, because the
      // next voice has moved into its place.
      if (sounding && (!v.samples || MixVoice(v, s.gain, s.target, out))) {
        ++i;
      } else {
        voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    // Moved only after all the source's voices are mixed, so they share one ramp and the next
    // block continues where this one ended.
    s.gain = Approach(s.gain, s.target, out.size());
    if (s.released && voices.empty()) {
      it = sources_.erase(it);
    } else {
      ++it;
    }
  }
  const float step = 1.0f / kFadeFrames;
  for (float& x : out) {
    masterGain_ = masterGain_ < masterTarget_ ? std::min(masterTarget_, masterGain_ + step)
                                              : std::max(masterTarget_, masterGain_ - step);
    x = SoftClip(x) * masterGain_;
  }
}

void Mixer::SetMuted(bool muted) {
  std::lock_guard lock(mutex_);
  masterTarget_ = muted ? 0.0f : 1.0f;
}

size_t Mixer::ActiveVoices() const {
  std::lock_guard lock(mutex_);
  size_t count = 0;
  for (const auto& [id, s] : sources_) count += s.voices.size();
  return count;
}

}  // namespace audio

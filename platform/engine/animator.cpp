/*
 * Plays keyframed clips on a game object. Play selects a state and applies its first frame at
 * once; Tick then advances the time, sends the events passed on the way and writes the sampled
 * tracks to the object. Events run game code that may switch the state or destroy the object, so
 * Tick works on copies and checks again before storing anything.
 */
#include "platform/engine/animator.h"

#include <cmath>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/ui/image.h"

namespace engine {

bool Animator::Play(const std::string& state) {
  auto it = states_.find(state);
  if (it == states_.end()) {
    gameObject().engine().log().Error("animator on " + gameObject().Name() + ": no state " + state);
    return false;
  }
  state_ = state;
  time_ = 0;
  finished_ = false;
  fresh_ = true;
  Sample(it->second, 0);
  // Asked only after state_ and finished_ are set, since EndScale answers for the state now
  // playing.
  if (EndScale()) gameObject().engine().NoteScaleClip();
  return true;
}

std::optional<TweenValue> Animator::EndScale() const {
  auto it = states_.find(state_);
  if (!Playing() || it == states_.end() || it->second.loop) return std::nullopt;
  for (const AnimTrack& track : it->second.tracks)
    if (track.property == TweenProperty::Scale && !track.keys.empty()) return track.keys.back().value;
  return std::nullopt;
}

namespace {
// Needs at least one key, which Sample ensures, and keys sorted by time. With x = 1 at 0 and x = 2
// at 0.5, t = 0.25 gives u = 0.5 and x = 1.5.
TweenValue SampleTrack(const AnimTrack& track, float t) {
  const auto& k = track.keys;
  if (t <= k.front().time) return k.front().value;
  if (t >= k.back().time) return k.back().value;  // exactly, not a rounding of it
  for (size_t i = 1; i < k.size(); ++i) {
    if (t > k[i].time) continue;
    const float span = k[i].time - k[i - 1].time;
    const float u = span <= 0 ? 1 : (t - k[i - 1].time) / span;
    const auto& a = k[i - 1].value;
    const auto& b = k[i].value;
    return {Lerp(a.x, b.x, u), Lerp(a.y, b.y, u), Lerp(a.z, b.z, u), Lerp(a.w, b.w, u)};
  }
  return k.back().value;
}
}  // namespace

void Animator::Sample(const AnimClip& clip, float t) {
  Transform& tr = transform();
  for (const auto& track : clip.tracks) {
    if (track.keys.empty()) continue;
    const TweenValue v = SampleTrack(track, t);
    switch (track.property) {
      case TweenProperty::LocalPosition: tr.localPosition = {v.x, v.y, v.z}; break;
      case TweenProperty::LocalRotation: tr.localRotation = v.x; break;
      case TweenProperty::Scale: tr.localScale = {v.x, v.y, v.z}; break;
      case TweenProperty::SpriteAlpha:
        if (auto* sr = gameObject().GetComponent<SpriteRenderer>()) sr->color.a = v.w;
        break;
      case TweenProperty::ImageAlpha:
        if (auto* img = gameObject().GetComponent<Image>()) img->color.a = v.w;
        break;
      default: break;
    }
  }
}

void Animator::Tick(float dt) {
  auto it = states_.find(state_);
  if (it == states_.end() || finished_) return;
  const AnimClip clip = it->second;  // events may replace states
  const std::string state = state_;
  const float before = time_;
  const bool fresh = std::exchange(fresh_, false);
  float after = before + dt * speed;
  const ObjectId self = gameObject().Id();
  Engine& engine = gameObject().engine();
  // The range excludes from and includes to, so an event exactly on a tick boundary is sent by one
  // tick, not two. The object is resolved before each message, as the previous one may have
  // destroyed it.
  auto fire = [&](float from, float to) {
    for (const auto& e : clip.events)
      if (e.time > from && e.time <= to && engine.Resolve(self)) gameObject().SendMessage(e.method);
  };
  if (fresh) fire(-1, 0);  // events at the very start
  // With length 1, a step from 0.9 to 1.2 sends the events in (0.9, 1], wraps to 0.2, then sends
  // those from 0 through 0.2.
  if (clip.loop && clip.length > 0 && after >= clip.length) {
    fire(before, clip.length);
    after = std::fmod(after, clip.length);
    fire(-1, after);
  } else {
    fire(before, after);
  }
  // The object is checked first, because its members cannot be read once it is gone. fresh_
  // catches an event that replayed the same state while time_ was still 0, which the other two
  // comparisons would miss.
  if (!engine.Resolve(self) || state_ != state || time_ != before || fresh_) return;  // an event switched state
  time_ = after;
  if (!clip.loop && time_ >= clip.length) {
    time_ = clip.length;
    finished_ = true;
  }
  Sample(clip, time_);
}

}  // namespace engine

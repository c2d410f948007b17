#pragma once
// A small animator: named states, each a clip with keyframed local tracks and events that
// call a behaviour method on this object by name at a time in the clip.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/tween.h"

namespace engine {

struct AnimKey {
  float time;
  TweenValue value;
};

struct AnimTrack {
  TweenProperty property;  // LocalPosition, LocalRotation, Scale, SpriteAlpha, ImageAlpha, ...
  std::vector<AnimKey> keys;  // sorted by time
};

struct AnimEvent {
  float time;
  std::string method;
};

struct AnimClip {
  float length = 1;
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;
};

class Animator : public Component {
 public:
  float speed = 1;
  void AddState(const std::string& name, AnimClip clip) { states_[name] = std::move(clip); }
  // Plays a state from its start; false (and an error line) for an unknown state.
  bool Play(const std::string& state);
  const std::string& State() const { return state_; }
  float StateTime() const { return time_; }
  bool Playing() const { return !state_.empty() && !finished_; }
  // Where the playing clip leaves the object's scale (its scale track's last key); none
  // for a looping clip or one that does not scale.
  std::optional<TweenValue> EndScale() const;

  bool Ticks() const override { return true; }
  void Tick(float dt) override;

 private:
  void Sample(const AnimClip& clip, float t);
  std::unordered_map<std::string, AnimClip> states_;
  std::string state_;
  float time_ = 0;
  bool finished_ = false;
  bool fresh_ = false;
};

}  // namespace engine

#pragma once
// The per-run application object: the object tree, scenes, time and the frame loop, and
// every process-long service the game reaches (store, sound, sprites, clock, log).
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/audio_backend.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/camera.h"
#include "platform/engine/device.h"
#include "platform/engine/draw.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/frame_timings.h"
#include "platform/engine/input.h"
#include "platform/engine/jobs.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/physics.h"
#include "platform/engine/prefs.h"
#include "platform/engine/random.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/tween.h"

namespace engine {

using SceneBuilder = std::function<void(Engine&)>;

struct EngineOptions {
  std::unique_ptr<Prefs> prefs;          // in-memory when empty
  std::unique_ptr<AudioBackend> audio;   // recording null backend when empty
  uint32_t seed = 1;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The run in progress. There is exactly one while the game or a test runs.
  static Engine& Current();
  static bool HasCurrent();

  // --- objects
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Deferred to the end of the frame, with the object's children.
  void Destroy(GameObject& object);
  GameObject* Resolve(ObjectId id) const;
  // First object active in the hierarchy with that name; "A/B" is B below A, "A#2" A's child 2.
  GameObject* Find(const std::string& path) const;
  // The same, active or not.
  GameObject* FindAny(const std::string& path) const;
  GameObject* FindWithTag(const std::string& tag) const;
  const std::vector<ObjectId>& Roots() const { return roots_; }
  // Keeps a root object (and its children) across scene loads.
  void DontDestroyOnLoad(GameObject& object);
  // Walks every object in tree order; the visitor returns false to skip an object's children.
  void Walk(const std::function<bool(GameObject&)>& visit) const;
  size_t ObjectCount() const { return liveObjects_; }

  // --- scenes
  void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  // Registered scene names, in the order they were registered.
  std::vector<std::string> SceneNames() const;
  // Takes effect at the end of the frame; false (and an error line) for an unknown scene.
  bool LoadScene(const std::string& name);
  bool LoadScene(int buildIndex);
  // Loads at once (the first scene of a run, tests).
  bool LoadSceneNow(const std::string& name);
  bool LoadSceneNow(int buildIndex);
  const std::string& ActiveScene() const { return activeScene_; }
  int ActiveSceneIndex() const { return activeIndex_; }
  bool Building() const { return building_ > 0; }
  // Called after every scene load (store checkpoints and the like).
  void OnSceneLoaded(std::function<void(const std::string&)> fn) { sceneLoaded_.push_back(std::move(fn)); }
  // A loading screen names the scene it will open, so the runner can get that one ready
  // while it shows. Names and indices of no scene are ignored.
  void ExpectScene(const std::string& name);
  void ExpectScene(int buildIndex);
  void OnSceneExpected(std::function<void(const std::string&)> fn) { sceneExpected_.push_back(std::move(fn)); }
  // Builds a registered scene into another engine (a scratch run) without starting it;
  // false for an unknown name.
  bool BuildSceneInto(Engine& aside, const std::string& name) const;

  // --- the frame
  void Frame(float realDelta);
  // How long each phase of the frame took, at its latest run.
  const FrameTimings& Timings() const { return timings_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = std::isfinite(scale) && scale > 0 ? scale : 0; }

  // --- services
  Log& log() { return log_; }
  Prefs& prefs() { return *prefs_; }
  void SetPrefs(std::unique_ptr<Prefs> prefs) { if (prefs) prefs_ = std::move(prefs); }
  AudioBackend& audio() { return *audio_; }
  void SetAudio(std::unique_ptr<AudioBackend> audio) { if (audio) audio_ = std::move(audio); }
  // The sound output is silent while any reason holds it (a full-screen ad, say).
  void HoldMute(const std::string& reason, bool hold);
  bool OutputMuted() const { return !muteHolds_.empty(); }
  SpriteCatalogue& sprites() { return sprites_; }
  const SpriteCatalogue& sprites() const { return sprites_; }
  Tweens& tweens() { return tweens_; }
  Scheduler& scheduler() { return scheduler_; }
  Input& input() { return input_; }
  Physics& physics() { return physics_; }
  Camera& camera() { return camera_; }
  const Camera& camera() const { return camera_; }
  DeviceClock& clock() { return clock_; }
  // Logs links unless the run put the device's browser in its place.
  UrlOpener& urlOpener() { return *urlOpener_; }
  void SetUrlOpener(std::unique_ptr<UrlOpener> opener) { if (opener) urlOpener_ = std::move(opener); }
  Random& random() { return random_; }

  // Process-long state of the game (statics), made on first use and gone with the run.
  template <class T>
  T& Statics() {
    auto& slot = statics_[std::type_index(typeid(T))];
    if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(slot.get());
  }

  // Every clip an audio source started, in order (scenarios and tests read it), and whether
  // each start could be heard (its source neither muted nor at volume 0, the output not held silent).
  const std::vector<std::string>& SoundsStarted() const { return soundsStarted_; }
  bool StartedAudibly(size_t index) const { return index < soundsAudible_.size() && soundsAudible_[index]; }
  void RecordSound(const std::string& clip, bool audible) {
    soundsStarted_.push_back(clip);
    soundsAudible_.push_back(audible && !OutputMuted());
  }
  SourceId NextSourceId() { return nextSourceId_++; }

  // Connectivity as the device reports it; listeners are bound to a live owner.
  bool Online() const { return online_; }
  void SetOnline(bool online);
  void OnConnectivity(ObjectId owner, std::function<void(bool)> fn);
  // Platform event sources (the network monitor, ...), pumped first in every frame, before
  // the frame's time is taken, so that what they change (the time scale) holds for it.
  void OnPlatformEvents(std::function<void()> pump) { platformPumps_.push_back(std::move(pump)); }

  // Whether the game is in front of the player: false while its window is hidden or
  // minimised, as a phone app in the background. Sound pauses with it. This is the one
  // place the platform reports the change; listeners are bound to a live owner.
  bool Foreground() const { return foreground_; }
  void SetForeground(bool foreground);
  void OnForeground(ObjectId owner, std::function<void(bool)> fn);

  // Drawing: the hook gets a draw list when a frame is wanted (every frame, or on request).
  void SetRenderHook(std::function<void(const DrawList&)> hook, bool everyFrame);
  void RequestFrame() { frameRequested_ = true; }
  void BuildDrawList(DrawList& out, DrawScope scope = DrawScope::Visible) const;
  // What the objects scale tweens and animator clips are resizing will draw once those
  // and every running transform tween have ended (their subtrees, as the camera will see
  // them): the sizes a renderer can paint before the motion gets there. Empty while
  // nothing is being scaled.
  void BuildComingDrawList(DrawList& out) const;
  // Scale motions started so far (scale tweens, animator clips that scale): a change means
  // new sizes are on their way.
  uint64_t ScaleMotionsStarted() const { return tweens_.ScaleStarts() + scaleClipsStarted_; }
  // The frame just drawn as 24-bit RGB over the game area, top row first. The runner that
  // draws sets the reader; false when there is none or the frame cannot be read.
  using FrameReader = std::function<bool(std::vector<uint8_t>& rgb, int& width, int& height)>;
  void SetFrameReader(FrameReader reader) { frameReader_ = std::move(reader); }
  bool ReadFrame(std::vector<uint8_t>& rgb, int& width, int& height) const {
    return frameReader_ && frameReader_(rgb, width, height);
  }

  // Work on worker threads whose completions come back in phase 5 of a frame.
  Jobs& jobs() { return jobs_; }

  // Text width in reference pixels as the renderer draws it, from the platform's fonts;
  // empty when nothing measures (a bare engine in a test).
  using TextMeasure = std::function<float(const std::string& text, bool bold, float referencePixels)>;
  void SetTextMeasure(TextMeasure measure) { textMeasure_ = std::move(measure); }
  std::optional<float> MeasureText(const std::string& text, bool bold, float referencePixels) const {
    if (!textMeasure_) return std::nullopt;
    return textMeasure_(text, bold, referencePixels);
  }

  // The device's system memory as it reports it; tests may set it.
  int deviceMemoryMegabytes = SystemMemoryMegabytes();

  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Engine internals used by objects and components.
  void Register(Component& c);
  void RefreshSubtree(GameObject& object);
  void QueueStart(Behaviour& b);
  void NoteScaleClip() { ++scaleClipsStarted_; }

 private:
  friend class GameObject;
  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 0;
    bool persistent = false;
  };
  struct SceneEntry {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
  };
  struct CompKey {
    ObjectId object;
    uint32_t serial;
  };
  struct Listener {
    ObjectId owner;
    std::function<void(bool)> fn;
  };

  template <class Fn>
  void ForEachBehaviour(Fn&& fn);
  void RunStarts();
  void FixedSteps();
  void Tick();
  void Render();
  void FlushDestroys();
  void DrawSubtree(DrawContext& ctx, const GameObject& object) const;
  void DestroyNow(GameObject& object);
  void ApplySceneLoad();
  void BuildScene(const SceneEntry& entry);
  const SceneEntry* SceneByName(const std::string& name) const;
  const SceneEntry* SceneByIndex(int index) const;
  GameObject* FindIn(const std::string& path, bool activeOnly) const;
  void Compact();
  void Notify(std::vector<Listener>& listeners, bool value);

  Log log_;
  Time time_;
  Engine* previous_ = nullptr;  // the run that was current before this one
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<AudioBackend> audio_;
  SpriteCatalogue sprites_;
  Tweens tweens_;
  Scheduler scheduler_;
  Input input_;
  Physics physics_;
  Camera camera_;
  DeviceClock clock_;
  std::unique_ptr<UrlOpener> urlOpener_ = std::make_unique<LoggingUrlOpener>();
  Random random_;

  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<ObjectId> roots_;
  size_t liveObjects_ = 0;
  std::vector<CompKey> behaviours_;
  std::vector<CompKey> tickers_;
  uint64_t scaleClipsStarted_ = 0;
  std::vector<CompKey> pendingStarts_;
  std::vector<ObjectId> pendingDestroy_;
  std::vector<CompKey> pendingRemovals_;

  std::vector<SceneEntry> scenes_;
  std::string activeScene_;
  int activeIndex_ = -1;
  std::optional<SceneEntry> pendingScene_;
  int building_ = 0;
  std::vector<std::function<void(const std::string&)>> sceneLoaded_;
  std::vector<std::function<void(const std::string&)>> sceneExpected_;

  std::unordered_map<std::type_index, std::shared_ptr<void>> statics_;
  std::vector<std::string> soundsStarted_;
  std::vector<bool> soundsAudible_;
  std::vector<std::string> muteHolds_;
  SourceId nextSourceId_ = 1;
  bool online_ = true;
  std::vector<Listener> connectivity_;
  std::vector<std::function<void()>> platformPumps_;
  bool foreground_ = true;
  std::vector<Listener> foreground_listeners_;
  std::function<void(const DrawList&)> renderHook_;
  TextMeasure textMeasure_;
  bool renderEveryFrame_ = false;
  bool frameRequested_ = false;
  bool quitRequested_ = false;
  double fixedAccumulator_ = 0;
  FrameReader frameReader_;
  FrameTimings timings_;
  Jobs jobs_;  // last, so its workers stop before anything else goes
};

}  // namespace engine

#include "platform/engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/animator.h"
#include "platform/engine/draw.h"

namespace engine {

namespace {
Engine* g_current = nullptr;  // the run in progress; owned by whoever made it
constexpr int kMaxFixedStepsPerFrame = 250;
}  // namespace

Engine::Engine(EngineOptions options)
    : prefs_(std::move(options.prefs)), audio_(std::move(options.audio)), random_(options.seed) {
  if (!prefs_) prefs_ = std::make_unique<MemoryPrefs>();
  if (!audio_) audio_ = std::make_unique<NullAudioBackend>();
  previous_ = g_current;
  g_current = this;
}

Engine::~Engine() {
  // Tear the tree down while this engine is still the current one: destructors resolve handles.
  g_current = this;
  for (ObjectId id : std::vector<ObjectId>(roots_))
    if (GameObject* o = Resolve(id)) DestroyNow(*o);
  g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) {
    std::fputs("glowup: engine used with no run in progress\n", stderr);
    std::abort();
  }
  return *g_current;
}
bool Engine::HasCurrent() { return g_current != nullptr; }

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  const ObjectId id{slot, slots_[slot].generation};
  slots_[slot].object = std::make_unique<GameObject>(*this, id, std::move(name));
  slots_[slot].persistent = false;
  GameObject& o = *slots_[slot].object;
  ++liveObjects_;
  if (parent) {
    o.parent_ = parent->Id();
    parent->children_.push_back(id);
  } else {
    roots_.push_back(id);
  }
  return o;
}

void Engine::Destroy(GameObject& object) {
  if (object.destroying_) return;
  object.destroying_ = true;
  pendingDestroy_.push_back(object.Id());
}

GameObject* Engine::Resolve(ObjectId id) const {
  if (id.slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[id.slot];
  return s.generation == id.generation ? s.object.get() : nullptr;
}

void Engine::Walk(const std::function<bool(GameObject&)>& visit) const {
  std::function<void(ObjectId)> rec = [&](ObjectId id) {
    GameObject* o = Resolve(id);
    if (!o || !visit(*o)) return;
    for (size_t i = 0; i < o->children_.size(); ++i) rec(o->children_[i]);
  };
  for (size_t i = 0; i < roots_.size(); ++i) rec(roots_[i]);
}

namespace {
// "Name#2#0" -> "Name" and the child indexes after it.
std::string SplitIndexes(const std::string& segment, std::vector<size_t>& indexes) {
  size_t hash = segment.find('#');
  const std::string name = segment.substr(0, hash);
  while (hash != std::string::npos) {
    const size_t next = segment.find('#', hash + 1);
    const std::string digits = segment.substr(hash + 1, next == std::string::npos ? std::string::npos : next - hash - 1);
    size_t value = 0;
    bool ok = !digits.empty() && digits.size() < 9;
    for (char c : digits) ok = ok && c >= '0' && c <= '9';
    if (!ok) {
      indexes.clear();
      return segment;  // not an index suffix: the name holds a '#'
    }
    for (char c : digits) value = value * 10 + static_cast<size_t>(c - '0');
    indexes.push_back(value);
    hash = next;
  }
  return name;
}

GameObject* ApplyIndexes(GameObject* o, const std::vector<size_t>& indexes) {
  for (size_t i : indexes) o = o ? o->Child(i) : nullptr;
  return o;
}

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) return parts;
    start = slash + 1;
  }
}
}  // namespace

GameObject* Engine::FindIn(const std::string& path, bool activeOnly) const {
  const std::vector<std::string> parts = SplitPath(path);
  std::vector<size_t> firstIndexes;
  const std::string first = SplitIndexes(parts[0], firstIndexes);
  auto resolveRest = [&](GameObject* o) -> GameObject* {
    o = ApplyIndexes(o, firstIndexes);
    for (size_t i = 1; o && i < parts.size(); ++i) {
      std::vector<size_t> idx;
      const std::string name = SplitIndexes(parts[i], idx);
      GameObject* next = nullptr;
      for (size_t c = 0; c < o->ChildCount() && !next; ++c) {
        GameObject* child = o->Child(c);
        if (child && child->Name() == name && (!activeOnly || child->ActiveInHierarchy())) next = child;
      }
      if (!next && activeOnly) next = o->FindChild(name);
      o = ApplyIndexes(next, idx);
    }
    if (o && activeOnly && !o->ActiveInHierarchy()) return nullptr;
    return o;
  };
  GameObject* found = nullptr;
  Walk([&](GameObject& o) {
    if (found) return false;
    if (o.Name() == first)
      if (GameObject* r = resolveRest(&o)) found = r;
    return !found;
  });
  return found;
}

GameObject* Engine::Find(const std::string& path) const { return FindIn(path, true); }
GameObject* Engine::FindAny(const std::string& path) const { return FindIn(path, false); }

GameObject* Engine::FindWithTag(const std::string& tag) const {
  GameObject* found = nullptr;
  Walk([&](GameObject& o) {
    if (!found && o.ActiveInHierarchy() && o.CompareTag(tag)) found = &o;
    return !found;
  });
  return found;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  if (object.Parent()) object.SetParent(nullptr, true);
  slots_[object.Id().slot].persistent = true;
}

void Engine::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
  scenes_.push_back({std::move(name), buildIndex, std::move(builder)});
}

const Engine::SceneEntry* Engine::SceneByName(const std::string& name) const {
  for (const auto& s : scenes_)
    if (s.name == name) return &s;
  return nullptr;
}

const Engine::SceneEntry* Engine::SceneByIndex(int index) const {
  for (const auto& s : scenes_)
    if (s.buildIndex == index) return &s;
  return nullptr;
}

bool Engine::HasScene(const std::string& name) const { return SceneByName(name) != nullptr; }

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& s : scenes_) names.push_back(s.name);
  return names;
}

bool Engine::LoadScene(const std::string& name) {
  const SceneEntry* e = SceneByName(name);
  if (!e) {
    log_.Error("no scene named " + name);
    return false;
  }
  pendingScene_ = *e;
  return true;
}

bool Engine::LoadScene(int buildIndex) {
  const SceneEntry* e = SceneByIndex(buildIndex);
  if (!e) {
    log_.Error("no scene with build index " + std::to_string(buildIndex));
    return false;
  }
  pendingScene_ = *e;
  return true;
}

bool Engine::LoadSceneNow(const std::string& name) {
  const SceneEntry* e = SceneByName(name);
  if (!e) {
    log_.Error("no scene named " + name);
    return false;
  }
  const SceneEntry copy = *e;
  BuildScene(copy);
  return true;
}

bool Engine::LoadSceneNow(int buildIndex) {
  const SceneEntry* e = SceneByIndex(buildIndex);
  if (!e) {
    log_.Error("no scene with build index " + std::to_string(buildIndex));
    return false;
  }
  const SceneEntry copy = *e;
  BuildScene(copy);
  return true;
}

void Engine::ExpectScene(const std::string& name) {
  if (!SceneByName(name)) return;
  for (auto& fn : sceneExpected_) fn(name);
}

void Engine::ExpectScene(int buildIndex) {
  if (const SceneEntry* e = SceneByIndex(buildIndex)) ExpectScene(e->name);
}

bool Engine::BuildSceneInto(Engine& aside, const std::string& name) const {
  const SceneEntry* e = SceneByName(name);
  if (!e) return false;
  aside.BuildScene(*e);
  return true;
}

void Engine::ApplySceneLoad() {
  if (!pendingScene_) return;
  const SceneEntry entry = std::move(*pendingScene_);
  pendingScene_.reset();
  BuildScene(entry);
}

void Engine::BuildScene(const SceneEntry& entry) {
  for (ObjectId id : std::vector<ObjectId>(roots_))
    if (GameObject* o = Resolve(id); o && !slots_[id.slot].persistent) Destroy(*o);
  FlushDestroys();
  input_.EndPress(*this);
  activeScene_ = entry.name;
  activeIndex_ = entry.buildIndex;
  ++building_;
  entry.builder(*this);
  --building_;
  // Every root, not just the new ones: the builder may have added to a surviving object.
  for (ObjectId id : std::vector<ObjectId>(roots_))
    if (GameObject* o = Resolve(id)) RefreshSubtree(*o);
  for (auto& fn : sceneLoaded_) fn(entry.name);
}

void Engine::Register(Component& c) {
  const CompKey key{c.gameObject().Id(), c.Serial()};
  if (dynamic_cast<Behaviour*>(&c)) behaviours_.push_back(key);
  if (c.Ticks()) tickers_.push_back(key);
  if (auto* col = dynamic_cast<BoxCollider*>(&c)) physics_.Register(*col);
  if (auto* body = dynamic_cast<Body*>(&c)) physics_.RegisterBody(*body);
}

void Engine::RefreshSubtree(GameObject& object) {
  if (Building()) return;
  object.RefreshLive();
  for (size_t i = 0; i < object.children_.size(); ++i)
    if (GameObject* c = Resolve(object.children_[i])) RefreshSubtree(*c);
}

void Engine::QueueStart(Behaviour& b) {
  b.startQueued_ = true;
  pendingStarts_.push_back({b.gameObject().Id(), b.Serial()});
}

void Engine::RunStarts() {
  while (!pendingStarts_.empty()) {
    std::vector<CompKey> batch;
    batch.swap(pendingStarts_);
    for (const CompKey& k : batch) {
      GameObject* o = Resolve(k.object);
      auto* b = o ? dynamic_cast<Behaviour*>(o->FindComponent(k.serial)) : nullptr;
      if (!b) continue;
      b->startQueued_ = false;
      if (b->started_ || !b->live_) continue;
      b->started_ = true;
      b->Start();
    }
  }
}

template <class Fn>
void Engine::ForEachBehaviour(Fn&& fn) {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    const CompKey k = behaviours_[i];
    GameObject* o = Resolve(k.object);
    if (!o) continue;
    auto* b = static_cast<Behaviour*>(o->FindComponent(k.serial));
    if (b && b->live_ && b->started_) fn(*b);
  }
}

void Engine::FixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  while (fixedAccumulator_ >= Time::kFixedStep - 1e-7) {
    fixedAccumulator_ -= Time::kFixedStep;
    if (++steps > kMaxFixedStepsPerFrame) {
      fixedAccumulator_ = 0;
      break;
    }
    time_.fixedTime += Time::kFixedStep;
    ForEachBehaviour([](Behaviour& b) { b.FixedUpdate(); });
    physics_.Step(*this, Time::kFixedStep);
  }
}

void Engine::Frame(float realDelta) {
  using P = FramePhase;
  timings_.Time(P::kPlatform, [&] {
    for (const auto& pump : platformPumps_) pump();              // 1 (platform events)
  });
  if (!std::isfinite(realDelta) || realDelta < 0) realDelta = 0;  // a bad clock reading is no time
  time_.unscaledDeltaTime = realDelta;
  time_.deltaTime = realDelta * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.realtime += realDelta;
  ++time_.frameCount;

  input_.BeginFrame();                                           // 1
  timings_.Time(P::kFixedSteps, [&] {
    RunStarts();
    FixedSteps();                                                // 2
  });
  timings_.Time(P::kPointer, [&] {
    input_.Dispatch(*this);                                      // 3
    RunStarts();
  });
  timings_.Time(P::kUpdate, [&] { ForEachBehaviour([](Behaviour& b) { b.Update(); }); });  // 4
  timings_.Time(P::kRoutines, [&] {
    scheduler_.ResumeTimed(*this);                               // 5
    jobs_.Deliver(*this);
  });
  timings_.Time(P::kTweens, [&] {
    tweens_.Advance(time_.deltaTime);                            // 6
    Tick();
  });
  timings_.Time(P::kLateUpdate, [&] { ForEachBehaviour([](Behaviour& b) { b.LateUpdate(); }); });  // 7
  Render();                                                      // 8
  timings_.Time(P::kEndOfFrame, [&] {
    scheduler_.ResumeEndOfFrame(*this);                          // 9
    FlushDestroys();                                             // 10
  });
  timings_.Time(P::kSceneLoad, [&] {
    ApplySceneLoad();
    Compact();
  });
  timings_.Time(P::kStore, [&] { prefs_->RetryWrites(); });
}

void Engine::Tick() {
  for (size_t i = 0, n = tickers_.size(); i < n; ++i) {
    const CompKey k = tickers_[i];
    GameObject* o = Resolve(k.object);
    Component* c = o ? o->FindComponent(k.serial) : nullptr;
    if (c && c->live_) c->Tick(time_.deltaTime);
  }
}

void Engine::Render() {
  if (!renderHook_ || (!renderEveryFrame_ && !frameRequested_)) return;
  frameRequested_ = false;
  DrawList list;
  timings_.Time(FramePhase::kDrawList, [&] { BuildDrawList(list); });
  timings_.Time(FramePhase::kDraw, [&] { renderHook_(list); });
}

void Engine::SetRenderHook(std::function<void(const DrawList&)> hook, bool everyFrame) {
  renderHook_ = std::move(hook);
  renderEveryFrame_ = everyFrame;
}

void Engine::DrawSubtree(DrawContext& ctx, const GameObject& object) const {
  const bool all = ctx.scope() == DrawScope::Everything;
  if (!object.ActiveSelf() && !all) return;
  const int layer = ctx.uiLayer, order = ctx.uiOrder;
  for (const auto& c : object.Components())
    if ((c->enabled_ || all) && !c->removed_) c->Draw(ctx);
  for (ObjectId id : object.ChildIds())
    if (const GameObject* child = Resolve(id)) DrawSubtree(ctx, *child);
  ctx.uiLayer = layer;
  ctx.uiOrder = order;
}

void Engine::BuildDrawList(DrawList& out, DrawScope scope) const {
  DrawContext ctx(*this, scope);
  for (ObjectId id : roots_)
    if (const GameObject* o = Resolve(id)) DrawSubtree(ctx, *o);
  ctx.EmitSorted(out);
}

void Engine::BuildComingDrawList(DrawList& out) const {
  std::vector<ObjectId> scaled;
  for (const TweenEnd& end : tweens_.TransformEnds())
    if (end.property == TweenProperty::Scale) scaled.push_back(end.target);
  std::vector<TweenEnd> clips;
  for (const CompKey& k : tickers_) {
    const GameObject* o = Resolve(k.object);
    const auto* animator = o ? dynamic_cast<const Animator*>(o->FindComponent(k.serial)) : nullptr;
    if (!animator || !animator->live_) continue;
    if (const std::optional<TweenValue> end = animator->EndScale()) {
      clips.push_back({k.object, TweenProperty::Scale, *end});
      scaled.push_back(k.object);
    }
  }
  // An object inside another scaled one is drawn with that one's subtree.
  const auto insideAnother = [&](const GameObject& o) {
    for (const GameObject* p = o.Parent(); p; p = p->Parent())
      if (std::find(scaled.begin(), scaled.end(), p->Id()) != scaled.end()) return true;
    return false;
  };
  std::vector<ObjectId> drawn;
  tweens_.AtTransformEnds(*this, clips, [&] {
    DrawContext ctx(*this, DrawScope::Visible);
    for (ObjectId id : scaled) {
      const GameObject* o = Resolve(id);
      if (!o || !o->ActiveInHierarchy() || insideAnother(*o)) continue;
      if (std::find(drawn.begin(), drawn.end(), id) != drawn.end()) continue;
      drawn.push_back(id);
      DrawSubtree(ctx, *o);
    }
    ctx.EmitSorted(out);
  });
}

void Engine::FlushDestroys() {
  while (!pendingDestroy_.empty() || !pendingRemovals_.empty()) {
    std::vector<CompKey> removals;
    removals.swap(pendingRemovals_);
    for (const CompKey& k : removals) {
      GameObject* o = Resolve(k.object);
      if (!o) continue;
      auto bySerial = [&](const auto& c) { return c && c->serial_ == k.serial; };
      auto& list = o->components_;
      auto it = std::find_if(list.begin(), list.end(), bySerial);
      if (it == list.end()) continue;
      if (auto* b = dynamic_cast<Behaviour*>(it->get()); b && b->awoken_) b->OnDestroy();
      if (dynamic_cast<BoxCollider*>(it->get())) physics_.Forget(*this, k.object, k.serial);
      scheduler_.StopBehaviour(k.object, k.serial);
      scheduler_.CancelInvokes(k.object, k.serial);
      it = std::find_if(list.begin(), list.end(), bySerial);  // the hook may have added components
      if (it == list.end()) continue;
      auto doomed = std::move(*it);
      list.erase(it);
      doomed.reset();
    }
    std::vector<ObjectId> batch;
    batch.swap(pendingDestroy_);
    for (ObjectId id : batch)
      if (GameObject* o = Resolve(id)) DestroyNow(*o);
  }
}

void Engine::DestroyNow(GameObject& object) {
  std::vector<ObjectId> subtree;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    subtree.push_back(o.Id());
    o.destroying_ = true;
    for (ObjectId c : o.children_)
      if (GameObject* child = Resolve(c)) collect(*child);
  };
  collect(object);
  if (object.activeSelf_) {
    object.activeSelf_ = false;
    RefreshSubtree(object);
  }
  for (ObjectId id : subtree) {
    GameObject* o = Resolve(id);
    if (!o) continue;
    for (size_t i = 0; i < o->components_.size(); ++i)
      if (auto* b = dynamic_cast<Behaviour*>(o->components_[i].get()); b && b->awoken_) b->OnDestroy();
  }
  for (ObjectId id : subtree) physics_.Forget(*this, id, 0);
  if (GameObject* p = object.Parent())
    std::erase(p->children_, object.Id());
  else
    std::erase(roots_, object.Id());
  std::vector<std::unique_ptr<GameObject>> doomed;
  for (ObjectId id : subtree) {
    Slot& s = slots_[id.slot];
    if (s.generation != id.generation || !s.object) continue;
    scheduler_.StopObject(id);
    scheduler_.CancelInvokes(id, 0);
    tweens_.KillTarget(id);
    doomed.push_back(std::move(s.object));
    ++s.generation;
    s.persistent = false;
    freeSlots_.push_back(id.slot);
    --liveObjects_;
  }
  doomed.clear();  // destructors run once no handle resolves to them
}

void Engine::Compact() {
  auto dead = [this](const CompKey& k) {
    GameObject* o = Resolve(k.object);
    return !o || !o->FindComponent(k.serial);
  };
  std::erase_if(behaviours_, dead);
  std::erase_if(tickers_, dead);
}

void Engine::HoldMute(const std::string& reason, bool hold) {
  const bool was = OutputMuted();
  std::erase(muteHolds_, reason);
  if (hold) muteHolds_.push_back(reason);
  if (OutputMuted() != was) audio_->SetOutputMuted(OutputMuted());
}

void Engine::Notify(std::vector<Listener>& listeners, bool value) {
  std::erase_if(listeners, [this](const Listener& l) { return !Resolve(l.owner); });
  const auto copy = listeners;
  for (const auto& l : copy)
    if (Resolve(l.owner)) l.fn(value);
}

void Engine::SetOnline(bool online) {
  online_ = online;
  Notify(connectivity_, online);
}

void Engine::SetForeground(bool foreground) {
  if (foreground == foreground_) return;
  foreground_ = foreground;
  audio_->SetPaused(!foreground);
  Notify(foreground_listeners_, foreground);
}

void Engine::OnForeground(ObjectId owner, std::function<void(bool)> fn) {
  foreground_listeners_.push_back({owner, std::move(fn)});
}

void Engine::OnConnectivity(ObjectId owner, std::function<void(bool)> fn) {
  connectivity_.push_back({owner, std::move(fn)});
}

}  // namespace engine

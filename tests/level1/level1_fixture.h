#pragma once
// The real "Level1" scene (or another makeover level) on a headless engine with an in-memory store, the whole art kit
// and an ad manager double that survives the load. Time goes in fixed steps of 0.02 s so
// each frame runs exactly one physics step; the finger goes through the real input path.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "art/catalogue.h"
#include "art/kit/kit.h"
#include "art/ui/interface.h"
#include "art/world/backgrounds.h"
#include "levels/level1_script.h"
#include "levels/level2_script.h"
#include "levels/level3_script.h"
#include "platform/engine/engine.h"
#include "platform/engine/physics.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/ui/image.h"
#include "scenes/registry.h"
#include "tests/support/recording_ads.h"

namespace level1_test {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using levels::Level1Script;

inline constexpr float kStep = engine::Time::kFixedStep;

// Every sprite and every scene of the game on a test engine, its log kept off the terminal.
inline void RegisterGame(engine::Engine& e) {
  art::RegisterAll(e.sprites());
  art::RegisterInterface(e.sprites());
  art::RegisterCharacters(e.sprites());
  art::RegisterWardrobe(e.sprites());
  art::RegisterBackgrounds(e.sprites());
  scenes::RegisterAll(e);
  e.log().SetStderr(false);
}

class Level1Fixture : public ::testing::Test {
 protected:
  engine::Engine e;
  engine::Ref<testing_support::RecordingAds> ads;

  void SetUp() override {
    RegisterGame(e);
    GameObject& o = e.CreateObject("ads");
    ads = &o.AddComponent<testing_support::RecordingAds>();
    e.DontDestroyOnLoad(o);
    BeforeLoad();
    ASSERT_TRUE(e.LoadSceneNow(SceneName()));
    BeforeStart();
    e.Frame(0);  // the scene starts: the controller publishes itself
    ASSERT_NE(Controller(), nullptr);
  }
  virtual void BeforeLoad() {}
  // The scene is built and its scripts are not started yet.
  virtual void BeforeStart() {}
  // Which makeover level the fixture loads, 1..3.
  virtual int LevelNumber() const { return 1; }
  virtual std::string SceneName() const { return "Level" + std::to_string(LevelNumber()); }
  // The running level's controller, through its own class's instance.
  virtual wardrobe::WardrobeLevel* Controller() const {
    switch (LevelNumber()) {
      case 2: return levels::Level2Script::instance();
      case 3: return levels::Level3Script::instance();
      default: return levels::Level1Script::instance();
    }
  }

  Level1Script& L() { return *Level1Script::instance(); }
  void Run(float seconds) {
    const long n = std::lround(seconds / kStep);
    for (long i = 0; i < n; ++i) e.Frame(kStep);
  }
  GameObject& Obj(const std::string& name) {
    GameObject* o = e.FindAny(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  static GameObject& Of(const engine::ObjectRef& ref) { return *ref.Get(); }
  static Vec2 Centre(const GameObject& o) {
    const auto* box = o.GetComponent<engine::BoxCollider>();
    return box ? box->WorldBox().Center() : o.transform.Position().xy();
  }
  float Alpha(const std::string& name) { return Obj(name).GetComponent<engine::SpriteRenderer>()->color.a; }
  int Interstitials() const {
    const auto& c = ads.Get()->calls;
    return static_cast<int>(std::count(c.begin(), c.end(), "ShowInterstitialAd"));
  }

  // The finger, in world units.
  void Finger(Vec2 world, bool down) { e.input().SetPointer(down, e.camera().WorldToScreen({world.x, world.y, 0})); }
  // Presses at from, moves to to over a few frames, and lifts.
  void Drag(Vec2 from, Vec2 to) {
    Finger(from, true);
    e.Frame(kStep);
    constexpr int kMoves = 10;
    for (int i = 1; i <= kMoves; ++i) {
      Finger(from + (to - from) * (static_cast<float>(i) / kMoves), true);
      e.Frame(kStep);
    }
    Finger(to, false);
    e.Frame(kStep);
  }
  // Drags a tool by one of its parts until the part lies on the zone (both by collider centre).
  void DragOnto(const std::string& part, const std::string& zone) { Drag(Centre(Obj(part)), Centre(Obj(zone))); }
  // Moves a tool at once so that its part lies on the zone.
  void Place(GameObject& tool, const std::string& part, const std::string& zone) {
    const Vec2 d = Centre(Obj(zone)) - Centre(Obj(part));
    const Vec3 p = tool.transform.Position();
    tool.transform.SetPosition({p.x + d.x, p.y + d.y, p.z});
  }
  void Away(GameObject& tool) { tool.transform.SetPosition({-2, -4, 0}); }
};

}  // namespace level1_test

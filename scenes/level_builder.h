#pragma once
// The makeover level builder: one row per level scene ("Level1", "Level2", "Level3" and the
// studio's "NewLevels") names its controller, its member of the zone-trigger family, its
// character, its backdrop and its companions; BuildMakeoverLevel makes the scene from the
// row, piece by piece: the character on the rig with its face zones and wardrobe items, the
// step-1 tools, the interface, the wardrobe panels, then what the row adds of its own. Every
// object a controller field holds is named after the field. A new piece of every level is
// one more Build call in BuildMakeoverLevel.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "art/kit/kit.h"
#include "art/kit/rig.h"
#include "platform/engine/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/physics.h"
#include "platform/engine/sprite_renderer.h"
#include "scenes/world_builder.h"
#include "wardrobe/wardrobe.h"

namespace scenes::level {

struct LevelBuild;

struct LevelRow {
  std::string_view scene;
  std::string_view controllerName;  // the controller's object
  // Puts the level's controller on its object.
  wardrobe::WardrobeLevel& (*addController)(engine::GameObject&);
  // Puts the level's member of the zone-trigger family on an object.
  void (*addTrigger)(engine::GameObject&);
  int character = 0;  // which character of the art kit: makeover 0..2, studio level 0..9
  std::string_view backdrop;
  std::array<std::string_view, 2> companions;  // Character2 and Character3
  // The sprite of one of the character's layers ("body", "hair.front", ...); empty: none.
  std::string (*look)(int character, std::string_view layer) = art::kit::CharacterName;
  // What the scene adds of its own once the shared pieces stand and are bound, or nullptr.
  void (*finish)(LevelBuild&) = nullptr;
};

template <class Controller>
wardrobe::WardrobeLevel& AddController(engine::GameObject& o) {
  return o.AddComponent<Controller>();
}
template <class Trigger>
void AddTrigger(engine::GameObject& o) {
  o.AddComponent<Trigger>();
}

// The rows of "Level1", "Level2" and "Level3"; level is 1..3 (anything else gives level 1's).
const LevelRow& MakeoverLevelRow(int level);
// The row of the dress-up studio, "NewLevels".
const LevelRow& StudioRow();
void BuildMakeoverLevel(engine::Engine& e, const LevelRow& row);

struct LevelBuild {
  engine::Engine& e;
  wardrobe::WardrobeLevel& level;
  const LevelRow& row;
  engine::GameObject* hud = nullptr;  // the interface canvas, made by BuildHud
  void AddTrigger(engine::GameObject& o) const { row.addTrigger(o); }
  std::string Look(std::string_view layer) const { return row.look(row.character, layer); }
};

// Sorting of the world's sprites; the character's layers lie below kToolOrder.
inline constexpr int kCompanionOrder = 30;
inline constexpr int kPointerOrder = 35;
inline constexpr int kToolOrder = 40;
inline constexpr int kHintOrder = 46;
inline constexpr int kParticleOrder = 60;

// The character's rig points in Character1's local units, and in the world of the close-up.
engine::Vec3 RigLocal(art::rig::Point p);
engine::Vec2 CloseUpWorld(art::rig::Point p);

// A button callback that runs a controller operation while the controller is alive.
template <class C, class Base>
std::function<void()> Call(C& controller, void (Base::*op)()) {
  const engine::Ref<C> ref(&controller);
  return [ref, op] {
    if (C* c = ref.Get()) (c->*op)();
  };
}
template <class C, class Base>
std::function<void()> Call(C& controller, void (Base::*op)(int), int arg) {
  const engine::Ref<C> ref(&controller);
  return [ref, op, arg] {
    if (C* c = ref.Get()) (c->*op)(arg);
  };
}

void BuildCharacter(LevelBuild& b);
void BuildTools(LevelBuild& b);
void BuildHud(LevelBuild& b);
void BuildWardrobe(LevelBuild& b);
// After the wardrobe's buttons are bound: the locked items' icons and their unlock wiring.
void BuildItemLocks(LevelBuild& b);
// The studio's own pieces: its per-level lists, the coin counter and coin locks, the
// not-enough notice and the daily gift buttons.
void FinishStudio(LevelBuild& b);
// The studio character's layers, from the art kit's studio levels and the wardrobe.
std::string StudioLook(int level, std::string_view layer);

}  // namespace scenes::level

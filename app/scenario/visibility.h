#pragma once
// What a player sees of an object: where a finger would touch it and whether it could be
// pressed there now, judged by the engine's own hit test.
#include <string>

#include "platform/engine/engine.h"

namespace app::scenario {

// The centre of the object's rect, collider or sprite (else its position), in world units.
engine::Vec3 TouchPoint(engine::GameObject& object);

// Why a player could not press the object now: switched off, transparent, off screen,
// covered by another object or not touchable; empty when it is visible.
std::string WhyNotVisible(engine::Engine& engine, engine::GameObject& object);

}  // namespace app::scenario

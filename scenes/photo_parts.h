#pragma once
// The photo pieces that scenes add: the camera at a makeover level's celebration, and the
// album and gallery buttons of the main screen with the album pop-up and the picker.
#include <functional>

#include "platform/engine/engine.h"
#include "platform/engine/ref.h"

namespace makeover {
class MakeoverLevel;
}

namespace scenes {

// The album that receives the photos and the file-name prefix of every photo.
inline constexpr const char* kAlbumName = "Glowup";
inline constexpr const char* kPhotoPrefix = "Look";

// Wires the level's camera button: hud is the level's interface canvas.
void AddLevelCamera(engine::GameObject& hud, makeover::MakeoverLevel& level);
void AddAlbumButtons(engine::GameObject& canvas);

// A button callback that runs an operation of a script while the script is alive.
template <class Script>
std::function<void()> While(Script& script, void (Script::*op)()) {
  const engine::Ref<Script> ref(&script);
  return [ref, op] {
    if (Script* s = ref.Get()) (s->*op)();
  };
}

}  // namespace scenes

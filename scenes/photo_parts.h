#pragma once
// The photo pieces that scenes add: the camera at a makeover level's celebration, and the
// album and gallery buttons of the main screen with the album pop-up and the picker.
#include "platform/engine/engine.h"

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

}  // namespace scenes

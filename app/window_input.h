#pragma once
// A window's pointer, keys and text, handed to the engine's input once a frame.
//
// The player can only mean what they see: a press that begins while the picture on screen
// is not the current scene's (after a scene switch, until its first picture is up) reaches
// nothing, and neither does the rest of that gesture, up to its release. Releases of
// presses the engine saw always pass, so no press is left hanging; keys and text always pass.
#include "platform/engine/input.h"
#include "platform/render/renderer.h"

namespace app {

class WindowInput {
 public:
  void Feed(engine::Input& input, const render::WindowEvents& ev, bool pictureCurrent);

 private:
  void Point(engine::Input& input, bool down, engine::Vec2 at, bool pictureCurrent);

  bool down_ = false;      // the window's pointer, as last fed
  bool withheld_ = false;  // the gesture under way began on a picture that was not the scene's
};

}  // namespace app

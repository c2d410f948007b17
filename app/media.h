#pragma once
// The game's pictures and sounds as files, and screenshots of a headless run.
#include <string>

#include "app/scenario/driver.h"

namespace app {

int WriteArtSheets(const std::string& dir);
int WriteSoundSheets(const std::string& dir);
// The desktop icon at the usual sizes, as dir/<N>x<N>/apps/<name>.png with alpha.
int WriteIcons(const std::string& dir, const std::string& name);
// Screenshots drawn offscreen at w x h (0 = 1080 x 1920).
scenario::ScreenshotFn OffscreenScreenshots(int w, int h);
// Photos of a headless run: the frame drawn offscreen at w x h (0 = 1080 x 1920).
std::function<engine::Engine::FrameReader(engine::Engine&)> OffscreenFrames(int w, int h);

}  // namespace app

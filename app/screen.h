#pragma once
// Connects a renderer to a run: every frame is drawn, and each scene's sprites are painted
// on worker threads before its first frame, from what the built scene holds; the sizes a
// scale tween will end at are painted as it starts. The scene a loading screen or the
// splash will open is built aside and painted while they show.
#include <functional>

#include "platform/engine/engine.h"
#include "platform/render/renderer.h"

namespace app {

// `drawn` runs after each frame is drawn, or held (renderer.FramesHeld() tells: the last
// picture was presented again while a new scene's was painted). The renderer must outlive
// the hook: detach with e.SetRenderHook({}, false) first. The answer tells whether the
// picture on screen is the current scene's: not from a scene load until that scene's
// first picture is presented.
std::function<bool()> AttachRenderer(engine::Engine& e, render::Renderer& renderer,
                                     std::function<void(const engine::DrawList&)> drawn = {});

}  // namespace app

#pragma once
// Reads the frame a renderer drew last, cropped to the 9:16 game area, for the engine's
// frame reader (photos of the game).
#include "platform/engine/engine.h"
#include "platform/render/renderer.h"

namespace render {

// The renderer must outlive every call of the reader.
engine::Engine::FrameReader GameAreaReader(Renderer& renderer);

}  // namespace render

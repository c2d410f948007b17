#pragma once
#include <functional>
// The settings panel (sound, music, close, home) that several scenes carry, with the button
// that opens it.
#include "platform/engine/engine.h"

namespace scenes {

// Adds a settings button and the (closed) panel with its SoundSetting to a canvas.
void AddSettingsPanel(engine::GameObject& canvas);
// The same, its button bound to the screen's own opening operation instead; returns the
// panel for the screen's SettingObj.
engine::GameObject* AddSettingsPanelOpenedBy(engine::GameObject& canvas, std::function<void()> open);
// Adds the scene's sound-effect player (SoundMnager with its two sources) and the music
// holder (BGsoundController).
void AddSoundPlayers(engine::Engine& engine);

}  // namespace scenes

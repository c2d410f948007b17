#pragma once
// What makes this game: its store, its sprites and its scenes, wired into a run.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace app {

std::unique_ptr<engine::Prefs> OpenPrefs(const std::string& dataDir, engine::Log& log);
void RegisterGame(engine::Engine& engine);
// The names --scene accepts.
std::vector<std::string> GameSceneNames();

}  // namespace app

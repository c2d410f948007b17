#pragma once
// Every scene of the game with its build index.
#include <string>

#include "platform/engine/engine.h"

namespace scenes {

void RegisterAll(engine::Engine& engine);

void BuildSplash(engine::Engine& engine);
void BuildLoadingMenu(engine::Engine& engine);
void BuildMainMenu(engine::Engine& engine);
// "Level1" .. "Level3": level 1..3 of the makeover level builder (scenes/level_builder.h).
void BuildMakeoverLevel(engine::Engine& engine, int level);
// "SelectionScene", the studio's level selection.
void BuildSelectionScene(engine::Engine& engine);
// "NewLevels", the dress-up studio, on the makeover level builder.
void BuildStudio(engine::Engine& engine);
// The connectivity watchdog with its checker and offline notice; every game scene after the
// splash has one.
void AddConnectivityWatchdog(engine::Engine& engine);
// Scenes outside the game's flow, reachable with --scene.
void BuildEngineDemo(engine::Engine& engine);
void BuildToolsDemo(engine::Engine& engine);
void BuildAdsDemo(engine::Engine& engine);

}  // namespace scenes

#pragma once
// Runs the game in a desktop window: real time, mouse = finger, sound on.
#include <string>

#include "app/cli.h"
#include "app/game_run.h"

namespace app {

// Exit 1 with one line when no window can be shown.
int RunWindowed(const CommandLine& cl, const RunOptions& options);
// What a player without a display is told, with SDL's reason.
std::string NoDisplayMessage(const std::string& why);

}  // namespace app

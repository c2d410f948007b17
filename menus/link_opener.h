#pragma once
// Opening a web link from the game. Only http and https links leave the game, through the
// device's link opener (which in a headless run only logs them).
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace menus {

// Why a link was refused; empty when it may be opened.
std::string LinkProblem(std::string_view link);

// A link as it may appear in a log line: control and non-ASCII bytes escaped, long ones cut.
std::string LoggableLink(std::string_view link);

// Checks the link, logs and refuses a bad one, and hands a good one to the device.
bool OpenLink(engine::Engine& engine, const std::string& link);

}  // namespace menus

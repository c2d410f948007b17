#pragma once
// Where the game keeps its files on a desktop, after the XDG base directory rules: a
// variable counts only when it holds an absolute path; HOME comes from the password
// database when it is unset.
#include <string>

namespace app {

// $XDG_DATA_HOME/glowup, else ~/.local/share/glowup.
std::string DefaultDataDir();
// $XDG_STATE_HOME/glowup, else ~/.local/state/glowup.
std::string DefaultStateDir();
// $XDG_CONFIG_HOME/glowup, else ~/.config/glowup.
std::string DefaultConfigDir();
// $HOME when absolute, else the password database's home folder; empty when neither.
std::string HomeDir();

}  // namespace app

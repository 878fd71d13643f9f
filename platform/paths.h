#pragma once
// Where the player's data (preferences, logs) lives on this machine.
#include <string>

namespace Velmora::Paths {

// $XDG_DATA_HOME/velmora when that variable holds an absolute path, else ~/.local/share/velmora.
std::string DefaultDataDir();
// The folder chosen with --data-dir; created (with its parents) when missing, failures logged.
void SetDataDir(const std::string& dir);
// The chosen folder; on first use without SetDataDir the default folder is chosen (and created).
const std::string& DataDir();

}  // namespace Velmora::Paths

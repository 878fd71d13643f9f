#pragma once
// A game's stored level: the one place that reads it back from the preferences store.
#include <string>

namespace Velmora::Kit {

struct StoredLevelKeys {
    std::string game;         // for the log line ("Sort Ball")
    std::string firstRunKey;  // written 1 on the first run
    std::string levelKey;     // the stored level
    int levelCount = 1;       // levels that exist, 1..levelCount
};

// Reads the stored level, the same way for every game:
// - first run (no firstRunKey): levelKey = 1 and firstRunKey = 1 are written in one step; 1.
// - missing levelKey: 1 (not written: a missing key already reads as level 1 everywhere).
// - damaged (not an integer) or out of range: the nearest level (1 for a non-integer); an error line
//   names the key, the value and the level kept, and that level is written back at once so the hub
//   and the next run read the same.
// The result is always in 1..levelCount.
int LoadStoredLevel(const StoredLevelKeys& keys);

}  // namespace Velmora::Kit

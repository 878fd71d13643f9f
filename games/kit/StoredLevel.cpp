#include "games/kit/StoredLevel.h"

#include <algorithm>
#include <climits>

#include "platform/log.h"
#include "platform/preferences.h"

namespace Velmora::Kit {

int LoadStoredLevel(const StoredLevelKeys& keys) {
    const int count = std::max(1, keys.levelCount);
    if (!PlayerPrefs::HasKey(keys.firstRunKey)) {
        // The marker goes last: a kill in between leaves a first run to do again, never a marker
        // without its level.
        PlayerPrefs::SetMany({{keys.levelKey, 1}, {keys.firstRunKey, 1}});
        return 1;
    }
    if (!PlayerPrefs::HasKey(keys.levelKey)) return 1;
    // A value of another type reads as the default: INT_MIN is never a level.
    const int stored = PlayerPrefs::GetInt(keys.levelKey, INT_MIN);
    const int level = std::clamp(stored, 1, count);
    if (level != stored) {
        Log::Error(keys.game + ": stored level " +
                   (stored == INT_MIN ? std::string("(not a number)") : std::to_string(stored)) +
                   " under \"" + keys.levelKey + "\" is outside 1.." + std::to_string(count) +
                   "; keeping level " + std::to_string(level));
        PlayerPrefs::SetInt(keys.levelKey, level);
    }
    return level;
}

}  // namespace Velmora::Kit

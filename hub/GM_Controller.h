#pragma once
// The older hub's recent-games order, which Tumbleway, Unblock and Number Connect still update
// when they start: game indexes in decimal separated by single spaces, most recent first.
#include <string>

#include "platform/object.h"

class GM_Controller : public Velmora::Component {
  public:
    static constexpr const char* GM_ORDER = "GM_ORDER_";  // preference key (string)
    static constexpr const char* COUNT_GM = "COUNT GM";   // preference key (integer)

    // Moves `name`'s index to the front of the stored order; the others keep their order and
    // entries that are not numbers are dropped.
    static void SetEventRecentGame(const std::string& name);
    // "Onestroke" 0, "Sortball" 1, "Unblock" 7, "NumberConnect" 8, "Tumbleway" 9; else -1.
    static int GetIndexByGame(const std::string& name);

    // The older hub has run in this process.
    static inline bool X = false;
};

#pragma once
// The game's one event: `CheckWin`, raised after every drop and hint; the board listens.
#include "platform/event.h"

namespace Velmora::Jigsaw {

struct GameMaster {
    static inline Event<> checkWin;
    static void CheckWin() { checkWin.Invoke(); }
};

}  // namespace Velmora::Jigsaw

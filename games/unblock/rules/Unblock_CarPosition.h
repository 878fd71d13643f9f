#pragma once
// One car of a level as the table lists it: its anchor cell and its kind.

namespace Velmora::Unblock {

struct Unblock_CarPosition {
    int id = 0;     // 1 for every car read from the table; nothing reads it
    int x = 0;      // anchor column; play keeps it at the car's current anchor
    int y = 0;      // anchor row
    int pType = 0;  // car kind 1..5 (see Unblock_CarKind.h)

    Unblock_CarPosition() = default;
    Unblock_CarPosition(int pId, int pX, int pY, int pType2) : id(pId), x(pX), y(pY), pType(pType2) {}

    bool operator==(const Unblock_CarPosition&) const = default;
};

}  // namespace Velmora::Unblock

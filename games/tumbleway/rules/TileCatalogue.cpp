/*
 * Holds the tile templates as constant tables and translates between type numbers, openings and
 * table entries. Ordinary types index their table directly, while start and finish types go
 * through EndTemplateIndex, which both lookups share. The returned spans and pointers refer to
 * static data, so they stay valid and callers never free them.
 */
#include "games/tumbleway/rules/TileCatalogue.h"

#include "games/tumbleway/rules/Side.h"

namespace Velmora::Tumbleway {
namespace {

constexpr std::array<bool, 4> kNoArrows = {false, false, false, false};
// Fixed track tiles carry an arrow on each open side, so a one-way marker can point either way
// along the track. Turnable tiles carry none: their openings move, their arrows would not.
constexpr std::array<bool, 4> ArrowsOn(Openings o) {
    return {o[0] == 1, o[1] == 1, o[2] == 1, o[3] == 1};
}

// The position is the type number, so the order must match OrdinaryType. OrdinaryTypeFor searches
// this same table for the way back.
constexpr std::array<TileKind, 13> kOrdinary = {{
    {"blocker", {0, 0, 0, 0}, false, kNoArrows},
    {"straight horizontal", {1, 0, 1, 0}, false, ArrowsOn({1, 0, 1, 0})},
    {"straight vertical", {0, 1, 0, 1}, false, ArrowsOn({0, 1, 0, 1})},
    {"corner left-up", {1, 1, 0, 0}, false, ArrowsOn({1, 1, 0, 0})},
    {"corner up-right", {0, 1, 1, 0}, false, ArrowsOn({0, 1, 1, 0})},
    {"corner right-down", {0, 0, 1, 1}, false, ArrowsOn({0, 0, 1, 1})},
    {"corner down-left", {1, 0, 0, 1}, false, ArrowsOn({1, 0, 0, 1})},
    {"turning straight horizontal", {1, 0, 1, 0}, true, kNoArrows},
    {"turning straight vertical", {0, 1, 0, 1}, true, kNoArrows},
    {"turning corner left-up", {1, 1, 0, 0}, true, kNoArrows},
    {"turning corner up-right", {0, 1, 1, 0}, true, kNoArrows},
    {"turning corner right-down", {0, 0, 1, 1}, true, kNoArrows},
    {"turning corner down-left", {1, 0, 0, 1}, true, kNoArrows},
}};

// Entry order is side order, left, up, right, down, which EndTypeForSide relies on; kFinish
// follows the same order.
constexpr std::array<TileKind, 4> kStart = {{
    {"start left", {1, 0, 0, 0}, false, kNoArrows},
    {"start up", {0, 1, 0, 0}, false, kNoArrows},
    {"start right", {0, 0, 1, 0}, false, kNoArrows},
    {"start down", {0, 0, 0, 1}, false, kNoArrows},
}};

constexpr std::array<TileKind, 4> kFinish = {{
    {"finish left", {1, 0, 0, 0}, false, kNoArrows},
    {"finish up", {0, 1, 0, 0}, false, kNoArrows},
    {"finish right", {0, 0, 1, 0}, false, kNoArrows},
    {"finish down", {0, 0, 0, 1}, false, kNoArrows},
}};

}  // namespace

std::span<const TileKind> OrdinaryKinds() {
    return kOrdinary;
}
std::span<const TileKind> StartKinds() {
    return kStart;
}
std::span<const TileKind> FinishKinds() {
    return kFinish;
}

// Gives nullptr outside 0 to 12, so callers must check before reading the kind.
const TileKind* OrdinaryKind(int type) {
    if (type < 0 || type >= static_cast<int>(kOrdinary.size())) return nullptr;
    return &kOrdinary[type];
}

std::optional<int> EndTemplateIndex(int type) {
    // Type 8 gives entry 1 and type 10 entry 3. Type 2 gives -5 and type 11 gives 4, both rejected
    // below.
    int index = type == 1 ? 0 : type - 7;
    if (index < 0 || index >= static_cast<int>(kStart.size())) return std::nullopt;
    return index;
}

const TileKind* StartKind(int type) {
    auto index = EndTemplateIndex(type);
    return index ? &kStart[*index] : nullptr;
}

const TileKind* FinishKind(int type) {
    auto index = EndTemplateIndex(type);
    return index ? &kFinish[*index] : nullptr;
}

// Inverse of EndTemplateIndex for sides 0 to 3: side 2 gives type 9, which picks entry 2. Type 7
// also picks entry 0, but side 0 is written as 1.
int EndTypeForSide(int side) {
    return side == 0 ? 1 : side + 7;
}

int OpenSideCount(const Openings& openings) {
    int count = 0;
    for (int value : openings) count += value != 0 ? 1 : 0;
    return count;
}

// Each side takes the opening of the side before it in clockwise order, so left-up {1,1,0,0}
// becomes up-right {0,1,1,0}.
Openings TurnedOpenings(const Openings& o) {
    return {o[kDown], o[kLeft], o[kUp], o[kRight]};
}
// Undoes TurnedOpenings: {0,1,1,0} goes back to {1,1,0,0}.
Openings BackTurnedOpenings(const Openings& o) {
    return {o[kUp], o[kRight], o[kDown], o[kLeft]};
}

// Both openings and turnability must match exactly. All sides closed gives type 0 when fixed but
// nothing when turnable, and a single opening matches no ordinary type.
std::optional<int> OrdinaryTypeFor(const Openings& openings, bool canRotate) {
    for (int type = 0; type < static_cast<int>(kOrdinary.size()); ++type) {
        if (kOrdinary[type].direction == openings && kOrdinary[type].canRotate == canRotate) return type;
    }
    return std::nullopt;
}

}  // namespace Velmora::Tumbleway

#pragma once
// The authored tile kinds: which sides each template opens, whether it turns and which one-way
// arrows it carries. The scene draws tiles from this data; the board, solver and generator read
// the same table, so a picture never disagrees with the rules.
//
// Every kind that can lie on a finished track opens exactly two sides (straights and corners);
// start and finish open one. The ball's route through a track tile is therefore always the
// two-opening case. Blockers open none and can never be part of a track.
#include <array>
#include <optional>
#include <span>

namespace Velmora::Tumbleway {

using Openings = std::array<int, 4>;  // left, up, right, down; 1 = open

struct TileKind {
    const char* name;
    Openings direction;
    bool canRotate;
    std::array<bool, 4> arrows;  // which one-way arrow objects the template carries, by side
};

// Ordinary templates, indexed by the file's `type`.
enum OrdinaryType : int {
    kBlocker = 0,
    kStraightHorizontal = 1,
    kStraightVertical = 2,
    kCornerLeftUp = 3,
    kCornerUpRight = 4,
    kCornerRightDown = 5,
    kCornerDownLeft = 6,
    kTurnStraightHorizontal = 7,
    kTurnStraightVertical = 8,
    kTurnCornerLeftUp = 9,
    kTurnCornerUpRight = 10,
    kTurnCornerRightDown = 11,
    kTurnCornerDownLeft = 12,
};

std::span<const TileKind> OrdinaryKinds();
const TileKind* OrdinaryKind(int type);

// Start and finish templates: entry e opens side e only. A start or finish entry of `type` 1
// uses entry 0, any other `type` uses entry `type` - 7 (so 8, 9, 10 pick entries 1, 2, 3).
std::span<const TileKind> StartKinds();
std::span<const TileKind> FinishKinds();
std::optional<int> EndTemplateIndex(int type);  // none when the type picks no template
const TileKind* StartKind(int type);
const TileKind* FinishKind(int type);
// The type that picks the start/finish template opening `side`.
int EndTypeForSide(int side);

// Only ordinary kinds 0..10 have locked and movable looks, and the lock is honoured below 11.
constexpr bool HasLockLooks(int type) {
    return type >= 0 && type <= 10;
}
constexpr bool LockHonoured(int type) {
    return type < 11;
}

int OpenSideCount(const Openings& openings);
// A turn moves every opening one side clockwise on screen: left -> up -> right -> down -> left.
Openings TurnedOpenings(const Openings& openings);
Openings BackTurnedOpenings(const Openings& openings);
// The ordinary type whose template shows these openings (fixed or turnable family).
std::optional<int> OrdinaryTypeFor(const Openings& openings, bool canRotate);

}  // namespace Velmora::Tumbleway

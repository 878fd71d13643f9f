#pragma once
// The four sides of a cell in the board's own numbering (Y grows upward), shared by tile
// openings, one-way markers, slides and the track search.
#include <array>

namespace Velmora::Tumbleway {

enum Side : int { kLeft = 0, kUp = 1, kRight = 2, kDown = 3 };

inline constexpr int kSideCount = 4;
// Neighbour across side k is (X + deltaX[k], Y + deltaY[k]).
inline constexpr std::array<int, 4> deltaX = {-1, 0, 1, 0};
inline constexpr std::array<int, 4> deltaY = {0, 1, 0, -1};

constexpr int OppositeSide(int side) {
    return (side + 2) % 4;
}
constexpr bool IsSide(int side) {
    return side >= 0 && side < kSideCount;
}

inline const char* SideName(int side) {
    static constexpr const char* kNames[] = {"left", "up", "right", "down"};
    return IsSide(side) ? kNames[side] : "none";
}

// The one-way marker as written in level files (1 left, 2 right, 3 down, 4 up) to the side the
// ball must leave through, or -1 for "no marker".
constexpr int MarkerToSide(int diretion) {
    switch (diretion) {
        case 1:
            return kLeft;
        case 2:
            return kRight;
        case 3:
            return kDown;
        case 4:
            return kUp;
        default:
            return -1;
    }
}
constexpr int SideToMarker(int side) {
    switch (side) {
        case kLeft:
            return 1;
        case kRight:
            return 2;
        case kDown:
            return 3;
        case kUp:
            return 4;
        default:
            return -1;
    }
}

}  // namespace Velmora::Tumbleway

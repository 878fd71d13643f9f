#pragma once
// Where the board's cells stand in the world, the backdrop's scale and the camera's size.
// With the defaults a cell is one world unit and the board is centred on the origin.
#include <algorithm>

#include "platform/math.h"

namespace Velmora::Tumbleway {

struct BoardLayout {
    int width = 4;
    int height = 4;
    int sizeOfUnit = 100;  // CONFIG.SIZEOFUNIT: one cell is sizeOfUnit / 100 world units
    int sizeOfBoard = 100;

    float Unit() const { return sizeOfUnit / 100.f; }
    Vec2 Offset() const { return {width * 0.5f * sizeOfBoard / 100.f, height * 0.5f * sizeOfBoard / 100.f}; }
    // The corner a tile stands on; its centre is half a cell further right and up.
    Vec3 CellOrigin(int x, int y) const {
        Vec2 offset = Offset();
        return {x * Unit() - offset.x, y * Unit() - offset.y, 0};
    }
    Vec2 CellCentre(int x, int y) const {
        Vec3 origin = CellOrigin(x, y);
        return {origin.x + sizeOfUnit / 200.f, origin.y + sizeOfUnit / 200.f};
    }
    // A tutorial step's target, given in file coordinates (row from the top).
    Vec3 FileCellOrigin(int fileX, int fileY) const { return CellOrigin(fileX, height - 1 - fileY); }
    // The backdrop is authored for a 4 x 4 board.
    Vec3 BackdropScale() const {
        float base = 260.f / sizeOfUnit;
        return {base * width * 0.25f, base * height * 0.25f, 0};
    }
    float CameraOrthographicSize(float screenWidth, float screenHeight) const {
        return ((width + 1) * screenHeight / screenWidth) * 0.5f * 0.9f * sizeOfUnit / 100.f + 1.f;
    }
    // The size above fits the board's width to a phone's screen. On wider screens (a tablet, a
    // desktop window or browser) it would leave the board taller than the band between the
    // counters and the button row, so there the view grows until the board with its frame takes
    // at most 58% of the view's height. Phone shapes keep the size above.
    float FittedCameraSize(float screenWidth, float screenHeight) const {
        return std::max(CameraOrthographicSize(screenWidth, screenHeight),
                        (height + kFrameAllowance) * Unit() / (2.f * kBoardShareOfHeight));
    }
    static constexpr float kFrameAllowance = 0.6f;  // cells: the backdrop's frame, both sides
    static constexpr float kBoardShareOfHeight = 0.58f;
};

}  // namespace Velmora::Tumbleway

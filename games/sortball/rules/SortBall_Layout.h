#pragma once
// Where the tubes of a level stand and how large the camera is: at most two rows, tubes 2 world
// units apart, each row centred on x = 0, the first row on top. Used at set-up and again after the
// extra tube, with the new tube count.
#include <vector>

#include "platform/math.h"

namespace Velmora::SortBall {

struct TubeLayout {
    float cameraSize = 0;         // orthographic half-height
    int columns = 0;              // tubes per full row
    std::vector<Vec2> positions;  // one per tube, in tube order
};

// Camera size for one row of tubes: a tall screen (width / height <= 0.5625) always shows
// 10.8 world units across; wider screens use 9.6.
float OneRowCameraSize(float screenWidth, float screenHeight);

// Rows: 1-5 tubes one row of up to 5; 6-7 a row of 5 and the rest; 8-11 rows of 6; 12-13 rows of 7;
// 14-15 rows of 8. From 8 tubes on the camera grows to min(G + capacity, 15).
TubeLayout LayoutTubes(int tubeCount, int capacity, float oneRowCameraSize, float paddingTop = 0.7f,
                       float heighOfTube = 1.4f);

// The camera size for a level on a screen of that many pixels: the layout's own size, except on
// screens taller than 9:16, which show at least as many world units across as a 9:16 screen does.
// The table's sizes are made for 9:16; on taller phones the size capped at 15 would cut the rows of
// 7 and 8 tubes at both sides.
float CameraSizeForScreen(int tubeCount, int capacity, float screenWidth, float screenHeight);

// The authored tube in world units at scale 1.
struct TubeShape {
    float width = 1.2f;       // drawn body
    float slotHeight = 1.1f;  // body height per ball slot
    float pivotY = 0.55f;     // lowest ball's centre above the tube's base
    float ballDiameter = 0.92f;
    float ballPitch = 1.0f;  // between the centres of two stacked balls
};

// Horizontal size of every tube's touch target in world units: the whole column between its
// neighbours (tubes stand 2 apart), whatever the drawn width.
inline constexpr float kTubeTouchWidth = 1.96f;

// How large the tubes and balls are drawn, keeping the layout's positions.
struct PieceSize {
    float scale = 1;       // of the body's width, the ball, the slots and the pivot
    float bodyHeight = 0;  // drawn body height in world units; a lifted ball hovers this far
                           // above the tube's lowest slot, at its mouth
};

// The largest scale (at most kMaxPieceScale, never below 1) at which neighbours keep a gap, the
// outer tubes stay inside the view, and a ball lifted out of a lower-row tube stays below the base
// of the row above. The body keeps its authored height per slot while that fits under the row
// above; beyond, it ends there, never closer round the balls than the room under the lowest ball,
// so that a lifted ball still clears the ball left below it.
inline constexpr float kMaxPieceScale = 1.5f;
PieceSize FitPieces(const TubeLayout& layout, int capacity, float cameraSize, float screenAspect,
                    const TubeShape& shape = {});

}  // namespace Velmora::SortBall

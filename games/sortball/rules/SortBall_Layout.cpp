/*
 * Places tubes and sizes the camera and the pieces. LayoutTubes does the placing, starting from
 * the one-row camera size that OneRowCameraSize derives from the screen. CameraSizeForScreen runs
 * that layout for the real screen and, on narrower ones, again for 9:16. FitPieces comes last: it
 * reads the finished positions and enlarges the pieces without moving a tube.
 */
#include "games/sortball/rules/SortBall_Layout.h"

#include <algorithm>
#include <cmath>

namespace Velmora::SortBall {

namespace {
constexpr float kPortraitAspect = 0.5625f;  // 9:16
}  // namespace

float OneRowCameraSize(float screenWidth, float screenHeight) {
    if (screenHeight <= 0) return 9.6f;
    const float aspect = screenWidth / screenHeight;
    // Both branches meet at 9:16, where 10.8 / (2 * 0.5625) is 9.6, so the size does not jump
    // there.
    return aspect <= kPortraitAspect ? 10.8f / (2.0f * aspect) : 9.6f;
}

TubeLayout LayoutTubes(int tubeCount, int capacity, float oneRowCameraSize, float paddingTop,
                       float heighOfTube) {
    TubeLayout layout;
    layout.cameraSize = oneRowCameraSize;
    layout.columns = 5;
    if (tubeCount <= 0) return layout;
    // Rounding puts the switch between 7 and 8 tubes: 7 / 5 rounds to 1, 8 / 5 to 2. With 12 tubes
    // the columns are 12 / 2 + 1 = 7.
    if (std::lround(tubeCount / 5.0) >= 2) {
        layout.cameraSize = std::min(oneRowCameraSize + static_cast<float>(capacity), 15.0f);
        layout.columns = std::max(6, tubeCount / 2 + 1);
    }
    float y = tubeCount > layout.columns ? heighOfTube * static_cast<float>(capacity) / 4.2f
                                         : oneRowCameraSize / -4.2f;
    int remaining = tubeCount;
    while (remaining > 0) {
        const int inRow = std::min(layout.columns, remaining);
        // A row of 3 lands on x = -2, 0 and 2, so a shorter last row is centred too.
        for (int j = 0; j < inRow; ++j)
            layout.positions.emplace_back(static_cast<float>(2 * j + 1 - inRow), y);
        remaining -= inRow;
        y -= paddingTop + heighOfTube * static_cast<float>(capacity);
    }
    return layout;
}

float CameraSizeForScreen(int tubeCount, int capacity, float screenWidth, float screenHeight) {
    const float own =
        LayoutTubes(tubeCount, capacity, OneRowCameraSize(screenWidth, screenHeight)).cameraSize;
    if (screenHeight <= 0 || screenWidth <= 0) return own;
    const float aspect = screenWidth / screenHeight;
    if (aspect >= kPortraitAspect) return own;
    const float portrait = LayoutTubes(tubeCount, capacity, OneRowCameraSize(9, 16)).cameraSize;
    // Size times aspect is the half-width to preserve. 8 tubes of 4 on a 0.45 screen: 13.6 at 9:16
    // becomes 13.6 * 0.5625 / 0.45 = 17, above the screen's own 15.
    return std::max(own, portrait * kPortraitAspect / aspect);
}

PieceSize FitPieces(const TubeLayout& layout, int capacity, float cameraSize, float screenAspect,
                    const TubeShape& shape) {
    constexpr float kNeighbourGap = 0.3f;  // between two tube bodies
    constexpr float kEdgeGap = 0.15f;      // between an outer tube and the screen edge
    constexpr float kRowGap = 0.1f;        // between a lifted ball and the base of the row above
    const float m = static_cast<float>(std::max(capacity, 0));
    const auto authored = [&](float scale) { return PieceSize{scale, shape.slotHeight * m * scale}; };
    if (layout.positions.empty() || shape.width <= 0) return authored(1);
    float scale = kMaxPieceScale;
    scale = std::min(scale, (2 - kNeighbourGap) / shape.width);
    float outer = 0;
    for (const Vec2& p : layout.positions) outer = std::max(outer, std::fabs(p.x));
    scale = std::min(scale, (cameraSize * screenAspect - outer - kEdgeGap) / (shape.width / 2));
    // Positions run row by row from the top, so equal heights at both ends mean a single row.
    const float top = layout.positions.front().y, bottom = layout.positions.back().y;
    if (top <= bottom) return authored(std::max(1.f, scale));
    // Two rows. Above the lowest slot a lifted ball needs the body's height and its own half.
    const float room = top - bottom - kRowGap;
    const float aboveBody = shape.pivotY + shape.ballDiameter / 2;
    // The closest body: the room under the lowest ball left again above the highest one.
    const float snug = 2 * shape.pivotY + std::max(m - 1, 0.f) * shape.ballPitch;
    // With the default shape and spacing and 4 balls, room is 6.2 and the need 1.01 + 4.1 = 5.11,
    // which caps the scale near 1.21.
    scale = std::max(1.f, std::min(scale, room / (aboveBody + snug)));
    const float body =
        std::max(snug * scale, std::min(room - aboveBody * scale, shape.slotHeight * m * scale));
    return {scale, body};
}

}  // namespace Velmora::SortBall

/*
 * Supplies the tutorial's shapes and its board in two forms: one decoded from map data, one drawn
 * as text. Both give a Grid with row 0 at the bottom, so they can be compared directly.
 */
#include "games/blockpuzzle/rules/Tutorial.h"

#include "games/blockpuzzle/rules/ShapeCatalogue.h"

namespace Velmora::BlockFit {
namespace {

// An unknown name gives the first catalogue entry, the single square, with no error.
const ShapeData& Named(const std::string& name) {
    for (const ShapeData& s : ShapeCatalogue())
        if (s.name == name) return s;
    return ShapeCatalogue().front();
}

}  // namespace

const Tutorial& TutorialAsset() {
    static const Tutorial tutorial = [] {
        Tutorial t;
        t.tutorialText = "Drag the blocks onto the board. Fill a whole row or column to clear it!";
        t.data = {Named("Corner 3 a"), Named("I3 horizontal"), Named("Square 2x2")};
        // Counted from 1, so this selects data[1], the horizontal row of three.
        t.indexChoose = 2;
        return t;
    }();
    return tutorial;
}

std::optional<Grid> TutorialGrid(const std::vector<int>& data, int width, int height, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Grid> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (width != kBoardSize || height != kBoardSize)
        return fail("the map is " + std::to_string(width) + " x " + std::to_string(height) + ", not 10 x 10");
    // The size test above has already fixed both sides at 10, so the product is 100 and the reads
    // below stay inside the data.
    if (data.size() != size_t(width * height))
        return fail("the first layer holds " + std::to_string(data.size()) + " values, not 100");
    Grid g;
    // Entry 44 becomes square (4, 4). Zero and negative values leave a square free.
    for (int y = 0; y < kBoardSize; ++y)
        for (int x = 0; x < kBoardSize; ++x) g.Set(x, y, data[size_t(y * kBoardSize + x)] > 0);
    return g;
}

const std::vector<std::string>& TutorialPicture() {
    // Row 4 lacks three squares under the hand: the straight line of three clears it.
    static const std::vector<std::string> rows = {
        "..........",  // 9
        "..........",  // 8
        "..........",  // 7
        "..........",  // 6
        "#........#",  // 5
        "####...###",  // 4
        "###.###.##",  // 3
        "#.####.###",  // 2
        "##.###.###",  // 1
        "###.######",  // 0
    };
    return rows;
}

Grid TutorialPictureGrid() {
    Grid g;
    const auto& rows = TutorialPicture();
    for (int y = 0; y < kBoardSize; ++y)
        for (int x = 0; x < kBoardSize; ++x) g.Set(x, y, rows[size_t(kBoardSize - 1 - y)][size_t(x)] == '#');
    // The text runs from the top down, so y is reversed when read: y = 4 takes rows[5],
    // "####...###".
    return g;
}

}  // namespace Velmora::BlockFit

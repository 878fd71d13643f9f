/*
 * Holds the fixed list of shapes as small text pictures, turned into ShapeData once and then
 * shared by reference. Other code refers to a shape by its index here or by its name.
 */
#include "games/blockpuzzle/rules/ShapeCatalogue.h"

namespace Velmora::BlockFit {
namespace {

// Indexes into the house palette of pieces (platform/palette.h).
enum Colour {
    // These numbers are stored unchanged in ShapeData::color, so they must follow the order of the
    // palette.
    kOrange = 0,
    kSky = 1,
    kGreen = 2,
    kYellow = 3,
    kMagenta = 4,
    kBlue = 5,
    kViolet = 6,
    kWhite = 7,
    kPink = 8,
    kOlive = 9,
    kPeriwinkle = 10,
    kSilver = 11
};

std::vector<ShapeData> Build() {
    auto S = ShapeData::FromPicture;
    // Reordering or inserting entries changes which shape a given random draw yields. The tutorial
    // looks up three of them by name, and a name it cannot find gives the first entry instead.
    return {
        // The single square fits any board with a free square, so a deal always ends.
        S("Dot", kYellow, {"X"}),
        S("Domino horizontal", kSky, {"XX"}),
        S("Domino vertical", kSky, {"X", "X"}),
        S("I3 horizontal", kOrange, {"XXX"}),
        S("I3 vertical", kOrange, {"X", "X", "X"}),
        S("I4 horizontal", kBlue, {"XXXX"}),
        S("I4 vertical", kBlue, {"X", "X", "X", "X"}),
        S("I5 horizontal", kMagenta, {"XXXXX"}),
        S("I5 vertical", kMagenta, {"X", "X", "X", "X", "X"}),
        S("Square 2x2", kGreen, {"XX", "XX"}),
        S("Square 3x3", kViolet, {"XXX", "XXX", "XXX"}),
        S("Corner 3 a", kPink, {"X.", "XX"}),
        S("Corner 3 b", kPink, {"XX", "X."}),
        S("Corner 3 c", kPink, {"XX", ".X"}),
        S("Corner 3 d", kPink, {".X", "XX"}),
        S("Corner 5 a", kPeriwinkle, {"X..", "X..", "XXX"}),
        S("Corner 5 b", kPeriwinkle, {"XXX", "X..", "X.."}),
        S("Corner 5 c", kPeriwinkle, {"XXX", "..X", "..X"}),
        S("Corner 5 d", kPeriwinkle, {"..X", "..X", "XXX"}),
        S("T up", kOlive, {".X.", "XXX"}),
        S("T down", kOlive, {"XXX", ".X."}),
        S("T left", kOlive, {".X", "XX", ".X"}),
        S("T right", kOlive, {"X.", "XX", "X."}),
        S("S horizontal", kSilver, {".XX", "XX."}),
        S("S vertical", kSilver, {"X.", "XX", ".X"}),
        S("Z horizontal", kWhite, {"XX.", ".XX"}),
        S("Z vertical", kWhite, {".X", "XX", "X."}),
    };
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold references and
// pointers to its shapes.
const std::vector<ShapeData>& ShapeCatalogue() {
    static const std::vector<ShapeData> shapes = Build();
    return shapes;
}

}  // namespace Velmora::BlockFit

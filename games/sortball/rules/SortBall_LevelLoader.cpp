/*
 * Turns level text into a checked level, or into a refusal that names the source and the reason.
 * LoadLevelFile passes ParseLevel to the shared file reader, so text from a file and text given
 * directly meet the same checks. ParseLevel goes from the header fields to the single balls and
 * then to the level as a whole, and stops at the first problem. The order matters, because later
 * steps index and divide by values that earlier ones have bounded.
 */
#include "games/sortball/rules/SortBall_LevelLoader.h"

#include <climits>
#include <map>
#include <nlohmann/json.hpp>

#include "games/kit/rules/JsonFields.h"
#include "games/sortball/rules/SortBall_Board.h"

namespace Velmora::SortBall {
namespace {

using Json = nlohmann::json;
using Kit::Refuse;

}  // namespace

std::string LevelResourceName(int level) {
    return "sortball/lvl" + std::to_string(level);
}

std::string LevelFilePath(const std::string& assetsDir, int level) {
    return Kit::LevelFileUnder(assetsDir, LevelResourceName(level));
}

LevelLoadResult ParseLevel(std::string_view text, const std::string& source, int spriteCount) {
    Json root;
    if (auto e = Kit::ReadLevelJson(text, root)) return Refuse(source, *e);

    SortBall_LevelGame level;
    if (auto e = Kit::ReadJsonInt(root, "tube", true, level.tube)) return Refuse(source, *e);
    if (auto e = Kit::ReadJsonInt(root, "max", true, level.max)) return Refuse(source, *e);
    // Must come before ballsPerTube is sized by this number: a negative count would turn into a
    // huge vector size.
    if (level.tube < 1 || level.tube > kMaxLevelTubes)
        return Refuse(source, "\"tube\" is " + std::to_string(level.tube) + ", a level has 1 to " +
                                  std::to_string(kMaxLevelTubes) + " tubes");
    // Also keeps the remainder by level.max further down from dividing by zero.
    if (level.max < 1)
        return Refuse(source, "\"max\" is " + std::to_string(level.max) + ", a tube holds at least 1 ball");

    auto pieces = root.find("pieces");
    if (pieces == root.end()) return Refuse(source, "missing \"pieces\"");
    if (!pieces->is_array()) return Refuse(source, "\"pieces\" is not a list");

    std::vector<int> ballsPerTube(level.tube, 0);
    std::map<int, long long> ballsPerColour;
    level.pieces.reserve(pieces->size());
    for (size_t i = 0; i < pieces->size(); ++i) {
        const Json& p = (*pieces)[i];
        const std::string where = "piece " + std::to_string(i + 1);
        if (!p.is_object()) return Refuse(source, where + " is not an object");
        SortBall_LevelGame::Ball ball;
        if (auto e = Kit::ReadJsonInt(p, "type", true, ball.type)) return Refuse(source, where + ": " + *e);
        if (auto e = Kit::ReadJsonInt(p, "tube", true, ball.tube)) return Refuse(source, where + ": " + *e);
        // These two are carried along for the file's sake; the checks below use just the tube and
        // the colour.
        if (auto e = Kit::ReadJsonInt(p, "id", false, ball.id)) return Refuse(source, where + ": " + *e);
        if (auto e = Kit::ReadJsonInt(p, "possition", false, ball.possition))
            return Refuse(source, where + ": " + *e);
        // Has to precede the count below, which uses ball.tube - 1 as an index.
        if (ball.tube < 1 || ball.tube > level.tube)
            return Refuse(source, where + " names tube " + std::to_string(ball.tube) +
                                      ", but the level has " + std::to_string(level.tube) + " tubes");
        if (ball.type < 1 || ball.type > spriteCount)
            return Refuse(source, where + " has colour " + std::to_string(ball.type) +
                                      ", but the skin draws " + std::to_string(spriteCount) + " colours");
        // Counts first, then compares: with a capacity of 4 the fifth ball of a tube is the one
        // refused.
        if (++ballsPerTube[ball.tube - 1] > level.max)
            return Refuse(source, "tube " + std::to_string(ball.tube) + " is over-full: more than " +
                                      std::to_string(level.max) + " balls");
        ++ballsPerColour[ball.type];
        level.pieces.push_back(ball);
    }

    if (level.pieces.empty()) return Refuse(source, "the level has no balls");
    for (auto [colour, count] : ballsPerColour) {
        // With a capacity of 4, 8 balls of a colour fill two tubes, while 6 would leave 2 that can
        // never finish one.
        if (count % level.max != 0)
            return Refuse(source, "colour " + std::to_string(colour) + " has " + std::to_string(count) +
                                      " balls, not a multiple of the tube size " + std::to_string(level.max) +
                                      ", so the level cannot be won");
    }
    // Left to the end so that the board is built from pieces whose tubes, colours and counts have
    // already passed.
    if (SortBall_Board::FromLevel(level).IsWon()) return Refuse(source, "the level is already solved");
    return LevelLoadResult{std::move(level), {}};
}

LevelLoadResult LoadLevelFile(const std::string& path, int spriteCount) {
    // The lambda adds the sprite count, which the shared reader does not pass on.
    return Kit::LoadLevelFile(path, [spriteCount](std::string_view text, const std::string& source) {
        return ParseLevel(text, source, spriteCount);
    });
}

}  // namespace Velmora::SortBall

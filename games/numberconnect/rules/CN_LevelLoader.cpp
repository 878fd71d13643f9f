/*
 * Finds, reads and checks level files in two separate stages. ParseLevel turns text into a
 * CN_Level and stops at the first field it cannot accept, while LoadLevelFile hands it to the
 * shared file reader as the parser. CheckLevel is a separate call that tests the finished level as
 * a puzzle; loading does not run it, so a caller that wants a solvable chain has to ask for it.
 */
#include "games/numberconnect/rules/CN_LevelLoader.h"

#include <climits>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "games/kit/rules/JsonFields.h"
#include "games/numberconnect/rules/CN_Limits.h"

namespace Velmora::ChainsNumber {
namespace {

using Json = nlohmann::json;
using Kit::Refuse;

}  // namespace

// The offset shifts the whole range: level 396 is "lvl400".
std::string LevelResourceName(int level) {
    return "numberschain/Data/lvl" + std::to_string(level + kFileOffset);
}

std::string LevelFilePath(const std::string& assetsDir, int level) {
    return Kit::LevelFileUnder(assetsDir, LevelResourceName(level));
}

LevelLoadResult ParseLevel(std::string_view text, const std::string& source) {
    Json root;
    if (auto e = Kit::ReadLevelJson(text, root)) return Refuse(source, *e);

    CN_Level level;
    if (auto e = Kit::ReadJsonInt(root, "col", true, level.col)) return Refuse(source, *e);
    if (auto e = Kit::ReadJsonInt(root, "row", true, level.row)) return Refuse(source, *e);
    // Must come before the cells are read, because their bounds are tested against col and row.
    if (level.col < 1 || level.col > kMaxSide || level.row < 1 || level.row > kMaxSide)
        return Refuse(source, "the grid is " + std::to_string(level.col) + " x " + std::to_string(level.row) +
                                  ", a level has 1 to " + std::to_string(kMaxSide) + " columns and rows");

    const auto cells = root.find("grid");
    if (cells == root.end()) return Refuse(source, "missing \"grid\"");
    if (!cells->is_array()) return Refuse(source, "\"grid\" is not a list");
    level.grid.reserve(cells->size());
    for (size_t i = 0; i < cells->size(); ++i) {
        const Json& c = (*cells)[i];
        // Messages count cells from 1, so index 0 is reported as "cell 1".
        const std::string where = "cell " + std::to_string(i + 1);
        if (!c.is_object()) return Refuse(source, where + " is not an object");
        Grid g;
        // A cell may lack `id`, unlike `num`, `x` and `y`.
        if (auto e = Kit::ReadJsonInt(c, "id", false, g.id)) return Refuse(source, where + ": " + *e);
        if (auto e = Kit::ReadJsonInt(c, "num", true, g.num)) return Refuse(source, where + ": " + *e);
        if (auto e = Kit::ReadJsonInt(c, "x", true, g.x)) return Refuse(source, where + ": " + *e);
        if (auto e = Kit::ReadJsonInt(c, "y", true, g.y)) return Refuse(source, where + ": " + *e);
        if (const auto show = c.find("show"); show != c.end()) {
            if (!show->is_boolean()) return Refuse(source, where + ": \"show\" is not true or false");
            g.show = show->get<bool>();
        }
        // The limit keeps n + 1 inside the number-present table: 198 + 1 = 199, the last of its
        // 200 entries.
        if (g.num < 0 || g.num > kMaxNumber)
            return Refuse(source, where + " has number " + std::to_string(g.num) +
                                      ", numbers run from 0 to " + std::to_string(kMaxNumber));
        if (g.x < 0 || g.x >= level.col || g.y < 0 || g.y >= level.row)
            return Refuse(source, where + " lies at (" + std::to_string(g.x) + ", " + std::to_string(g.y) +
                                      "), outside the grid");
        level.grid.push_back(g);
    }
    return LevelLoadResult{std::move(level), {}};
}

LevelLoadResult LoadLevelFile(const std::string& path) {
    return Kit::LoadLevelFile(path, ParseLevel);
}

// The tests build on each other, so their order matters: later ones index tables and follow
// pointers that earlier ones have vouched for. Expects no negative `num`, which ParseLevel
// refuses.
std::string CheckLevel(const CN_Level& level) {
    if (level.col < 1 || level.row < 1 || level.col > kMaxSide || level.row > kMaxSide)
        return "bad grid size";
    // With exactly col * row cells, none outside the grid and no two at one position, every
    // position must be filled; no separate search for holes is needed.
    if (static_cast<int>(level.grid.size()) != level.col * level.row)
        return "the grid lists " + std::to_string(level.grid.size()) + " cells, not " +
               std::to_string(level.col * level.row);
    std::vector<int> seen(level.col * level.row, 0);
    const int max = level.OpenCells();
    if (max < 2) return "fewer than two open cells";
    if (max > kMaxNumber) return std::to_string(max) + " open cells, more than " + std::to_string(kMaxNumber);
    // Entry 0 stays unused, so that a number is its own index. The pointers lead into level.grid.
    std::vector<const Grid*> byNumber(max + 1, nullptr);
    for (const Grid& g : level.grid) {
        if (g.x < 0 || g.x >= level.col || g.y < 0 || g.y >= level.row) return "a cell lies outside the grid";
        if (seen[g.y * level.col + g.x]++)
            return "two cells at (" + std::to_string(g.x) + ", " + std::to_string(g.y) + ")";
        if (g.num == 0) continue;
        if (g.num > max)
            return "number " + std::to_string(g.num) + " is above the largest, " + std::to_string(max);
        // There are max open cells, so distinct numbers from 1 to max leave no entry empty. The
        // tests below can therefore follow every pointer from 1 to max.
        if (byNumber[g.num]) return "number " + std::to_string(g.num) + " appears twice";
        byNumber[g.num] = &g;
    }
    if (!byNumber[1]->show) return "cell 1 is not shown";
    for (int n = 1; n < max; ++n) {
        const Grid& a = *byNumber[n];
        const Grid& b = *byNumber[n + 1];
        // Diagonal steps count: (2, 2) to (3, 3) passes, (2, 2) to (4, 2) does not. Equal
        // positions were ruled out above.
        if (std::abs(a.x - b.x) > 1 || std::abs(a.y - b.y) > 1)
            return "number " + std::to_string(n + 1) + " is not next to number " + std::to_string(n);
    }
    return {};
}

}  // namespace Velmora::ChainsNumber

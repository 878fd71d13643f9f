/*
 * Checks the game's authored data and times its rules, writing plain text to the stream it is
 * given. The check goes from the catalogue to the tutorial asset to the map, whose text becomes a
 * Grid through ReadTutorialBoard; the first drop is then played out on that Grid, so a map that
 * cannot be read skips this last part. The timing first plays greedy games to collect boards, then
 * runs the fit test and the line scan over them. Both call the same rule functions that the greedy
 * choice is built on.
 */
#include "games/blockpuzzle/rules/BlockPuzzleTools.h"

#include <chrono>
#include <random>
#include <set>

#include "games/blockpuzzle/rules/GreedyChoice.h"
#include "games/blockpuzzle/rules/LineClear.h"
#include "games/blockpuzzle/rules/ShapeCatalogue.h"
#include "games/blockpuzzle/rules/Tutorial.h"
#include "games/kit/rules/LevelFile.h"
#include "games/kit/rules/TiledMap.h"

namespace Velmora::BlockFit {

std::string TutorialMapFile(const std::string& assetsDir, int level) {
    return assetsDir + "/" + kTutorialMapPrefix + std::to_string(level) + ".json";
}

// Only the first layer is used; further layers are ignored. The error pointer may be null, in
// which case the caller learns only that there is no board.
std::optional<Grid> ReadTutorialBoard(const std::string& text, const std::string& source,
                                      std::string* error) {
    TiledMapReadResult read = ReadTiledMap(text, source);
    if (!read.ok()) {
        if (error) *error = read.error;
        return std::nullopt;
    }
    const TiledMap& map = *read.map;
    if (map.layers.empty()) {
        if (error) *error = source + ": the map has no layer";
        return std::nullopt;
    }
    // TutorialGrid writes its reason here rather than straight to the caller, so that the source
    // name can be put in front of it.
    std::string why;
    auto grid = TutorialGrid(map.layers[0].data, map.width, map.height, &why);
    if (!grid && error) *error = source + ": " + why;
    return grid;
}

int VerifyContent(const std::string& assetsDir, std::ostream& out) {
    int faults = 0;
    // Reports and counts a fault without stopping, so one run can list several. The count decides
    // both the summary line and the exit value.
    auto fault = [&](const std::string& what) {
        out << "blockpuzzle: " << what << "\n";
        ++faults;
    };
    const auto& shapes = ShapeCatalogue();
    std::set<std::string> names;
    bool single = false;
    for (const ShapeData& s : shapes) {
        if (!names.insert(s.name).second) fault("shape \"" + s.name + "\" appears twice");
        // The row count, each row's recorded size and its real length must all agree with W and H,
        // because the fit search takes its bounds from W and H while At looks at the stored rows.
        bool rowsOk = static_cast<int>(s.board.size()) == s.H;
        for (const Row& r : s.board)
            rowsOk = rowsOk && r.size == s.W && static_cast<int>(r.column.size()) == s.W;
        if (!rowsOk) fault("shape \"" + s.name + "\" has rows that do not match its W x H");
        // A shape without tiles would pass the fit test below, since FitsAt finds nothing that
        // collides, so it needs its own check.
        if (s.TileCount() == 0) fault("shape \"" + s.name + "\" has no tile");
        if (!CheckCanDrag(s, Grid{})) fault("shape \"" + s.name + "\" does not fit the empty board");
        single = single || (s.W == 1 && s.H == 1 && s.TileCount() == 1);
    }
    if (!single) fault("the catalogue has no single square, so a deal could fail to end");

    const Tutorial& t = TutorialAsset();
    if (static_cast<int>(t.data.size()) != kInventorySlots)
        fault("the tutorial asset holds " + std::to_string(t.data.size()) + " shapes, not one per slot");
    // The slot counts from 1: with three shapes, 1 to 3 are valid and slot 2 means data[1]. The
    // same range is tested again before the shape is used, because a fault here does not end the
    // run.
    if (t.indexChoose < 1 || t.indexChoose > static_cast<int>(t.data.size()))
        fault("the tutorial's draggable slot " + std::to_string(t.indexChoose) + " is not a slot");

    const std::string file = TutorialMapFile(assetsDir);
    std::optional<Grid> board;
    std::string why;
    if (const std::optional<std::string> text = Kit::ReadLevelText(file, "missing", &why); !text) {
        fault(file + ": " + why);
    } else {
        std::string error;
        board = ReadTutorialBoard(*text, file, &error);
        if (!board) fault(error);
    }
    if (board) {
        if (!(*board == TutorialPictureGrid())) fault(file + ": differs from the authored tutorial board");
        // A line already full would also show up in FullLines after the drop, and a drop that
        // completes nothing would then seem to clear a line.
        if (!FullLines(*board).empty()) fault(file + ": a line is full before the first drop");
        if (t.indexChoose >= 1 && t.indexChoose <= static_cast<int>(t.data.size())) {
            const ShapeData& shape = t.data[size_t(t.indexChoose - 1)];
            int covering = 0;
            // Every drop that covers the hand's square must work, not just one. On the authored
            // board the row of three fits over (5, 4) only with its left end at column 4, covering
            // x = 4, 5 and 6; starting at column 3 or 5 it hits an occupied square.
            for (Fit f : AllFits(shape, *board)) {
                bool covers = false;
                for (auto [x, y] : CoveredSquares(shape, f))
                    covers = covers || (x == kTutorialTargetX && y == kTutorialTargetY);
                if (!covers) continue;
                ++covering;
                Grid after = *board;
                Place(shape, after, f);
                if (FullLines(after).empty()) {
                    fault("the tutorial shape dropped at column " + std::to_string(f.column) + ", row " +
                          std::to_string(f.row) + " over the hand's square clears no line");
                    continue;
                }
                // The lines go before the other shapes are tried, since the squares they free
                // count as room. Each remaining shape is tested alone against this board, not
                // together with the others.
                ClearLines(after, FullLines(after));
                for (size_t s = 0; s < t.data.size(); ++s)
                    if (int(s) + 1 != t.indexChoose && !CheckCanDrag(t.data[s], after))
                        fault("tutorial shape " + std::to_string(s + 1) +
                              " does not fit after the first drop");
            }
            if (covering == 0) fault("the tutorial shape cannot be dropped over the hand's square");
        }
    }
    if (faults == 0)
        out << "blockpuzzle: " << shapes.size() << " shapes and the tutorial map good (hand square ("
            << kTutorialTargetX << ", " << kTutorialTargetY << ") clears a line)\n";
    else
        out << "blockpuzzle: " << faults << " fault(s)\n";
    return faults == 0 ? 0 : 1;
}

namespace {

// Boards as play leaves them: the greedy player's positions over a few seeded games.
std::vector<Grid> PlayedBoards(int count) {
    std::mt19937 random(7);
    std::vector<Grid> boards;
    const auto& shapes = ShapeCatalogue();
    Grid board;
    std::uniform_int_distribution<int> pick(0, static_cast<int>(shapes.size()) - 1);
    while (static_cast<int>(boards.size()) < count) {
        // These shapes are drawn without asking whether they fit, unlike in DrawShapeIndex. The
        // pointers stay valid because the catalogue is a static vector that is not changed.
        std::vector<const ShapeData*> offered{&shapes[size_t(pick(random))], &shapes[size_t(pick(random))],
                                              &shapes[size_t(pick(random))]};
        for (int n = 0; n < 3; ++n) {
            auto move = ChooseGreedyMove(offered, board);
            // No remaining shape fits, so this game is over: the rest of the deal is dropped and a
            // new game starts. The empty board itself is not recorded.
            if (!move) {
                board = Grid{};
                break;
            }
            Place(*offered[size_t(move->slot)], board, move->at);
            ClearLines(board, FullLines(board));
            offered[size_t(move->slot)] = nullptr;
            boards.push_back(board);
        }
    }
    return boards;
}

// Average time of f(i) for i from 0 to calls - 1, with the loop's own cost included. The number of
// calls must be above zero, as it is the divisor.
template <class F>
double MicrosPerCall(int calls, F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) f(i);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / calls;
}

}  // namespace

int BenchRules(std::ostream& out) {
    const auto boards = PlayedBoards(2000);
    const auto& shapes = ShapeCatalogue();
    // Writes to a volatile must really happen, which keeps the optimizer from dropping calls whose
    // results are otherwise unused.
    volatile long sink = 0;
    const int n = static_cast<int>(boards.size());
    const int calls = 200000;
    double fit = MicrosPerCall(calls, [&](int i) {
        sink = sink + CheckCanDrag(shapes[size_t(i) % shapes.size()], boards[size_t(i % n)]);
    });
    // A full board: the test visits every position before it gives up.
    Grid full;
    for (auto& row : full.cells) row.fill(true);
    double fitWorst = MicrosPerCall(
        calls / 10, [&](int i) { sink = sink + CheckCanDrag(shapes[size_t(i) % shapes.size()], full); });
    // One call here is a whole deal: three neighbouring shapes against one board, so the figure
    // covers three fit tests. With 27 shapes, i = 9 tests shapes 0, 1 and 2.
    double deal = MicrosPerCall(calls / 3, [&](int i) {
        for (int s = 0; s < 3; ++s)
            sink = sink + CheckCanDrag(shapes[size_t(i * 3 + s) % shapes.size()], boards[size_t(i % n)]);
    });
    double lines =
        MicrosPerCall(calls, [&](int i) { sink = sink + FullLines(boards[size_t(i % n)]).count(); });
    out << "bench blockpuzzle (rules, " << n << " boards from greedy play, " << shapes.size() << " shapes)\n";
    out << "  fit test (CheckCanDrag): " << fit << " us per shape; on a full board " << fitWorst << " us\n";
    out << "  placeability check of a deal of 3 shapes: " << deal << " us\n";
    // A frame at 60 fps lasts about 16667 us, so a scan of 1.6667 us would print as 0.01%.
    out << "  line scan of the board (rows and columns): " << lines << " us = " << lines / 16667.0 * 100
        << "% of a 60 fps frame (the scene's whole preview, with its highlights, is timed by autoplay)\n";
    return 0;
}

}  // namespace Velmora::BlockFit

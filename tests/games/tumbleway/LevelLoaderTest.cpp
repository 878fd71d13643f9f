/*
 * Checks that level text becomes either a complete Level or an error naming the source and the
 * reason. ParseLevel works on text and LoadLevel on a numbered file; their results test as true
 * only on success, and a failure also logs one error line, which the fixture collects.
 * Board::FromLevel is then held to the same rules, both on a level built by hand and on whatever
 * survives random damage.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "games/tumbleway/rules/Board.h"
#include "games/tumbleway/rules/LevelLoader.h"
#include "platform/log.h"
#include "tests/games/tumbleway/TestLevels.h"

namespace Velmora::Tumbleway {
namespace {

using namespace Testing;

// Captures the error log for the duration of a test.
class LoaderTest : public ::testing::Test {
  protected:
    // The sink captures this fixture, so it must be removed in TearDown before the fixture is
    // destroyed; otherwise a later log line would write into a dead object.
    void SetUp() override {
        Log::SetSink([this](Log::Level level, std::string_view line) {
            // Lines below error level are dropped, so the counts in the tests concern errors
            // alone. The view is copied into a string because it need not outlive the call.
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override { Log::SetSink({}); }
    std::vector<std::string> errors;
};

// A 3 x 2 level with row y = 1 full and row y = 0 free. Tests that add an entry rely on this: a
// cell in row 0 is valid, and (1, 1) is a duplicate.
const std::string kValid = R"({"col": 3, "row": 2, "grid": [
    {"id": 0, "type": 9, "x": 0, "y": 1, "locked": true, "start": true, "finish": false, "diretion": -1},
    {"id": 1, "type": 1, "x": 1, "y": 1, "locked": false, "start": false, "finish": false, "diretion": 2},
    {"id": 2, "type": 1, "x": 2, "y": 1, "locked": true, "start": false, "finish": true, "diretion": -1}]})";

// Adds one entry at the end of the grid of kValid, where it gets index 3, the number the expected
// messages mention.
std::string WithEntry(const std::string& extra) {
    std::string text = kValid;
    // The last closing bracket is the one that ends the grid array, so the comma and the new entry
    // land inside it.
    text.insert(text.rfind(']'), ", " + extra);
    return text;
}

TEST_F(LoaderTest, ReadsEveryFieldOfAValidFile) {
    LevelLoadResult result = ParseLevel(kValid, "lv9.json");
    ASSERT_TRUE(result) << result.error;
    const Level& level = *result.level;
    EXPECT_EQ(level.col, 3);
    EXPECT_EQ(level.row, 2);
    ASSERT_EQ(level.grid.size(), 3u);
    // The fields run id, type, x, y, locked, start, finish, diretion.
    EXPECT_EQ(level.grid[1], (Grid{1, 1, 1, 1, false, false, false, 2}));
    EXPECT_TRUE(level.grid[0].start);
    EXPECT_TRUE(level.grid[2].finish);
    EXPECT_TRUE(errors.empty());
    // Written back out and read again it is the same level.
    LevelLoadResult again = ParseLevel(LevelToJson(level), "again");
    ASSERT_TRUE(again);
    EXPECT_EQ(*again.level, level);
}

TEST_F(LoaderTest, MissingOptionalKeysTakeTheirDefaults) {
    // Only type and cell are given. The id falls back to 0, the three flags to false and diretion
    // to -1, which stands for no arrow.
    LevelLoadResult result = ParseLevel(WithEntry(R"({"type": 0, "x": 1, "y": 0})"), "defaults");
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.level->grid.back(), (Grid{0, 0, 1, 0, false, false, false, -1}));
}

TEST_F(LoaderTest, RejectsBadFilesWithTheFileAndTheReason) {
    // Each text breaks one rule, and reason is a fragment the message must contain. The cases go
    // from broken JSON through missing or mistyped fields to rules over the whole grid, such as
    // exactly one start and one finish. Type 0 is accepted on an ordinary tile but not on a start
    // tile, so the template check depends on the tile's role.
    struct Case {
        std::string text;
        std::string reason;
    } cases[] = {
        {"", "not valid JSON"},
        {"{\"col\": 3, ", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"row": 2, "grid": []})", "no `col`"},
        {R"({"col": "3", "row": 2, "grid": []})", "`col` is not an integer"},
        {R"({"col": 0, "row": 2, "grid": []})", "sides must be"},
        {R"({"col": 3, "row": 200, "grid": []})", "sides must be"},
        {R"({"col": 3, "row": 2})", "`grid` is missing"},
        {R"({"col": 3, "row": 2, "grid": [7]})", "grid entry 0 is not an object"},
        {WithEntry(R"({"type": 0, "x": 3, "y": 0})"), "grid entry 3 at (3, 0) is outside the 3 x 2 board"},
        {WithEntry(R"({"type": 0, "x": 0, "y": -1})"), "outside the 3 x 2 board"},
        {WithEntry(R"({"type": 0, "x": 1, "y": 1})"), "grid entry 3 is a second tile on cell (1, 1)"},
        {WithEntry(R"({"type": 0, "y": 0})"), "grid entry 3 has no `x`"},
        {WithEntry(R"({"type": 0, "x": 1.5, "y": 0})"), "`x` is not an integer"},
        {WithEntry(R"({"type": 0, "x": 99999999999, "y": 0})"), "`x` is out of range"},
        {WithEntry(R"({"type": 0, "x": 1, "y": 0, "locked": 1})"), "`locked` is not true or false"},
        {WithEntry(R"({"type": 13, "x": 1, "y": 0})"), "type 13, which names no tile template"},
        {WithEntry(R"({"type": 0, "x": 1, "y": 0, "start": true, "finish": true})"), "both start and finish"},
        {WithEntry(R"({"type": 9, "x": 1, "y": 0, "start": true})"), "2 start tiles"},
        {WithEntry(R"({"type": 8, "x": 1, "y": 0, "finish": true})"), "2 finish tiles"},
        {R"({"col": 2, "row": 1, "grid": [{"type": 0, "x": 0, "y": 0, "start": true},
             {"type": 1, "x": 1, "y": 0, "finish": true}]})",
         "type 0, which names no start template"},
        {R"({"col": 2, "row": 1, "grid": [{"type": 9, "x": 0, "y": 0, "start": true}]})", "0 finish tiles"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the count of one below belongs to this parse alone.
        errors.clear();
        LevelLoadResult result = ParseLevel(c.text, "tumbleway/lv77");
        ASSERT_FALSE(result) << c.text;
        EXPECT_NE(result.error.find("tumbleway/lv77: "), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.reason), std::string::npos)
            << result.error << "\n  wanted: " << c.reason;
        // This has to stop the test on failure, since the next line reads the first element.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(result.error), std::string::npos);
    }
}

TEST_F(LoaderTest, MissingFileIsAnErrorNamingIt) {
    // The number 12 must be turned into the full path inside the message, so that the error tells
    // which file was looked for.
    LevelLoadResult result = LoadLevel("/nonexistent/assets", 12);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("/nonexistent/assets/tumbleway/lv12.json"), std::string::npos);
    EXPECT_NE(result.error.find("missing"), std::string::npos);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(LoaderTest, BoardRefusesWhatTheLoaderWouldReject) {
    // Both tiles share cell (0, 0). The level is built directly and never passes through
    // ParseLevel, so the board has to find the duplicate itself.
    Level level = MakeLevel(2, 1, {Start(0, 0, kRight), Finish(0, 0, kLeft)});
    std::string error;
    EXPECT_FALSE(Board::FromLevel(level, &error));
    EXPECT_NE(error.find("second tile"), std::string::npos);
}

// Random damage to a valid file: whatever comes out is either rejected with a reason or builds
// a board. Bounded and seeded, so every run tries the same inputs.
TEST_F(LoaderTest, RandomlyDamagedFilesNeverCrash) {
    // The standard fixes this generator's output for a given seed, and plain remainders are used
    // instead of library distributions, whose results may differ between implementations.
    std::mt19937 rng(7);
    const std::string alphabet = "{}[]:,\"-0123456789 truefalsnxyidcolrwgp";
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = kValid;
        int edits = 1 + static_cast<int>(rng() % 6);
        // An erase or a truncation can leave the text empty, and the remainder by its size would
        // then divide by zero, so the loop stops early.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            size_t at = rng() % text.size();
            switch (rng() % 4) {
                case 0:
                    text[at] = alphabet[rng() % alphabet.size()];
                    break;
                case 1:
                    // The count may run past the end; erase then removes only what is left.
                    text.erase(at, 1 + rng() % 8);
                    break;
                case 2:
                    text.insert(at, 1, alphabet[rng() % alphabet.size()]);
                    break;
                default:
                    // Cuts the text off at the chosen place, as in a partly written file; at 0
                    // nothing remains.
                    text.resize(at);
                    break;
            }
        }
        LevelLoadResult result = ParseLevel(text, "damaged");
        if (!result) {
            EXPECT_FALSE(result.error.empty());
            continue;
        }
        ++accepted;
        // An accepted level must always build a board, so ParseLevel may not be more lenient than
        // Board::FromLevel.
        EXPECT_TRUE(Board::FromLevel(*result.level).has_value()) << text;
    }
    // If every round were rejected, the board check above would never run and the test would pass
    // without proving it.
    EXPECT_GT(accepted, 0);  // some damage (a changed digit) leaves a playable level
}

}  // namespace
}  // namespace Velmora::Tumbleway

/*
 * Feeds JSON text to ParseLevel and checks that it gives either a level or an error that names its
 * source and the reason. A table of broken texts covers the refusals; kGoodLevel then serves as
 * the sound text for reading, writing back, loading from disk and as the seed for random edits.
 * Accepted levels go on to SortBall_Board::FromLevel, because the loader's checks are what the
 * board builds on.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "games/sortball/rules/SortBall_Board.h"
#include "games/sortball/rules/SortBall_LevelLoader.h"

namespace Velmora::SortBall {
namespace {

// Two tubes of capacity 2 holding one colour each, split across the tubes.
const char* kGoodLevel = R"({"tube": 3, "max": 2, "pieces": [
  {"id": 1, "type": 1, "tube": 1, "possition": 0},
  {"id": 2, "type": 2, "tube": 1, "possition": 1},
  {"id": 3, "type": 2, "tube": 2, "possition": 0},
  {"id": 4, "type": 1, "tube": 2, "possition": 1}]})";

struct RejectCase {
    // Becomes part of the test's name through the lambda at the end of the table, so it must be
    // unique and hold only letters, digits or underscores.
    const char* name;
    std::string text;
    const char* reason;  // must appear in the error
};

class SortBallLoaderRejects : public ::testing::TestWithParam<RejectCase> {};

TEST_P(SortBallLoaderRejects, NamesTheFileAndTheReason) {
    const RejectCase& c = GetParam();
    // The second argument is only a label for messages; the text comes from the table and no file
    // is opened.
    LevelLoadResult r = ParseLevel(c.text, "sortball/lvl9");
    ASSERT_FALSE(r.ok());
    // rfind with start 0 can match only at the very beginning, so this demands the label as a
    // prefix, not just somewhere in the message.
    EXPECT_EQ(r.error.rfind("sortball/lvl9: ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
}

// Wraps a piece list in an otherwise valid level, by default 3 tubes of 2, so a row can break a
// rule about pieces alone. The text goes in unchecked, which lets a row pass a bare 3 as a piece.
std::string Pieces(const std::string& pieces, int tubes = 3, int max = 2) {
    return "{\"tube\": " + std::to_string(tubes) + ", \"max\": " + std::to_string(max) + ", \"pieces\": [" +
           pieces + "]}";
}

// Rows about balls keep clear of neighbouring rules where they can. ColourNotMultipleOfMax puts
// one ball in tube 1 and two in tube 2: no tube exceeds 2, but 3 balls of one colour cannot fill
// tubes of 2. Truncated keeps 40 characters, which ends inside the first piece's "id" key.
INSTANTIATE_TEST_SUITE_P(
    Table, SortBallLoaderRejects,
    ::testing::Values(
        RejectCase{"Empty", "", "not JSON"},
        RejectCase{"Truncated", std::string(kGoodLevel).substr(0, 40), "not JSON"},
        RejectCase{"Array", "[1, 2]", "not a JSON object"},
        RejectCase{"MissingTube", R"({"max": 2, "pieces": []})", "missing \"tube\""},
        RejectCase{"MissingPieces", R"({"tube": 2, "max": 2})", "missing \"pieces\""},
        RejectCase{"PiecesNotList", R"({"tube": 2, "max": 2, "pieces": {}})", "not a list"},
        RejectCase{"TubeAsText", R"({"tube": "3", "max": 2, "pieces": []})", "not a whole number"},
        RejectCase{"FractionalMax", R"({"tube": 3, "max": 2.5, "pieces": []})", "not a whole number"},
        RejectCase{"HugeMax", R"({"tube": 3, "max": 99999999999, "pieces": []})", "too large"},
        RejectCase{"NoTubes", R"({"tube": 0, "max": 2, "pieces": []})", "1 to 15 tubes"},
        RejectCase{"SixteenTubes", R"({"tube": 16, "max": 2, "pieces": []})", "1 to 15 tubes"},
        RejectCase{"ZeroCapacity", R"({"tube": 2, "max": 0, "pieces": []})", "at least 1 ball"},
        RejectCase{"PieceNotObject", Pieces("3"), "piece 1 is not an object"},
        RejectCase{"PieceWithoutType", Pieces(R"({"tube": 1})"), "piece 1: missing \"type\""},
        RejectCase{"TubeOutsideLevel", Pieces(R"({"type": 1, "tube": 4})"),
                   "names tube 4, but the level has 3"},
        RejectCase{"TubeZero", Pieces(R"({"type": 1, "tube": 0})"), "names tube 0"},
        RejectCase{"ColourOutsideSkin", Pieces(R"({"type": 13, "tube": 1},{"type": 13, "tube": 1})"),
                   "colour 13, but the skin draws 12"},
        RejectCase{"ColourZero", Pieces(R"({"type": 0, "tube": 1})"), "colour 0"},
        RejectCase{"OverFull",
                   Pieces(R"({"type": 1, "tube": 2},{"type": 2, "tube": 2},{"type": 1, "tube": 2})"),
                   "tube 2 is over-full"},
        RejectCase{"ColourNotMultipleOfMax",
                   Pieces(R"({"type": 1, "tube": 1},{"type": 1, "tube": 2},{"type": 1, "tube": 2})"),
                   "colour 1 has 3 balls, not a multiple of the tube size 2"},
        RejectCase{"NoBalls", Pieces(""), "no balls"},
        RejectCase{"AlreadySolved", Pieces(R"({"type": 1, "tube": 1},{"type": 1, "tube": 1})"),
                   "already solved"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SortBallLoader, ReadsEveryFieldAndStacksPiecesInFileOrder) {
    LevelLoadResult r = ParseLevel(kGoodLevel, "good");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.level->tube, 3);
    EXPECT_EQ(r.level->max, 2);
    ASSERT_EQ(r.level->pieces.size(), 4u);
    EXPECT_EQ(r.level->pieces[3], (SortBall_LevelGame::Ball{4, 1, 2, 1}));

    // The board counts from 0 where the file counts from 1: type 1 in tube 1 becomes colour 0 in
    // Balls(0).
    SortBall_Board board = SortBall_Board::FromLevel(*r.level);
    EXPECT_EQ(board.Balls(0), (std::vector<int>{0, 1}));  // first piece is the bottom ball
    EXPECT_EQ(board.Balls(1), (std::vector<int>{1, 0}));
    EXPECT_TRUE(board.Balls(2).empty());  // a tube no piece names starts empty
}

TEST(SortBallLoader, FileOrderNotPossitionDecidesTheStack) {
    // Listed top ball first: `possition` says otherwise, but the tube is built upside down.
    LevelLoadResult r = ParseLevel(R"({"tube": 2, "max": 2, "pieces": [
        {"id": 1, "type": 2, "tube": 1, "possition": 1}, {"id": 2, "type": 1, "tube": 1, "possition": 0},
        {"id": 3, "type": 1, "tube": 2, "possition": 0}, {"id": 4, "type": 2, "tube": 2, "possition": 1}]})",
                                   "upside");
    ASSERT_TRUE(r.ok()) << r.error;
    SortBall_Board board = SortBall_Board::FromLevel(*r.level);
    // Types 2 and 1 are listed in that order, so colour 1 lies at the bottom and colour 0 on top.
    // Sorting by `possition` would give {0, 1} and a top colour of 1.
    EXPECT_EQ(board.Balls(0), (std::vector<int>{1, 0}));
    EXPECT_EQ(board.TopColour(0), 0);
}

TEST(SortBallLoader, ColourLimitFollowsTheSkinAndOptionalFieldsMayBeMissing) {
    const char* text = R"({"tube": 2, "max": 2, "extra": true, "pieces": [
        {"type": 5, "tube": 1}, {"type": 4, "tube": 1}, {"type": 4, "tube": 2}, {"type": 5, "tube": 2}]})";
    // The third argument is the number of colours the skin draws. The highest type here is 5, so a
    // limit of 5 just admits the level and 4 refuses it. The unknown "extra" key and the absent
    // "id" and "possition" must not matter.
    EXPECT_TRUE(ParseLevel(text, "x", 5).ok());
    EXPECT_FALSE(ParseLevel(text, "x", 4).ok());
}

TEST(SortBallLoader, WrittenTextReadsBackAsTheSameLevel) {
    LevelLoadResult r = ParseLevel(kGoodLevel, "good");
    ASSERT_TRUE(r.ok());
    LevelLoadResult again = ParseLevel(r.level->ToJsonText(), "again");
    ASSERT_TRUE(again.ok()) << again.error;
    // Compares the parsed levels rather than the texts, since spacing and line breaks need not
    // survive the trip.
    EXPECT_EQ(*again.level, *r.level);
}

TEST(SortBallLoader, FilesByLevelNumber) {
    EXPECT_EQ(LevelResourceName(7), "sortball/lvl7");
    EXPECT_EQ(LevelFilePath("/a", 12), "/a/sortball/lvl12.json");

    LevelLoadResult missing = LoadLevelFile("/nonexistent/sortball/lvl1.json");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("/nonexistent/sortball/lvl1.json: cannot read"), std::string::npos);

    // The process id keeps test processes running at the same time from sharing one file.
    const std::string path =
        ::testing::TempDir() + "sortball_loader_test_" + std::to_string(::getpid()) + ".json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadLevelFile reads it.
    std::ofstream(path) << kGoodLevel;
    EXPECT_TRUE(LoadLevelFile(path).ok());
    std::remove(path.c_str());
}

// Bounded fuzzing: mutated good files and raw bytes must give a level or an error, never a crash,
// and an accepted level must keep every promise the board relies on.
TEST(SortBallLoader, RandomInputNeverBreaksTheLoader) {
    // A fixed seed gives the same 4000 texts on each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    const std::string good = kGoodLevel;
    const std::string alphabet = "{}[]\":,0123456789-.eE tubemaxpiecestypeid\n";
    for (int i = 0; i < 4000; ++i) {
        std::string text = good;
        if (i % 4 == 0) {
            // One round in four drops the good text for 0 to 63 raw bytes, zero bytes and invalid
            // UTF-8 included. The other rounds make 1 to 4 small edits, which stay close enough to
            // valid JSON to reach the later checks.
            text.assign(random() % 64, ' ');
            for (char& ch : text) ch = static_cast<char>(random() % 256);
        } else {
            for (int edits = 1 + random() % 4; edits > 0; --edits) {
                const size_t at = random() % text.size();
                switch (random() % 3) {
                    case 0:
                        text[at] = alphabet[random() % alphabet.size()];
                        break;
                    case 1:
                        text.erase(at, 1 + random() % 4);
                        break;
                    default:
                        text.insert(at, 1, alphabet[random() % alphabet.size()]);
                        break;
                }
                // The next edit takes random() % text.size(), which is undefined for an empty
                // text, so one character is put back.
                if (text.empty()) text = "{";
            }
        }
        LevelLoadResult r = ParseLevel(text, "fuzz");
        if (!r.ok()) {
            EXPECT_FALSE(r.error.empty());
            continue;
        }
        SortBall_Board board = SortBall_Board::FromLevel(*r.level);
        EXPECT_EQ(board.TubeCount(), r.level->tube);
        for (int t = 0; t < board.TubeCount(); ++t) {
            EXPECT_LE(board.Count(t), board.Capacity());
            for (int c : board.Balls(t)) EXPECT_TRUE(c >= 0 && c < kSkinColourCount);
        }
        // A solved level is refused by the loader, so an accepted one must leave the player
        // something to do.
        EXPECT_FALSE(board.IsWon());
    }
}

}  // namespace
}  // namespace Velmora::SortBall

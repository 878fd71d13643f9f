// Thousands of damaged settings files and level records, made by mutating good ones with a fixed
// seed: the readers must answer every one with a verdict (and a reason when they refuse), never
// with a crash, an escaped exception or an out-of-range setting. tests/fuzz holds the open-ended
// libFuzzer version of the same check.
#include <cmath>
#include <random>

#include "platform/json.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "services_test_support.h"

namespace Velmora {
namespace {

// The fields mix an integer, a float, a string and nested lists, so damage can hit different type
// conversions.
struct BoardRecord {
    int width = 0;
    float speed = 1.0f;
    std::string name;
    std::vector<std::vector<int>> rows;
    std::vector<std::string> tags;
};
// With this variant a missing key takes its value from a default BoardRecord instead of throwing,
// while a value of the wrong type still throws inside the library. The macro must stay in the
// struct's own namespace, where the library looks the functions up.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoardRecord, width, speed, name, rows, tags)

const char* const kBoardSeed = R"({"width": 4, "speed": 2.5, "name": "Bird \u00e9 \"nest\"",
  "rows": [[1, 2, 3, 4], [0, -1, 2147483647, 5]], "tags": ["easy", "tutorial"]})";

// Pieces that tend to break readers: deep nesting, extreme numbers, escapes, bad UTF-8.
const std::vector<std::string> kAwkward = {std::string(2000, '['),
                                           std::string(2000, '{'),
                                           "1e308",
                                           "-1e308",
                                           "1e999",
                                           "18446744073709551616",
                                           "-0",
                                           "0.0000000000000000000001",
                                           "\"\\u0000\"",
                                           "\"\\ud800\"",
                                           "\"\xff\xfe\"",
                                           "\xc3",
                                           "null",
                                           "true",
                                           "[]",
                                           "{}",
                                           "\"\"",
                                           ",",
                                           ":",
                                           "\"fillRate\"",
                                           "\"adSimulator\": {",
                                           "\\",
                                           "\x00"};

// Damages text with one random stream that runs on from call to call. A given round therefore
// depends on every draw before it, and adding a case or an extra Pick changes all later inputs.
// The same seed repeats a run only with the same standard library, because the distribution's
// algorithm is not standardised.
class Mutator {
  public:
    explicit Mutator(uint32_t seed) : random_(seed) {}

    // Takes the text by value, so the good original survives for the next round. One to four
    // damages are stacked on the copy. The donors must not be empty, since picking from none would
    // ask for the range 0 to -1.
    std::string Mutate(std::string text, const std::vector<std::string>& donors) {
        const int steps = Pick(1, 4);
        for (int i = 0; i < steps; ++i) Step(text, donors);
        return text;
    }

  private:
    // Both ends are included, and low must not exceed high.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // Returns a position from 0 up to and including the size: for "abc" that is 0 to 3. The end is
    // valid for insert, erase, substr and resize, but not for indexing.
    size_t At(const std::string& text) {
        return text.empty() ? 0 : static_cast<size_t>(Pick(0, int(text.size())));
    }

    // Applies one of seven equally likely damages. Earlier steps may have emptied the text, so
    // each case has to cope with that.
    void Step(std::string& text, const std::vector<std::string>& donors) {
        static const std::string kSyntax = "{}[]\",:0123456789.eE-+tfnul\\ \n";
        switch (Pick(0, 6)) {
            case 0:  // flip one byte to anything
                // The remainder turns the end position back into a valid index: in "abc", 3
                // becomes 0.
                if (!text.empty()) text[At(text) % text.size()] = static_cast<char>(Pick(0, 255));
                break;
            case 1:  // insert a piece of JSON syntax
                text.insert(At(text), 1, kSyntax[static_cast<size_t>(Pick(0, int(kSyntax.size()) - 1))]);
                break;
            case 2: {  // delete a run
                size_t from = At(text);
                // A count that runs past the end is cut off by erase, so 12 bytes from the last
                // two removes two, and starting at the end removes none.
                text.erase(from, static_cast<size_t>(Pick(1, 12)));
                break;
            }
            case 3: {  // duplicate a run
                size_t from = At(text);
                // The run is copied out before the insert, which gets a position of its own, so
                // the duplicate may land inside the original.
                std::string run = text.substr(from, static_cast<size_t>(Pick(1, 30)));
                text.insert(At(text), run);
                break;
            }
            case 4:  // cut the file short
                // The position never exceeds the size, so this only shortens and never pads; it
                // can leave an empty text.
                text.resize(At(text));
                break;
            case 5: {  // splice in part of another good file
                const std::string& donor = donors[static_cast<size_t>(Pick(0, int(donors.size()) - 1))];
                size_t from = At(donor);
                text.insert(At(text), donor.substr(from, static_cast<size_t>(Pick(1, 60))));
                break;
            }
            default:
                text.insert(At(text), kAwkward[static_cast<size_t>(Pick(0, int(kAwkward.size()) - 1))]);
                break;
        }
    }

    std::mt19937 random_;
};

constexpr int kRounds = 4000;

TEST(JsonRandomInput, SettingsReaderGivesAVerdictForEveryMutation) {
    const std::optional<std::string> shipped = Resources::LoadText("settings");
    // Without the shipped file there is nothing to mutate, and the dereference below would be
    // invalid.
    ASSERT_TRUE(shipped.has_value());
    const std::vector<std::string> donors = {*shipped, kBoardSeed};
    Mutator mutator(20240611);
    int accepted = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = mutator.Mutate(*shipped, donors);
        // Fresh settings each round keep values from an earlier good file from hiding a bad one.
        Settings settings;
        std::string error;
        bool ok = false;
        ASSERT_NO_THROW(ok = ParseSettings(text, settings, &error)) << text;
        // A refusal needs a reason, and the value checks are then skipped because they apply to
        // accepted files only.
        if (!ok) {
            ASSERT_FALSE(error.empty()) << text;
            continue;
        }
        ++accepted;
        const AdSimulatorSettings& sim = settings.adSimulator;
        // NaN fails both comparisons, so it is caught here too.
        ASSERT_TRUE(sim.fillRate >= 0 && sim.fillRate <= 1) << text;
        for (float seconds : {sim.loadLatency, sim.rewardedLength, sim.interstitialCloseDelay}) {
            // Infinity would pass the sign test alone. The awkward piece 1e308 fits a double but
            // becomes infinite as a float.
            ASSERT_TRUE(std::isfinite(seconds) && seconds >= 0) << text;
        }
        ASSERT_FALSE(settings.appIdentifier.empty()) << text;
        // Texts such as "[]" or "null" are valid JSON, yet must not be accepted as settings.
        ASSERT_TRUE(settings.raw.is_object()) << text;
    }
    // The mutations must leave some files readable, or the checks above never ran.
    EXPECT_GT(accepted, kRounds / 20);
    // At least one refusal is needed, or the check for a reason never ran.
    EXPECT_LT(accepted, kRounds);
}

TEST(JsonRandomInput, RecordReaderGivesAVerdictForEveryMutation) {
    const std::vector<std::string> donors = {kBoardSeed, R"([{"width": 1}, {"rows": [[7]]}])"};
    Mutator mutator(7);
    int accepted = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Even rounds start from the object and odd ones from the array, so the order of the
        // donors must match the two branches below.
        const std::string text = mutator.Mutate(donors[round % 2], donors);
        std::string error;
        bool ok = false;
        if (round % 2 == 0) {
            BoardRecord board;
            // A marker that neither the seed nor the defaults contain, so a refused parse that
            // wrote part of its result is noticed.
            board.name = "untouched";
            ASSERT_NO_THROW(ok = Json::Parse(text, board, &error)) << text;
            if (!ok) {
                ASSERT_EQ(board.name, "untouched") << text;
            }
        } else {
            // Starting with one element exposes a refused parse that cleared the list or left it
            // with two.
            std::vector<BoardRecord> boards(1);
            ASSERT_NO_THROW(ok = Json::Parse(text, boards, &error)) << text;
            if (!ok) {
                ASSERT_EQ(boards.size(), 1u) << text;
            }
        }
        if (!ok) {
            ASSERT_FALSE(error.empty()) << text;
        }
        accepted += ok;
    }
    EXPECT_GT(accepted, kRounds / 20);
    EXPECT_LT(accepted, kRounds);
}

TEST(JsonRandomInput, DeepNestingIsRefusedBeforeItCanExhaustTheStack) {
    // Copying or printing such a document would recurse once per level; it must never get that far.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The two balanced texts are valid JSON, so only a depth limit can refuse them. The first is
    // never closed, and must still be refused for its depth rather than its missing brackets.
    for (const std::string& text : {std::string(200000, '['), "{\"a\": " + deep + "}", deep}) {
        Settings settings;
        std::string error;
        EXPECT_FALSE(ParseSettings(text, settings, &error));
        // A syntax error would also return false, so the reason is checked as well.
        EXPECT_NE(error.find("nesting deeper than"), std::string::npos) << error;
        BoardRecord board;
        EXPECT_FALSE(Json::Parse(text, board, &error));
    }
    // Brackets inside strings are text, and ordinary depths read normally.
    BoardRecord board;
    std::string error;
    // A depth count that ignored quotes would see 5000 levels in the name, while the real nesting
    // is three: the object, rows and its one row.
    EXPECT_TRUE(Json::Parse("{\"name\": \"" + std::string(5000, '[') + "\", \"rows\": [[1]]}", board, &error))
        << error;
    EXPECT_EQ(board.rows, (std::vector<std::vector<int>>{{1}}));
}

}  // namespace
}  // namespace Velmora

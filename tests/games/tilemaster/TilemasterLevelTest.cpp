/*
 * Follows a tile level from text to dealt pictures. ParseLevel and ParseTiledLevel turn two file
 * formats into the same Level, TileLayout::FromLevel makes tiles from its layer strings, and
 * DealPictures gives each tile a kind. Bad input must come back as an error text, of which the
 * tests match just a fragment. The random deals use fixed seeds, so each run sees the same
 * numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "games/tilemaster/rules/DealSolver.h"
#include "games/tilemaster/rules/Level.h"
#include "games/tilemaster/rules/LevelGenerator.h"
#include "games/tilemaster/rules/LevelLoader.h"
#include "games/tilemaster/rules/PictureDeal.h"
#include "games/tilemaster/rules/TiledLevel.h"
#include "tests/games/tilemaster/TilemasterTestBoards.h"

namespace Velmora::Tilemaster {
namespace {

TEST(TilemasterLevel, LayerStringsKeepOnlyWholeNumbers) {
    EXPECT_EQ(ParseLayerData("0,-1,0,"), (std::vector<int>{0, -1, 0}));  // trailing comma
    // Spaces around a number are dropped, and so are the piece "x" and the empty piece, so five
    // pieces leave three numbers.
    EXPECT_EQ(ParseLayerData(" 3, -1 ,x,,7"), (std::vector<int>{3, -1, 7}));
    EXPECT_EQ(ParseLayerData(""), std::vector<int>{});
    // A fraction, an exponent and a number too large for an int are skipped whole, not cut down to
    // 1, 2 or the largest int.
    EXPECT_EQ(ParseLayerData("1.5,2e3,99999999999,4"), (std::vector<int>{4}));
}

TEST(TilemasterLevel, LoaderReadsTheFileFormatAndNamesWhatIsWrong) {
    const auto ok =
        ParseLevel(R"({"level":4,"width":3,"height":1,"numberOfType":8,"types":[{"id":1,"amount":3}],)"
                   R"("layerData":["0,0,0,","-1,0,-1"]})",
                   "Level/4");
    ASSERT_TRUE(ok.ok()) << ok.error;
    EXPECT_EQ(ok.level->width, 3);
    EXPECT_EQ(ok.level->layerData.size(), 2u);
    EXPECT_EQ(ok.level->types, (std::vector<Amount>{{1, 3}}));
    // In layer strings 0 is a tile and -1 an empty cell: three tiles in the first layer and one in
    // the second.
    EXPECT_EQ(TileLayout::FromLevel(*ok.level).Count(), 4);

    struct Case {
        const char* text;
        const char* reason;
    };
    // Each text breaks one rule. In the "0," case the trailing comma adds no value, so a layer
    // that needs 2 x 1 cells has just one. Layers are counted from 1 in the messages.
    for (Case c : {Case{"nonsense", "not JSON"},
                   {"[1]", "not a JSON object"},
                   {R"({"height":1,"layerData":["0"]})", "missing \"width\""},
                   {R"({"width":0,"height":1,"layerData":["0"]})", "each side must be 1 to"},
                   {R"({"width":1,"height":1})", "missing \"layerData\""},
                   {R"({"width":1,"height":1,"layerData":[]})", "layers, it must have 1 to"},
                   {R"({"width":1,"height":1,"layerData":[5]})", "layer 1 is not a string"},
                   {R"({"width":2,"height":1,"layerData":["0,"]})", "layer 1 has 1 cell values"},
                   {R"({"width":"2","height":1,"layerData":["0,0"]})", "\"width\" is not a whole number"}}) {
        const auto r = ParseLevel(c.text, "Level/9");
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_NE(r.error.find("Level/9: "), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
}

TEST(TilemasterLevel, TheWriterGivesTextTheLoaderReadsBack) {
    Level level;
    level.level = 12;
    level.width = 2;
    level.height = 2;
    level.numberOfType = 10;
    level.layerData = {"0,0,0,0", "0,-1,-1,-1"};
    const auto back = ParseLevel(level.ToJsonText(), "written");
    ASSERT_TRUE(back.ok()) << back.error;
    // Compares the whole Level, so a field that the writer drops or the loader ignores shows up
    // here.
    EXPECT_EQ(*back.level, level);
    EXPECT_EQ(LevelResourceName(12), "Level/12");
}

TEST(TilemasterLevel, TheTestLoaderTurnsEveryTiledCellIntoATile) {
    // Any non-zero tile id is a tile; every value is followed by a comma, the last one too.
    const auto r = ParseTiledLevel(R"({"width":3,"height":1,"layers":[)"
                                   R"({"data":[5,0,1],"width":3,"height":1},)"
                                   R"({"data":[0,9,0],"width":3,"height":1}]})",
                                   "Tiled/lvl1");
    ASSERT_TRUE(r.ok()) << r.error;
    // The meaning of 0 flips between the formats: in the map 0 is empty, in a layer string it is a
    // tile. So 5,0,1 becomes "0,-1,0,".
    EXPECT_EQ(r.level->layerData, (std::vector<std::string>{"0,-1,0,", "-1,0,-1,"}));
    EXPECT_EQ(TileLayout::FromLevel(*r.level).Count(), 3);

    // The generator's map goes through the shared writer and comes back the same.
    const Level test = TestMapLevel();
    const auto back = ParseTiledLevel(WriteTiledMap(TiledMapOfLevel(test)), "Tiled/lvl1");
    ASSERT_TRUE(back.ok()) << back.error;
    // Comparing places checks the position and the order of the tiles, and leaves out Level fields
    // that say nothing about the layout.
    EXPECT_EQ(TileLayout::FromLevel(*back.level).Places(), TileLayout::FromLevel(test).Places());

    struct Case {
        const char* text;
        const char* reason;
    };
    for (Case c :
         {Case{"{", "Tiled/lvl1: "},
          {R"({"width":2,"height":1,"layers":[{"data":[1],"width":1,"height":1}]})", "the map is 2 x 1"},
          {R"({"width":2,"height":1,"layers":[]})", "layers, it must have 1 to"},
          {R"({"width":0,"height":0,"layers":[{"data":[],"width":0,"height":0}]})", "each side"}}) {
        const auto bad = ParseTiledLevel(c.text, "Tiled/lvl1");
        EXPECT_FALSE(bad.ok()) << c.text;
        EXPECT_NE(bad.error.find(c.reason), std::string::npos) << bad.error;
    }
}

TEST(TilemasterDeal, TheKindsFollowTheLevelModThree) {
    std::mt19937_64 rng(5);
    auto below = [&](int b) { return static_cast<int>(rng() % static_cast<uint64_t>(b)); };
    struct Case {
        int level, first, last;
    };
    // Levels 4 and 1 leave remainder 1 and share kinds 11 to 18; 5 and 200 leave 2 and share 20 to
    // 29; 3 leaves 0 and gets 1 to 8.
    for (Case c : {Case{3, 1, 8}, {4, 11, 18}, {5, 20, 29}, {200, 20, 29}, {1, 11, 18}}) {
        SCOPED_TRACE(c.level);
        std::map<int, int> counts;
        // Forty deals of 30 tiles make 400 triples for at most ten kinds, enough for each kind to
        // turn up.
        for (int round = 0; round < 40; ++round)
            for (int kind : DealPictures(30, c.level, below)) ++counts[kind];
        // The map is sorted by kind, so its first and last keys are the smallest and largest kind
        // dealt.
        EXPECT_EQ(counts.begin()->first, c.first);
        EXPECT_EQ(counts.rbegin()->first, c.last);
        EXPECT_EQ(static_cast<int>(counts.size()), c.last - c.first + 1);  // every kind of the set turns up
    }
    // Each deal holds whole triples of every kind.
    std::map<int, int> one;
    for (int kind : DealPictures(45, 7, below)) ++one[kind];
    // Fifteen triples are spread over the eight kinds of level 7, so some kind must come up more
    // than once; counts are multiples of 3, not always 3.
    for (auto [kind, n] : one) EXPECT_EQ(n % 3, 0) << kind;
}

TEST(TilemasterDeal, TenTilesLeaveOneUndealtAndCannotBeWon) {
    std::mt19937_64 rng(9);
    const std::vector<int> kinds = DealPictures(10, 3, [&](int b) { return static_cast<int>(rng() % b); });
    // Ten tiles hold three triples, and the tenth tile gets no picture.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), kUndealtKind), 1);
    EXPECT_EQ(DealPictures(2, 3, [](int) { return 0; }), (std::vector<int>{0, 0}));
    // The leftover tile can never be part of a triple, so no order of picks clears the row.
    EXPECT_EQ(SolveDeal(Testing::FlatRow(10), kinds).verdict, DealSolveResult::Verdict::Unwinnable);
}

}  // namespace
}  // namespace Velmora::Tilemaster

/*
 * Checks the level generator and the writer that turns its rows into C++ source. Two tests run
 * small seeded generations through GenerateTable and judge the finished table from outside,
 * decoding each generated row and solving it again. The pick test skips generation and feeds
 * PickForBlock a hand-made supply, where only move count and cluster size matter. The writer test
 * looks for exact pieces of text in the produced source. The tests share no state, so their order
 * is free.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/unblock/rules/Unblock_Generator.h"
#include "games/unblock/rules/Unblock_LayoutRules.h"
#include "games/unblock/rules/Unblock_MapDataWriter.h"
#include "games/unblock/rules/Unblock_RowCodec.h"
#include "games/unblock/rules/Unblock_Solver.h"

namespace Velmora::Unblock {
namespace {

// Everything but the thread count is fixed, so two runs that differ can only differ through
// threading. The wanted counts add up to 6, the number of filled rows expected below.
GeneratorSettings SmallRun(int threads) {
    GeneratorSettings settings;
    settings.seed = 7;
    settings.threads = threads;
    settings.batchSize = 128;
    settings.wanted = {4, 2, 0, 0};
    return settings;
}

std::vector<std::string> FilledRows(const GeneratedTable& table) {
    std::vector<std::string> rows;
    for (int row = 0; row < kRowCount; ++row) {
        // Given rows are left out because they don't depend on the seed; only rows the generator
        // filled are kept.
        if (!table.rows[row].empty() && GivenRowText(row).empty()) rows.push_back(table.rows[row]);
    }
    return rows;
}

TEST(UnblockGenerator, SameSeedGivesTheSameRowsWhateverTheThreadCount) {
    const GeneratedTable single = GenerateTable(SmallRun(1));
    const GeneratedTable several = GenerateTable(SmallRun(4));
    EXPECT_EQ(single.missing, 0);
    EXPECT_EQ(single.rows, several.rows);
    EXPECT_EQ(single.samples, several.samples);
    EXPECT_EQ(FilledRows(single).size(), 6u);

    GeneratorSettings otherSeed = SmallRun(4);
    otherSeed.seed = 8;
    EXPECT_NE(FilledRows(GenerateTable(otherSeed)), FilledRows(single));
}

TEST(UnblockGenerator, RowsKeepTheTableRulesAndTheirStatedMinimum) {
    const GeneratedTable table = GenerateTable(SmallRun(4));
    Solver solver;
    std::set<std::string> layouts;
    for (int row = 0; row < kRowCount; ++row) {
        const std::string& text = table.rows[row];
        if (!GivenRowText(row).empty()) {
            EXPECT_EQ(text, GivenRowText(row));
            continue;
        }
        if (text.empty()) continue;
        // The ASSERT below must come before the map is dereferenced, since a row that fails to
        // decode has none.
        const CheckedRow checked = DecodeRowChecked(text);
        ASSERT_TRUE(checked.map) << text << ": " << checked.error;
        EXPECT_EQ(CheckLayout(*checked.map, true), "") << text;
        const MoveBand band = BandOfRow(row);
        EXPECT_GE(checked.map->minMoves, band.low) << text;
        EXPECT_LE(checked.map->minMoves, band.high) << text;
        // A fresh solve must agree with the minimum written in the row, not merely fall inside the
        // band.
        EXPECT_EQ(solver.Solve(*checked.map).minMoves, checked.map->minMoves) << text;
        // The key is the text after the first space, so one layout listed under two different move
        // counts still fails as a duplicate.
        EXPECT_TRUE(layouts.insert(text.substr(text.find(' ') + 1)).second) << text;
    }
}

Candidate Made(int moves, std::size_t clusterSize) {
    Candidate candidate;
    candidate.map.minMoves = moves;
    candidate.clusterSize = clusterSize;
    candidate.identity = std::to_string(moves) + "/" + std::to_string(clusterSize);
    return candidate;
}

TEST(UnblockGenerator, PicksSpreadOverMoveCountsAndSortsByDifficulty) {
    std::vector<Candidate> supply;
    // Cluster sizes fall from 100 to 91, so leaving them in supply order would fail the cluster
    // check below.
    for (int i = 0; i < 10; ++i) supply.push_back(Made(31, 100 - i));
    supply.push_back(Made(40, 5));
    supply.push_back(Made(33, 7));
    supply.push_back(Made(33, 3));
    for (int i = 0; i < 4; ++i) supply.push_back(Made(32, 50 + i));

    // The supply holds 10, 4, 2 and 1 candidates at 31, 32, 33 and 40 moves. Two from each count,
    // with just one at 40, makes 7; the eighth comes from 32, because 33 and 40 are used up.
    const std::vector<Candidate> picked = PickForBlock(supply, 8);
    ASSERT_EQ(picked.size(), 8u);
    std::vector<int> moves;
    for (const Candidate& c : picked) moves.push_back(c.map.minMoves);
    // The scarce deep ones all make it, the rest is shared evenly, and the one left over goes
    // to the hardest count that still has candidates.
    EXPECT_EQ(moves, (std::vector<int>{31, 31, 32, 32, 32, 33, 33, 40}));
    EXPECT_LT(picked[0].clusterSize, picked[1].clusterSize);  // same moves: smaller cluster first

    EXPECT_EQ(PickForBlock(supply, 100).size(), supply.size());  // never invents rows
    EXPECT_TRUE(PickForBlock(supply, 0).empty());
}

TEST(UnblockMapDataWriter, WritesEveryRowAsAnEscapedLiteral) {
    std::array<std::string, kRowCount> rows;
    rows[0] = "5 2103:342N5X5b5Q4";
    // In memory this row has one backslash, and the source must show two. Being the last row, it
    // also shows that the closing brace follows directly.
    rows[kRowCount - 1] = "31 \\3";
    const std::string source = MapDataSource(rows, 42);
    EXPECT_NE(source.find("--seed 42"), std::string::npos);
    EXPECT_NE(source.find("    \"5 2103:342N5X5b5Q4\",\n"), std::string::npos);
    EXPECT_NE(source.find("    \"31 \\\\3\",\n};"), std::string::npos);
    EXPECT_NE(source.find("kMapData4[kDataRows]"), std::string::npos);
}

}  // namespace
}  // namespace Velmora::Unblock

/*
 * Exercises the tray's rules with no board or scene: where a tile goes in, when three alike merge
 * and how many slots there are. Filled builds a tray from a list of kinds and Kinds reads one
 * back, so expected trays are plain lists. Insert places a tile without merging; TakeTriple is the
 * separate call that removes three.
 */
#include <gtest/gtest.h>

#include "games/tilemaster/rules/Tray.h"

namespace Velmora::Tilemaster {
namespace {

constexpr int A = 1, B = 2, C = 3;

std::vector<int> Kinds(const Tray& t) {
    std::vector<int> k;
    for (const TrayTile& x : t.Tiles()) k.push_back(x.kind);
    return k;
}

Tray Filled(const std::vector<int>& kinds) {
    Tray t;
    // Ids count up from 100 in insertion order, which keeps them apart from the 1 and 7 that tests
    // insert later.
    int id = 100;
    for (int k : kinds) t.Insert({id++, k});
    return t;
}

TEST(TilemasterTray, ANewTileJoinsTheRightEndOfItsKind) {
    struct Case {
        std::vector<int> before;
        int kind;
        int index;
        std::vector<int> after;
    };
    for (const Case& c : {Case{{A, A, B}, A, 2, {A, A, A, B}}, Case{{A, B}, C, 2, {A, B, C}},
                          Case{{A, B}, B, 2, {A, B, B}},  // the kind ends the tray: appended
                          Case{{A, B, B, C}, B, 3, {A, B, B, B, C}}, Case{{}, A, 0, {A}}}) {
        Tray t = Filled(c.before);
        EXPECT_EQ(t.InsertIndex(c.kind), c.index);
        EXPECT_EQ(t.CheckCanGroup3Tiles(c.kind), t.CountOfKind(c.kind) == 2);
        t.Insert({1, c.kind});
        EXPECT_EQ(Kinds(t), c.after);
    }
}

TEST(TilemasterTray, TheMergeTakesTheFirstThreeAlikeWithTheCentreSlot) {
    Tray t = Filled({A, A, B});
    EXPECT_TRUE(t.CheckCanGroup3Tiles(A));
    EXPECT_FALSE(t.CheckCanGroup3Tiles(B));
    t.Insert({7, A});
    auto triple = t.TakeTriple();
    ASSERT_TRUE(triple);
    EXPECT_EQ(triple->mergIndex, 1);
    EXPECT_EQ(triple->left, 100);
    EXPECT_EQ(triple->center, 101);
    EXPECT_EQ(triple->right, 7);
    EXPECT_EQ(Kinds(t), (std::vector<int>{B}));
    EXPECT_FALSE(t.TakeTriple());

    Tray later = Filled({C, B, B, B, A});
    auto t2 = later.TakeTriple();
    ASSERT_TRUE(t2);
    // Before the merge the kinds C, B, B, B, A stood at indexes 0 to 4, so the middle B is at 2.
    EXPECT_EQ(t2->mergIndex, 2);
    EXPECT_EQ(Kinds(later), (std::vector<int>{C, A}));
}

TEST(TilemasterTray, TheExtraSlotIsOneAndTheClearGoesBackToSeven) {
    Tray t;
    EXPECT_EQ(t.Slot(), 7);
    EXPECT_TRUE(t.AddSlot());
    EXPECT_EQ(t.Slot(), 8);
    EXPECT_FALSE(t.AddSlot());
    EXPECT_EQ(t.Slot(), 8);
    t.Insert({1, A});
    t.Clear();
    EXPECT_EQ(t.Slot(), 7);
    EXPECT_EQ(t.Count(), 0);
}

}  // namespace
}  // namespace Velmora::Tilemaster

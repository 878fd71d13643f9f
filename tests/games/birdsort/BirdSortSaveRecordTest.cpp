/*
 * Pins down how saved progress is read and written as text, and how level numbers go on past the
 * last level. The record tests keep apart three sources of values: a fresh struct with its
 * defaults, a parsed text whose absent keys read as zero, and a text that is refused outright. The
 * numbering test needs no record, since it passes the index and the passed-maximum flag directly.
 */
#include <gtest/gtest.h>

#include "games/birdsort/rules/AllData.h"
#include "games/birdsort/rules/LevelNumbering.h"

namespace {

TEST(BirdSortSaveRecord, MissingKeysReadAsZeroOrFalse) {
    auto d = ParseAllData(R"({"level": 7, "sfx": 1})");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->level, 7);
    EXPECT_EQ(d->keyLamp, 0);  // not the fresh install's 2
    EXPECT_EQ(d->music, 0);
    EXPECT_FALSE(d->canShowRate);
    EXPECT_FALSE(d->wasFirstGame);
    EXPECT_EQ(d->MAXLEVEL, 0);
}

TEST(BirdSortSaveRecord, StoredTextReadsBackWithItsKeysInOrder) {
    AllData d;
    d.level = 123;
    d.keyLamp = 5;
    d.wasPassMaxLevel = true;
    d.timeStart = 1.5f;
    const std::string text = ToJsonText(d);
    // Position 1 is right behind the opening brace, so coin has to be the first key written.
    EXPECT_EQ(text.find("\"coin\""), 1u);
    EXPECT_LT(text.find("\"wasPassMaxLevel\""), text.find("\"MAXLEVEL\""));
    auto back = ParseAllData(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, d);
}

TEST(BirdSortSaveRecord, BrokenTextIsRefusedWithAReason) {
    for (const char* text : {"", "{", "[1,2]", "12", R"({"level": "seven"})", R"({"canShowRate": []})"}) {
        std::string error;
        EXPECT_FALSE(ParseAllData(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    auto d2 = ParseAllData2(R"({"MaxLevel": 280})");
    ASSERT_TRUE(d2);
    EXPECT_EQ(d2->MaxLevel, 280);
    EXPECT_EQ(AllData2{}.MaxLevel, 300);
}

TEST(BirdSortSaveRecord, FreshInstallDefaults) {
    AllData d;
    EXPECT_EQ(d.level, 1);
    EXPECT_EQ(d.keyLamp, 2);
    EXPECT_EQ(d.vib + d.sfx + d.music, 3);
    EXPECT_TRUE(d.canShowRate);
    EXPECT_FALSE(d.wasUseFirstBranch);
}

TEST(BirdSortLevelNumbering, WrapsAt300AndShowsTheCountGoingOn) {
    EXPECT_EQ(AfterWin(299).index, 300);
    EXPECT_FALSE(AfterWin(299).passedMax);
    EXPECT_EQ(AfterWin(300).index, 100);
    EXPECT_TRUE(AfterWin(300).passedMax);
    EXPECT_EQ(ShownLevel(100, true), 301);
    // After the maximum is passed the shown number is the index plus 201: 100 gives 301 and 300
    // gives 501.
    EXPECT_EQ(ShownLevel(100, false), 100);
    EXPECT_EQ(ShownLevel(300, true), 501);
    EXPECT_TRUE(IsFileLevel(300));
    EXPECT_FALSE(IsFileLevel(301));
}

}  // namespace

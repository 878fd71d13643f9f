/*
 * Checks how text resources are looked up, limited and refused on disk, and how JSON text becomes
 * records. The folder tests write files into a scratch pair of asset folders and ask Resources for
 * names relative to its search paths. The JSON tests hand text to Json::Parse and look at both the
 * record and the message, and the last test joins the two steps. The list of search paths is
 * shared state, so whatever replaces it has to put the old list back.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/json.h"
#include "platform/resources.h"
#include "services_test_support.h"

namespace Velmora {
namespace {

using Testing::LogCapture;
using Testing::ScratchDir;

// Two asset folders: "extra" plays the --assets folder, "shipped" the packaged one.
class ResourceFolders : public ::testing::Test {
  protected:
    // The old list has to be read before it is replaced, since TearDown restores it. The order
    // given to SetSearchPaths is the search order, so extra_ is asked before shipped_.
    void SetUp() override {
        saved_ = Resources::SearchPaths();
        extra_ = root_.File("extra");
        shipped_ = root_.File("shipped");
        std::filesystem::create_directories(extra_);
        std::filesystem::create_directories(shipped_);
        Resources::SetSearchPaths({extra_, shipped_});
    }
    void TearDown() override { Resources::SetSearchPaths(saved_); }

    // The folder is a bare name such as "shipped", taken relative to root_, not the full path held
    // in shipped_.
    void Put(const std::string& folder, const std::string& name, const std::string& text) {
        root_.Write(folder + "/" + name, text);
    }

    ScratchDir root_;
    std::string extra_, shipped_;
    std::vector<std::string> saved_;
};

// Every file holds its own kind as text, so the result shows which one was read. lvl1 has all
// three forms, lvl2 lacks .json and notes exists only bare, so each lookup proves one step of the
// order.
TEST_F(ResourceFolders, ExtensionsAreTriedJsonThenTxtThenBare) {
    Put("shipped", "sortball/lvl1.json", "json");
    Put("shipped", "sortball/lvl1.txt", "txt");
    Put("shipped", "sortball/lvl1", "bare");
    Put("shipped", "order/lvl2.txt", "txt");
    Put("shipped", "order/lvl2", "bare");
    Put("shipped", "notes", "bare");
    EXPECT_EQ(Resources::LoadText("sortball/lvl1"), "json");
    EXPECT_EQ(Resources::LoadText("order/lvl2"), "txt");
    EXPECT_EQ(Resources::LoadText("notes"), "bare");
    // By the same order lvl1.txt.json and lvl1.txt.txt do not exist, so the name is matched in its
    // bare form.
    EXPECT_EQ(Resources::LoadText("sortball/lvl1.txt"), "txt") << "a full name is found as it is";
}

// Folder order outranks extension order: the .txt in the first folder beats the .json in the
// second, although .json is tried first within a folder.
TEST_F(ResourceFolders, TheAssetsFolderIsSearchedBeforeTheShippedOne) {
    Put("extra", "tumbleway/lv3.txt", "designer's version");
    Put("shipped", "tumbleway/lv3.json", "shipped version");
    Put("shipped", "tumbleway/lv4.json", "only shipped");
    EXPECT_EQ(Resources::LoadText("tumbleway/lv3"), "designer's version")
        << "the first folder wins whichever extension each uses";
    EXPECT_EQ(Resources::LoadText("tumbleway/lv4"), "only shipped");
    // FindFile is given the name with its extension, while FindText below is given it without and
    // reports which file it settled on.
    EXPECT_EQ(Resources::FindFile("tumbleway/lv4.json"), shipped_ + "/tumbleway/lv4.json");
    EXPECT_EQ(Resources::FindText("tumbleway/lv3"), extra_ + "/tumbleway/lv3.txt");

    // Swapping the list flips the answer for the same name, so the result depends on position in
    // the list and no earlier lookup is remembered.
    Resources::SetSearchPaths({shipped_, extra_});
    EXPECT_EQ(Resources::LoadText("tumbleway/lv3"), "shipped version");
}

TEST_F(ResourceFolders, AMissingResourceYieldsNothingAndADebugLine) {
    std::filesystem::create_directories(shipped_ + "/tumbleway/lv999");  // a bare folder name is not a file
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("tumbleway/lv999"), std::nullopt);
    EXPECT_EQ(Resources::FindFile("tumbleway/lv999.json"), std::nullopt);
    EXPECT_TRUE(log.Has(Log::Level::Debug, "tumbleway/lv999"));
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << "a missing file is an answer, not a failure";
}

// Each bad entry has the .json name that is tried first, in the folder that is searched first,
// with a good shipped file behind it. The entry must end the search, or a broken override would
// silently be replaced by the shipped level. A folder with a bare name, as in the test above,
// merely counts as missing.
TEST_F(ResourceFolders, SpecialFilesAreRefusedWithAnErrorInsteadOfFallingThrough) {
    Put("shipped", "sortball/lvl1.json", "shipped level");
    Put("shipped", "sortball/lvl2.json", "shipped level");
    std::filesystem::create_directories(extra_ + "/sortball/lvl1.json");
    // A plain open of a FIFO for reading waits for a writer, and none comes here, so the file type
    // has to be checked before such an open.
    ASSERT_EQ(mkfifo((extra_ + "/sortball/lvl2.json").c_str(), 0644), 0);
    for (const char* name : {"sortball/lvl1", "sortball/lvl2"}) {
        // A new capture for each name keeps the first error from satisfying the check for the
        // second.
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(name), std::nullopt)
            << name << ": never blocks, never the shipped file";
        EXPECT_TRUE(log.Has(Log::Level::Error, "not a regular file")) << name;
    }
}

TEST_F(ResourceFolders, AFileLargerThanTheLimitIsRefusedBeforeItIsRead) {
    const std::string huge = extra_ + "/sortball/lvl3.json";
    std::filesystem::create_directories(extra_ + "/sortball");
    {
        // The inner block closes the stream, so its text is written out before the file is
        // resized.
        std::ofstream out(huge);
        out << "{";
    }
    std::filesystem::resize_file(huge, 200u << 20);  // sparse: 200 MB that take no disk
    // ru_maxrss is the peak memory of the process, in kB on Linux. Reading the file would raise it
    // by about 200 MB, far beyond the 50 MB allowed below.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("sortball/lvl3"), std::nullopt);
    EXPECT_TRUE(log.Has(Log::Level::Error, "more than the"));
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 50 * 1024) << "kB: the file must not be read to be refused";
    Put("extra", "small.json", "0123456789");
    // The second argument is the limit in bytes. The text has 10 bytes, so 10 lets it through and
    // 9 does not.
    EXPECT_EQ(Resources::LoadText("small", 10), "0123456789") << "the limit itself is allowed";
    EXPECT_EQ(Resources::LoadText("small", 9), std::nullopt);
}

// An optional holding "" differs from nullopt, so this comparison fails if an empty file is
// treated as missing.
TEST_F(ResourceFolders, AnEmptyFileIsTextNotAbsence) {
    Put("shipped", "empty.json", "");
    EXPECT_EQ(Resources::LoadText("empty"), "");
}

TEST_F(ResourceFolders, PathsReachingOutsideTheAssetsAreRefused) {
    // This file really exists next to both asset folders, so "../secret" would find it if the path
    // were followed. Nothing coming back therefore means refusal, not absence.
    root_.Write("secret.json", "outside");
    // The counterexample: ".." matters only as a whole path component, so a plain search for two
    // dots would wrongly refuse this name.
    Put("shipped", "a..b/c.json", "dots inside a name are fine");
    LogCapture log;
    for (const std::string& bad :
         std::vector<std::string>{"../secret", "sortball/../../secret", "..", "a/..", "/etc/passwd",
                                  root_.File("secret"), "sortball\\..\\..\\secret", ""}) {
        EXPECT_EQ(Resources::LoadText(bad), std::nullopt) << bad;
        EXPECT_EQ(Resources::FindFile(bad + ".json"), std::nullopt) << bad;
    }
    EXPECT_TRUE(log.Has(Log::Level::Error, "refused"));
    EXPECT_EQ(Resources::LoadText("a..b/c"), "dots inside a name are fine");
}

TEST(ResourceDefaults, TheShippedFolderIsSearched) {
    // The test runner points VELMORA_ASSETS at the shipped folder, as the app's launcher does.
    auto text = Resources::LoadText("settings");
    // The assertion ends the test here when there is no text, before the optional is dereferenced.
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("velmora-banner-01"), std::string::npos);
}

// ---- Reading records from JSON text ----------------------------------------------------------------

struct LevelRecord {
    int width = 3;
    float speed = 1.5f;
    std::string name = "unnamed";
    std::vector<int> cells;
};
// The generated reader takes each missing key from a default-constructed LevelRecord and ignores
// unknown keys. A new field must be added to this list to be read, and the macro has to stay in
// the namespace of the struct to be found.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelRecord, width, speed, name, cells)

TEST(JsonParse, MapsKeysToFieldsAndKeepsDefaultsForMissingOnes) {
    LevelRecord level;
    std::string error;
    ASSERT_TRUE(Json::Parse(R"({"width": 6, "cells": [1, 2, 3], "unknown": true})", level, &error)) << error;
    EXPECT_EQ(level.width, 6);
    EXPECT_EQ(level.cells, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(level.speed, 1.5f);
    EXPECT_EQ(level.name, "unnamed");
}

TEST(JsonParse, RejectsBadInputWithWhereAndWhyAndLeavesTheRecordAlone) {
    struct Case {
        const char* text;
        const char* expected;  // part of the message
    };
    const Case cases[] = {
        {"{\n  \"width\": 6,\n  \"name\": }", "line 3, col"},
        {"", "line 1, col 1"},
        {R"({"width": 6} trailing)", "line 1, col"},
        {R"({"width": "six"})", "width: type must be number, but is string"},
        {R"({"width": 1, "cells": [1, "x"]})", "cells: type must be number, but is string"},
        {R"({"name": 7})", "name: type must be string, but is number"},
        {"[1, 2]", "type must be object, but is array"},
        {"7", "type must be object, but is number"},
        // Cast into an int these were undefined behaviour (found by the fuzzer).
        {R"({"width": 1e20})", "width: number out of range"},
        {R"({"cells": [1, -2147483649.5]})", "cells[1]: number out of range"},
    };
    for (const Case& c : cases) {
        LevelRecord level;
        // 42 is neither the default 3 nor a width in any case, so a reset shows up as well as a
        // partial read. The case with a bad cell has a valid width of 1, which must not reach the
        // record either.
        level.width = 42;
        std::string error;
        EXPECT_FALSE(Json::Parse(c.text, level, &error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
        // The library's own exception prefix must not leak into the message.
        EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
        EXPECT_EQ(level.width, 42) << "a failed read must not half-fill the record";
    }
}

// The index counts from 0: the first two records are good and the third is named as [2].
TEST(JsonParse, NamesTheBadElementOfAnArrayOfRecords) {
    std::vector<LevelRecord> levels;
    std::string error;
    EXPECT_FALSE(Json::Parse(R"([{"width": 1}, {"width": 2}, {"speed": "fast"}])", levels, &error));
    EXPECT_NE(error.find("[2]: type must be number"), std::string::npos) << error;
}

TEST(JsonParse, AMalformedResourceIsReportedNotThrown) {
    ScratchDir dir;
    dir.Write("numberschain/Data/lvl1.json", R"({"width": 5, "cells": [1, 2,)");
    const auto saved = Resources::SearchPaths();
    Resources::SetSearchPaths({dir.path()});
    auto text = Resources::LoadText("numberschain/Data/lvl1");
    // Restored before the first assertion that can leave the test, otherwise later tests would
    // search a scratch folder that is gone.
    Resources::SetSearchPaths(saved);
    ASSERT_TRUE(text.has_value());
    LevelRecord level;
    std::string error;
    EXPECT_FALSE(Json::Parse(*text, level, &error));
    EXPECT_NE(error.find("line 1, col"), std::string::npos) << error;
}

}  // namespace
}  // namespace Velmora

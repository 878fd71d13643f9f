// The level loaders' shared file and JSON reading: what it refuses, and how it words each refusal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "games/kit/rules/LevelFile.h"

namespace Velmora::Kit {
namespace {

// The size is the number of top-level entries, just enough to show that the whole text was read.
struct Toy {
    int size = 0;
};

// A loader as the games write one: the kit reads the text, the game its fields.
Loaded<Toy> ParseToy(std::string_view text, const std::string& source) {
    nlohmann::json root;
    // Called without a kind, the reader wants an object and gives the short reason. Refuse puts
    // the source in front, as in "Toy/lvl8: not a JSON object".
    if (auto e = ReadLevelJson(text, root)) return Refuse(source, *e);
    return Loaded<Toy>{Toy{static_cast<int>(root.size())}, {}};
}

class LevelFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs that go on at the same time out of each other's
        // directory.
        dir_ = std::filesystem::temp_directory_path() / ("kit_level_file_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when the path is returned.
        std::ofstream(Path(name), std::ios::binary) << text;
        return Path(name);
    }
    std::filesystem::path dir_;
};

TEST_F(LevelFileTest, AFileIsReadWholeAndWhatIsNotALevelFileIsRefusedBeforeReading) {
    const std::string good = Write("good.json", R"({"a": 1, "b": 2})");
    const std::string big = Write("big.json", "");
    std::filesystem::resize_file(big, kMaxLevelBytes + 1);  // sparse: nothing of it is written
    // A file of exactly the limit is still read. It holds just zero bytes, so the parse refuses
    // it, which proves that the size check let it through.
    const std::string atLimit = Write("limit.json", "");
    std::filesystem::resize_file(atLimit, kMaxLevelBytes);
    const std::string fifo = Path("fifo.json");
    // The kind of file has to be checked before opening, or this test would hang here instead of
    // failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer: reading it would wait for ever

    struct Case {
        std::string path, error;
    } cases[] = {
        {good, ""},
        {atLimit, Path("limit.json") + ": not JSON"},  // read, then refused by the game's parse
        {big, big + ": file too large for a level"},
        {fifo, fifo + ": not a regular file"},
        {dir_.string(), dir_.string() + ": not a regular file"},
        {Path("missing.json"), Path("missing.json") + ": cannot read the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Loaded<Toy> loaded = LoadLevelFile(c.path, ParseToy);
        EXPECT_EQ(loaded.ok(), c.error.empty());
        // The whole message is compared, since the path in front is part of what callers see.
        EXPECT_EQ(loaded.error, c.error);
        if (loaded.ok()) EXPECT_EQ(loaded.level->size, 2);
    }
}

// The third argument replaces the words for a missing file, the fourth the path shown in any
// refusal. The second file exists, so "gone" is not used and the parser's reason appears under the
// given name.
TEST_F(LevelFileTest, AGameNamesTheFileItsOwnWayAndSaysItsOwnWordsForAMissingOne) {
    const Loaded<Toy> loaded = LoadLevelFile(Path("lvl7.json"), ParseToy, "no such file", "Toy/lvl7");
    EXPECT_EQ(loaded.error, "Toy/lvl7: no such file");
    const Loaded<Toy> named = LoadLevelFile(Write("lvl8.json", "[1]"), ParseToy, "gone", "Toy/lvl8");
    EXPECT_EQ(named.error, "Toy/lvl8: not a JSON object");
    EXPECT_EQ(LevelFileUnder("/assets", "toy/lvl3"), "/assets/toy/lvl3.json");
}

// An object is required by two of the kinds, and one of these adds the parser's own reason.
// Document takes any valid JSON, but the size limit holds for it too. A list nested 100000 deep
// must come back as an ordinary refusal.
TEST(LevelJson, EachKindWordsTheTextsItRefuses) {
    struct Case {
        const char* what;
        std::string text;
        LevelJson kind;
        std::string error;  // "" = read; a prefix of the reason otherwise
    } cases[] = {
        {"an object", R"({"a": 1})", LevelJson::Object, ""},
        {"broken", "{", LevelJson::Object, "not JSON"},
        {"a list", "[1, 2]", LevelJson::Object, "not a JSON object"},
        {"too large", std::string(kMaxLevelBytes + 1, ' '), LevelJson::Object, "file too large for a level"},
        {"broken, with the reason", "{", LevelJson::ObjectWithReason, "not JSON: "},
        {"a number", "7", LevelJson::ObjectWithReason, "not a JSON object"},
        {"nested beyond reason", std::string(100000, '[') + std::string(100000, ']'),
         LevelJson::ObjectWithReason, "not JSON: "},
        {"any document", "[1, 2]", LevelJson::Document, ""},
        {"a document too large", std::string(kMaxLevelBytes + 1, ' '), LevelJson::Document,
         "file too large for a level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json root;
        const std::optional<std::string> error = ReadLevelJson(c.text, root, c.kind);
        if (c.error.empty()) {
            EXPECT_FALSE(error) << *error;
        } else {
            // Stops here if there is no error, since the next lines read it.
            ASSERT_TRUE(error);
            // Searching backwards from position 0 finds the text only at the very start, so this
            // is a test for a prefix.
            EXPECT_EQ(error->rfind(c.error, 0), 0u) << *error;
            if (c.kind == LevelJson::ObjectWithReason && c.error == "not JSON: ")
                EXPECT_GT(error->size(), c.error.size());  // the parser's reason follows
        }
    }
}

}  // namespace
}  // namespace Velmora::Kit

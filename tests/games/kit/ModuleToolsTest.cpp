// A game's module from its facts, and its level tools over the folder that holds its levels.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/kit/ModuleTools.h"
#include "games/kit/look/KitArt.h"
#include "platform/resources.h"

namespace Velmora::Kit {
namespace {

std::string ToyLevelPath(const std::string& dir, int level) {
    return dir + "/toy/lvl" + std::to_string(level) + ".json";
}

class ModuleToolsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = Resources::SearchPaths();
        root_ = std::filesystem::temp_directory_path() / ("kit_module_" + std::to_string(::getpid()));
        for (const char* dir : {"a/toy", "b/toy", "c"}) std::filesystem::create_directories(root_ / dir);
    }
    void TearDown() override {
        Resources::SetSearchPaths(saved_);
        std::filesystem::remove_all(root_);
    }
    std::string Dir(const char* name) const { return (root_ / name).string(); }
    std::vector<std::string> saved_;
    std::filesystem::path root_;
};

TEST_F(ModuleToolsTest, TheFactsFillTheModuleAndTheAccentFollowsTheFolder) {
    const GameModule m = MakeModule({"sortball", "Sort Ball", 650, "Sortball level",
                                     "One colour to every tube", [](int) { return Image{}; }, [] {},
                                     [](const RobotOptions&, std::ostream&) { return 0; }, "", "Sort!"});
    EXPECT_EQ(m.folder, "sortball");
    EXPECT_EQ(m.sceneName, "Sort Ball");
    EXPECT_EQ(m.levelMax, 650);
    EXPECT_EQ(m.keyLevel, "Sortball level");
    EXPECT_EQ(m.promotionText, "One colour to every tube");
    EXPECT_EQ(m.promotionTitle, "Sort!");
    EXPECT_EQ(m.accent, GameAccent("sortball"));
    EXPECT_NE(m.accent, GameAccent("toy"));
    EXPECT_TRUE(m.avatar && m.registerScenes && m.autoplay);
    EXPECT_FALSE(m.verifyLevels || m.solve || m.benchSolve || m.surveyLevels);
}

TEST_F(ModuleToolsTest, TheToolsRunOverTheFirstFolderWithLevelOneLookedUpAtEachCall) {
    std::string seen;
    auto record = [&seen](const std::string& dir, std::ostream&) {
        seen = dir;
        return 0;
    };
    const GameModule m = MakeModule({"toy", "Toy", 3, "TOY", "", {}, {}, {}}, ToyLevelPath,
                                    {record,
                                     {},
                                     [&seen](const std::string& dir, int, std::ostream&) {
                                         seen = dir;
                                         return 0;
                                     },
                                     record});
    std::ostringstream out;
    ASSERT_TRUE(m.verifyLevels && m.solve && m.benchSolve);
    EXPECT_FALSE(m.surveyLevels);  // none given

    std::ofstream(ToyLevelPath(Dir("b"), 1)) << "{}";
    Resources::SetSearchPaths({Dir("c"), Dir("b")});
    m.verifyLevels(out);
    EXPECT_EQ(seen, Dir("b"));
    // Set after the module was built: the next call looks again. A FIFO at the name is the folder's
    // (its loader refuses it): it is not opened here, so nothing blocks, and b does not stand in.
    ASSERT_EQ(::mkfifo(ToyLevelPath(Dir("a"), 1).c_str(), 0600), 0);
    Resources::SetSearchPaths({Dir("a"), Dir("b")});
    m.solve(1, out);
    EXPECT_EQ(seen, Dir("a"));
    Resources::SetSearchPaths({Dir("c")});  // no folder holds it: the first one
    m.benchSolve(out);
    EXPECT_EQ(seen, Dir("c"));
}

}  // namespace
}  // namespace Velmora::Kit

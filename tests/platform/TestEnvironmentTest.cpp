// CTest hands every test the headless drivers and the asset folder. Run by hand (nothing set),
// the test has nothing to check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

TEST(TestEnvironment, CTestGivesEveryVariableNotOnlyTheFirst) {
    if (Env("SDL_VIDEODRIVER").empty() && Env("SDL_AUDIODRIVER").empty() && Env("VELMORA_ASSETS").empty())
        GTEST_SKIP() << "not run by CTest";
    EXPECT_EQ(Env("SDL_VIDEODRIVER"), "dummy");
    EXPECT_EQ(Env("SDL_AUDIODRIVER"), "dummy");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Env("VELMORA_ASSETS")) / "settings.json"))
        << "VELMORA_ASSETS=" << Env("VELMORA_ASSETS");
}

}  // namespace

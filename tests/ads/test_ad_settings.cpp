// The ad platform's knobs in the settings file: read when valid, kept at their defaults (and
// reported) when not, so a typo never turns the ads off or on by surprise.
#include <gtest/gtest.h>

#include "platform/settings.h"

using namespace Velmora;

TEST(AdSettings, TheSimulatorKnobsAndTheTestUnitAreRead) {
    Settings s;
    std::string error;
    ASSERT_TRUE(ParseSettings(R"({"adUnits": {"appOpenTest": "unit-test"},
        "adSimulator": {"rewardedEarlyClose": true, "autoClose": true, "fillRate": 0.25}})",
                              s, &error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(s.adUnits.appOpenTest, "unit-test");
    EXPECT_TRUE(s.adSimulator.rewardedEarlyClose);
    EXPECT_TRUE(s.adSimulator.autoClose);
    EXPECT_FLOAT_EQ(s.adSimulator.fillRate, 0.25f);
}

TEST(AdSettings, WrongValuesKeepTheirDefaultsAndAreReported) {
    const Settings defaults;
    struct Case {
        const char* text;
        const char* reported;
    };
    const Case cases[] = {
        {R"({"adSimulator": {"rewardedEarlyClose": "yes"}})", "adSimulator.rewardedEarlyClose"},
        {R"({"adSimulator": {"autoClose": 1}})", "adSimulator.autoClose"},
        {R"({"adUnits": {"appOpenTest": 7}})", "adUnits.appOpenTest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Settings s;
        std::string error;
        ASSERT_TRUE(ParseSettings(c.text, s, &error));
        EXPECT_NE(error.find(c.reported), std::string::npos) << error;
        EXPECT_EQ(s.adSimulator.rewardedEarlyClose, defaults.adSimulator.rewardedEarlyClose);
        EXPECT_EQ(s.adSimulator.autoClose, defaults.adSimulator.autoClose);
        EXPECT_EQ(s.adUnits.appOpenTest, defaults.adUnits.appOpenTest);
    }
}

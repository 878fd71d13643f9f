// Analytics events: exact names and typed parameters as written to events.jsonl.
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/hub/hub_fixture.h"

using namespace Velmora;
using HubTesting::HubTest;
using nlohmann::json;

namespace {
struct AnalyticsEvents : HubTest {
    // Reads the file afresh on each call, one JSON object to a line. A file that cannot be opened
    // gives an empty list, while a broken line makes json::parse throw and so fails the test.
    std::vector<json> Lines() {
        std::vector<json> out;
        std::ifstream in(Analytics::EventsFile());
        std::string line;
        while (std::getline(in, line)) out.push_back(json::parse(line));
        return out;
    }
};
}  // namespace

TEST_F(AnalyticsEvents, EachOperationWritesItsNameAndTypedParameters) {
    // The three birdsort events take no level argument, so their level comes from this hook. The
    // 41 must arrive in pLevel unchanged, with no step from index to level number.
    GM_Analytics::birdSortLevelIndex = [] { return 41; };
    struct Case {
        std::function<void()> send;
        const char* name;
        json params;
    };
    const std::string v = Device::Version();
    const Case cases[] = {
        {[] { GM_Analytics::OnWinGame("Ordering", 12, 0); },
         "Ordering_win_complete",
         {{"pLevel", 12}, {"time_to_win", 0}, {"version", v}}},
        {[] { GM_Analytics::OnPlayingGame("TUMBLE_WAY", 3); },
         "TUMBLE_WAY_start_game",
         {{"pLevel", 3}, {"version", v}}},
        {[] { GM_Analytics::OnWinGame("Tumble_Way", 3, 0); },
         "Tumble_Way_win_complete",
         {{"pLevel", 3}, {"time_to_win", 0}, {"version", v}}},
        {[] { GM_Analytics::OnLoseGame("tile_master", 7); },
         "tile_master_lose_game",
         {{"pLevel", 7}, {"version", v}}},
        {[] { GM_Analytics::OnLogExcept("index 9 out of range", "tile-master"); },
         "tile-master-exception-index 9 out of range", json::object()},
        {[] { GM_Analytics::AddLevelStartLog(); }, "birdsort_level_start", {{"pLevel", 41}}},
        {[] { GM_Analytics::AddLevelWinLog(); }, "birdsort_level_complete", {{"pLevel", 41}}},
        {[] { GM_Analytics::AddLevelFailLog(); }, "birdsort_level_failed", {{"pLevel", 41}}},
    };
    for (const Case& c : cases) c.send();
    // Line i is compared with case i, so the events must be written in the order sent. The size
    // check comes first because the loop indexes cases by line number.
    auto lines = Lines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(lines[i]["name"], cases[i].name);
        EXPECT_EQ(lines[i]["params"], cases[i].params);
        EXPECT_TRUE(lines[i]["time"].is_number());
        // Integers stay integers (not 12.0) and the version stays a string.
        if (lines[i]["params"].contains("pLevel")) {
            // The comparison of params above cannot see this difference, since json's == holds 12
            // and 12.0 to be equal.
            EXPECT_TRUE(lines[i]["params"]["pLevel"].is_number_integer());
        }
    }
}

TEST_F(AnalyticsEvents, AMessageThatIsNotTextOrAFolderThatIsMissingNeverFailsTheCaller) {
    Testing::LogCapture log;
    // The bytes ff and fe never occur in valid UTF-8, and a raw quote or line break would split or
    // spoil the one-line record.
    GM_Analytics::OnLogExcept(std::string("bad \xff\xfe bytes \"quoted\"\n"), "tile-master");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 is a starts-with test. It stops before the bad bytes, so the test does
    // not fix what they are written as.
    EXPECT_EQ(lines[0]["name"].get<std::string>().rfind("tile-master-exception-bad ", 0), 0u);

    std::vector<std::string> seen;
    // The observer shows that both events still go through when the file cannot be written. It
    // refers to a local list, so it is removed at the end of the test.
    Analytics::SetObserver([&](const std::string& name, const auto&) { seen.push_back(name); });
    Analytics::SetEventsFile(scratch.File("no/such/folder/events.jsonl"));
    GM_Analytics::OnPlayingGame("Jigsaw", 1);
    GM_Analytics::OnPlayingGame("Jigsaw", 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"Jigsaw_start_game", "Jigsaw_start_game"}));
    EXPECT_EQ(log.Count(Log::Level::Error), 1) << "the unwritable file is reported once";
    Analytics::SetObserver({});
}

TEST_F(AnalyticsEvents, TheComponentMakesThePlatformReadyOnceItReportsAvailable) {
    // The fixture's reset leaves the platform not ready, which makes the later change to ready the
    // component's doing.
    EXPECT_FALSE(Analytics::ready());
    auto* component = GameObject::Create("Analytics")->AddComponent<GM_Analytics>();
    component->Start();  // asks; the answer comes later, never inside the call
    EXPECT_FALSE(Analytics::ready());
    Frames(2);
    EXPECT_TRUE(Analytics::ready());
    // Events sent before the platform was ready were never refused.
    Analytics::Reset();
    Analytics::SetEventsFile(scratch.File("events.jsonl"));
    GM_Analytics::OnPlayingGame("Unblock", 1);
    // No component has started since the reset, yet the event must be in the file.
    EXPECT_EQ(Lines().size(), 1u);
}

/*
 * Turns game moments into named events and hands them to the analytics platform. The static
 * methods put the caller's game name into the event name itself, so changing a title starts a new
 * series of events. The component half only drives the platform: its start asks for the status,
 * and its per-frame update lets the answer through.
 */
#include "hub/GM_Analytics.h"

#include "platform/analytics.h"
#include "platform/device.h"

using Velmora::Analytics::Parameter;

void GM_Analytics::OnPlayingGame(const std::string& game, int level) {
    Velmora::Analytics::LogEvent(game + "_start_game",
                                 {{"pLevel", level}, {"version", Velmora::Device::Version()}});
}

void GM_Analytics::OnWinGame(const std::string& game, int level, int time) {
    Velmora::Analytics::LogEvent(
        game + "_win_complete",
        {{"pLevel", level}, {"time_to_win", time}, {"version", Velmora::Device::Version()}});
}

void GM_Analytics::OnLoseGame(const std::string& game, int level) {
    Velmora::Analytics::LogEvent(game + "_lose_game",
                                 {{"pLevel", level}, {"version", Velmora::Device::Version()}});
}

// The game leads the event name although it is the second argument: ("load", "Unblock") gives
// "Unblock-exception-load".
void GM_Analytics::OnLogExcept(const std::string& exGuide, const std::string& nameOfGame) {
    Velmora::Analytics::LogEvent(nameOfGame + "-exception-" + exGuide);
}

namespace {
// Asks the hook anew for each event, so the level is the one current at that moment.
int BirdSortLevel() {
    return GM_Analytics::birdSortLevelIndex ? GM_Analytics::birdSortLevelIndex() : 0;
}
}  // namespace

void GM_Analytics::AddLevelStartLog() {
    Velmora::Analytics::LogEvent("birdsort_level_start", {{"pLevel", BirdSortLevel()}});
}
void GM_Analytics::AddLevelWinLog() {
    Velmora::Analytics::LogEvent("birdsort_level_complete", {{"pLevel", BirdSortLevel()}});
}
void GM_Analytics::AddLevelFailLog() {
    Velmora::Analytics::LogEvent("birdsort_level_failed", {{"pLevel", BirdSortLevel()}});
}

// The callback captures nothing, so a late answer does not depend on this component still
// existing.
void GM_Analytics::Start() {
    Velmora::Analytics::CheckAndFixDependenciesAsync([](Velmora::Analytics::DependencyStatus status) {
        // Only a platform that reports itself available is used; other outcomes are left alone.
        if (status == Velmora::Analytics::DependencyStatus::Available) Velmora::Analytics::UseDefaultApp();
    });
}

// Has to keep running after the start, because the status check is answered through this pump.
void GM_Analytics::Update() {
    Velmora::Analytics::Pump();
}

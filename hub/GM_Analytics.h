#pragma once
// Game moments as analytics events: a level started, won or lost, an error inside a game, and
// Bird Sort's three level events. Fire and forget: nothing here fails toward the caller.
#include <string>

#include "platform/object.h"

class GM_Analytics : public Velmora::Component {
  public:
    // <game>_start_game {pLevel, version}
    static void OnPlayingGame(const std::string& game, int level);
    // <game>_win_complete {pLevel, time_to_win, version}
    static void OnWinGame(const std::string& game, int level, int time);
    // <game>_lose_game {pLevel, version}
    static void OnLoseGame(const std::string& game, int level);
    // <nameOfGame>-exception-<exGuide>, no parameters
    static void OnLogExcept(const std::string& exGuide, const std::string& nameOfGame);

    // Bird Sort: birdsort_level_start / birdsort_level_complete / birdsort_level_failed {pLevel}.
    // pLevel is Bird Sort's current level index, which Bird Sort hands over through this hook
    // (unset: 0).
    static void AddLevelStartLog();
    static void AddLevelWinLog();
    static void AddLevelFailLog();
    static inline int (*birdSortLevelIndex)() = nullptr;

    // As a scene component: checks the analytics platform and makes it ready when it starts.
    void Start() override;
    void Update() override;  // delivers the platform's answers
};

#pragma once
// Texts the game shows, exactly as the player reads them.
#include <string>

namespace Velmora::SortBall {

inline constexpr const char* kCannotAddMoreTubeText = "You cannot add more tube!!";
inline constexpr const char* kCannotBackMovementText = "You cannot back to previous movement!!";
inline constexpr const char* kAdNotAvailableText = "AD is not available!!";

inline constexpr const char* kTutorialHeaderLevel1 = "Move all balls of the same color to the same tube";
inline constexpr const char* kTutorialHeaderLevel2 = "Only same color ball can be place on top of each other";
inline constexpr const char* kTutorialSelectCaption = "Click to select";
inline constexpr const char* kTutorialMoveCaption = "Click to move";

// The level as the play screen and the win popup name it: "LEVEL " and at least three digits
// (1 -> "LEVEL 001", 1234 -> "LEVEL 1234").
inline std::string LevelLabel(int level) {
    std::string digits = std::to_string(level);
    if (level >= 0 && digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "LEVEL " + digits;
}

}  // namespace Velmora::SortBall

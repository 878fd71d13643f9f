#pragma once
// Texts the game shows, exactly as the player reads them.

namespace Velmora::SortBall {

inline constexpr const char* kCannotAddMoreTubeText = "You cannot add more tube!!";
inline constexpr const char* kCannotBackMovementText = "You cannot back to previous movement!!";
inline constexpr const char* kAdNotAvailableText = "AD is not available!!";

inline constexpr const char* kTutorialHeaderLevel1 = "Move all balls of the same color to the same tube";
inline constexpr const char* kTutorialHeaderLevel2 = "Only same color ball can be place on top of each other";
inline constexpr const char* kTutorialSelectCaption = "Click to select";
inline constexpr const char* kTutorialMoveCaption = "Click to move";

}  // namespace Velmora::SortBall

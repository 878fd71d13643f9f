#pragma once
// Sizes the level files, the layout and the skins agree on.

namespace Velmora::SortBall {

// Every ball skin draws this many colours (one sprite per colour id); a level may use no more.
// The shipped levels use at most 12 colours.
inline constexpr int kSkinColourCount = 12;

// The layout rows hold at most 15 tubes (two rows of 8 and 7).
inline constexpr int kMaxLevelTubes = 15;

// The extra tube is refused once a level has this many tubes.
inline constexpr int kExtraTubeLimit = 13;

}  // namespace Velmora::SortBall

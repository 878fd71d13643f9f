#pragma once
// Fixed sizes of Number Connect's levels and of the tables the rules keep for them.
namespace Velmora::ChainsNumber {

constexpr int kLevelCount = 396;
// Level N is stored as file number N + kFileOffset ("numberschain/Data/lvl5" is level 1).
constexpr int kFileOffset = 4;
// The number-present table has 200 entries, so the largest number a level may use is 198
// (a step looks at n + 1).
constexpr int kHashSize = 200;
constexpr int kMaxNumber = 198;
// Largest grid the loader takes; the shipped levels stay within 10 x 12.
constexpr int kMaxSide = 20;
// Levels played in the guided mode from their start.
constexpr int kGuidedLevels = 2;

}  // namespace Velmora::ChainsNumber

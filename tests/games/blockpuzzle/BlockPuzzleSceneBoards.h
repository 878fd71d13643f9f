#pragma once
// What the scene tests of Block Puzzle share: the shipped assets folder and a board with no move.
#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::BlockFit {

inline std::string ShippedAssets() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal().string();
}

// Only single squares are free, and no line is full.
inline const std::vector<std::string> kCrowded = {
    "#.##.##.##", "##.##.##.#", ".##.##.##.", "#.##.##.##", "##.##.##.#",
    ".##.##.##.", "#.##.##.##", "##.##.##.#", ".##.##.##.", "#.##.##.##",
};

}  // namespace Velmora::BlockFit

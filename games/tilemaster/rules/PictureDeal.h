#pragma once
// Dealing the pictures: which picture kinds a level uses and which tile gets which kind. Every
// build deals anew, so a level is a family of deals rather than one puzzle.
#include <functional>
#include <vector>

namespace Velmora::Tilemaster {

// Kind of a tile left undealt (when the tile count is not a multiple of 3).
constexpr int kUndealtKind = 0;
// Pictures drawn: kinds 0..29.
constexpr int kPictureKinds = 30;

// The kinds a level draws from, by level mod 3: 0 -> 1..8, 1 -> 11..18, 2 -> 20..29.
std::vector<int> PictureSet(int levelCurrent);

// A draw 0 <= v < bound from the caller's random source.
using DrawBelow = std::function<int(int bound)>;

// Kinds for `numberTiles` tiles in creation order: numberTiles / 3 triples, each of a kind drawn
// uniformly from the level's set and put on three positions drawn uniformly among those still
// free. Kinds may repeat between triples; positions left over keep kind 0.
std::vector<int> DealPictures(int numberTiles, int levelCurrent, const DrawBelow& below);

}  // namespace Velmora::Tilemaster

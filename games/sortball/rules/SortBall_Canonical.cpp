#include "games/sortball/rules/SortBall_Canonical.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

namespace Velmora::SortBall {
namespace {

using Tubes = std::vector<std::vector<int>>;

// Orders that exceed this many renamings of look-alike colours take the first; such boards
// (many colours no position tells apart) do not occur in generated levels.
constexpr long kMaxRenamings = 40320;

template <typename Key>
std::vector<int> Ranks(const std::vector<Key>& keys) {
    std::vector<Key> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::vector<int> ranks(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        ranks[i] = static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), keys[i]) - sorted.begin());
    return ranks;
}

std::string Text(const Tubes& tubes, const std::vector<int>& label, int capacity) {
    std::vector<std::vector<int>> renamed;
    for (const auto& tube : tubes) {
        std::vector<int> t;
        for (int c : tube) t.push_back(label[c]);
        renamed.push_back(std::move(t));
    }
    std::sort(renamed.begin(), renamed.end());
    std::string text = std::to_string(capacity);
    for (const auto& tube : renamed) {
        text += '|';
        for (size_t k = 0; k < tube.size(); ++k) text += (k ? "," : "") + std::to_string(tube[k]);
    }
    return text;
}

}  // namespace

std::string CanonicalPuzzle(const SortBall_Board& board) {
    const Tubes& tubes = board.Tubes();
    int colours = 0;
    for (const auto& tube : tubes)
        for (int c : tube) colours = std::max(colours, c + 1);

    // Tell colours apart by where they stand, refined through the tubes they share, until the
    // classes stop splitting; names and tube order play no part.
    std::vector<int> cls(colours, 0);
    for (int round = 0; round <= colours; ++round) {
        std::vector<std::vector<int>> tubeKeys;
        for (const auto& tube : tubes) {
            std::vector<int> key;
            for (int c : tube) key.push_back(cls[c]);
            tubeKeys.push_back(std::move(key));
        }
        const std::vector<int> tubeRank = Ranks(tubeKeys);
        std::vector<std::vector<std::pair<int, int>>> colourKeys(colours);
        for (size_t t = 0; t < tubes.size(); ++t)
            for (size_t k = 0; k < tubes[t].size(); ++k)
                colourKeys[tubes[t][k]].push_back({static_cast<int>(k), tubeRank[t]});
        std::vector<std::pair<int, std::vector<std::pair<int, int>>>> keys;
        for (int c = 0; c < colours; ++c) {
            std::sort(colourKeys[c].begin(), colourKeys[c].end());
            keys.push_back({cls[c], colourKeys[c]});
        }
        const std::vector<int> next = Ranks(keys);
        const bool split =
            std::set<int>(next.begin(), next.end()).size() > std::set<int>(cls.begin(), cls.end()).size();
        cls = next;
        if (!split) break;
    }

    // Colours still alike are tried in every order among themselves; the smallest text wins.
    std::vector<int> order(colours);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return std::make_pair(cls[a], a) < std::make_pair(cls[b], b); });
    std::vector<std::pair<size_t, size_t>> groups;  // [begin, end) in `order`
    long renamings = 1;
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j < order.size() && cls[order[j]] == cls[order[i]]) ++j;
        groups.push_back({i, j});
        for (size_t n = 2; n <= j - i && renamings <= kMaxRenamings; ++n) renamings *= static_cast<long>(n);
        i = j;
    }
    auto labelOf = [&] {
        std::vector<int> label(colours);
        for (int i = 0; i < colours; ++i) label[order[i]] = i;
        return label;
    };
    std::string best = Text(tubes, labelOf(), board.Capacity());
    if (renamings > kMaxRenamings) return best;
    // Odometer over the permutations of every group.
    while (true) {
        size_t g = 0;
        for (; g < groups.size(); ++g) {
            auto first = order.begin() + static_cast<long>(groups[g].first);
            auto last = order.begin() + static_cast<long>(groups[g].second);
            if (std::next_permutation(first, last)) break;  // wrapped groups are sorted again
        }
        if (g == groups.size()) break;
        best = std::min(best, Text(tubes, labelOf(), board.Capacity()));
    }
    return best;
}

}  // namespace Velmora::SortBall

#include "games/tilemaster/rules/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include "games/tilemaster/rules/BoardKey.h"
#include "games/tilemaster/rules/DealSolver.h"
#include "games/tilemaster/rules/PictureDeal.h"
#include "games/tilemaster/rules/Silhouettes.h"

namespace Velmora::Tilemaster {
namespace {

const Silhouette* FindSilhouette(const std::string& name) {
    for (const Silhouette& s : Silhouettes())
        if (s.name == name) return &s;
    return nullptr;
}

using Mask = std::vector<std::vector<bool>>;  // [row][column]

// The mirror image of a column on layer z: odd layers sit half a cell to the right, so their
// mirror axis is half a cell left of the even layers'.
int MirrorX(int x, int z, int columns) {
    return z % 2 == 0 ? columns - 1 - x : columns - 2 - x;
}

Mask ApplyPattern(const Mask& c, LayerPattern pattern, int z) {
    const int rows = static_cast<int>(c.size()), columns = rows ? static_cast<int>(c[0].size()) : 0;
    auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < columns && y < rows && c[y][x]; };
    Mask out(rows, std::vector<bool>(columns, false));
    int kept = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            if (!c[y][x]) continue;
            const bool border = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
            bool keep = true;
            switch (pattern) {
                case LayerPattern::Full:
                    break;
                case LayerPattern::Ring:
                    keep = border;
                    break;
                case LayerPattern::Core:
                    keep = !border;
                    break;
                case LayerPattern::Stripes:
                    keep = (y + z) % 2 == 0;
                    break;
            }
            out[y][x] = keep;
            kept += keep ? 1 : 0;
        }
    // A pattern that leaves nothing (a thin outline has no core) keeps the layer whole.
    return kept ? out : c;
}

}  // namespace

int Design::TileCount() const {
    int n = 0;
    for (const auto& layer : cells)
        for (int v : layer) n += v != kNoTile ? 1 : 0;
    return n;
}

Level Design::ToLevel(int number) const {
    Level level;
    level.level = number;
    level.width = columns;
    level.height = rows;
    level.numberOfType = static_cast<int>(PictureSet(number).size());
    for (const auto& layer : cells) level.layerData.push_back(JoinLayerData(layer));
    return level;
}

Design StackDesign(const std::string& silhouette, int layers, int support, LayerPattern pattern) {
    Design d;
    const Silhouette* s = FindSilhouette(silhouette);
    if (!s || layers < 1) return d;
    d.silhouette = silhouette;
    d.layers = layers;
    d.support = support;
    d.pattern = pattern;
    d.columns = s->Width();
    d.rows = s->Height();

    BoardMatrix grid(layers, d.rows, d.columns);
    std::vector<Mask> masks;
    Mask base(d.rows, std::vector<bool>(d.columns, false));
    for (int y = 0; y < d.rows; ++y)
        for (int x = 0; x < d.columns; ++x) base[y][x] = s->At(x, y);
    masks.push_back(base);
    for (int z = 1; z < layers; ++z) {
        Mask candidates(d.rows, std::vector<bool>(d.columns, false));
        bool any = false;
        for (int y = 0; y < d.rows; ++y)
            for (int x = 0; x < d.columns; ++x) {
                // Odd layers stay on the grid's last column and row only by half a tile: keep off them.
                if (z % 2 == 1 && (x > d.columns - 2 || y > d.rows - 2)) continue;
                int under = 0;
                for (const TilePlace& q : grid.PlacesUnder({x, y, z}))
                    if (masks[z - 1][q.Y][q.X]) ++under;
                candidates[y][x] = under >= support;
                any = any || candidates[y][x];
            }
        if (!any) return Design{};
        masks.push_back(z == 1 && pattern == LayerPattern::Stripes ? candidates
                                                                   : ApplyPattern(candidates, pattern, z));
    }

    // Off the top until the count is a multiple of 3: a tile with nothing on it, as high as
    // possible, in mirror pairs or on the mirror axis so the figure stays symmetric.
    auto count = [&] {
        int n = 0;
        for (const Mask& m : masks)
            for (const auto& row : m) n += static_cast<int>(std::count(row.begin(), row.end(), true));
        return n;
    };
    auto free = [&](int x, int y, int z) {
        if (!masks[z][y][x]) return false;
        if (z + 1 >= layers) return true;
        for (const TilePlace& q : grid.PlacesAbove({x, y, z}))
            if (masks[z + 1][q.Y][q.X]) return false;
        return true;
    };
    for (int guard = 0; count() % 3 != 0 && guard < 64; ++guard) {
        const int excess = count() % 3;  // 1: one axis tile or two pairs; 2: one pair or two axis tiles
        bool done = false;
        for (int z = layers - 1; z >= 0 && !done; --z)
            for (int y = 0; y < d.rows && !done; ++y)
                for (int x = 0; x < d.columns && !done; ++x) {
                    if (!free(x, y, z)) continue;
                    const int mx = MirrorX(x, z, d.columns);
                    const bool onAxis = mx == x;
                    const bool pair = !onAxis && mx >= 0 && mx < d.columns && free(mx, y, z);
                    if ((excess == 1 && onAxis) || (excess == 2 && pair)) {
                        masks[z][y][x] = false;
                        if (pair) masks[z][y][mx] = false;
                        done = true;
                    }
                }
        if (done) continue;
        // No symmetric way: take the highest free tile.
        for (int z = layers - 1; z >= 0 && !done; --z)
            for (int y = 0; y < d.rows && !done; ++y)
                for (int x = 0; x < d.columns && !done; ++x)
                    if (free(x, y, z)) {
                        masks[z][y][x] = false;
                        done = true;
                    }
    }
    for (int z = 0; z < layers; ++z) {
        std::vector<int> cells;
        bool any = false;
        for (int y = 0; y < d.rows; ++y)
            for (int x = 0; x < d.columns; ++x) {
                cells.push_back(masks[z][y][x] ? 0 : kNoTile);
                any = any || masks[z][y][x];
            }
        if (!any) return Design{};
        d.cells.push_back(cells);
    }
    return d;
}

int TargetTiles(int number) {
    if (number <= 1) return kTutorialMaxTiles;
    // About 30 tiles at level 2 to about 165 at level 200, with a gentle wave so that a few
    // easier boards follow each harder stretch.
    const double t = (number - 2) / 198.0;
    const double base = 30 + 135 * t;
    return static_cast<int>(std::lround(base * (1.0 + 0.07 * std::sin(number * 0.9))));
}

int TargetLayers(int number) {
    if (number <= 1) return 3;
    if (number <= 12) return 2;
    if (number <= 40) return 3;
    if (number <= 90) return 4;
    if (number <= 140) return 5;
    return 6;
}

std::vector<int> SeededDeal(int tiles, int number, uint64_t seed) {
    std::mt19937_64 rng(seed * 1000003ull + static_cast<uint64_t>(number));
    return DealPictures(tiles, number,
                        [&](int bound) { return static_cast<int>(rng() % static_cast<uint64_t>(bound)); });
}

WinShare MeasureWinShare(const TileLayout& layout, int levelNumber, int deals, uint64_t seed) {
    WinShare share;
    for (int d = 0; d < deals; ++d) {
        const std::vector<int> kinds =
            SeededDeal(layout.Count(), levelNumber, seed + static_cast<uint64_t>(d) * 7919);
        const DealSolveResult r = SolveDeal(layout, kinds);
        ++share.deals;
        if (r.winnable()) ++share.won;
        if (r.verdict == DealSolveResult::Verdict::Undecided) ++share.undecided;
    }
    return share;
}

Level TestMapLevel() {
    // A plus of five with four on its corners' seams: nine tiles, like level 1, since the test map
    // plays level 1's tutorial.
    Design d;
    d.silhouette = "test plus";
    d.layers = 2;
    d.columns = 3;
    d.rows = 3;
    d.cells = {{kNoTile, 0, kNoTile, 0, 0, 0, kNoTile, 0, kNoTile},
               {0, 0, kNoTile, 0, 0, kNoTile, kNoTile, kNoTile, kNoTile}};
    return d.ToLevel(1);
}

namespace {

struct Candidate {
    Design design;
    int distance;  // from the level's target tile count
    int recent;    // how often its outline served the last few levels
    uint64_t tie;
};

// The first of the sorted candidates whose solver sample wins enough deals, or the best of the
// first 24 tried; `passOver` names boards that may not be taken again (they are not tried), and
// `slack`, when not negative, keeps to candidates that near the target.
GeneratedLevel PickCandidate(const std::vector<Candidate>& candidates, int number, uint64_t seed,
                             const std::set<std::string>& passOver, int slack) {
    const int sample = 40;
    const int needed = number <= 30 ? sample : sample - 1;
    bool chosen = false;
    GeneratedLevel best;
    int tried = 0;
    for (size_t i = 0; i < candidates.size() && tried < 24 && !chosen; ++i) {
        if (slack >= 0 && candidates[i].distance > slack) continue;
        const Design& d = candidates[i].design;
        const TileLayout layout = TileLayout::FromCells(d.columns, d.rows, d.cells);
        if (!passOver.empty() && passOver.count(BoardKey(layout, number))) continue;
        ++tried;
        const WinShare share =
            MeasureWinShare(layout, number, sample, seed + static_cast<uint64_t>(number) * 31);
        if (share.won > best.measured.won || best.design.cells.empty()) {
            best.design = d;
            best.measured = share;
        }
        chosen = share.won >= needed;
    }
    if (!best.design.cells.empty()) best.level = best.design.ToLevel(number);
    return best;
}

std::string KeyOf(const GeneratedLevel& g) {
    return BoardKey(TileLayout::FromCells(g.design.columns, g.design.rows, g.design.cells), g.level.level);
}

}  // namespace

std::vector<GeneratedLevel> GenerateLevels(uint64_t seed, int count,
                                           const std::function<void(int done)>& progress) {
    std::vector<GeneratedLevel> levels;
    std::mt19937_64 rng(seed);
    const auto& outlines = Silhouettes();
    // A level whose board repeats an earlier level's is the same puzzle again. The first pass
    // draws every level; the repeats are then drawn again from their own candidates, passing over
    // every board the set holds, so that no other level changes.
    std::map<std::string, int> firstWithBoard;
    std::map<int, std::vector<Candidate>> repeats;  // level number -> its sorted candidates
    for (int number = 1; number <= count; ++number) {
        if (progress) progress(number - 1);
        if (number == 1) {
            // A small pyramid of nine: six below, two on them, one on top.
            GeneratedLevel g;
            g.design.silhouette = "tutorial";
            g.design.layers = 3;
            g.design.columns = 3;
            g.design.rows = 2;
            g.design.cells = {{0, 0, 0, 0, 0, 0},
                              {0, 0, kNoTile, kNoTile, kNoTile, kNoTile},
                              {kNoTile, kNoTile, kNoTile, kNoTile, 0, kNoTile}};
            g.level = g.design.ToLevel(1);
            firstWithBoard.emplace(KeyOf(g), 1);
            levels.push_back(g);
            continue;
        }
        const int target = TargetTiles(number);
        const int layers = TargetLayers(number);
        auto recentUse = [&](const std::string& name) {
            int n = 0;
            for (size_t i = levels.size() > 6 ? levels.size() - 6 : 0; i < levels.size(); ++i)
                n += levels[i].design.silhouette == name ? 1 : 0;
            return n;
        };
        std::vector<Candidate> candidates;
        for (size_t o = 0; o < outlines.size(); ++o)
            for (int support : {4, 3, 2})
                for (LayerPattern pattern :
                     {LayerPattern::Full, LayerPattern::Ring, LayerPattern::Core, LayerPattern::Stripes}) {
                    Design d = StackDesign(outlines[o].name, layers, support, pattern);
                    if (d.cells.empty()) continue;
                    const int n = d.TileCount();
                    candidates.push_back(
                        {std::move(d), std::abs(n - target), recentUse(outlines[o].name), rng()});
                }
        // Near the target (within about 12%) first, then outlines not seen lately, the order
        // among equals drawn from the seed.
        const int slack = std::max(3, target / 8);
        std::sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
            const bool na = a.distance <= slack, nb = b.distance <= slack;
            if (na != nb) return na;
            if (!na) return a.distance < b.distance;
            if (a.recent != b.recent) return a.recent < b.recent;
            return a.tie < b.tie;
        });
        GeneratedLevel g = PickCandidate(candidates, number, seed, {}, -1);
        if (!firstWithBoard.emplace(KeyOf(g), number).second) repeats[number] = std::move(candidates);
        levels.push_back(std::move(g));
    }
    std::set<std::string> taken;
    for (const auto& [key, number] : firstWithBoard) taken.insert(key);
    for (const auto& [number, candidates] : repeats) {
        // The same place in the curve: the same layers and kinds, the tile count near the target.
        const int slack = std::max(3, TargetTiles(number) / 8);
        GeneratedLevel g = PickCandidate(candidates, number, seed, taken, slack);
        if (g.design.cells.empty()) {
            // Tall boards run out of fresh stackings near the target: a repeat may also rest an
            // upper tile on one of the four under it.
            std::mt19937_64 draw(seed ^ (static_cast<uint64_t>(number) * 0x9E3779B97F4A7C15ull));
            std::vector<Candidate> looser;
            for (const Silhouette& outline : outlines)
                for (LayerPattern pattern :
                     {LayerPattern::Full, LayerPattern::Ring, LayerPattern::Core, LayerPattern::Stripes}) {
                    Design d = StackDesign(outline.name, TargetLayers(number), 1, pattern);
                    if (d.cells.empty()) continue;
                    const int n = d.TileCount();
                    looser.push_back({std::move(d), std::abs(n - TargetTiles(number)), 0, draw()});
                }
            std::sort(looser.begin(), looser.end(), [](const Candidate& a, const Candidate& b) {
                return a.distance != b.distance ? a.distance < b.distance : a.tie < b.tie;
            });
            g = PickCandidate(looser, number, seed, taken, slack);
        }
        if (g.design.cells.empty()) g = PickCandidate(candidates, number, seed, taken, -1);
        if (g.design.cells.empty()) continue;  // nothing fresh left: the repeat stays, and verify says so
        taken.insert(KeyOf(g));
        levels[static_cast<size_t>(number) - 1] = std::move(g);
    }
    if (progress) progress(count);
    return levels;
}

}  // namespace Velmora::Tilemaster

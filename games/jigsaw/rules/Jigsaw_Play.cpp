/*
 * Plays a level as state changes on squares, shapes and tiles that refer to each other by index.
 * Hover moves a shape and reports its tiles' exits and entries to Fit; Drop then reads the shape's
 * fit, runs the win check, and either snaps the shape or sends it back. PickUp comes before a new
 * Hover so that the shape lets go of the squares it held, and Place runs the three in that order.
 */
#include "games/jigsaw/rules/Jigsaw_Play.h"

namespace Velmora::Jigsaw {

JigsawPlay::JigsawPlay(const JigsawLevel& level) : W(level.W), H(level.H) {
    // Maps a cell to its index in squares, -1 where there is no ground, so SquareAt needs no
    // search.
    grid_.assign(static_cast<size_t>(W) * H, -1);
    for (int y = H - 1; y >= 0; --y)
        for (int x = 0; x < W; ++x) {
            if (!level.Ground(x, y)) continue;
            SquareState s;
            if (level.Block(x, y)) s.typeSquare = TypeSquare::FIXED;
            grid_[static_cast<size_t>(y) * W + x] = static_cast<int>(squares.size());
            squares.push_back(s);
            squareCells.push_back({x, y});
        }
    for (int i = 0; i < level.ShapeCount(); ++i) {
        models.push_back(ReadShape(level.layers[i + 2], H, W, i));
        ShapeState st;
        st.idShape = i;
        st.tileCount = static_cast<int>(models.back().cells.size());
        st.ResetCounter();
        shapes.push_back(st);
        tiles.emplace_back(models.back().cells.size());
        over_.emplace_back(models.back().cells.size(), -1);
    }
}

int JigsawPlay::SquareAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= W || y >= H) return -1;
    return grid_[static_cast<size_t>(y) * W + x];
}

void JigsawPlay::Hover(int s, std::optional<Cell> anchor) {
    ShapeState& shape = shapes[s];
    for (size_t t = 0; t < tiles[s].size(); ++t) {
        const ShapeTileData c = models[s].cells[t];
        const int now = anchor ? SquareAt(anchor->x + c.X, anchor->y + c.Y) : -1;
        int& before = over_[s][t];
        if (now == before) {
            if (now >= 0) Fit::Stay(shape, tiles[s][t], squares[now], now, won);
            continue;
        }
        // A tile leaves its old square before it enters the new one, and over_ keeps the new index
        // so that the next call can tell a move from a stay.
        if (before >= 0) Fit::Exit(shape, tiles[s][t], squares[before], before);
        before = now;
        if (now >= 0) Fit::Enter(shape, tiles[s][t], squares[now], now);
    }
    // The highlight follows the whole shape once every tile has reported.
    for (size_t t = 0; t < tiles[s].size(); ++t)
        if (over_[s][t] >= 0 && tiles[s][t].counted == over_[s][t])
            squares[over_[s][t]].highlight = shape.Fits() && !won;
}

// Clears the squares only; the overlaps in over_ and the shape's fit counter are left as they
// were.
void JigsawPlay::Release(int s) {
    for (SquareState& sq : squares)
        if (sq.shapeCurrent == s) {
            sq.shapeCurrent = -1;
            sq.currentType = TypeSquare::NONE;
        }
}

void JigsawPlay::PickUp(int s) {
    if (won || shapes[s].isFixedShape) return;
    Release(s);
}

void JigsawPlay::Snap(int s) {
    for (TileState& t : tiles[s]) {
        if (t.squareApply < 0) continue;
        SquareState& sq = squares[t.squareApply];
        sq.currentType = TypeSquare::SET;
        sq.shapeCurrent = s;
        sq.highlight = false;
    }
}

void JigsawPlay::ReturnToStore(int s) {
    Release(s);
    Hover(s, std::nullopt);
}

bool JigsawPlay::Drop(int s) {
    if (won || shapes[s].isFixedShape) return false;
    const bool fits = shapes[s].Fits();
    // CheckWin asks the shapes and not the squares, so it can run ahead of Snap; if this shape
    // does not fit, it cannot turn the level won.
    CheckWin();
    if (fits)
        Snap(s);
    else
        ReturnToStore(s);
    return fits;
}

bool JigsawPlay::Place(int s, Cell anchor) {
    if (won || shapes[s].isFixedShape) return false;
    PickUp(s);
    Hover(s, anchor);
    return Drop(s);
}

int JigsawPlay::FirstUnplaced() const {
    for (size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i].shapeTileFitSquare > 0) return static_cast<int>(i);
    return -1;
}

int JigsawPlay::Hint(std::vector<int>* sentBack) {
    const int s = FirstUnplaced();
    if (s < 0 || won) return -1;
    const ShapeModel& m = models[s];
    std::vector<int> targets;
    for (const ShapeTileData& c : m.cells) {
        const int sq = SquareAt(m.minX + c.X, m.minY + c.Y);
        // Pushed even when it is -1, so that targets[t] still matches tile t; Snap skips the
        // negative ones.
        targets.push_back(sq);
        if (sq < 0) continue;
        const int other = squares[sq].shapeCurrent;
        if (other >= 0 && other != s) {
            // Releases all of that shape's squares at once, so its other cells do not send it back
            // a second time.
            ReturnToStore(other);
            shapes[other].ResetCounter();
            for (TileState& t : tiles[other]) t = TileState{};
            if (sentBack) sentBack->push_back(other);
        }
    }
    // Away from wherever it was, then onto its squares, which no longer take part in the fit test.
    Hover(s, std::nullopt);
    for (size_t t = 0; t < tiles[s].size(); ++t) tiles[s][t].squareApply = targets[t];
    Snap(s);
    for (int sq : targets)
        if (sq >= 0) squares[sq].typeSquare = TypeSquare::FIXED;
    Hover(s, Cell{m.minX, m.minY});
    shapes[s].isFixedShape = true;
    // Set after the last Hover, whose reports are handed this shape's state; 0 makes FirstUnplaced
    // move on to the next shape.
    shapes[s].shapeTileFitSquare = 0;
    CheckWin();
    return s;
}

bool JigsawPlay::CheckWin() {
    // Keeps a win from being raised twice: winsRaised goes up at most once per JigsawPlay.
    if (won) return false;
    for (const ShapeState& s : shapes)
        if (!s.Fits()) return false;
    won = true;
    ++winsRaised;
    for (SquareState& sq : squares) sq.highlight = false;
    return true;
}

}  // namespace Velmora::Jigsaw

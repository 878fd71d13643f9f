/*
 * Holds the rules of the sliding board: cells store a block's number or 0 for a hole, y counts
 * from the bottom, and levels convert to boards and back.
 */
#include "games/ordering/rules/ORB_Board.h"

ORB_Board ORB_Board::FromLevel(const ORB_LevelData& level) {
    ORB_Board board(level.col, level.row);
    for (const ORB_Piece& p : level.pieces)
        if (p.type != 0) board.Set(PositionToCell(p.possition, board.W, board.H), p.id);
    return board;
}

bool ORB_Board::Flick(const ORB_Flick& f) {
    if (!Inside(f.from) || At(f.from) == 0) return false;
    const ORB_Cell to = ORB_Neighbour(f.from, f.dir);
    if (!isValid(to)) return false;
    // The number is copied before its old cell is cleared; the other order would lose it.
    Set(to, At(f.from));
    Set(f.from, 0);
    return true;
}

// Reads from the top row down, left to right. Holes are passed over but still use up their number:
// on a 2 by 2 board, 1 and a hole above 3 and 4 wins.
bool ORB_Board::CheckWin() const {
    int n = 1;
    for (int y = H - 1; y >= 0; --y)
        for (int x = 0; x < W; ++x, ++n) {
            const int id = At({x, y});
            if (id != 0 && id != n) return false;
        }
    return true;
}

std::vector<ORB_Flick> ORB_Board::LegalFlicks() const {
    std::vector<ORB_Flick> flicks;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (At({x, y}) == 0) continue;
            for (auto d : {DraggedDirection::Left, DraggedDirection::Right, DraggedDirection::Up,
                           DraggedDirection::Down})
                if (isValid(ORB_Neighbour({x, y}, d))) flicks.push_back({{x, y}, d});
        }
    return flicks;
}

int ORB_Board::HoleCount() const {
    int holes = 0;
    for (int id : cells_) holes += id == 0 ? 1 : 0;
    return holes;
}

ORB_LevelData ORB_Board::ToLevel() const {
    ORB_LevelData level;
    level.col = W;
    level.row = H;
    std::vector<bool> used(static_cast<size_t>(W) * H + 1, false);
    for (int p = 1; p <= W * H; ++p) {
        const int id = At(PositionToCell(p, W, H));
        if (id == 0) continue;
        used[id] = true;
        level.pieces.push_back({id, 1, p});
    }
    // Holes take the unused numbers in rising order with type 0, which FromLevel skips. With
    // blocks 1, 3 and 4, the hole gets 2.
    int gap = 1;
    for (int p = 1; p <= W * H; ++p) {
        if (At(PositionToCell(p, W, H)) != 0) continue;
        while (gap <= W * H && used[gap]) ++gap;
        level.pieces.push_back({gap++, 0, p});
    }
    return level;
}

#pragma once
// One accepted move, as the undo history keeps it (GameManage.Movement).

struct BirdSortMovement {
    int previos = 0;    // branch the birds left
    int current = 0;    // branch they went to
    int chimMoves = 0;  // how many moved
    bool isInPosWin = false;
    bool operator==(const BirdSortMovement&) const = default;
};

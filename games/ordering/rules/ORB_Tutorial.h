#pragma once
// The guided steps of level 2: the block on the current step's from-cell is the only one that can
// be chosen, a flick of it counts only toward the step's to-cell, and a done step moves the guide
// on to the next one (the last step stays current until the level ends).
#include <vector>

#include "games/ordering/rules/ORB_Board.h"

struct ORB_Tutorial {
    bool isTutorial = false;
    // Pairs of cells: step k's from-cell at 2k, its to-cell at 2k + 1.
    std::vector<ORB_Cell> posTutorial;
    int indexTutorial = 0;

    // Level 2's steps: the block on (1, 0) left, then the block on (2, 0) left.
    static std::vector<ORB_Cell> LevelTwoSteps() { return {{1, 0}, {0, 0}, {2, 0}, {1, 0}}; }

    void Start(std::vector<ORB_Cell> steps) {
        posTutorial = std::move(steps);
        isTutorial = posTutorial.size() >= 2;
        indexTutorial = 0;
    }
    void Stop() { Start({}); }

    ORB_Cell From() const { return posTutorial[indexTutorial]; }
    ORB_Cell To() const { return posTutorial[indexTutorial + 1]; }

    // Whether a press on the block standing on `cell` may choose it.
    bool CanSelect(ORB_Cell cell) const { return !isTutorial || cell == From(); }

    struct Release {
        bool mayMove = true;    // the flick may move the block (the board still checks the target)
        bool advanced = false;  // the step was done and the guide moved on
    };
    // A release of the block chosen on `from` (the from-cell while guided), flicked `dir` on `board`
    // as it stands before the move. A guided flick away from the step's to-cell would empty the
    // from-cell and leave nothing to choose, so it does not move the block.
    Release OnRelease(const ORB_Board& board, ORB_Cell from, DraggedDirection dir) {
        Release r;
        if (!isTutorial) return r;
        const ORB_Cell target = ORB_Neighbour(from, dir);
        const bool towardStep = target == To();
        r.mayMove = towardStep;
        if (towardStep && board.isValid(target) && indexTutorial + 2 < static_cast<int>(posTutorial.size())) {
            indexTutorial += 2;
            r.advanced = true;
        }
        return r;
    }
};

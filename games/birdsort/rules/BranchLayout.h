#pragma once
// Where branches sit: even branches stick in from the left edge, odd ones from the right, rows
// 1.5 apart, and each side's holder rises 0.9 per branch placed on it (not on level 1, until an
// extra branch is added) so the rows end 2.4 apart around the middle of the screen.
#include <vector>

struct BranchSpot {
    bool right = false;  // mirrored, child of the right holder
    int row = 0;
    float x = 0;       // world x: -X or X
    float localY = 0;  // in its holder
};

struct BranchLayout {
    float leftHolderY = 0;
    float rightHolderY = 0;
    std::vector<BranchSpot> spots;
    float WorldY(int i) const { return spots[i].localY + (spots[i].right ? rightHolderY : leftHolderY); }
};

// `screenRightX` is X, the world x of the screen's right edge. `rising` is false only for the
// first build of level 1.
BranchLayout LayOutBranches(int branchCount, float screenRightX, bool rising);

// The point a fly-away aims at: above the top corner on the other side of the screen.
struct FlightTarget {
    float x = 0, y = 0;
};
FlightTarget FlyAwayTarget(bool fromRightBranch, float screenRightX, float screenTopY);

#include "games/birdsort/rules/BranchLayout.h"

BranchLayout LayOutBranches(int branchCount, float screenRightX, bool rising) {
    BranchLayout layout;
    for (int i = 0; i < branchCount; ++i) {
        BranchSpot spot;
        spot.right = i % 2 == 1;
        spot.row = i / 2;
        spot.x = spot.right ? screenRightX : -screenRightX;
        float& holder = spot.right ? layout.rightHolderY : layout.leftHolderY;
        // Placed at world y -1.5 row while the holder stands where it stands now.
        spot.localY = -1.5f * spot.row - holder;
        if (rising) holder += 0.9f;
        layout.spots.push_back(spot);
    }
    return layout;
}

FlightTarget FlyAwayTarget(bool fromRightBranch, float screenRightX, float screenTopY) {
    // Birds of a left branch cross to the right corner, and the other way round.
    return {fromRightBranch ? -1.5f * screenRightX : 1.5f * screenRightX, 1.5f * screenTopY};
}

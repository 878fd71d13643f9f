#pragma once
// Values the car code reads instead of asking the game manager: the grid size and the cell size
// (copied from the manager at every level start) and whether a tutorial script is running.
namespace Velmora::Unblock {

struct CONFIG {
    static inline float sizeOfOneUnit = 1.8f;  // world units per cell
    static inline int WIDTH = 6;
    static inline int HEIGHT = 6;
    static inline bool isInTutorial = false;
};

}  // namespace Velmora::Unblock

#include "platform/memory.h"

#include <unistd.h>

#include <fstream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Velmora::Memory {

void HandBigBlocksBack() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, int(kBigBlock));  // a fixed bound: glibc no longer raises it
#endif
}

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace Velmora::Memory

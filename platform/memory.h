#pragma once
// How the process holds memory: big blocks handed back when freed, and its resident size.

namespace Velmora::Memory {

// From here on, blocks of kBigBlock bytes and more (a picture being painted, a solver's tables) get
// mappings of their own that go back to the system when freed. Left alone, glibc raises that bound
// to the largest block freed so far, so after the first big picture the next ones come from the
// heap, where the small blocks placed after them keep the freed room resident for good.
inline constexpr long kBigBlock = 512 * 1024;
void HandBigBlocksBack();

// The resident size of the process now, in kB (0 where it cannot be read).
long ResidentKb();

}  // namespace Velmora::Memory

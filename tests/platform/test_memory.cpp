// Big blocks go back to the system when freed, even with small blocks placed after each of them:
// the pattern of painting pictures (a big temporary image, a small cache entry kept) that used to
// leave tens of megabytes resident after the pictures' images were gone.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/memory.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELMORA_SANITIZER_ALLOCATOR 1  // the sanitizers' allocators keep freed blocks on purpose
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VELMORA_SANITIZER_ALLOCATOR 1
#endif
#endif

namespace Velmora {
namespace {

TEST(Memory, FreedBigBlocksLeaveNothingResidentBehindTheSmallOnesAfterThem) {
#if !defined(__GLIBC__) || defined(VELMORA_SANITIZER_ALLOCATOR)
    GTEST_SKIP() << "glibc's own allocator only";
#endif
    Memory::HandBigBlocksBack();
    ASSERT_GT(Memory::ResidentKb(), 0);
    // One block freed first: left to itself, glibc would now take blocks of this size from the heap.
    const size_t big = 4 * 1024 * 1024;
    {
        std::unique_ptr<char[]> first(new char[big]);
        std::memset(first.get(), 1, big);
    }
    const long before = Memory::ResidentKb();
    std::vector<std::unique_ptr<char[]>> pictures, kept;
    for (int i = 0; i < 16; ++i) {
        pictures.emplace_back(new char[big]);
        std::memset(pictures.back().get(), 1, big);  // touched, so resident
        kept.emplace_back(new char[64]);             // a small block after it, still held
    }
    EXPECT_GT(Memory::ResidentKb() - before, 16 * 4 * 1024 * 3 / 4);
    pictures.clear();
    EXPECT_LT(Memory::ResidentKb() - before, 8 * 1024) << "the freed 64 MB stayed resident";
}

}  // namespace
}  // namespace Velmora

#include "platform/memory/FreedMemory.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace brannoch {

namespace {
/// The resident memory of this process, in megabytes (not asked under the sanitizers, whose allocator is their own).
[[maybe_unused]] double ResidentMb()
{
    long total = 0;
    long resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    const bool read = std::fscanf(statm, "%ld %ld", &total, &resident) == 2;
    std::fclose(statm);
    return read ? static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1048576.0 : -1;
}
} // namespace

TEST(FreedMemory, GivesBackThePagesFreedAmongBlocksStillInUse)
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the allocator's own trimming is measured";
#else
    // 64 MB in blocks of 8 KB, of which every sixteenth stays: the freed runs lie between blocks in use, below the
    // end of the heap, where freeing alone leaves them resident.
    constexpr std::size_t blockSize = 8192;
    std::vector<void*> blocks(8192);
    for (void*& block : blocks) {
        block = std::malloc(blockSize);
        ASSERT_NE(block, nullptr);
        std::memset(block, 1, blockSize);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (i % 16 != 15) {
            std::free(blocks[i]);
            blocks[i] = nullptr;
        }
    }
    const double before = ResidentMb();
    FreedMemory::Release();
    const double after = ResidentMb();
    EXPECT_GT(before - after, 32.0) << "resident " << before << " MB before, " << after << " MB after";
    for (void* block : blocks)
        std::free(block);
#endif
}

} // namespace brannoch

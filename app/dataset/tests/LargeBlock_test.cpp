#include "app/dataset/LargeBlock.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace marvist {
namespace {

constexpr size_t kMB = size_t{1} << 20;

// A freed block goes to the next request that it fits and that fills at
// least half of it, from either allocation, which then says it is not fresh;
// a block in use is never handed out, nor written to.
TEST(LargeBlock, FreedBlocksServeTheNextRequestTheyFit) {
  struct Case {
    const char* name;
    size_t freed;
    size_t requested;
    bool plain;  // AllocatePlainBlock, else AllocateLargeBlock
    bool reused;
  };
  const Case cases[] = {
      {"same size, large", 4 * kMB, 4 * kMB, false, true},
      {"same size, plain", 2 * kMB, 2 * kMB, true, true},
      {"smaller, half filled", 8 * kMB, 4 * kMB, false, true},
      {"64 kB, plain", 64 << 10, 64 << 10, true, true},
      {"within the rounding to 64 kB", 128 << 10, 100 << 10, true, true},
      {"rounded up to 2 MB, half filled", 8 * kMB, 3 * kMB, false, true},
      {"less than half", 8 * kMB, 2 * kMB, false, false},
      {"larger", 2 * kMB, 2 * kMB + 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReleaseKeptLargeBlocks();
    bool heldFresh = false, freedFresh = false, nextFresh = false;
    void* held = AllocateLargeBlock(c.freed, &heldFresh);  // in use throughout: never handed out
    void* freed = c.plain ? AllocatePlainBlock(c.freed, &freedFresh) : AllocateLargeBlock(c.freed, &freedFresh);
    EXPECT_TRUE(heldFresh);
    EXPECT_TRUE(freedFresh);
    std::memset(freed, 0x5A, c.freed);
    std::memset(held, 0x33, c.freed);
    FreeLargeBlock(freed);
    void* next = c.plain ? AllocatePlainBlock(c.requested, &nextFresh) : AllocateLargeBlock(c.requested, &nextFresh);
    EXPECT_NE(held, next);
    EXPECT_EQ(c.reused, next == freed);
    EXPECT_EQ(!c.reused, nextFresh);
    if (c.requested >= kPopulateBytes) {
      const size_t alignment = c.plain ? kPopulateBytes : kLargeBlockBytes;
      EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(next) % alignment);
    }
    std::memset(next, 0x77, c.requested);  // the whole request is ours
    EXPECT_EQ(std::vector<char>(c.freed, 0x33), std::vector<char>(static_cast<char*>(held),
                                                                   static_cast<char*>(held) + c.freed));
    FreeLargeBlock(next);
    FreeLargeBlock(held);
  }
}

// Freed blocks are kept up to kKeptBlockBytes, the rest goes back to the
// system, and so do blocks below 64 kB and, on request, every kept block.
// Blocks that were never touched cost address space only.
TEST(LargeBlock, KeepsNoMoreThanItsLimit) {
  ReleaseKeptLargeBlocks();
  bool fresh = false;
  FreeLargeBlock(AllocatePlainBlock(kPopulateBytes - 1, &fresh));
  EXPECT_TRUE(fresh);  // from the heap, never a kept block
  FreeLargeBlock(nullptr);
  EXPECT_EQ(0u, KeptLargeBlockBytes());
  const size_t block = kKeptBlockBytes / 2 + kLargeBlockBytes;
  std::vector<void*> blocks;
  for (int i = 0; i < 3; ++i) blocks.push_back(AllocateLargeBlock(block));
  for (void* b : blocks) FreeLargeBlock(b);
  EXPECT_EQ(block, KeptLargeBlockBytes());
  ReleaseKeptLargeBlocks();
  EXPECT_EQ(0u, KeptLargeBlockBytes());
}

// Kept blocks and blocks in use together never exceed the most that was in
// use at once: a new block pushes kept ones out.
TEST(LargeBlock, KeepsNoMoreThanWasOnceInUse) {
  ReleaseKeptLargeBlocks();
  FreeLargeBlock(AllocateLargeBlock(8 * kMB));
  EXPECT_EQ(8 * kMB, KeptLargeBlockBytes());
  void* larger = AllocateLargeBlock(16 * kMB);  // too large for the kept block
  EXPECT_EQ(0u, KeptLargeBlockBytes());
  void* small = AllocateLargeBlock(4 * kMB);
  FreeLargeBlock(small);
  FreeLargeBlock(larger);
  EXPECT_EQ(20 * kMB, KeptLargeBlockBytes());  // as much as was once in use
  void* again = AllocateLargeBlock(16 * kMB);
  EXPECT_EQ(larger, again);
  EXPECT_EQ(4 * kMB, KeptLargeBlockBytes());
  FreeLargeBlock(again);
}

}  // namespace
}  // namespace marvist

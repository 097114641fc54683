#pragma once
// Memory for the blocks of sample storage. Nothing is zeroed.
//
// AllocateLargeBlock aligns blocks of 2 MB or more to 2 MB and offers them to
// the kernel for transparent huge pages (fewer page faults for the data
// system's arrays). MakeLargeBlock, for the logger columns, takes ordinary
// pages: with the usual "defrag on advice" setting the kernel compacts memory
// synchronously to find huge pages, and a logger file of millions of lines
// then grew faster than linearly in system time; and a huge page is resident
// whole, which costs a small file several times its size. Instead the
// writers of a column make the next 64 kB resident in one call
// (PopulateAhead) rather than taking a page fault every 4 kB.
//
// Blocks of 64 kB or more that are freed are kept and handed to the next
// allocation they fit (and fill at least half). They are kept up to
// kKeptBlockBytes, and only while kept and used blocks together stay within
// the most that was ever in use at once: keeping never raises the program's
// peak memory, it only keeps it longer. A query or an import of millions
// of samples usually follows another one, and memory fresh from the kernel
// costs a page fault and a page of zeroes for every 4 kB. On a virtual
// machine that made a large query two to four times slower than the same
// query in memory used before, and the larger the query the more of its
// memory was fresh. A kept block still holds what its last owner wrote.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>

namespace marvist {

constexpr size_t kLargeBlockBytes = size_t{2} << 20;
constexpr size_t kPopulateBytes = size_t{64} << 10;
// Freed blocks kept for reuse at most; beyond, they go back to the system.
constexpr size_t kKeptBlockBytes = size_t{1} << 30;

// Frees a block of AllocateLargeBlock or AllocatePlainBlock (nullptr does
// nothing). A block of kPopulateBytes or more is kept for reuse while there
// is room.
void FreeLargeBlock(void* block);

struct LargeBlockFree {
  void operator()(void* block) const { FreeLargeBlock(block); }
};

template <class T>
using LargeBlockPtr = std::unique_ptr<T[], LargeBlockFree>;

// Raises std::bad_alloc when the memory is not there. `fresh`, when given,
// tells whether the block is new rather than a kept one: a kept block was,
// as a rule, made resident by its last owner and needs no PopulateAhead.
void* AllocateLargeBlock(size_t bytes, bool* fresh = nullptr);

// Heap memory; a block of kPopulateBytes or more is aligned to, and rounded up
// to a multiple of, kPopulateBytes. Raises std::bad_alloc when it is not there.
// `fresh` as for AllocateLargeBlock.
void* AllocatePlainBlock(size_t bytes, bool* fresh = nullptr);

// Bytes of freed blocks kept for reuse right now.
size_t KeptLargeBlockBytes();
// Gives every kept block back to the system and forgets the most ever in
// use, so that from now on only what is used again is kept.
void ReleaseKeptLargeBlocks();

constexpr size_t kPageBytes = 4096;

// How far a list makes its block resident ahead of its writes once it holds
// `held` bytes: as far again, from a page up to kPopulateBytes. A short list
// then keeps little room resident that it never writes (a small import
// fills dozens of them), and a long one still takes few calls.
constexpr size_t PopulateStep(size_t held) {
  return std::clamp((held + kPageBytes - 1) / kPageBytes * kPageBytes, kPageBytes, kPopulateBytes);
}

// Makes [at, at + bytes) resident and writable: whole pages, from a page
// boundary, inside a block of MakeLargeBlock. Only advice: a kernel without
// it leaves the pages to fault in one by one.
void PopulateAhead(void* at, size_t bytes);

template <class T>
LargeBlockPtr<T> MakeLargeBlock(size_t count, bool* fresh = nullptr) {
  return LargeBlockPtr<T>(static_cast<T*>(AllocatePlainBlock(count * sizeof(T), fresh)));
}

}  // namespace marvist

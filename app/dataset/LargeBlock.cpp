#include "app/dataset/LargeBlock.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

namespace marvist {

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14
#endif

namespace {

// A kept block serves a request of at least 1 / kFitRatio of its size, so
// that a small request does not hold a large block for long.
constexpr size_t kFitRatio = 2;

// The blocks of kPopulateBytes or more: those in use with their sizes, and
// the freed ones kept for reuse, by size, up to kKeptBlockBytes and never
// more than the blocks once in use at the same time. All of them are aligned to
// kPopulateBytes, so a free of anything else needs no look-up.
class KeptBlocks {
 public:
  // A kept block of at least `bytes`, or nullptr.
  void* Take(size_t bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = kept_.lower_bound(bytes);
    if (it == kept_.end() || it->first / kFitRatio > bytes) return nullptr;
    void* block = it->second;
    keptBytes_ -= it->first;
    Use(block, it->first);
    kept_.erase(it);
    return block;
  }

  // A new block: blocks kept beyond what the most ever in use at once
  // allows go back to the system.
  void Track(void* block, size_t bytes) {
    std::vector<void*> dropped;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      Use(block, bytes);
      while (!kept_.empty() && inUseBytes_ + keptBytes_ > peakInUseBytes_) {
        auto largest = std::prev(kept_.end());
        keptBytes_ -= largest->first;
        dropped.push_back(largest->second);
        kept_.erase(largest);
      }
    }
    for (void* b : dropped) std::free(b);
  }

  // True when the block was one of ours: it is then kept or freed.
  bool Free(void* block) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = inUse_.find(block);
      if (it == inUse_.end()) return false;
      const size_t bytes = it->second;
      inUse_.erase(it);
      inUseBytes_ -= bytes;
      if (keptBytes_ + bytes <= kKeptBlockBytes) {
        kept_.emplace(bytes, block);
        keptBytes_ += bytes;
        return true;
      }
    }
    std::free(block);
    return true;
  }

  // Gives every kept block back and forgets the most ever in use; false
  // when no block was kept.
  bool Drop() {
    std::multimap<size_t, void*> dropped;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      dropped.swap(kept_);
      keptBytes_ = 0;
      peakInUseBytes_ = inUseBytes_;
    }
    for (auto& [bytes, block] : dropped) std::free(block);
    return !dropped.empty();
  }

  size_t KeptBytes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return keptBytes_;
  }

 private:
  void Use(void* block, size_t bytes) {
    inUse_.emplace(block, bytes);
    inUseBytes_ += bytes;
    peakInUseBytes_ = std::max(peakInUseBytes_, inUseBytes_);
  }

  std::mutex mutex_;
  std::unordered_map<void*, size_t> inUse_;
  std::multimap<size_t, void*> kept_;
  size_t keptBytes_ = 0;
  size_t inUseBytes_ = 0;
  // Kept and in-use blocks together never exceed this: keeping blocks
  // never makes the program hold more than it once needed.
  size_t peakInUseBytes_ = 0;
};

// Never destroyed: blocks may still be freed while the program ends.
KeptBlocks& Kept() {
  static KeptBlocks* kept = new KeptBlocks;
  return *kept;
}

// A block of `bytes` rounded up to `unit` and aligned to it, kept or new;
// `advise` offers a new one for transparent huge pages.
void* KeptOrNewBlock(size_t bytes, size_t unit, bool advise, bool* fresh) {
  const size_t rounded = (bytes + unit - 1) / unit * unit;
  if (void* block = Kept().Take(rounded)) {
    if (fresh != nullptr) *fresh = false;
    return block;
  }
  void* block = std::aligned_alloc(unit, rounded);
  if (block == nullptr && Kept().Drop()) block = std::aligned_alloc(unit, rounded);
  if (block == nullptr) throw std::bad_alloc();
  // Only advice: without huge pages the block works as well.
  if (advise) madvise(block, rounded, MADV_HUGEPAGE);
  Kept().Track(block, rounded);
  if (fresh != nullptr) *fresh = true;
  return block;
}

}  // namespace

void* AllocatePlainBlock(size_t bytes, bool* fresh) {
  if (bytes >= kPopulateBytes) return KeptOrNewBlock(bytes, kPopulateBytes, false, fresh);
  void* block = std::malloc(bytes > 0 ? bytes : 1);
  if (block == nullptr) throw std::bad_alloc();
  if (fresh != nullptr) *fresh = true;
  return block;
}

void PopulateAhead(void* at, size_t bytes) { madvise(at, bytes, MADV_POPULATE_WRITE); }

void* AllocateLargeBlock(size_t bytes, bool* fresh) {
  if (bytes < kLargeBlockBytes) return AllocatePlainBlock(bytes, fresh);
  return KeptOrNewBlock(bytes, kLargeBlockBytes, true, fresh);
}

void FreeLargeBlock(void* block) {
  if (block == nullptr) return;
  if (reinterpret_cast<uintptr_t>(block) % kPopulateBytes == 0 && Kept().Free(block)) return;
  std::free(block);
}

size_t KeptLargeBlockBytes() { return Kept().KeptBytes(); }

void ReleaseKeptLargeBlocks() { Kept().Drop(); }

}  // namespace marvist

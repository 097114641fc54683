#pragma once
// An append-only list kept in fixed blocks: appending never moves what is
// held, and a long list costs one allocation per block instead of one per
// few elements. For the millions of samples of a logger file.

#include <cstddef>
#include <memory>
#include <vector>

template <class T, size_t BlockSize = 4096>
class BlockList {
 public:
  size_t size() const { return size_; }

  void push_back(T value) {
    if (size_ == blocks_.size() * BlockSize) blocks_.push_back(std::make_unique_for_overwrite<T[]>(BlockSize));
    blocks_[size_ / BlockSize][size_ % BlockSize] = std::move(value);
    ++size_;
  }

  // Unchecked: the caller keeps index below size().
  T& operator[](size_t index) { return blocks_[index / BlockSize][index % BlockSize]; }
  const T& operator[](size_t index) const { return blocks_[index / BlockSize][index % BlockSize]; }

 private:
  std::vector<std::unique_ptr<T[]>> blocks_;
  size_t size_ = 0;
};

#pragma once
// Arrays of the framework: resized in place, indexed from 0, and an index
// outside the array raises OutOfBoundsException. Share one through Ref<Array>
// where a Part hands an array over by reference.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/RuntimeException.h"

namespace fw {

template <class T>
class Array {
 public:
  Array() = default;
  explicit Array(int64_t count) { Resize(count); }
  Array(std::initializer_list<T> items) : items_(items) {}
  explicit Array(std::vector<T> items) : items_(std::move(items)) {}

  int64_t Count() const { return static_cast<int64_t>(items_.size()); }
  // The last index; -1 for an empty array.
  int64_t Ubound() const { return Count() - 1; }

  T& operator[](int64_t index) { return items_[CheckedIndex(index)]; }
  const T& operator[](int64_t index) const { return items_[CheckedIndex(index)]; }

  // Resizes so that lastIndex is the last index (-1 empties the array).
  void Redim(int64_t lastIndex) { Resize(lastIndex + 1); }
  void Resize(int64_t count) {
    if (count < 0) throw OutOfBoundsException("Array size " + std::to_string(count));
    items_.resize(static_cast<size_t>(count));
  }
  void Append(T item) { items_.push_back(std::move(item)); }
  void Insert(int64_t index, T item) {
    if (index < 0 || index > Count()) throw OutOfBoundsException(Describe(index));
    items_.insert(items_.begin() + index, std::move(item));
  }
  void Remove(int64_t index) { items_.erase(items_.begin() + static_cast<ptrdiff_t>(CheckedIndex(index))); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  std::vector<T>& Items() { return items_; }
  const std::vector<T>& Items() const { return items_; }

  bool operator==(const Array& other) const { return items_ == other.items_; }

 private:
  size_t CheckedIndex(int64_t index) const {
    if (index < 0 || index >= Count()) throw OutOfBoundsException(Describe(index));
    return static_cast<size_t>(index);
  }
  std::string Describe(int64_t index) const {
    return "Index " + std::to_string(index) + " outside 0.." + std::to_string(Ubound());
  }

  std::vector<T> items_;
};

}  // namespace fw

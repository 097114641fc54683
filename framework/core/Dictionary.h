#pragma once
// A dictionary of the framework: values under keys, a later store under an
// equal key replacing the value. Text keys compare without regard to letter
// case; numeric keys compare by value and are enumerated in ascending order
// (Key(0) is the smallest), which callers rely on. Enumeration order over
// mixed keys: numbers, then texts (alphabetically), then objects.

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/core/Variant.h"

namespace fw {

class Dictionary {
 public:
  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  // The i-th key; an index outside 0 .. Count() - 1 raises KeyNotFoundException.
  const Variant& Key(int32_t index) const;
  bool HasKey(const Variant& key) const;
  // The value under key; a missing key raises KeyNotFoundException.
  const Variant& Value(const Variant& key) const;
  // The value under key, or fallback when there is none.
  Variant Lookup(const Variant& key, const Variant& fallback) const;
  // Stores value under key, replacing the value of an equal key.
  void SetValue(const Variant& key, Variant value);
  void Remove(const Variant& key);
  void Clear() { entries_.clear(); }
  // The bytes the dictionary holds: itself, its table of entries and their
  // texts (not objects held as keys or values), for readers that bound the
  // memory outside input may make them take.
  size_t MemoryBytes() const;

 private:
  // Sorted by key; position of the first key not below key.
  size_t LowerBound(const Variant& key) const;

  std::vector<std::pair<Variant, Variant>> entries_;
};

}  // namespace fw

/*
 * Keeps the entries in one vector sorted by Variant::Compare, so a lookup is a binary search and
 * index order is key order. LowerBound gives a position only; HasKey, Value, SetValue and Remove
 * each test for the end and for equality afterwards. Inserting or removing an entry shifts the
 * later ones, so references and indexes taken earlier may no longer fit.
 */
#include "framework/core/Dictionary.h"

#include <algorithm>

namespace fw {

size_t Dictionary::LowerBound(const Variant& key) const {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [](const std::pair<Variant, Variant>& entry, const Variant& k) {
                                     return Variant::Compare(entry.first, k) < 0;
                                   });
  return static_cast<size_t>(it - entries_.begin());
}

const Variant& Dictionary::Key(int32_t index) const {
  // Checked while still signed: -1 cast to size_t would become a huge index.
  if (index < 0 || index >= Count()) throw KeyNotFoundException("No key at index " + std::to_string(index));
  return entries_[static_cast<size_t>(index)].first;
}

bool Dictionary::HasKey(const Variant& key) const {
  const size_t i = LowerBound(key);
  return i < entries_.size() && Variant::Compare(entries_[i].first, key) == 0;
}

const Variant& Dictionary::Value(const Variant& key) const {
  const size_t i = LowerBound(key);
  if (i >= entries_.size() || Variant::Compare(entries_[i].first, key) != 0) {
    throw KeyNotFoundException("Key not found: " + (key.IsObject() ? std::string("object") : key.StringValue()));
  }
  return entries_[i].second;
}

Variant Dictionary::Lookup(const Variant& key, const Variant& fallback) const {
  // Searches twice when the key is present, and returns a copy, which later changes to the table
  // do not touch.
  return HasKey(key) ? Value(key) : fallback;
}

void Dictionary::SetValue(const Variant& key, Variant value) {
  const size_t i = LowerBound(key);
  if (i < entries_.size() && Variant::Compare(entries_[i].first, key) == 0) {
    entries_[i].second = std::move(value);
  } else {
    // Inserting at the lower bound keeps the order: with keys 100 and 300, storing 200 gets i = 1
    // and lands between them.
    entries_.insert(entries_.begin() + static_cast<ptrdiff_t>(i), {key, std::move(value)});
  }
}

size_t Dictionary::MemoryBytes() const {
  // Capacity, not size, so spare room is counted too.
  size_t bytes = sizeof(*this) + entries_.capacity() * sizeof(entries_[0]);
  for (const auto& [key, value] : entries_) bytes += key.HeapBytes() + value.HeapBytes();
  return bytes;
}

void Dictionary::Remove(const Variant& key) {
  const size_t i = LowerBound(key);
  if (i >= entries_.size() || Variant::Compare(entries_[i].first, key) != 0) {
    throw KeyNotFoundException("Key not found: " + (key.IsObject() ? std::string("object") : key.StringValue()));
  }
  entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(i));
}

}  // namespace fw

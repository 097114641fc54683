#pragma once
// The lengths of a text list's long texts (see TextList), by the text's
// index. A reply of hexadecimal records makes every text long, hundreds of
// thousands of them, appended in order: those go to a sorted array, one
// entry (index and length) each and no allocation per text. A length set
// out of order (a replacement) goes to a table beside it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace marvist {

class LongLengths {
 public:
  void Set(size_t index, uint32_t length) {
    if (appended_.empty() || index > appended_.back().first) {
      appended_.emplace_back(index, length);
      return;
    }
    if (auto* entry = Find(index)) {
      entry->second = length;
      return;
    }
    others_[index] = length;
  }
  // The length last set for the index; std::out_of_range for none.
  uint32_t At(size_t index) const {
    if (const auto* entry = Find(index)) return entry->second;
    return others_.at(index);
  }
  // Only the table forgets: an entry of the array stays until it is set
  // again, and the list never asks for a text that is no longer long.
  void Erase(size_t index) { others_.erase(index); }

 private:
  using Entry = std::pair<size_t, uint32_t>;
  const Entry* Find(size_t index) const {
    const auto at = std::lower_bound(appended_.begin(), appended_.end(), index,
                                     [](const Entry& entry, size_t i) { return entry.first < i; });
    return at != appended_.end() && at->first == index ? &*at : nullptr;
  }
  Entry* Find(size_t index) { return const_cast<Entry*>(std::as_const(*this).Find(index)); }

  std::vector<Entry> appended_;  // by rising index
  std::unordered_map<size_t, uint32_t> others_;
};

}  // namespace marvist

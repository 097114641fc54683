#include "app/datasystem/EntryDictionary.h"

#include <algorithm>

namespace marvist {

fw::Ref<fw::Dictionary> DictionaryOfEntries(std::vector<DictionaryEntry>& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const DictionaryEntry& a, const DictionaryEntry& b) {
    return fw::Variant::Compare(a.first, b.first) < 0;
  });
  auto dictionary = fw::New<fw::Dictionary>();
  for (size_t first = 0; first < entries.size();) {
    size_t last = first;
    while (last + 1 < entries.size() && fw::Variant::Compare(entries[first].first, entries[last + 1].first) == 0) {
      ++last;
    }
    // In key order, each new key goes to the end of the table.
    dictionary->SetValue(entries[first].first, std::move(entries[last].second));
    first = last + 1;
  }
  return dictionary;
}

}  // namespace marvist

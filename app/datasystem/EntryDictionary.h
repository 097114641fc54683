#pragma once
// A dictionary made at once from the entries a reply line or record gives,
// as storing them one after another would make it: a later entry with an
// equal key (letter case aside) replaces the value and keeps the first key's
// spelling. The entries are sorted first, so that many thousand entries in
// any order cost n log n, not n squared.

#include <utility>
#include <vector>

#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

namespace marvist {

using DictionaryEntry = std::pair<fw::Variant, fw::Variant>;

// The values are moved out of `entries`, which is left sorted by key.
fw::Ref<fw::Dictionary> DictionaryOfEntries(std::vector<DictionaryEntry>& entries);

}  // namespace marvist

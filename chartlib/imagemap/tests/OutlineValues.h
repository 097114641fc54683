#pragma once
// The values of an area outline as a vector, for the tests that compare
// outlines with lists written out by hand.

#include <vector>

#include "chartlib/imagemap/HotSpotOutline.h"

namespace pv::testing {

inline std::vector<int> values(AreaOutline o) { return std::vector<int>(o.values, o.values + o.count); }

} // namespace pv::testing

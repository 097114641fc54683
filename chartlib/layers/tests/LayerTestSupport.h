#pragma once
// What the layers' tests share: the colours of rising and falling price
// items, the trend tests' points, and the length of a data column as the
// engine's interfaces take it.

#include <cstdint>
#include <vector>

#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv::testing {

inline constexpr uint32_t kRise = kDarkGreen, kFall = kDarkRed;

// Five points near y = 2x.
inline const std::vector<double> kTrendX = {1, 2, 3, 4, 5};
inline const std::vector<double> kTrendY = {2.0, 4.1, 5.9, 8.2, 9.9};

inline int count(const std::vector<double>& v) { return static_cast<int>(v.size()); }

} // namespace pv::testing

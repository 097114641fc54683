#pragma once
// Helpers of the surface chart's data preparation, on vectors of doubles
// in which kNoValue marks a missing value.

#include <vector>

namespace pv {

// Indices of the values that are not missing, ordered by ascending value;
// equal values keep their order.
std::vector<int> sortedValidIndices(const std::vector<double>& values);
int countNoValues(const std::vector<double>& values);
// True when the values never turn back against the direction from the
// first to the last value (always for fewer than two).
bool isMonotonic(const std::vector<double>& values);

}  // namespace pv

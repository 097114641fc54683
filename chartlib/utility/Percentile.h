#pragma once
// The engine's percentile rule, shared by the reductions, the moving
// percentile and the aggregation: linear interpolation between the items of
// rank floor(a) and floor(a) + 1, where a = (n - 1) * p / 100.

#include <cstddef>

namespace pv {

// p bounded to 0..100 (NaN counts as 0); the rank a = (n - 1) * p / 100.
double percentileRank(std::size_t n, double p);

// Percentile of n items already in ascending order; 0 for none.
double percentileOfSorted(const double* sorted, std::size_t n, double p);

// Percentile of n items in any order; reorders them (partial selection).
double percentileInPlace(double* items, std::size_t n, double p);

// Percentile of the valid items (not kNoValue, not NaN) among n, leaving
// them as they are; 0 for none.
double percentileOfValidItems(const double* items, std::size_t n, double p);

}  // namespace pv

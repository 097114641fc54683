#pragma once
// Cleveland's robust locally weighted regression (LOWESS) in its published
// form, with every point fitted (no interpolation distance).
//
// 1. x ascends; n >= 1 pairs.
// 2. Each pass fits every point from its ns nearest neighbours, weighted by
//    tricube distance and, from the second pass on, by robustness weights.
// 3. Between passes, bisquare weights of the residuals scaled by six median
//    absolute residuals become the robustness weights.

namespace pv {

// Writes the n fitted values to fitted. f is the share of points in each
// neighbourhood (0..1), iterations the number of robustness passes (0..50).
void lowessFit(const double* x, const double* y, int n, double f, int iterations, double* fitted);

}  // namespace pv

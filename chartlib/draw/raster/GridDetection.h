#pragma once
// Scattered-data grid detection: when (x, y, z) points cover a complete
// rectangular grid, rewrite them in place as sorted distinct x values, sorted
// distinct y values and z in rows (z[j * nx + i] at x[i], y[j]).

namespace pv {

// Points with kNoValue in x, y or z are first moved out (the freed places at
// the end hold kNoValue). On a grid the counts become nx, ny and nx * ny;
// otherwise they stay unchanged. Nothing happens unless the three counts are
// equal and at least 4.
void detectGridData(double* x, int& xCount, double* y, int& yCount, double* z, int& zCount);

}  // namespace pv

#pragma once
// PointPixels: the whole pixels of a block of mapped point positions, and
// the runs of consecutive points on one pixel that a painter of identical
// marks passes over: a series far denser than the pixels lands on the same
// pixel many times in a row.

#include <climits>

namespace pv::pointpixels {

// The pixel of a missing position (kNoValue); pixelOf never gives it.
inline constexpr int kMissing = INT_MIN;

// out[k] = pixelOf(in[k]), or kMissing where in[k] is kNoValue.
void wholePixels(const double* in, int* out, int count);

// The first position from `from` on whose pixel is not (x, y); count when
// every one to the end is.
int endOfRun(const int* xs, const int* ys, int from, int count, int x, int y);

}  // namespace pv::pointpixels

#pragma once

namespace pv {

// Reduces the polyline of points first..last (inclusive) in place with a
// Douglas-Peucker pass of the given tolerance. Points whose y is the
// missing-value marker (1.7e308) count as absent and are dropped. The kept
// points move to the front of the range in their order; the result is the
// index one past the last kept point (with first = 0, their count).
int simplifyPolyline(double* xs, double* ys, int first, int last, double tolerance);

}  // namespace pv

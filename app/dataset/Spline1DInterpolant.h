#pragma once
// A piecewise-polynomial interpolant as Spline1D builds it: four
// coefficients per interval, C(4j) + C(4j+1)·d + C(4j+2)·d² + C(4j+3)·d³ in
// d = t − X(j) for interval j from knot j to knot j + 1.

#include <cstdint>

#include "framework/core/Array.h"

struct Spline1DInterpolant {
  fw::Array<double> C;
  int64_t K = 0;  // degree the layout of C provides for
  int64_t N = 0;  // number of knots
  bool Periodic = false;
  fw::Array<double> X;
};

#pragma once
// A one-dimensional piecewise-linear spline. The build neither checks, copies
// nor sorts its knots: the caller hands them in ascending order of x.
//
// A spline of one knot holds that knot's value everywhere (the build stores
// it as a constant interval); a spline without knots has no value and its
// evaluation raises fw::OutOfBoundsException. No loop here runs for ever.

#include <cstdint>

#include "app/dataset/Spline1DInterpolant.h"
#include "framework/core/Ref.h"

class Spline1D {
 public:
  // Maps x into [a, b] by whole periods b − a; k receives the periods removed.
  void APPeriodicMap(double& x, double a, double b, double& k) const;
  // Fills c from the first n knots of x and y (which must hold n entries).
  void Spline1DBuildLinear(const fw::Array<double>& x, const fw::Array<double>& y, int64_t n,
                           const fw::Ref<Spline1DInterpolant>& c) const;
  // The interpolant's value at t; outside the knots the end lines go on.
  double Spline1DCalc(const fw::Ref<Spline1DInterpolant>& c, double t) const;
};

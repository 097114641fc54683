#include "app/dataset/Spline1D.h"

#include <cmath>

#include "framework/core/Yield.h"

namespace marvist {

void Spline1D::APPeriodicMap(double& x, double a, double b, double& k) const {
  const double p = b - a;
  k = std::floor((x - a) / p);
  if (std::isfinite(k)) x -= k * p;
  // Each step must move x toward [a, b], or the loop would never end (no
  // period, a negative one, or a period lost in x's precision); the clamp
  // below then settles it. For a huge x the rounding of k·p can leave x very
  // many periods off: then the division is repeated instead of stepping.
  if (p > 0) {
    while (x < a && x + p != x) {
      if (a - x > 4 * p) {
        const double j = std::floor((x - a) / p);
        x -= j * p;
        k += j;
      } else {
        x += p;
        k -= 1;
      }
      fw::YieldToNextThread();
    }
    while (x > b && x - p != x) {
      if (x - b > 4 * p) {
        const double j = std::floor((x - a) / p);
        x -= j * p;
        k += j;
      } else {
        x -= p;
        k += 1;
      }
      fw::YieldToNextThread();
    }
  }
  if (x < a) x = a;
  if (x > b) x = b;
}

void Spline1D::Spline1DBuildLinear(const fw::Array<double>& x, const fw::Array<double>& y, int64_t n,
                                   const fw::Ref<Spline1DInterpolant>& c) const {
  Spline1DInterpolant& s = *c;
  s.Periodic = false;
  s.N = n;
  s.K = 3;
  s.X.Resize(n);
  // One knot gets one constant interval, so that it has a value.
  s.C.Resize(n == 1 ? 4 : 4 * (n > 1 ? n - 1 : 0));
  for (int64_t i = 0; i < n; ++i) {
    s.X[i] = x[i];
    fw::YieldToNextThread();
  }
  if (n == 1) {
    s.C[0] = y[0];
    s.C[1] = s.C[2] = s.C[3] = 0;
  }
  for (int64_t j = 0; j + 1 < n; ++j) {
    s.C[4 * j] = y[j];
    s.C[4 * j + 1] = (y[j + 1] - y[j]) / (x[j + 1] - x[j]);
    s.C[4 * j + 2] = 0;
    s.C[4 * j + 3] = 0;
    fw::YieldToNextThread();
  }
}

double Spline1D::Spline1DCalc(const fw::Ref<Spline1DInterpolant>& c, double t) const {
  Spline1DInterpolant& s = *c;
  if (s.N < 1) throw fw::OutOfBoundsException("Spline without knots");
  // One knot: its value everywhere, whatever t is (NaN and infinities too).
  if (s.N == 1) return s.C[0];
  if (s.Periodic && s.N > 1) {
    double k = 0;
    APPeriodicMap(t, s.X[0], s.X[s.N - 1], k);
  }
  int64_t l = 0;
  int64_t r = s.N - 1;
  while (r - l > 1) {
    const int64_t m = (l + r) / 2;
    if (s.X[m] < t) {
      l = m;
    } else {
      r = m;
    }
    fw::YieldToNextThread();
  }
  const double d = t - s.X[l];
  const int64_t m = 4 * l;
  return s.C[m] + d * (s.C[m + 1] + d * (s.C[m + 2] + d * s.C[m + 3]));
}

}  // namespace marvist

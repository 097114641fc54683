/*
 * Builds piecewise linear curves from short knot lists and checks their values, their stored
 * coefficients and how an argument is folded into a period. Build makes the curve that
 * Spline1DCalc then evaluates; where a periodic curve is needed, the test sets Periodic on a built
 * one itself. A yield hook that counts loop passes turns a folding loop that runs on into a test
 * failure.
 */
#include "app/dataset/Spline1D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/core/Yield.h"

namespace marvist {
namespace {

fw::Ref<Spline1DInterpolant> Build(std::initializer_list<double> x, std::initializer_list<double> y) {
  const fw::Array<double> xs(x);
  const fw::Array<double> ys(y);
  fw::Ref<Spline1DInterpolant> c = fw::New<Spline1DInterpolant>();
  Spline1D().Spline1DBuildLinear(xs, ys, xs.Count(), c);
  return c;
}

TEST(Spline1D, InterpolatesAndExtendsTheEndLines) {
  struct Case { double t; double value; };
  const fw::Ref<Spline1DInterpolant> two = Build({0, 10}, {1, 3});
  for (const Case& c : {Case{5, 2}, Case{0, 1}, Case{10, 3}, Case{-5, 0}, Case{20, 5}}) {
    EXPECT_EQ(Spline1D().Spline1DCalc(two, c.t), c.value) << c.t;
  }
  const fw::Ref<Spline1DInterpolant> peak = Build({0, 10, 20}, {0, 10, 0});
  // Past the last knot the last segment simply goes on: at 25 it gives 10 - (25 - 10) = -5.
  for (const Case& c : {Case{10, 10}, Case{15, 5}, Case{25, -5}, Case{-1, -1}}) {
    EXPECT_EQ(Spline1D().Spline1DCalc(peak, c.t), c.value) << c.t;
  }
  EXPECT_TRUE(std::isnan(Spline1D().Spline1DCalc(peak, NAN)));
  EXPECT_FALSE(peak->Periodic);
  EXPECT_EQ(peak->K, 3);
  EXPECT_EQ(peak->N, 3);
  // Four coefficients for each of the two segments: the value at its left knot, the slope, then
  // two zeros. The second starts at 10 and has the slope (0 - 10) / (20 - 10) = -1.
  EXPECT_EQ(peak->C.Items(), (std::vector<double>{0, 1, 0, 0, 10, -1, 0, 0}));
}

TEST(Spline1D, OneKnotHoldsItsValueAndNoKnotRaises) {
  const fw::Ref<Spline1DInterpolant> one = Build({5}, {7.5});
  for (double t : {-1e300, 4.0, 5.0, 6.0, 1e300}) EXPECT_EQ(Spline1D().Spline1DCalc(one, t), 7.5) << t;
  EXPECT_EQ(Spline1D().Spline1DCalc(one, NAN), 7.5);
  const fw::Ref<Spline1DInterpolant> none = Build({}, {});
  EXPECT_THROW(Spline1D().Spline1DCalc(none, 1), fw::OutOfBoundsException);
  EXPECT_THROW(Spline1D().Spline1DCalc(nullptr, 1), fw::NilObjectException);
  EXPECT_THROW(Build({1, 2}, {1}), fw::OutOfBoundsException);  // y shorter than n
}

TEST(Spline1D, KnotsAreTakenAsGiven) {
  const fw::Ref<Spline1DInterpolant> unordered = Build({10, 0}, {1, 3});
  EXPECT_EQ(unordered->X.Items(), (std::vector<double>{10, 0}));
  const fw::Ref<Spline1DInterpolant> same = Build({1, 1}, {2, 2});
  // Equal knots leave a segment of zero width, so the slope is 0 / 0 here and 1 / 0 for the step
  // below.
  EXPECT_TRUE(std::isnan(same->C[1]));
  const fw::Ref<Spline1DInterpolant> step = Build({1, 1}, {2, 3});
  EXPECT_TRUE(std::isinf(step->C[1]));
}

TEST(Spline1D, PeriodicMapAndEvaluation) {
  struct Case { double x; double mapped; double k; };
  // 23 - 2 · 10 = 3 with k = 2; the upper end 10 already belongs to the next period and maps to 0.
  for (const Case& c : {Case{23, 3, 2}, Case{-3, 7, -1}, Case{10, 0, 1}, Case{4, 4, 0}}) {
    double x = c.x;
    double k = 0;
    Spline1D().APPeriodicMap(x, 0, 10, k);
    EXPECT_EQ(x, c.mapped) << c.x;
    EXPECT_EQ(k, c.k) << c.x;
  }
  // No period, or one lost in the argument's precision, still ends.
  for (double x0 : {5.0, 1e300, -1e300, double(INFINITY), double(NAN)}) {
    double x = x0;
    double k = 0;
    Spline1D().APPeriodicMap(x, 0, 0, k);
    Spline1D().APPeriodicMap(x = x0, 0, 1e-300, k);
  }
  const fw::Ref<Spline1DInterpolant> line = Build({0, 10}, {0, 10});
  line->Periodic = true;
  EXPECT_EQ(Spline1D().Spline1DCalc(line, 23), 3);
}

TEST(Spline1D, PeriodicMapOfHugeArgumentsEndsQuickly) {
  // Every loop pass yields: count the passes and give up long before a hang.
  int64_t passes = 0;
  // Throwing from the hook is the way out of a running loop, and EXPECT_NO_THROW then reports it.
  const fw::YieldHook previous = fw::SetYieldHook([&passes] {
    if (++passes > 100000) throw std::runtime_error("periodic map does not end");
  });
  struct Case { double x, a, b; };
  // The rounding of k·p leaves 1.2345e27 some 4.6e11 periods of 0.3 off;
  // a > b has no period that brings x nearer.
  for (const Case& c : {Case{1.2345e27, 0, 0.3}, Case{-1.2345e27, 0, 0.3}, Case{1.2345e22, 0, 0.3},
                        Case{5, 10, 0}, Case{-5, 10, 0}}) {
    passes = 0;
    double x = c.x;
    double k = 0;
    EXPECT_NO_THROW(Spline1D().APPeriodicMap(x, c.a, c.b, k)) << c.x;
    EXPECT_GE(x, std::min(c.a, c.b)) << c.x;
    EXPECT_LE(x, std::max(c.a, c.b)) << c.x;
  }
  const fw::Ref<Spline1DInterpolant> line = Build({0, 0.3}, {0, 3});
  line->Periodic = true;
  passes = 0;
  EXPECT_NO_THROW(Spline1D().Spline1DCalc(line, 1.2345e27));
  // The hook refers to the local passes, so it must not stay set after this test returns.
  fw::SetYieldHook(previous);
}

}  // namespace
}  // namespace marvist

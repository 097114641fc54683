// The samples a chart layer is handed for a plot area of fixed scales: the
// window of the x range with one sample beyond each edge, the first and last
// sample of every pixel column and every new height of a series in it; all
// samples without fixed scales.

#include "app/ui/plot/VisibleSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace marvist {
namespace {

fw::Array<double> Ramp(int32_t n, double step = 1) {
  fw::Array<double> a;
  for (int32_t i = 0; i < n; ++i) a.Append(i * step);
  return a;
}

std::vector<double> Indexes(const VisibleSamples& v, int32_t n) { return v.Of(Ramp(n)); }

TEST(VisibleSamples, WithoutFixedScalesOrAnAscendingGridEverySampleIsHanded) {
  const fw::Array<double> x = Ramp(50), flat(std::vector<double>(50, 3.0));
  EXPECT_EQ(VisibleSamples(x, {&flat}, std::nullopt).Count(), 50u);
  const fw::Array<double> down{5, 4, 3, 2, 1};
  EXPECT_EQ(VisibleSamples(down, {}, PlotScales{0, 10, 10, 0.0, 1.0, 10}).Count(), 5u);
  EXPECT_EQ(VisibleSamples(x, {}, PlotScales{10, 10, 600, 0.0, 1.0, 175}).Count(), 50u);  // no x span
  EXPECT_EQ(VisibleSamples(fw::Array<double>(), {}, PlotScales{0, 10, 600, 0.0, 1.0, 175}).Count(), 0u);
}

TEST(VisibleSamples, TheWindowKeepsOneSampleBeyondEachEdge) {
  // 1000 samples, one per x unit; the view shows 100.5 to 200.5 on 1000
  // pixels, so every sample has a pixel column of its own.
  const fw::Array<double> x = Ramp(1000), y = Ramp(1000, 0.001);
  const VisibleSamples v(x, {&y}, PlotScales{100.5, 200.5, 1000, 0.0, 1.0, 175});
  std::vector<double> expected;
  for (int32_t k = 100; k <= 201; ++k) expected.push_back(k);
  EXPECT_EQ(Indexes(v, 1000), expected);
  EXPECT_EQ(v.Of(y).front(), 0.1);
  // A view past the end keeps the last sample and the one before the edge.
  EXPECT_EQ(Indexes(VisibleSamples(x, {&y}, PlotScales{2000, 3000, 600, 0.0, 1.0, 175}), 1000),
            (std::vector<double>{999}));
  EXPECT_EQ(Indexes(VisibleSamples(x, {&y}, PlotScales{-50, -10, 600, 0.0, 1.0, 175}), 1000),
            (std::vector<double>{0}));
}

TEST(VisibleSamples, APixelColumnKeepsItsEndsAndEveryNewHeightOfEachSeries) {
  // 40 samples on 4 pixel columns (10 each); the y scale is 10 pixels over 0 to 10.
  const fw::Array<double> x = Ramp(40);
  const fw::Array<double> flat(std::vector<double>(40, 5.2));
  const PlotScales scales{0, 40, 4, 0.0, 10.0, 10};
  EXPECT_EQ(Indexes(VisibleSamples(x, {&flat}, scales), 40),
            (std::vector<double>{0, 9, 10, 19, 20, 29, 30, 39}));
  // A second series that steps to a new height at 13 and back at 15 (which
  // it had in this column already), and within half a pixel at 25.
  std::vector<double> steps(40, 1.0);
  steps[13] = steps[14] = 3.0;
  steps[25] = 1.4;
  const fw::Array<double> stepped(steps);
  EXPECT_EQ(Indexes(VisibleSamples(x, {&flat, &stepped}, scales), 40),
            (std::vector<double>{0, 9, 10, 13, 19, 20, 29, 30, 39}));
  // Values that are no number, and a series that ends early, are kept apart.
  std::vector<double> gaps(40, 5.0);
  gaps[33] = std::numeric_limits<double>::quiet_NaN();
  const fw::Array<double> withGap(gaps), shorter(std::vector<double>(22, 5.0));
  EXPECT_EQ(Indexes(VisibleSamples(x, {&withGap}, scales), 40),
            (std::vector<double>{0, 9, 10, 19, 20, 29, 30, 33, 39}));
  const VisibleSamples ends(x, {&shorter}, scales);
  EXPECT_EQ(Indexes(ends, 40), (std::vector<double>{0, 9, 10, 19, 20, 22, 29, 30, 39}));
  EXPECT_EQ(ends.Of(shorter).back(), kNoValue);
  // Without a y range every change of value counts.
  const PlotScales noY{0, 40, 4, std::nullopt, std::nullopt, 10};
  EXPECT_EQ(VisibleSamples(x, {&stepped}, noY).Count(), 10u);
}

}  // namespace
}  // namespace marvist

// The samples a chart layer is handed for a plot area of fixed scales: the
// window of the x range with one sample beyond each edge, the first and last
// sample of every pixel column and every new height of a series in it; all
// samples without fixed scales; and, drawn by the real library, the chosen
// samples make the picture that all of them make.

#include "app/ui/plot/VisibleSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "app/ui/plot/tests/PlotTabFixture.h"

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

// The rule spelt out sample by sample: the samples of the window that end
// or begin a pixel column, and those that put a series at a half-pixel
// height it has not had in the column yet (a value that is no number
// always counts as new).
std::vector<double> ChosenByTheRule(const std::vector<double>& x, const std::vector<std::vector<double>>& ys,
                                    const PlotScales& s) {
  const auto column = [&](double v) { return std::floor((v - s.xLower) * s.width / (s.xUpper - s.xLower)); };
  const auto level = [&](double v) {
    return std::isfinite(v) && v != kNoValue ? std::floor((v - *s.yLower) * 2 * s.height / (*s.yUpper - *s.yLower))
                                             : v;
  };
  int64_t first = 0, last = static_cast<int64_t>(x.size()) - 1;
  while (first + 1 < static_cast<int64_t>(x.size()) && x[first + 1] <= s.xLower) ++first;
  while (last > 0 && x[last - 1] > s.xUpper) --last;
  std::vector<double> chosen;
  for (int64_t k = first; k <= last; ++k) {
    const double c = column(x[k]);
    bool keep = k == first || k == last || column(x[k - 1]) != c || column(x[k + 1]) != c;
    for (const std::vector<double>& y : ys) {
      const double h = level(k < static_cast<int64_t>(y.size()) ? y[k] : kNoValue);
      bool had = false;
      for (int64_t j = k - 1; j >= first && column(x[j]) == c; --j)
        had = had || level(j < static_cast<int64_t>(y.size()) ? y[j] : kNoValue) == h;
      keep = keep || !had;
    }
    if (keep) chosen.push_back(static_cast<double>(k));
  }
  return chosen;
}

TEST(VisibleSamples, HeightsInsideAndOutsideThePlotAreaAreChosenByTheRule) {
  // Samples crowded 25 to a pixel column on a plot area 20 pixels tall,
  // with values inside the y range, on its edges, beyond it on both sides,
  // gaps and a series that ends early.
  std::mt19937_64 rng(11);
  std::uniform_int_distribution<int> pick(0, 9);
  std::uniform_real_distribution<double> inside(0.0, 1.0), beyond(-3.0, 4.0);
  constexpr int32_t n = 2000;
  std::vector<double> x, a, b;
  for (int32_t i = 0; i < n; ++i) {
    x.push_back(i);
    const int kind = pick(rng);
    a.push_back(kind < 5 ? inside(rng) : kind < 7 ? beyond(rng) : kind == 7 ? 1.0 : kind == 8 ? 0.0 : std::nan(""));
    if (i < n * 2 / 3) b.push_back(std::round(inside(rng) * 8) / 8);
  }
  const fw::Array<double> xs(x), as(a), bs(b);
  for (const PlotScales& scales : {PlotScales{100.5, 1900.5, 72, 0.0, 1.0, 20}, PlotScales{-5, 3000, 40, 0.25, 0.75, 7}}) {
    EXPECT_EQ(Indexes(VisibleSamples(xs, {&as, &bs}, scales), n), ChosenByTheRule(x, {a, b}, scales));
  }
}

// A 700 x 325 chart of the series on the plot tab's plot area, with its
// line width and symbols, at fixed scales; its pixels.
std::vector<uint32_t> ChartPixels(const std::vector<double>& x, const std::vector<std::vector<double>>& ys,
                                  const PlotScales& s) {
  using fw::plugin::MakeDoubleArray;
  const ChartMembers& m = ChartMembers::Bound();
  const HostObject chart = m.New("VxXYChartQb");
  m.XYChartConstructor(chart, 700, 325, static_cast<int32_t>(0xFFFF0000u), static_cast<int32_t>(0xFF000000u), 0);
  m.setPlotArea(chart, 65, 25, s.width, s.height, 0xEEF5FF, -1, -1, 0xFFFFFF, static_cast<int32_t>(0xFF000000u));
  m.setClipping(chart, 0);
  const HostObject layer = m.addLineLayer(chart, 0, 0);
  m.setXData(layer, MakeDoubleArray(x));
  m.setLineWidth(layer, 2);
  const int32_t colors[] = {0xFF0000, 0x0000FF};
  for (size_t i = 0; i < ys.size(); ++i) {
    m.setDataSymbol(m.addDataSet(layer, MakeDoubleArray(ys[i]), colors[i % 2], fw::plugin::MakeString("")),
                    i % 2 ? 1 : 7, 4, -1, -1, 1);
  }
  m.setDateScale(m.xAxis(chart), s.xLower, s.xUpper, 0, 0);
  const HostObject yAxis = m.yAxis(chart);
  m.setLinearScale(yAxis, *s.yLower, *s.yUpper, 0, 0);
  m.setRounding(yAxis, false, false);
  const HostObject picture = m.makeChartPicture(chart);
  std::vector<uint32_t> pixels;
  for (int32_t y = 0; y < fw::plugin::PictureHeight(picture); ++y) {
    const uint32_t* row = fw::plugin::PictureRow(picture, y);
    pixels.insert(pixels.end(), row, row + fw::plugin::PictureWidth(picture));
  }
  return pixels;
}

// Pixels of which some channel differs by more than a quarter of its range.
int64_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int64_t n = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      if (std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)) > 64) {
        ++n;
        break;
      }
    }
  }
  return n;
}

TEST(VisibleSamples, TheChosenSamplesDrawThePictureThatAllSamplesDraw) {
  plottest::UsePlugin(plottest::Plugin::Library);
  // Three hours at 1 Hz (18 samples a pixel column at the full range): a
  // slow wave with noise of about a pixel, and a series a third as long.
  constexpr int32_t n = 10800;
  std::mt19937_64 rng(7);
  std::normal_distribution<double> noise(0, 0.002);
  fw::Array<double> x;
  std::vector<double> wave, shortWave;
  for (int32_t i = 0; i < n; ++i) {
    x.Append(plottest::kNov1ChartTime + i);
    wave.push_back(8.0 + 0.05 * std::sin(i / 900.0) + noise(rng));
    if (i < n / 3) shortWave.push_back(7.95 + 0.03 * std::cos(i / 400.0) + noise(rng));
  }
  const fw::Array<double> a(wave), b(shortWave);
  const double x0 = x[0], span = x[n - 1] - x[0];
  // Where many symbols lie over one another (the full range), those drawn
  // in another order may differ at their edges: a few pixels in a thousand
  // of the plot area.
  struct View {
    const char* name;
    double left, width;
    int64_t differing;
  };
  for (const View& v : {View{"full range", 0, 1, 300}, View{"a tenth", 0.3, 0.1, 20}, View{"1 %", 0.33, 0.01, 10}}) {
    SCOPED_TRACE(v.name);
    const PlotScales scales{x0 + span * v.left, x0 + span * (v.left + v.width), 600, 7.9, 8.1, 175};
    const VisibleSamples chosen(x, {&a, &b}, scales), every(x, {&a, &b}, std::nullopt);
    const std::vector<uint32_t> whole = ChartPixels(every.Of(x), {every.Of(a), every.Of(b)}, scales);
    const std::vector<uint32_t> fewer = ChartPixels(chosen.Of(x), {chosen.Of(a), chosen.Of(b)}, scales);
    ASSERT_EQ(whole.size(), 700u * 325u);
    ASSERT_EQ(fewer.size(), whole.size());
    EXPECT_LT(chosen.Count(), static_cast<size_t>(n));
    EXPECT_LE(Differing(whole, fewer), v.differing) << chosen.Count() << " samples of " << n;
  }
  shell::ReleasePluginEntrypoints();
}

}  // namespace
}  // namespace marvist

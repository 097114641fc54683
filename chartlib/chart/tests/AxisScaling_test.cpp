/*
 * Pins down what autoScale produces for chosen data ranges: major and minor ticks and the final
 * limits. A table pairs a setup function with a data range and the expected result, and one loop
 * runs each row on a new axis, covering linear, log and date scales. A second test calls
 * ScaleRecord's range extension directly, because rounding the ends to ticks would otherwise hide
 * its exact result.
 */
#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/ScaleRecord.h"
#include "chartlib/chart/tests/XYChartTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace pv {
namespace {

// Chart times from Python's datetime (proleptic Gregorian, seconds since
// 0001-01-01): (datetime(y, m, d) - datetime(1, 1, 1)).total_seconds().
using test::kMar15th2007;
using test::kNov1st2010;
// Written out rather than built with series, because years differ in length: 2008 has 366 days, so
// the second gap is a day longer than the others.
constexpr double kJan1st[] = {63303206400, 63334742400, 63366364800, 63397900800};  // 2007-2010
constexpr double kJul1st[] = {63318844800, 63350467200, 63382003200, 63413539200};  // 2007-2010
using test::kDay;
using test::kMinute;

using test::kBottom;
using test::kLeft;

// Multiplies instead of adding up, so rounding errors do not build up along the series. The count
// includes the first value: series(0, 20, 7) ends at 120.
std::vector<double> series(double first, double step, int count)
{
    std::vector<double> v;
    for (int i = 0; i < count; ++i) v.push_back(first + i * step);
    return v;
}

// Close to a few units in the last place: chart times near 6e10 must land
// on the second, not within a minute.
double closeTo(double expected) { return 1e-13 * std::fabs(expected) + 1e-12; }

// A size mismatch ends this helper only, so the caller still goes on to check minors and limits
// for the same row.
void expectTicks(const std::vector<double>& actual, const std::vector<double>& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], closeTo(expected[i])) << what << " " << i;
}

// A y axis of a line chart: the plot area's defaults.
void lineChartY(AxisImpl& a, int length)
{
    a.setSide(kLeft);
    a.setLength(length);
    a.setAutoScaleDefaults(0.1, 0.1, 0.8);
}

// One table row. For minors, no value means they are not checked, while an empty vector demands
// that there are none.
struct ScalingRow {
    const char* name;
    std::function<void(AxisImpl&)> setup;
    double dataMin, dataMax;
    std::vector<double> majors;
    std::optional<std::vector<double>> minors;
    double rangeMin, rangeMax;
};

TEST(AxisScaling, ScalesDataRangesAsTheTableSays)
{
    // In the first row 50..100 is drawn down to zero, the top extension makes the end 100 / 0.9 =
    // 111.1, and steps of 20 round that to 120. In the second, 90..100 is too far from zero and
    // becomes 88.75..101.25, rounded outwards to 88..102.
    const std::vector<ScalingRow> rows = {
        {"zero snap", [](AxisImpl& a) { lineChartY(a, 200); }, 50, 100, series(0, 20, 7), std::nullopt, 0, 120},
        {"no zero snap", [](AxisImpl& a) { lineChartY(a, 200); }, 90, 100, series(88, 2, 8), std::nullopt, 88, 102},
        {"zero on a tick",
         [](AxisImpl& a) {
             a.setSide(kBottom);
             a.setLength(250);
             a.setAutoScale(0, 0, 0);
         },
         -5, 10, {-5, 0, 5, 10}, std::nullopt, -5, 10},
        {"tick density",
         [](AxisImpl& a) {
             // The data width 0.4 is to fill 0.8 of the range, which makes it 7.75..8.25; steps of
             // 0.1 round that to 7.7..8.3.
             lineChartY(a, 175);
             a.setTickDensity(30);
         },
         7.8, 8.2, series(7.7, 0.1, 7), std::nullopt, 7.7, 8.3},
        {"explicit limits without rounding",
         [](AxisImpl& a) {
             lineChartY(a, 175);
             a.setTickDensity(30);
             // Scales to the data once before the limits are set. The later run must then keep
             // 7.7..8.3 exactly and place ticks on multiples of 0.2 inside it, not at the ends.
             a.autoScale(7.8, 8.2);
             a.setLinearScale(7.7, 8.3);
             a.setRounding(false, false);
         },
         7.8, 8.2, {7.8, 8.0, 8.2}, std::nullopt, 7.7, 8.3},
        {"log decades",
         [](AxisImpl& a) {
             a.setSide(kLeft);
             a.setLength(80);
             a.setLogScaleMode(true);
             a.setAutoScale(0, 0, 0);
         },
         0.1, 1000, {0.1, 1, 10, 100, 1000}, std::vector<double>{}, 0.1, 1000},
        {"log with 1-2-5 minors",
         [](AxisImpl& a) {
             a.setSide(kLeft);
             a.setLength(80);
             a.setLogScaleMode(true);
             a.setAutoScale(0, 0, 0);
             // The second density lets minors stand as close as 4 pixels, and a decade here takes
             // 20, which leaves room for ticks at 2 and 5.
             a.setTickDensity(20, 4);
         },
         0.1, 1000, {0.1, 1, 10, 100, 1000}, std::vector<double>{0.2, 0.5, 2, 5, 20, 50, 200, 500}, 0.1, 1000},
        // All-zero data: 0 to 0 splits to 0 to 100, and the lower end 0
        // becomes 100 / 10000.
        {"log over zeros",
         [](AxisImpl& a) {
             a.setSide(kLeft);
             a.setLength(80);
             a.setLogScaleMode(true);
             a.setAutoScale(0, 0, 0);
         },
         0, 0, {0.01, 0.1, 1, 10, 100}, std::vector<double>{}, 0.01, 100},
        {"log extended",
         [](AxisImpl& a) {
             a.setSide(kLeft);
             a.setLength(80);
             a.setLogScaleMode(true);
             // In exponents the data runs from -1 to 3 and widens to -1.5..3.5. Ticks two decades
             // apart then take the ends out to 0.01 and 10000.
             a.setAutoScale(0.1, 0.1, 0);
         },
         0.1, 1000, {0.01, 1, 100, 10000}, std::vector<double>{}, 0.01, 10000},
        {"date 10 minutes",
         [](AxisImpl& a) {
             // Date axes keep the data's ends when no extension is set: the last tick is at 4800 s
             // while the range runs on to 5000.
             a.setSide(kBottom);
             a.setLength(600);
         },
         kNov1st2010, kNov1st2010 + 5000, series(kNov1st2010, 10 * kMinute, 9), std::vector<double>{}, kNov1st2010,
         kNov1st2010 + 5000},
        {"date 5 minutes off the hour",
         [](AxisImpl& a) {
             // The ticks start at the first whole minute after the data's start, 240 s, not at a
             // multiple of five minutes. Ten fit, the last at 2940 s.
             a.setSide(kBottom);
             a.setLength(600);
         },
         kNov1st2010 + 200, kNov1st2010 + 3200, series(kNov1st2010 + 4 * kMinute, 5 * kMinute, 10), std::nullopt,
         kNov1st2010 + 200, kNov1st2010 + 3200},
        {"date promoted to years",
         [](AxisImpl& a) {
             // The data runs from March 2007 to September 2010, so January 2007 lies before the
             // start and is left out, while all four July minors fall inside.
             a.setSide(kBottom);
             a.setLength(400);
         },
         kMar15th2007, kMar15th2007 + 1278 * kDay, {kJan1st[1], kJan1st[2], kJan1st[3]},
         std::vector<double>(std::begin(kJul1st), std::end(kJul1st)), kMar15th2007, kMar15th2007 + 1278 * kDay},
        // Only a bottom extension, rounding unset: the extended minimum
        // (200 - 3000 x 0.1 / 0.9 = -133 s) drops to the first tick below it,
        // the minute boundary at -180 s that 5-minute steps align to; the
        // maximum stays the data's.
        {"date with only a bottom extension",
         [](AxisImpl& a) {
             a.setSide(kBottom);
             a.setLength(600);
             a.setAutoScale(0, 0.1, 0);
         },
         kNov1st2010 + 200, kNov1st2010 + 3200, series(kNov1st2010 - 3 * kMinute, 5 * kMinute, 12), std::nullopt,
         kNov1st2010 - 3 * kMinute, kNov1st2010 + 3200},
        {"date days",
         [](AxisImpl& a) {
             // Seven days have eight midnights, counting both ends.
             a.setSide(kBottom);
             a.setLength(600);
         },
         kNov1st2010, kNov1st2010 + 7 * kDay, series(kNov1st2010, kDay, 8), std::vector<double>{}, kNov1st2010,
         kNov1st2010 + 7 * kDay},
    };
    for (const ScalingRow& row : rows) {
        SCOPED_TRACE(row.name);
        AxisImpl axis;
        row.setup(axis);
        // Runs after the setup, so whatever limits, density or rounding the row has set take part
        // in the scaling.
        axis.autoScale(row.dataMin, row.dataMax);
        expectTicks(axis.scaleRecord().majorTicks, row.majors, "majors");
        if (row.minors) expectTicks(axis.scaleRecord().minorTicks, *row.minors, "minors");
        EXPECT_NEAR(axis.getMinValue(), row.rangeMin, closeTo(row.rangeMin));
        EXPECT_NEAR(axis.getMaxValue(), row.rangeMax, closeTo(row.rangeMax));
    }
}

// The extension step alone, before the ends are rounded to ticks.
TEST(AxisScaling, ExtensionsAreFractionsOfTheFinalRange)
{
    ScaleRecord r;
    r.defaultZeroAffinity = 0.8;
    double lo = 50, hi = 100;
    // The lower end snaps to zero and gets no extension of its own. The top extension is a tenth
    // of the resulting range, 11.1 of 111.1, not a tenth of the data.
    r.extendLinearRange(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_NEAR(hi, 100 / 0.9, 1e-9);
    lo = 90, hi = 100;
    // Zero is too far away here, so both ends move: 10 / (1 - 0.2) is 12.5, and a tenth of that,
    // 1.25, goes on each side.
    r.extendLinearRange(lo, hi);
    EXPECT_NEAR(lo, 88.75, 1e-9);
    EXPECT_NEAR(hi, 101.25, 1e-9);
    lo = hi = 0;
    r.extendLinearRange(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_NEAR(hi, 100 / 0.9, 1e-9);  // 0 to 100, then the top extension
}

}  // namespace
}  // namespace pv

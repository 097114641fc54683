// The composite: how charts stack, the date-label rule, volume units,
// legend names and keys, tool tips, candle widths, volume bars, reference
// levels and scales, and the methods that need a main chart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/plugin/finance/DateLabels.h"
#include "chartlib/plugin/finance/tests/CompositeSupport.h"

namespace finance_test {
using pv::plugin::finance::DateLabelKind;
using pv::plugin::finance::DateLabelPlan;

// Checks the height arithmetic: a plot of height h takes h + 1 in the composite, neighbouring
// plots are 2 apart by default, and the top margin of 30 and bottom margin of 35 count once for
// the whole stack.
TEST(FinanceChart, StacksChartsUnderEachOtherWithTheirMargins)
{
    auto fc = composite();
    ASSERT_TRUE(fc);
    // An empty composite already has a height of 1, not 0.
    EXPECT_EQ(heightOf(fc->baseChart), 1);
    XYChartBinding* main = fc->addMainChart(250);
    EXPECT_EQ(heightOf(fc->baseChart), 30 + 35 + 251);
    XYChartBinding* second = fc->addIndicator(80);
    // The second chart starts at 250 + 1 + 2 = 253. Its top margin overlaps the bottom of the main
    // plot, so the full heights of the two charts are not simply added.
    EXPECT_EQ(chartTops(*fc), (std::vector<int>{0, 253}));
    // 253 for the second chart's top, then 30 + 81 + 35 for its margins and plot, make 399.
    EXPECT_EQ(heightOf(fc->baseChart), 399);
    EXPECT_EQ(heightOf(main->baseChart), 30 + 35 + 250);
    EXPECT_EQ(heightOf(second->baseChart), 30 + 35 + 80);
    // Adding an indicator moves lastChart but leaves mainChart where it was, so overlays still go
    // to the first chart.
    EXPECT_EQ(fc->mainChart, main);
    EXPECT_EQ(fc->lastChart, second);
}

TEST(FinanceChart, DateLabelsFollowTheSpanAndTheSpacing)
{
    // The last three fields are compared only where a plan is expected; in the rows without one
    // they are fillers.
    struct Case {
        const char* what;
        int points;
        double step;
        int extraPoints;
        int plotWidth;
        bool planned;
        DateLabelKind kind;
        int span;
        int monthStep;
    };
    // The spacing is 50, so span is points * 50 / plotWidth rounded up: 30 * 50 / 560 = 2.7 gives
    // 3, and 730 * 50 / 560 = 65.2 gives 66. For the 730 days a month is about 23 pixels wide, so
    // two months are still under 50 and three, at about 70, fit.
    const Case cases[] = {
        {"10 days: every point", 10, kDay, 0, 560, true, DateLabelKind::Days, 1, 1},
        {"30 days: every third", 30, kDay, 0, 560, true, DateLabelKind::Days, 3, 1},
        {"100 days: months", 100, kDay, 0, 560, true, DateLabelKind::Months, 9, 1},
        {"one stamp: days", 1, kDay, 0, 560, true, DateLabelKind::Days, 1, 1},
        {"4 years of weeks: years", 208, 7 * kDay, 0, 560, true, DateLabelKind::Years, 19, 1},
        {"2 years of days: months of 3", 730, kDay, 0, 560, true, DateLabelKind::Months, 66, 3},
        {"a day of minutes: hours", 1440, 60, 0, 560, true, DateLabelKind::Hours, 129, 1},
        {"all points extra: none", 10, kDay, 10, 560, false, DateLabelKind::Days, 1, 1},
        {"no plot width: none", 10, kDay, 0, 0, false, DateLabelKind::Days, 1, 1},
        {"negative plot width: none", 10, kDay, 0, -40, false, DateLabelKind::Days, 1, 1},
    };
    for (const Case& c : cases) {
        // The stamps are evenly spaced and include weekends, unlike those of tradingDays, so the
        // point counts translate directly into calendar time.
        const std::vector<double> t = dailyStamps(c.points, c.step);
        DateLabelPlan plan;
        const bool planned =
            pv::plugin::finance::planDateLabels(t.data(), c.points, c.extraPoints, c.plotWidth, 50, plan);
        EXPECT_EQ(planned, c.planned) << c.what;
        // A wrong answer has already been reported above, and without a plan the fields mean
        // nothing.
        if (!planned || !c.planned) continue;
        EXPECT_EQ(plan.kind, c.kind) << c.what;
        EXPECT_EQ(plan.span, c.span) << c.what;
        EXPECT_EQ(plan.monthStep, c.monthStep) << c.what;
    }
}

TEST(FinanceChart, VolumesAreKeptInTheUnitTheLargestReaches)
{
    struct Case {
        std::vector<double> volumes;
        const char* unit;
        double divisor;
    };
    // A unit starts exactly at its threshold, so 1000 is already "K". Billions are the last unit:
    // 2e12 becomes 2000 "B". Missing values do not take part in the choice, and with no usable
    // volume the unit stays empty and the divisor 1.
    const Case cases[] = {
        {{500, 999, M}, "", 1},
        {{1000, 2500}, "K", 1e3},
        {{2500000, 1000000, M}, "M", 1e6},
        {{8.5e9, 1}, "B", 1e9},
        {{2e12}, "B", 1e9},
        {{M, M}, "", 1},
        {{}, "", 1},
    };
    for (const Case& c : cases) {
        auto fc = composite();
        // Only volumes are passed, so setData has to cope with price series shorter than the
        // volume series.
        fc->setData({}, {}, {}, {}, {}, view(c.volumes), 0);
        EXPECT_EQ(fc->volUnit, c.unit);
        ASSERT_EQ(fc->volData.size(), c.volumes.size());
        for (size_t i = 0; i < c.volumes.size(); ++i)
            EXPECT_EQ(fc->volData[i], c.volumes[i] == M ? M : c.volumes[i] / c.divisor);
    }
    // NaN volumes become missing on the way in; a negative extraPoints counts as 0.
    auto fc = composite();
    // The NaN must not disturb the search for the largest volume: 3000 still selects "K" and is
    // stored as 3. Comparing with M works because M is an ordinary number, whereas a NaN would
    // never equal itself.
    const std::vector<double> withNaN = {NAN, 3000};
    fc->setData({}, {}, {}, {}, {}, view(withNaN), -5);
    EXPECT_EQ(fc->volData, (std::vector<double>{M, 3}));
    EXPECT_EQ(fc->extraPoints, 0);
}

// The legend value is searched from the end of the series backwards, so a trailing gap does not
// hide the last real value.
TEST(FinanceChart, LegendNamesShowTheLatestValidValue)
{
    auto fc = composite();
    const std::vector<double> lastMissing = {100, 101.5, M}, none = {M, M};
    EXPECT_EQ(fc->formatLegendName("SMA (20)", view(lastMissing)), "SMA (20): 101.5");
    // An empty name stays empty even though there is a value. Unnamed data sets rely on this to
    // keep out of the legend.
    EXPECT_EQ(fc->formatLegendName("", view(lastMissing)), "");
    // With no valid value the name stands alone, without a dangling colon.
    EXPECT_EQ(fc->formatLegendName("SMA (20)", view(none)), "SMA (20)");
    const std::vector<double> nanLast = {7.25, NAN};
    EXPECT_EQ(fc->formatLegendName("X", view(nanLast)), "X: 7.25");
    fc->setNumberLabelFormat("{value|2}");
    // A null format is accepted after a real one has been set, and names can still be formatted.
    fc->setNumberLabelFormat(nullptr);
    EXPECT_EQ(fc->formatLegendName("X", view(nanLast)), "X: 7.25");
}

TEST(FinanceChart, IndicatorNamesAsTheyAreListed)
{
    // No data: every series is empty, so each legend shows the bare name.
    auto fc = composite();
    // This chart accounts for the extra one in the count at the end of the test.
    fc->addMainChart(100);
    struct Case {
        XYChartBinding* chart;
        std::vector<std::string> names;
    };
    // Braced initialisers run in order, so the charts are added from top to bottom as the table is
    // built. Names are expected in layer order. Parameters print without trailing zeros, as the
    // two Bollinger Width rows show with 2 and 2.5.
    const Case cases[] = {
        {fc->addRSI(50, 14, 1, 30, 2, 3), {"RSI (14)"}},
        {fc->addStochRSI(50, 14, 1, 30, 2, 3), {"StochRSI (14)"}},
        {fc->addMFI(50, 14, 1, 30, 2, 3), {"Money Flow Index (14)"}},
        {fc->addUltimateOscillator(50, 7, 14, 28, 1, 20, 2, 3), {"Ultimate Oscillator (7, 14, 28)"}},
        {fc->addWilliamR(50, 14, 1, 30, 2, 3), {"William %R"}},
        {fc->addFastStochastic(50, 14, 3, 1, 2), {"Fast Stochastic %K (14)", "%D (3)"}},
        {fc->addSlowStochastic(50, 14, 3, 1, 2), {"Slow Stochastic %K (14)", "%D (3)"}},
        {fc->addAroon(50, 25, 1, 2), {"Aroon Up", "Aroon Down"}},
        {fc->addAroonOsc(50, 25, 1), {"Aroon Oscillator (25)"}},
        {fc->addCCI(50, 20, 1, 100, 2, 3), {"CCI (20)"}},
        {fc->addMACD(50, 26, 12, 9, 1, 2, 3), {"MACD (26, 12)", "EXP (9)", "Divergence"}},
        {fc->addPPO(50, 26, 12, 9, 1, 2, 3), {"PPO (26, 12)", "EMA (9)", "Divergence"}},
        {fc->addTRIX(50, 12, 1), {"TRIX (12)"}},
        {fc->addMomentum(50, 10, 1), {"Momentum (10)"}},
        {fc->addROC(50, 10, 1), {"ROC (10)"}},
        {fc->addDPO(50, 20, 1), {"DPO (20)"}},
        {fc->addPerformance(50, 1), {}},
        {fc->addADX(50, 14, 1, 2, 3), {"+DI (14)", "-DI (14)", "ADX (14)"}},
        {fc->addATR(50, 14, 1, 2), {"True Range", "Average True Range (14)"}},
        {fc->addStdDev(50, 20, 1), {"Moving StdDev (20)"}},
        {fc->addBollingerWidth(50, 20, 2, 1), {"Bollinger Width (20, 2)"}},
        {fc->addBollingerWidth(50, 20, 2.5, 1), {"Bollinger Width (20, 2.5)"}},
        {fc->addDonchianWidth(50, 20, 1), {"Donchian Width (20)"}},
        {fc->addChaikinVolatility(50, 10, 12, 1), {"Chaikin Volatility (10, 12)"}},
        {fc->addMassIndex(50, 1, 2, 3), {"Mass Index"}},
        {fc->addCLV(50, 1), {"Close Location Value"}},
        {fc->addAccDist(50, 1), {"Accumulation/Distribution"}},
        {fc->addChaikinMoneyFlow(50, 20, 1), {"Chaikin Money Flow (20)"}},
        {fc->addChaikinOscillator(50, 1), {"Chaikin Oscillator"}},
        {fc->addEaseOfMovement(50, 14, 1, 2), {"EMV", "EMV EMA (14)"}},
        {fc->addOBV(50, 1), {"OBV"}},
        {fc->addPVT(50, 1), {"PVT"}},
        {fc->addNVI(50, 20, 1, 2), {"NVI"}},
        {fc->addPVI(50, 20, 1, 2), {"PVI"}},
        {fc->addPVO(50, 26, 12, 9, 1, 2, 3), {"PVO (26, 12)", "EMA (9)", "Divergence"}},
        {fc->addVolIndicator(50, 1, 2, 3), {"Vol"}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.chart, nullptr);
        EXPECT_EQ(legendNames(c.chart), c.names);
    }
    // Each row must have made exactly one new chart; an indicator that reused or doubled a chart
    // would shift this total.
    EXPECT_EQ(fc->charts.size(), std::size(cases) + 1);
}

TEST(FinanceChart, OverlayNamesAndBandsListTheLowerBoundFirst)
{
    auto fc = composite();
    // 40 bars are more than the longest window of 20, so each overlay has a value at the end and
    // its name carries numbers.
    Bars b = sampleBars(40);
    setBars(*fc, b);
    XYChartBinding* main = fc->addMainChart(200);
    fc->addBollingerBand(20, 2, 1, 2);
    fc->addEnvelop(20, 0.05, 1, 2);
    fc->addDonchianChannel(20, 1, 2);
    // The last position has a lower edge of 9 but no upper one, so it cannot supply a range. The
    // latest position with both is the third, which gives "11.25 - 13".
    const std::vector<double> upper = {M, 12.5, 13, M}, lower = {M, 10, 11.25, 9};
    fc->addBand(view(upper), view(lower), 1, 2, "Band");
    fc->addSimpleMovingAvg(5, 1);
    fc->addParabolicSAR(0.02, 0.02, 0.2, 1, 5, 1, 2);
    const std::vector<std::string> names = legendNames(main);
    // Each band counts once although it has two edges, so the six overlays give six names, in the
    // order they were added.
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0].rfind("Bollinger (20, 2): ", 0), 0u) << names[0];
    EXPECT_EQ(names[1].rfind("Envelop (SMA 20 +/- 5%): ", 0), 0u) << names[1];
    EXPECT_EQ(names[2].rfind("Donchian (20): ", 0), 0u) << names[2];
    EXPECT_EQ(names[3], "Band: 11.25 - 13");
    EXPECT_EQ(names[4].rfind("SMA (5): ", 0), 0u) << names[4];
    EXPECT_EQ(names[5].rfind("Parabolic SAR: ", 0), 0u) << names[5];
    // The envelope's lower edge is below its upper one in the name too.
    const std::string envelope = names[1].substr(names[1].find(": ") + 2);
    // stod reads the leading number and stops at the space, so the first call gets the lower edge.
    // The second starts 3 characters after the start of " - " and gets the upper one.
    EXPECT_LT(std::stod(envelope), std::stod(envelope.substr(envelope.find(" - ") + 3)));
}

namespace {

// The two ends of a y axis, used both for what a case expects and for what yScale reads back.
struct Scale {
    double min, max;
};
// Call it only once the composite has been rendered, because an axis settles its scale during
// layout.
Scale yScale(XYChartBinding* chart)
{
    Axis* y = CXYChart_yAxis(chart->xyChart);
    return {CAxis_getMinValue(y), CAxis_getMaxValue(y)};
}

} // namespace

TEST(FinanceChart, ReferenceLevelsAndFixedScales)
{
    auto fc = composite();
    setBars(*fc, sampleBars(60));
    fc->addMainChart(100);
    struct Case {
        const char* what;
        XYChartBinding* chart;
        std::vector<double> marks;
        bool fixed;
        Scale scale;
    };
    // Levels are the middle of the scale plus and minus the range, upper one first: RSI 50 + 30
    // and 50 - 30, Williams %R -50 + 30 and -50 - 30, CCI 0 + 100 and 0 - 100. RSI drops its
    // levels at a range of 0 or 50, while the money flow index and the ultimate oscillator keep
    // two that coincide at 50.
    const Case cases[] = {
        {"RSI range 30", fc->addRSI(60, 14, 1, 30, 2, 3), {80, 20}, true, {0, 100}},
        {"RSI range 0: no levels", fc->addRSI(60, 14, 1, 0, 2, 3), {}, true, {0, 100}},
        {"RSI range 50: no levels", fc->addRSI(60, 14, 1, 50, 2, 3), {}, true, {0, 100}},
        {"StochRSI range 20", fc->addStochRSI(60, 14, 1, 20, 2, 3), {70, 30}, true, {0, 100}},
        {"MFI range 0: two levels at 50", fc->addMFI(60, 14, 1, 0, 2, 3), {50, 50}, true, {0, 100}},
        {"ultimate range 0", fc->addUltimateOscillator(60, 7, 14, 28, 1, 0, 2, 3), {50, 50}, true, {0, 100}},
        {"Williams %R range 30", fc->addWilliamR(60, 14, 1, 30, 2, 3), {-20, -80}, true, {-100, 0}},
        {"CCI range 100: automatic scale", fc->addCCI(60, 20, 1, 100, 2, 3), {100, -100}, false, {}},
        {"Aroon oscillator", fc->addAroonOsc(60, 14, 1), {}, true, {-100, 100}},
        {"mass index", fc->addMassIndex(60, 1, 2, 3), {27, 26.5}, false, {}},
    };
    // Layout has to come before the scales are read, and one render serves all the rows.
    ASSERT_TRUE(render(*fc));
    for (const Case& c : cases) {
        ASSERT_NE(c.chart, nullptr) << c.what;
        EXPECT_EQ(markValues(c.chart), c.marks) << c.what;
        const Scale s = yScale(c.chart);
        // Automatic scales depend on the data, so for those rows only the marks are checked.
        if (c.fixed) {
            EXPECT_EQ(s.min, c.scale.min) << c.what;
            EXPECT_EQ(s.max, c.scale.max) << c.what;
        }
    }
    // Thresholds fill between the line and each level: two inter-line
    // layers beside the line; the mass index's levels are lines alone.
    EXPECT_EQ(layersOf(cases[0].chart).size(), 3u);
    // Rows are picked by position here: 1 is RSI with range 0 and 9 is the mass index. A row
    // inserted above them changes which chart is tested.
    EXPECT_EQ(layersOf(cases[1].chart).size(), 1u);
    EXPECT_EQ(layersOf(cases[9].chart).size(), 1u);
}

// Before addMainChart these methods must return null and leave the composite untouched, rather
// than create a main chart on their own.
TEST(FinanceChart, MainChartMethodsWaitForTheMainChart)
{
    auto fc = composite();
    setBars(*fc, sampleBars(30));
    // The series is as long as the bars and free of gaps, so a null below can only come from the
    // absent main chart, not from unusable data.
    const std::vector<double> series(30, 1.0);
    EXPECT_EQ(fc->addHLOC(1, 2), nullptr);
    EXPECT_EQ(fc->addCandleStick(1, 2), nullptr);
    // mainChart is itself null at this point, so this call also covers a null chart argument.
    EXPECT_EQ(fc->addVolBars(fc->mainChart, 50, 1, 2, 3), nullptr);
    EXPECT_EQ(fc->setPercentageAxis(), nullptr);
    EXPECT_EQ(fc->addCloseLine(1), nullptr);
    EXPECT_EQ(fc->addWeightedClose(1), nullptr);
    EXPECT_EQ(fc->addTypicalPrice(1), nullptr);
    EXPECT_EQ(fc->addMedianPrice(1), nullptr);
    EXPECT_EQ(fc->addSimpleMovingAvg(5, 1), nullptr);
    EXPECT_EQ(fc->addExpMovingAvg(5, 1), nullptr);
    EXPECT_EQ(fc->addTriMovingAvg(5, 1), nullptr);
    EXPECT_EQ(fc->addWeightedMovingAvg(5, 1), nullptr);
    EXPECT_EQ(fc->addBand(view(series), view(series), 1, 2, "Band"), nullptr);
    EXPECT_EQ(fc->addBollingerBand(20, 2, 1, 2), nullptr);
    EXPECT_EQ(fc->addDonchianChannel(20, 1, 2), nullptr);
    EXPECT_EQ(fc->addEnvelop(20, 0.1, 1, 2), nullptr);
    EXPECT_EQ(fc->addParabolicSAR(0.02, 0.02, 0.2, 1, 5, 1, 2), nullptr);
    EXPECT_EQ(fc->addComparison(view(series), 1, "Other"), nullptr);
    EXPECT_EQ(fc->addThreshold(nullptr, nullptr, 1, 2, 3, 4), nullptr);
    // No call may leave a chart behind as a side effect; the height of 1 confirms that the
    // composite is still empty.
    EXPECT_TRUE(fc->charts.empty());
    EXPECT_EQ(heightOf(fc->baseChart), 1);
    // A title with no chart to carry it must do no harm, and an empty composite must still produce
    // an image.
    fc->addPlotAreaTitle(5, "Title only");
    EXPECT_TRUE(render(*fc));
}

TEST(FinanceChart, PercentageAxisAndComparisonStartAtTheFirstUsableClose)
{
    auto fc = composite();
    Bars b = sampleBars(4);
    // With one extra point the visible closes are 0, 50 and 60. The 80 lies before the visible
    // range, and the 0 cannot serve as the base of a ratio.
    b.close = {80, 0, 50, 60};
    setBars(*fc, b, 1);
    XYChartBinding* main = fc->addMainChart(200);
    EXPECT_NE(fc->setPercentageAxis(), nullptr);

    // The comparison's ratio comes from the first visible point where both
    // it and the close are usable and not 0: here position 2, ratio 5.
    const std::vector<double> other = {4, 7, 10, 12};
    pv::plugin::LineLayerBinding* line = fc->addComparison(view(other), 1, "Other");
    // The ASSERT confirms that a usable pair was found before the data sets are examined.
    ASSERT_NE(line, nullptr);
    const std::vector<pv::DataSetImpl*> sets = dataSetsOf(main);
    // The comparison adds two data sets: first the series scaled by 5 to the level of the closes,
    // without a name, then the original values under the given name.
    ASSERT_EQ(sets.size(), 2u);
    // Visible points only: the first one is an extra point.
    EXPECT_EQ(sets[0]->values(), (std::vector<double>{35, 50, 60}));
    EXPECT_EQ(sets[0]->name(), "");
    EXPECT_EQ(sets[1]->values(), (std::vector<double>{7, 10, 12}));
    // The legend quotes the series' own latest value, 12, not the scaled 60.
    EXPECT_EQ(sets[1]->name(), "Other: 12");
    ASSERT_TRUE(render(*fc));

    // Zero, missing and NaN are all unusable as a base, so no ratio exists and no layer is
    // returned.
    const std::vector<double> zeros = {0, 0, M, NAN};
    EXPECT_EQ(fc->addComparison(view(zeros), 1, "None"), nullptr);
    auto noClose = composite();
    // The same rule applies to the closes: without one that is usable and not 0 there is nothing
    // to measure percentages from.
    b.close = {M, 0, 0, NAN};
    setBars(*noClose, b);
    noClose->addMainChart(100);
    EXPECT_EQ(noClose->setPercentageAxis(), nullptr);
}

TEST(FinanceChart, LogScaleAndStyleApplyToChartsMadeLater)
{
    auto fc = composite();
    setBars(*fc, sampleBars(30));
    fc->setLogScale(true); // before the main chart: only the flag
    XYChartBinding* main = fc->addMainChart(200);
    // These settings change after the main chart exists, so the test can tell what a chart fixes
    // when it is made from what the composite works out again later.
    fc->setMargins(50, 20, 60, 25);
    fc->setPlotAreaBorder(0x000000, 5);
    XYChartBinding* indicator = fc->addIndicator(50);
    // The new gap of 5 replaces the default of 2 between the main plot, 200 + 1 high, and the
    // indicator.
    EXPECT_EQ(chartTops(*fc), (std::vector<int>{0, 201 + 5}));
    EXPECT_EQ(heightOf(indicator->baseChart), 20 + 25 + 50);
    // The total uses the new top and bottom margins although the main chart was made with the old
    // ones: 20 + 25 + 201 + 5 + 51 = 302.
    EXPECT_EQ(heightOf(fc->baseChart), 20 + 25 + 201 + 5 + 51);
    ASSERT_TRUE(render(*fc));
    const PlotArea* area = CXYChart_getPlotArea(indicator->xyChart);
    EXPECT_EQ(CPlotArea_getLeftX(const_cast<PlotArea*>(area)), 50);
    // The plot is what the side margins leave of the composite's width: 640 - 50 - 60 = 530.
    EXPECT_EQ(CPlotArea_getWidth(const_cast<PlotArea*>(area)), 640 - 50 - 60);
    Axis* y = CXYChart_yAxis(main->xyChart);
    // The flag set before the main chart existed must have been kept and applied when it was made.
    EXPECT_TRUE(y->isLogScale());
    fc->setLogScale(false); // the main chart follows at once
    ASSERT_TRUE(render(*fc));
    EXPECT_FALSE(y->isLogScale());
}

// The texts the x axis shows: a larger period's format labels only the starts
// of that period the range holds; without any, the first label of the
// smaller period takes it.
TEST(FinanceChart, DateLabelTextsMarkTheStartsTheRangeHolds)
{
    // 4 March 2024 is a Monday and 5 March a Tuesday. Neither starts a month, so the ranges that
    // begin there open in the middle of a period.
    const double mar4th2024 = pv::chartTime(2024, 3, 4, 0, 0, 0), mar5th2024 = mar4th2024 + kDay;
    struct Case {
        const char* what;
        std::vector<double> stamps;
        std::vector<std::string> texts;
    };
    // In the first row March gets no label because its start is not in the range, so April takes
    // the bold year format. June is labelled although 1 June 2024 is a Saturday without a bar. In
    // the third row the weekend is skipped, hence 8 followed by 11.
    const Case cases[] = {
        {"160 trading days from 4 March: months, no year start", tradingDays(160, mar4th2024),
         {"<*font=bold*>Apr 24", "May", "Jun", "Jul", "Aug", "Sep", "Oct"}},
        {"100 trading days from 1 January: months from a year start", tradingDays(100),
         {"<*font=bold*>Jan 24", "Feb", "Mar", "Apr", "May"}},
        {"10 trading days from 5 March: days, no month start", tradingDays(10, mar5th2024),
         {"<*font=bold*>5 Mar", "6", "7", "8", "11", "12", "13", "14", "15", "18"}},
        {"quarter hours from 13:00 to 23:45: hours, no day start", dailyStamps(44, 900, mar5th2024 + 13 * 3600),
         {"<*font=bold*>5 Mar\n1:00pm", "2:00pm", "3:00pm", "4:00pm", "5:00pm", "6:00pm", "7:00pm", "8:00pm",
          "9:00pm", "10:00pm", "11:00pm"}},
    };
    for (const Case& c : cases) {
        auto fc = composite();
        setBars(*fc, barsAt(c.stamps));
        XYChartBinding* main = fc->addMainChart(100);
        // The label texts are read from the axis only after the layout has run.
        ASSERT_TRUE(render(*fc)) << c.what;
        std::vector<std::string> shown;
        auto* x = dynamic_cast<pv::AxisImpl*>(CXYChart_xAxis(main->xyChart));
        // Entries flagged as having no text, or whose text is empty, show nothing on the axis and
        // are left out. The comparison relies on the map being walked in axis order.
        for (const auto& [position, entry] : x->labelMap())
            if (!(entry.flags & pv::kLabelNoText) && !entry.text.empty()) shown.push_back(entry.text);
        EXPECT_EQ(shown, c.texts) << c.what;
    }
}

TEST(FinanceChart, OnlyTheLowestChartShowsTheDates)
{
    auto fc = composite();
    // 60 trading days from 1 January reach 22 March, so February starts once in the range, and its
    // label is the plain month because January carries the year.
    setBars(*fc, sampleBars(60)); // January to March
    fc->addMainChart(150);
    fc->addRSI(60, 14, 1, 30, 2, 3);
    fc->addRSI(60, 14, 1, 30, 2, 3);
    CBaseChart_enableVectorOutput(fc->baseChart);
    // Vector output is switched on for the composite and for each of its charts before the image
    // is made, so that labels can be found as text in the result.
    for (const auto& chart : fc->charts) CBaseChart_enableVectorOutput(chart->baseChart);
    const char* bytes = nullptr;
    int length = 0;
    ASSERT_TRUE(CBaseChart_makeChart2(fc->baseChart, 5, &bytes, &length));
    const std::string svg(bytes, static_cast<size_t>(length));
    size_t labels = 0;
    // All occurrences are counted, not just the first: the three charts share the same dates, so
    // labels on each of them would give 3, and lost labels would give 0.
    for (size_t at = svg.find(">Feb<"); at != std::string::npos; at = svg.find(">Feb<", at + 1)) ++labels;
    EXPECT_EQ(labels, 1u);
}

} // namespace finance_test

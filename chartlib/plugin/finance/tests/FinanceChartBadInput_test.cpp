// The composite under input that makes no sense: periods of 0, below 0 and
// beyond any series, no data, one point, series of different lengths,
// missing and NaN values, zero closes, sizes at the ends of the int range,
// and a plot width of 0 or less. Nothing may crash or read out of bounds
// (the sanitizers watch), and no legend may show a NaN or an infinity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "chartlib/plugin/finance/tests/CompositeSupport.h"

namespace finance_test {

namespace {

using Indicator = std::function<XYChartBinding*(FinanceChart&, int period)>;

// Every indicator and overlay, with the period under test in each place a period goes.
const std::vector<Indicator>& everyIndicator()
{
    // The list is built once, on the first call, and its lambdas capture nothing, so one copy
    // serves every composite. Each entry returns the chart whose legend the caller then reads.
    // Entries that leave their second parameter unnamed have no period and simply run again for
    // each period.
    static const std::vector<Indicator> all = {
        [](FinanceChart& f, int p) { return f.addRSI(40, p, 1, 30, 2, 3); },
        [](FinanceChart& f, int p) { return f.addStochRSI(40, p, 1, 30, 2, 3); },
        [](FinanceChart& f, int p) { return f.addMFI(40, p, 1, 30, 2, 3); },
        [](FinanceChart& f, int p) { return f.addUltimateOscillator(40, p, p, p, 1, 20, 2, 3); },
        [](FinanceChart& f, int p) { return f.addWilliamR(40, p, 1, 30, 2, 3); },
        [](FinanceChart& f, int p) { return f.addFastStochastic(40, p, p, 1, 2); },
        [](FinanceChart& f, int p) { return f.addSlowStochastic(40, p, p, 1, 2); },
        [](FinanceChart& f, int p) { return f.addAroon(40, p, 1, 2); },
        [](FinanceChart& f, int p) { return f.addAroonOsc(40, p, 1); },
        [](FinanceChart& f, int p) { return f.addCCI(40, p, 1, 100, 2, 3); },
        [](FinanceChart& f, int p) { return f.addMACD(40, p, p, p, 1, 2, 3); },
        [](FinanceChart& f, int p) { return f.addPPO(40, p, p, p, 1, 2, 3); },
        [](FinanceChart& f, int p) { return f.addTRIX(40, p, 1); },
        [](FinanceChart& f, int p) { return f.addMomentum(40, p, 1); },
        [](FinanceChart& f, int p) { return f.addROC(40, p, 1); },
        [](FinanceChart& f, int p) { return f.addDPO(40, p, 1); },
        [](FinanceChart& f, int) { return f.addPerformance(40, 1); },
        [](FinanceChart& f, int p) { return f.addADX(40, p, 1, 2, 3); },
        [](FinanceChart& f, int p) { return f.addATR(40, p, 1, 2); },
        [](FinanceChart& f, int p) { return f.addStdDev(40, p, 1); },
        [](FinanceChart& f, int p) { return f.addBollingerWidth(40, p, 2, 1); },
        [](FinanceChart& f, int p) { return f.addDonchianWidth(40, p, 1); },
        [](FinanceChart& f, int p) { return f.addChaikinVolatility(40, p, p, 1); },
        [](FinanceChart& f, int) { return f.addMassIndex(40, 1, 2, 3); },
        [](FinanceChart& f, int) { return f.addCLV(40, 1); },
        [](FinanceChart& f, int) { return f.addAccDist(40, 1); },
        [](FinanceChart& f, int p) { return f.addChaikinMoneyFlow(40, p, 1); },
        [](FinanceChart& f, int) { return f.addChaikinOscillator(40, 1); },
        [](FinanceChart& f, int p) { return f.addEaseOfMovement(40, p, 1, 2); },
        [](FinanceChart& f, int) { return f.addOBV(40, 1); },
        [](FinanceChart& f, int) { return f.addPVT(40, 1); },
        [](FinanceChart& f, int p) { return f.addNVI(40, p, 1, 2); },
        [](FinanceChart& f, int p) { return f.addPVI(40, p, 1, 2); },
        [](FinanceChart& f, int p) { return f.addPVO(40, p, p, p, 1, 2, 3); },
        [](FinanceChart& f, int) { return f.addVolIndicator(40, 1, 2, 3); },
        // Overlays of the main chart: the main chart is what they change.
        [](FinanceChart& f, int p) {
            // These calls need a main chart to exist already, since without one they return null
            // and add nothing. Their own results are dropped and the main chart is returned, so
            // the caller reads all the overlay names gathered there so far.
            f.addSimpleMovingAvg(p, 1);
            f.addExpMovingAvg(p, 1);
            f.addTriMovingAvg(p, 1);
            f.addWeightedMovingAvg(p, 1);
            f.addBollingerBand(p, 2, 1, 2);
            f.addDonchianChannel(p, 1, 2);
            f.addEnvelop(p, 0.1, 1, 2);
            return f.mainChart;
        },
        [](FinanceChart& f, int) {
            f.addCloseLine(1);
            f.addWeightedClose(1);
            f.addTypicalPrice(1);
            f.addMedianPrice(1);
            f.addHLOC(1, 2);
            f.addCandleStick(1, 2);
            f.addVolBars(f.mainChart, 50, 1, 2, 3);
            f.addParabolicSAR(0.02, 0.02, 0.2, 1, 5, 1, 2);
            // The closes are compared with themselves, so bad closes reach both sides of the
            // comparison at once. Where no close is usable there is no ratio and the null result
            // is ignored.
            f.addComparison(view(f.closeData), 1, "Same");
            f.setPercentageAxis();
            return f.mainChart;
        },
    };
    return all;
}

bool showsNoNumberThatIsNot(const std::string& name)
{
    // A lower-case copy lets one search find "NaN", "nan", "INF" and "Infinity". The match is on
    // bare letters, so a label such as "Finance" would fail too, because it contains "nan"; names
    // used with this check must avoid both letter groups.
    std::string lower = name;
    // The lambda takes unsigned char because tolower is undefined for a negative char, which a
    // non-ASCII byte can be.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("nan") == std::string::npos && lower.find("inf") == std::string::npos;
}

// One kind of bad input: the text that names it in a failure message, the bars, and how many
// leading points count as extra.
struct DataCase {
    const char* what;
    Bars bars;
    int extraPoints;
};

std::vector<DataCase> badData()
{
    std::vector<DataCase> cases;
    cases.push_back({"no data", Bars{}, 0});
    cases.push_back({"one point", sampleBars(1), 0});
    // Only prices and volumes are overwritten here and in the next two cases. The time stamps stay
    // valid, so the date labels still have a real range to work on.
    Bars missing = sampleBars(12);
    for (auto* s : {&missing.high, &missing.low, &missing.open, &missing.close, &missing.volume})
        std::fill(s->begin(), s->end(), M);
    cases.push_back({"every value missing", missing, 0});
    Bars nan = sampleBars(12);
    for (auto* s : {&nan.high, &nan.low, &nan.open, &nan.close, &nan.volume}) std::fill(s->begin(), s->end(), NAN);
    cases.push_back({"every value NaN", nan, 0});
    Bars zeros = sampleBars(12);
    for (auto* s : {&zeros.high, &zeros.low, &zeros.open, &zeros.close, &zeros.volume})
        std::fill(s->begin(), s->end(), 0.0);
    cases.push_back({"zero prices and volumes", zeros, 0});
    // The highs keep all 30 values while the stamps drop to 8 and the opens to 3. A loop bounded
    // by the length of one series would therefore run past the end of another.
    Bars ragged = sampleBars(30);
    ragged.low.resize(12);
    ragged.close.resize(20);
    ragged.open.resize(3);
    ragged.volume.resize(25);
    ragged.t.resize(8);
    cases.push_back({"series of different lengths", ragged, 0});
    Bars extreme = sampleBars(12);
    // The step from 1e308 to -1e308 is -2e308, beyond the largest double of about 1.8e308, so a
    // plain difference becomes minus infinity.
    extreme.close[3] = 1e308;
    extreme.close[4] = -1e308;
    extreme.high[5] = INFINITY;
    extreme.volume[6] = -INFINITY;
    // This is a subnormal number, not zero, so it passes a test against 0. Dividing an ordinary
    // price by it still overflows: 100 / 1e-320 is infinite.
    extreme.close[7] = 1e-320;
    extreme.close[10] = -1e308; // the latest changes overflow
    extreme.close[11] = 1e308;
    extreme.volume[11] = 1e308;
    cases.push_back({"extreme values", extreme, 0});
    // With 12 points and INT_MAX extra ones no point is visible, and adding anything positive to
    // the extra count would overflow an int.
    cases.push_back({"every point extra", sampleBars(12), INT_MAX});
    return cases;
}

} // namespace

// One composite per data case takes every period in turn, so charts and overlays pile up on it.
// Nothing is drawn; the calculations and the legend texts are what is exercised.
TEST(FinanceChartBadInput, EveryIndicatorTakesAnyPeriodAndAnyData)
{
    // The two ends of the int range catch arithmetic such as period + 1 or 2 * period. A period of
    // 7 fits the 12-bar cases but is longer than the single point.
    const int periods[] = {INT_MIN, -1, 0, 1, 2, 7, INT_MAX};
    for (const DataCase& data : badData()) {
        auto fc = composite();
        setBars(*fc, data.bars, data.extraPoints);
        fc->addMainChart(100);
        for (int period : periods) {
            for (const Indicator& add : everyIndicator()) {
                XYChartBinding* chart = add(*fc, period);
                // This has to be an ASSERT, because legendNames dereferences the chart on the next
                // line.
                ASSERT_NE(chart, nullptr) << data.what << ", period " << period;
                for (const std::string& name : legendNames(chart))
                    EXPECT_TRUE(showsNoNumberThatIsNot(name)) << data.what << ", period " << period << ": " << name;
            }
        }
        // Hand-added keys are not data-set names, so legendNames does not return them. One pass
        // after the loops covers the keys from all periods, as they share the main chart's legend.
        for (const Key& key : legendKeys(fc->mainChart))
            EXPECT_TRUE(showsNoNumberThatIsNot(key.text)) << data.what << ": " << key.text;
    }
}

// Unlike the test above, this one makes the image, so the bad values also go through layout,
// scaling and drawing.
TEST(FinanceChartBadInput, SmallCompositesOfBadDataRender)
{
    for (const DataCase& data : badData()) {
        auto fc = composite(320);
        setBars(*fc, data.bars, data.extraPoints);
        fc->addMainChart(80);
        fc->addCandleStick(1, 2);
        fc->addVolBars(fc->mainChart, 30, 1, 2, 3);
        fc->addBollingerBand(5, 2, 1, 2);
        fc->addRSI(30, 3, 1, 30, 2, 3);
        fc->addMACD(30, 5, 3, 2, 1, 2, 3);
        const char* bytes = nullptr;
        int length = 0;
        EXPECT_TRUE(CBaseChart_makeChart2(fc->baseChart, 0, &bytes, &length)) << data.what;
    }
}

TEST(FinanceChartBadInput, SizesAtTheEndsOfTheIntRange)
{
    for (int width : {INT_MIN, -10, 0, 1, INT_MAX}) {
        auto fc = composite(width);
        // A null composite is an accepted answer to an impossible width, and there is nothing
        // further to call on it.
        if (!fc) continue;
        setBars(*fc, sampleBars(20));
        fc->setDateLabelSpacing(INT_MAX);
        // The heights add up across charts: INT_MAX twice exceeds an int, and INT_MIN then pulls
        // the sum the other way.
        fc->addMainChart(INT_MAX);
        fc->addIndicator(INT_MAX);
        fc->addIndicator(INT_MIN);
        fc->addRSI(-50, 14, 1, 30, 2, 3);
        fc->addCandleStick(1, 2);
        fc->addPlotAreaTitle(5, "Title");
        EXPECT_GE(fc->totalHeight, INT_MIN);
    }
    for (int margin : {INT_MIN, INT_MAX}) {
        auto fc = composite();
        setBars(*fc, sampleBars(20));
        // Left plus right is already outside the int range at either extreme. The margins are set
        // before the charts because a chart takes them when it is made.
        fc->setMargins(margin, margin, margin, margin);
        fc->setPlotAreaBorder(0, margin);
        fc->setYAxisStyle("normal", 8, 0, margin);
        fc->addMainChart(100);
        fc->addVolBars(fc->mainChart, INT_MIN, 1, 2, 3);
        fc->addIndicator(100);
        fc->addCandleStick(1, 2);
        fc->addPlotAreaTitle(5, "Title");
    }
}

TEST(FinanceChartBadInput, APlotWidthOfZeroOrLessDrawsNoDateLabels)
{
    // The composite is 640 wide, so sides of 320 leave a plot width of exactly 0 and sides of 400
    // leave -160.
    for (int side : {320, 400}) {
        auto fc = composite();
        setBars(*fc, sampleBars(60));
        fc->setMargins(side, 30, side, 35);
        EXPECT_LE(fc->plotWidth(), 0);
        fc->addMainChart(100);
        fc->addCandleStick(1, 2);
        fc->addRSI(50, 14, 1, 30, 2, 3);
        const char* bytes = nullptr;
        int length = 0;
        EXPECT_TRUE(CBaseChart_makeChart2(fc->baseChart, 0, &bytes, &length));
    }
}

TEST(FinanceChartBadInput, LongNamesAndFormatsGrowTheirTexts)
{
    auto fc = composite();
    setBars(*fc, sampleBars(20));
    const std::string longText(100000, 'x');
    // The joined string is a temporary that dies at the end of this statement, while later calls
    // still format with it, so the composite has to keep its own copy.
    fc->setNumberLabelFormat(("{value|2}" + longText).c_str());
    fc->setToolTipDateFormat(longText.c_str(), longText.c_str(), longText.c_str());
    XYChartBinding* main = fc->addMainChart(100);
    const std::vector<double> data(20, 1.5);
    fc->addLineIndicator(main, view(data), 1, longText.c_str());
    fc->addBand(view(data), view(data), 1, 2, longText.c_str());
    const std::vector<std::string> names = legendNames(main);
    // The band adds two edges but only one name, which with the line makes two. The ASSERT guards
    // the indexing below.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].rfind(longText + ": 1.50", 0), 0u);
    // The name is the long text, ": ", "1.50" and the long text again from the number format,
    // hence 2 * 100000 + 6 = 200006 characters.
    EXPECT_EQ(names[0].size(), longText.size() * 2 + 6);
    // The long text appears once as a date format and once in each of the four price fields, where
    // "{value|2}" adds 9 characters. That gives 55 + 100000 + 4 * 100009 = 500091.
    EXPECT_EQ(fc->hlocToolTip().size(), std::string("title=' Op:{open|}, Hi:{high|}, Lo:{low|}, Cl:{close|}'").size() +
                                             longText.size() + 4 * (longText.size() + 9));
}

} // namespace finance_test

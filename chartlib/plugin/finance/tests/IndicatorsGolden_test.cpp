// Every indicator series against numpy and pandas: the expected values come
// from golden/indicators_golden.py over random prices and volumes with
// missing values (golden/indicators_reference.py lists where the rules
// depart from the textbook forms). A value matches when it is within 1e-9 of
// the expected one, relative to the larger of the expected value and the
// series' root mean square (so that a series crossing zero is compared at
// its own scale); missing must be missing.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "chartlib/plugin/finance/BuildingBlocks.h"
#include "chartlib/plugin/finance/Oscillators.h"
#include "chartlib/plugin/finance/Overlays.h"
#include "chartlib/plugin/finance/TrendIndicators.h"
#include "chartlib/plugin/finance/VolatilityIndicators.h"
#include "chartlib/plugin/finance/VolumeIndicators.h"

namespace pv::plugin::finance {

namespace {

// name -> values, NaN read as the engine's missing value.
class GoldenTable {
public:
    // Reads one series per row: the name up to the first comma, then its values in order. A file
    // that cannot be opened leaves the table empty, which shows up as a failed has() in
    // expectSeries.
    GoldenTable()
    {
        std::ifstream in(std::string(PV_SOURCE_DIR) + "/chartlib/plugin/finance/tests/golden/indicators_golden.csv");
        for (std::string line; std::getline(in, line);) {
            const auto comma = line.find(',');
            // Creates the column on first sight. A name that came twice would have its values
            // appended to the same column.
            std::vector<double>& values = columns_[line.substr(0, comma)];
            std::istringstream cells(line.substr(comma + 1));
            // The cell has to read exactly "nan" to count as missing; anything else goes through
            // std::stod, which throws on text that is not a number.
            for (std::string cell; std::getline(cells, cell, ',');)
                values.push_back(cell == "nan" ? kNoValue : std::stod(cell));
        }
    }
    // An unknown name yields a shared empty vector, not an error. Being static, it keeps the
    // returned reference valid.
    const std::vector<double>& operator[](const std::string& name) const
    {
        static const std::vector<double> none;
        const auto it = columns_.find(name);
        return it == columns_.end() ? none : it->second;
    }
    // Tells an absent column from an empty one, which operator[] alone cannot do.
    bool has(const std::string& name) const { return columns_.count(name) > 0; }

private:
    std::map<std::string, std::vector<double>> columns_;
};

// Built on the first call and kept until the program ends, so the file is read once and the views
// handed out below stay valid between tests.
const GoldenTable& golden()
{
    static const GoldenTable table;
    return table;
}

// Points into the golden table without copying. An unknown name gives a view of length 0.
SeriesView view(const std::string& name)
{
    const std::vector<double>& v = golden()[name];
    return {v.data(), static_cast<int>(v.size())};
}

// The inputs are columns of the same table as the expected results, so both come from one run of
// data. The order is high, low, open, close, volume.
Prices goldenPrices(int extraPoints = 0)
{
    return {view("high"), view("low"), view("open"), view("close"), view("volume"), extraPoints};
}

// Compares one computed series with the column of that name. Absent columns, different lengths and
// columns without a single number fail at once, before any value is compared.
void expectSeries(const Series& got, const std::string& name)
{
    ASSERT_TRUE(golden().has(name)) << name;
    const std::vector<double>& expected = golden()[name];
    const std::vector<double> actual = got.toVector();
    ASSERT_EQ(actual.size(), expected.size()) << name;
    // The root mean square is taken over the valid expected values alone, as a missing marker
    // would distort the scale.
    double squares = 0;
    int valid = 0;
    for (double e : expected)
        if (e != kNoValue) squares += e * e, ++valid;
    // Keeps the division below from being by 0, and stops a column of nothing but missing values
    // from passing without a number compared.
    ASSERT_GT(valid, 0) << name << " has no value to compare";
    const double rms = std::sqrt(squares / valid);
    int failures = 0;
    // Gives up after five mismatches, so a series that is wrong throughout does not flood the log.
    for (size_t i = 0; i < expected.size() && failures < 5; ++i) {
        const double e = expected[i], a = actual[i];
        // With a root mean square of 10, an expected 0.001 allows a difference of 1e-8 and an
        // expected 500 allows 5e-7. A missing result where a number is expected fails whatever the
        // tolerance, and so does a NaN, because its comparison is false.
        const bool ok = e == kNoValue ? a == kNoValue
                                      : a != kNoValue && std::fabs(a - e) <= 1e-9 * std::max(std::fabs(e), rms);
        if (!ok) {
            ++failures;
            ADD_FAILURE() << name << " [" << i << "]: got " << a << ", expected " << e;
        }
    }
}

// ":period", as the column names carry their parameters.
std::string columnSuffix(int period)
{
    // For example, 14 gives ":14", which turns "mfi" into "mfi:14". The text must match the column
    // name exactly, or the lookup fails.
    std::string suffix(1, ':');
    suffix += std::to_string(period);
    return suffix;
}

// Pairs a column name with the call that should reproduce it. Functions that take just the prices
// fit in directly; those with further parameters are wrapped in a lambda that fixes them.
struct GoldenSeries {
    std::string name;
    std::function<Series(const Prices&)> compute;
};

void expectGoldenSeries(const std::vector<GoldenSeries>& cases)
{
    // One set of views serves the whole table, with no extra points. A case that needs some has to
    // build its own Prices.
    const Prices p = goldenPrices();
    for (const GoldenSeries& c : cases) expectSeries(c.compute(p), c.name);
}

} // namespace

TEST(IndicatorsGolden, BuildingBlocks)
{
    // The MMA case runs on the absolute one-step changes of the close, so it also covers an input
    // that is itself a derived series.
    expectGoldenSeries({
        {"mma:14", [](const Prices& p) { return modifiedMovingAvg(Series(p.close).delta(1).abs(), 14); }},
        {"rsi:14", [](const Prices& p) { return computeRSI(p, 14); }},
        {"rsi:5", [](const Prices& p) { return computeRSI(p, 5); }},
        {"aroonUp:14", [](const Prices& p) { return computeAroonUp(p, 14); }},
        {"aroonDown:14", [](const Prices& p) { return computeAroonDown(p, 14); }},
        {"aroonUp:5", [](const Prices& p) { return computeAroonUp(p, 5); }},
        {"aroonDown:5", [](const Prices& p) { return computeAroonDown(p, 5); }},
        {"trueRange", [](const Prices& p) { return computeTrueRange(p); }},
        {"trueLow", [](const Prices& p) { return computeTrueLow(p); }},
    });
}

TEST(IndicatorsGolden, OverlaysOfTheMainChart)
{
    // The numbers in a name repeat the arguments of its call: "envelopeUpper:20:0.1" belongs to
    // envelope(p, 20, 0.1). Change one and the other has to follow, or the wrong column is
    // compared.
    std::vector<GoldenSeries> cases = {
        {"weightedClose", weightedClose},
        {"typicalPrice", typicalPrice},
        {"medianPrice", medianPrice},
        {"bollingerUpper:20:2", [](const Prices& p) { return bollingerBand(p, 20, 2).upper.copy(); }},
        {"bollingerLower:20:2", [](const Prices& p) { return bollingerBand(p, 20, 2).lower.copy(); }},
        {"donchianUpper:20", [](const Prices& p) { return donchianChannel(p, 20).upper.copy(); }},
        {"donchianLower:20", [](const Prices& p) { return donchianChannel(p, 20).lower.copy(); }},
        {"envelopeUpper:20:0.1", [](const Prices& p) { return envelope(p, 20, 0.1).upper.copy(); }},
        {"envelopeLower:20:0.1", [](const Prices& p) { return envelope(p, 20, 0.1).lower.copy(); }},
        {"sar:0.02:0.02:0.2", [](const Prices& p) { return parabolicSAR(p, 0.02, 0.02, 0.2); }},
    };
    // Periods of 1 and 0 included: at 1 the averages keep the closes; at 0
    // the exponential one smooths by 2, and the weighted one, whose weights
    // would sum to 0, takes it as 1.
    for (int period : {20, 5, 1, 0}) {
        const std::string k = columnSuffix(period);
        // The period is captured by value because the lambdas run in expectGoldenSeries, after the
        // loop variable is gone.
        cases.push_back({"sma" + k, [period](const Prices& p) { return sma(Series(p.close), period); }});
        cases.push_back({"ema" + k, [period](const Prices& p) { return ema(Series(p.close), period); }});
        cases.push_back({"tma" + k, [period](const Prices& p) { return triMovingAvg(Series(p.close), period); }});
        cases.push_back(
            {"wma" + k, [period](const Prices& p) { return weightedMovingAvg(Series(p.close), period); }});
    }
    expectGoldenSeries(cases);
}

TEST(IndicatorsGolden, Oscillators)
{
    // The stochastic functions return two lines together, and each case moves the one it wants out
    // of that temporary result. %K and %D are therefore computed separately for their own cases.
    std::vector<GoldenSeries> cases = {
        {"stochRSI:14", [](const Prices& p) { return stochRSI(p, 14); }},
        {"ultimate:7:14:28", [](const Prices& p) { return ultimateOscillator(p, 7, 14, 28); }},
        {"fastK:14:3", [](const Prices& p) { return std::move(fastStochastic(p, 14, 3).k); }},
        {"fastD:14:3", [](const Prices& p) { return std::move(fastStochastic(p, 14, 3).d); }},
        {"slowK:14:3", [](const Prices& p) { return std::move(slowStochastic(p, 14, 3).k); }},
        {"slowD:14:3", [](const Prices& p) { return std::move(slowStochastic(p, 14, 3).d); }},
    };
    // Two window lengths per indicator. Each needs its own column in the golden table, so a new
    // period here calls for a new column there.
    for (int period : {14, 5}) {
        const std::string k = columnSuffix(period);
        cases.push_back({"mfi" + k, [period](const Prices& p) { return moneyFlowIndex(p, period); }});
        cases.push_back({"williamR" + k, [period](const Prices& p) { return williamR(p, period); }});
        cases.push_back({"aroonOsc" + k, [period](const Prices& p) { return aroonOscillator(p, period); }});
    }
    // 100 takes the mean deviation's long-window path.
    for (int period : {20, 5, 1, 100})
        cases.push_back({"cci" + columnSuffix(period),
                         [period](const Prices& p) { return commodityChannelIndex(p, period); }});
    expectGoldenSeries(cases);
}

TEST(IndicatorsGolden, TrendAndMomentum)
{
    // Makes a case function from a maker of a three-part result and a pointer to the member
    // wanted. This lets the line, signal and divergence share one set of parameters.
    auto part = [](SignalLine (*make)(const Prices&), Series SignalLine::*member) {
        // Both pointers are captured by value, since the returned lambda outlives this call. It
        // computes the whole result and moves a single member out.
        return [make, member](const Prices& p) { return std::move(make(p).*member); };
    };
    // A lambda without captures converts to a plain function pointer, the type that part takes;
    // the periods therefore have to be written inside it.
    SignalLine (*macd26)(const Prices&) = [](const Prices& p) { return macd(p, 26, 12, 9); };
    SignalLine (*ppo26)(const Prices&) = [](const Prices& p) {
        // The percentage oscillator takes a series instead of prices. Here it gets the close, and
        // in the Volume test the volume.
        return percentageOscillator(Series(p.close), 26, 12, 9);
    };
    // Does the same as part for the directional movement, with the period fixed at 14 to match the
    // ":14" columns.
    auto adxPart = [](Series DirectionalMovement::*member) {
        return [member](const Prices& p) { return std::move(directionalMovement(p, 14).*member); };
    };
    // The 3 in "performance:3" is the number of extra points, not a period, so that case rebuilds
    // the Prices with the same views and 3 in the last place.
    expectGoldenSeries({
        {"macd:26:12:9", part(macd26, &SignalLine::line)},
        {"macdSignal:26:12:9", part(macd26, &SignalLine::signal)},
        {"macdDivergence:26:12:9", part(macd26, &SignalLine::divergence)},
        {"ppo:26:12:9", part(ppo26, &SignalLine::line)},
        {"ppoSignal:26:12:9", part(ppo26, &SignalLine::signal)},
        {"ppoDivergence:26:12:9", part(ppo26, &SignalLine::divergence)},
        {"trix:12", [](const Prices& p) { return trix(p, 12); }},
        {"momentum:10", [](const Prices& p) { return momentum(p, 10); }},
        {"momentum:0", [](const Prices& p) { return momentum(p, 0); }},
        {"roc:10", [](const Prices& p) { return rateOfChange(p, 10); }},
        {"dpo:20", [](const Prices& p) { return detrendedPriceOscillator(p, 20); }},
        {"dpo:5", [](const Prices& p) { return detrendedPriceOscillator(p, 5); }},
        {"performance:3", [](const Prices& p) { return performance({p.high, p.low, p.open, p.close, p.volume, 3}); }},
        {"plusDI:14", adxPart(&DirectionalMovement::plusDI)},
        {"minusDI:14", adxPart(&DirectionalMovement::minusDI)},
        {"adx:14", adxPart(&DirectionalMovement::adx)},
    });
}

TEST(IndicatorsGolden, Volatility)
{
    // massIndex stands without a lambda because it takes nothing but the prices; its column
    // carries no parameters either.
    expectGoldenSeries({
        {"atr:14", [](const Prices& p) { return averageTrueRange(p, 14); }},
        {"stdDev:20", [](const Prices& p) { return movingStdDev(p, 20); }},
        {"bollingerWidth:20:2.5", [](const Prices& p) { return bollingerWidth(p, 20, 2.5); }},
        {"donchianWidth:20", [](const Prices& p) { return donchianWidth(p, 20); }},
        {"chaikinVolatility:10:10", [](const Prices& p) { return chaikinVolatility(p, 10, 10); }},
        {"massIndex", massIndex},
    });
}

TEST(IndicatorsGolden, Volume)
{
    // The same oscillator and periods as the price version, run over the volume column.
    SignalLine (*pvo26)(const Prices&) = [](const Prices& p) {
        return percentageOscillator(Series(p.volume), 26, 12, 9);
    };
    // The maker is fixed by capture here, so a case names just the member it compares.
    auto part = [pvo26](Series SignalLine::*member) {
        return [pvo26, member](const Prices& p) { return std::move(pvo26(p).*member); };
    };
    // Most of these take the prices alone and are passed by name. The running totals among them
    // carry an error at one bar into the later ones, so the first reported index is the place to
    // look.
    expectGoldenSeries({
        {"clv", closeLocationValue},
        {"accDist", accumulationDistribution},
        {"chaikinMoneyFlow:20", [](const Prices& p) { return chaikinMoneyFlow(p, 20); }},
        {"chaikinOscillator", chaikinOscillator},
        {"emv", easeOfMovement},
        {"obv", onBalanceVolume},
        {"pvt", priceVolumeTrend},
        {"nvi", negativeVolumeIndex},
        {"pvi", positiveVolumeIndex},
        {"pvo:26:12:9", part(&SignalLine::line)},
        {"pvoSignal:26:12:9", part(&SignalLine::signal)},
        {"pvoDivergence:26:12:9", part(&SignalLine::divergence)},
    });
}

} // namespace pv::plugin::finance

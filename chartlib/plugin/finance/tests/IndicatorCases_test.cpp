// Worked cases of the indicator series, small enough to follow by hand:
// the zero-by-zero values, the first valid positions and the rules that
// the random data of the golden test meets only by chance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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

// Missing values are matched with == throughout these cases, so kNoValue has to equal itself,
// which a NaN would not.
constexpr double M = kNoValue;

// Owns the numbers that prices() merely points into. A Data must outlive the Prices made from it;
// a temporary, as in closes(...).prices(), lasts until the end of the call it is passed to.
struct Data {
    std::vector<double> high, low, close, volume;
    Prices prices(int extraPoints = 0) const
    {
        auto v = [](const std::vector<double>& x) { return SeriesView{x.data(), static_cast<int>(x.size())}; };
        // The close fills two places, the open and the close, since the order is high, low, open,
        // close, volume.
        return {v(high), v(low), v(close), v(close), v(volume), extraPoints};
    }
};

// Bars whose high, low and close are all `value`.
Data flat(int n, double value)
{
    const std::vector<double> v(static_cast<size_t>(n), value);
    // Equal high, low and close make both the range and the change 0, while the volume stays at
    // 1000, so any 0/0 comes from the prices and not from an absent volume.
    return {v, v, v, std::vector<double>(static_cast<size_t>(n), 1000)};
}

// Builds bars around the closes, with the high 1 above and the low 1 below. The range is therefore
// 2 and the typical price equals the close: a close of 50 gives 51, 49 and 50. A missing close
// makes the high and low missing too.
Data closes(std::vector<double> c, std::vector<double> volume = {})
{
    Data d;
    d.close = c;
    d.high = c;
    d.low = c;
    // Missing entries are stepped over so that they stay exactly M instead of becoming the result
    // of arithmetic on it.
    for (double& x : d.low)
        if (x != M) x -= 1;
    for (double& x : d.high)
        if (x != M) x += 1;
    // An empty argument stands for 1000 on each bar. A given volume is taken as it is, so it needs
    // one entry per close.
    d.volume = volume.empty() ? std::vector<double>(c.size(), 1000) : volume;
    return d;
}

// Missing must match exactly; numbers may differ by 1e-12 of their size, with 1 as the smallest
// scale. An expected 0 thus allows 1e-12, an expected -3200/7 about 4.6e-10.
void expectValues(const Series& got, const std::vector<double>& expected, const std::string& what)
{
    const std::vector<double> actual = got.toVector();
    // Guards the indexing below. A fatal assertion returns from this helper alone, so the
    // remaining cases of the table still run.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] == M)
            EXPECT_EQ(actual[i], M) << what << " [" << i << "]";
        else
            EXPECT_NEAR(actual[i], expected[i], 1e-12 * std::max(1.0, std::fabs(expected[i]))) << what << " [" << i << "]";
    }
}

// The series is computed when the table is walked, not when it is built. Lambdas may capture the
// test's locals by reference because expectWorkedCases calls them before it returns.
struct WorkedCase {
    std::string what;
    std::function<Series()> compute;
    std::vector<double> expected;
};

void expectWorkedCases(const std::vector<WorkedCase>& cases)
{
    for (const WorkedCase& c : cases) expectValues(c.compute(), c.expected, c.what);
}

} // namespace

TEST(IndicatorCases, BuildingBlocks)
{
    // Aroon(5) looks back 5 steps, so it needs six points. The highest high is 0 steps back when
    // rising, giving 100, and 5 steps back when falling, giving 0.
    const Data rising = closes({1, 2, 3, 4, 5, 6}), falling = closes({6, 5, 4, 3, 2, 1}), same = closes({1, 1, 1, 1, 1, 1});
    // The first close, 12, lies above both highs. The second true range is therefore 12 - 8 = 4
    // instead of 10 - 8 = 2.
    const Data range = {{11, 10}, {9, 8}, {12, 9}, {1, 1}};
    // MMA(3) starts with the plain mean (1 + 2 + 3) / 3 = 2 and goes on with (2 × 2 + 4) / 3 =
    // 8/3. Across the gap, MMA(2) starts from the valid 1 and 2 at 1.5, then gives (1.5 + 3) / 2 =
    // 2.25. The flat RSI is 0/0 and is held at 50.
    expectWorkedCases({
        {"MMA(3) over 1..4", [] { return modifiedMovingAvg(Series(std::vector<double>{1, 2, 3, 4}), 3); },
         {M, M, 2, 8.0 / 3}},
        {"MMA skips a gap", [] { return modifiedMovingAvg(Series(std::vector<double>{1, M, 2, 3}), 2); },
         {M, M, 1.5, 2.25}},
        {"MMA(0) counts as 1", [] { return modifiedMovingAvg(Series(std::vector<double>{4, 5}), 0); }, {4, 5}},
        {"Aroon up(5) rising", [&] { return computeAroonUp(rising.prices(), 5); }, {M, M, M, M, M, 100}},
        {"Aroon up(5) falling", [&] { return computeAroonUp(falling.prices(), 5); }, {M, M, M, M, M, 0}},
        {"Aroon up(5) ties: the most recent", [&] { return computeAroonUp(same.prices(), 5); }, {M, M, M, M, M, 100}},
        {"Aroon down(5) falling", [&] { return computeAroonDown(falling.prices(), 5); }, {M, M, M, M, M, 100}},
        {"Aroon up(0) counts as 1", [&] { return computeAroonUp(rising.prices(), 0); }, {M, 100, 100, 100, 100, 100}},
        {"true range: widened to the previous close", [&] { return computeTrueRange(range.prices()); }, {2, 4}},
        {"true low: the previous close when lower", [&] { return computeTrueLow(range.prices()); }, {M, 8}},
        {"RSI of a rising series", [&] { return computeRSI(rising.prices(), 3); }, {M, M, M, 100, 100, 100}},
        {"RSI of a flat series", [&] { return computeRSI(same.prices(), 3); }, {M, M, M, 50, 50, 50}},
    });
    // The result is an index, with -1 for no data, whether the count is 0 or the pointer is null.
    const std::vector<double> lastMissing = {1, 2, M};
    EXPECT_EQ(lastValidIndex(3, lastMissing.data()), 1);
    EXPECT_EQ(lastValidIndex(0, lastMissing.data()), -1);
    EXPECT_EQ(lastValidIndex(3, nullptr), -1);
    // A close of 0 is passed over like a missing one, so the answer is 50. Extra points move the
    // start of the search: 3 of them leave just the 60, and 4 leave nothing.
    const Data zeroFirst = closes({0, M, 50, 60});
    EXPECT_EQ(firstCloseValue(zeroFirst.prices()), 50);
    EXPECT_EQ(firstCloseValue(zeroFirst.prices(3)), 60);
    EXPECT_EQ(firstCloseValue(zeroFirst.prices(4)), M);
}

TEST(IndicatorCases, MovingAveragesOfTheClose)
{
    const Series upTo4(std::vector<double>{1, 2, 3, 4});
    // Averages count valid points, not positions. SMA(5) at the 8 takes 3, 4, 5, 6 and 8, which is
    // 26 / 5 = 5.2, and the gap itself stays missing.
    const Series tenWithGap(std::vector<double>{1, 2, 3, 4, 5, 6, M, 8, 9, 10});
    // EMA moves by 2 / (period + 1) of the distance to the new close: period 9 gives 0.2, so 1 +
    // 0.2 × (2 - 1) = 1.2; period -3 gives -1, so 1 - (2 - 1) = 0. Period -1 would divide by 0 and
    // keeps the closes instead. WMA(3) is (1 × 1 + 2 × 2 + 3 × 3) / 6 = 14/6. The period of
    // 2,000,000,000 is there because a weight sum built from it does not fit an int.
    expectWorkedCases({
        {"SMA(5) over a gap", [&] { return sma(tenWithGap.copy(), 5); }, {M, M, M, M, 3, 4, M, 5.2, 6.4, 7.6}},
        {"EMA(9) from the first close", [&] { return ema(upTo4.copy(), 9); }, {1, 1.2, 1.56, 2.048}},
        {"EMA(0) smooths by 2", [&] { return ema(upTo4.copy(), 0); }, {1, 3, 3, 5}},
        {"EMA(-3) smooths by -1", [&] { return ema(upTo4.copy(), -3); }, {1, 0, -3, -10}},
        {"EMA(-1) keeps the closes", [&] { return ema(upTo4.copy(), -1); }, {1, 2, 3, 4}},
        {"WMA(3) over 1..4", [&] { return weightedMovingAvg(upTo4, 3); }, {M, M, 14.0 / 6, 20.0 / 6}},
        {"WMA(0) and WMA(-1) keep the closes", [&] { return weightedMovingAvg(upTo4, -1); }, {1, 2, 3, 4}},
        {"WMA longer than the data", [&] { return weightedMovingAvg(upTo4, 2000000000); }, {M, M, M, M}},
        {"TMA(1) keeps the closes", [&] { return triMovingAvg(upTo4, 1); }, {1, 2, 3, 4}},
        {"TMA(4): two 3-point averages", [&] { return triMovingAvg(tenWithGap, 4); },
         {M, M, M, M, 3, 4, M, 46.0 / 9, 19.0 / 3, 23.0 / 3}},
    });
}

// The weighted average as the sum of i × movAvg(i), each plain average with
// its own running sum: after a spike has left the window, and along a long
// walk, it stays at the windows' weighted sums taken directly, where one
// running weighted sum keeps the spike's residue and drifts.
TEST(IndicatorCases, WeightedAverageLeavesNoResidue)
{
    constexpr int period = 10;
    std::vector<double> spike, walk;
    for (int i = 0; i < 400; ++i) spike.push_back(100 + 10 * std::sin(i / 7.0));
    // Neighbouring doubles near 1e15 are 0.125 apart, so a sum that has held this value loses
    // decimals of the closes around it.
    spike[100] = 1e15;
    double level = 1e4;
    // Pushes the level after the step is added. The steps come from sines, so the walk is the same
    // on each run.
    for (int i = 0; i < 200000; ++i) walk.push_back(level += std::sin(i * 0.7) * std::cos(i * 0.013));
    struct WorkedCase {
        const char* what;
        // A reference, so spike and walk must not be changed once the table below exists.
        const std::vector<double>& data;
        size_t from;
        double tolerance; // of the difference, relative to the value for the walk
        bool relative;
    };
    // Index 110 is the first whose ten-point window, 101 to 110, is clear of the spike; index 9 is
    // the first with a full window in the walk. The spike's limit is an absolute 0.05, the walk's
    // a relative 1e-12, about 1e-8 at a level of 1e4.
    const WorkedCase cases[] = {
        {"after a 1e15 spike", spike, 100 + period, 0.05, false},
        {"along a 200,000-point walk about 1e4", walk, period - 1, 1e-12, true},
    };
    for (const WorkedCase& c : cases) {
        const std::vector<double> got = weightedMovingAvg(Series(c.data), period).toVector();
        ASSERT_EQ(got.size(), c.data.size()) << c.what;
        double worst = 0;
        for (size_t i = c.from; i < c.data.size(); ++i) {
            double weighted = 0;
            // The newest point weighs 10 and the oldest 1, summing to 55. Starting at c.from keeps
            // i - j from falling below 0.
            for (int j = 0; j < period; ++j) weighted += (period - j) * c.data[i - static_cast<size_t>(j)];
            const double expected = weighted / (period * (period + 1) / 2);
            const double error = std::fabs(got[i] - expected);
            worst = std::max(worst, c.relative ? error / std::fabs(expected) : error);
        }
        // One check on the largest error stands for the whole run, instead of a message per point.
        EXPECT_LT(worst, c.tolerance) << c.what;
    }
}

TEST(IndicatorCases, OscillatorsHoldTheirZeroByZeroValues)
{
    const Data level = flat(20, 10);
    const Prices p = level.prices();
    // A five-bar window is first full at index 4, hence four missing values. The 0/0 of %K is held
    // at the middle of its 0 to 100 scale, and Williams %R at -50, the middle of -100 to 0.
    std::vector<double> fromFour(20, 50);
    std::fill(fromFour.begin(), fromFour.begin() + 4, M);
    std::vector<double> williams(20, -50);
    std::fill(williams.begin(), williams.begin() + 4, M);
    std::vector<double> cci(20, 0);
    std::fill(cci.begin(), cci.begin() + 4, M);
    expectWorkedCases({
        {"stochastic %K on a flat market", [&] { return std::move(fastStochastic(p, 5, 1).k); }, fromFour},
        {"Williams %R on a flat market", [&] { return williamR(p, 5); }, williams},
        {"CCI on a flat market", [&] { return commodityChannelIndex(p, 5); }, cci},
        {"MFI on a flat market", [&] { return moneyFlowIndex(p, 4); }, [] {
             // MFI(4) compares typical prices with the bar before, so four comparisons need five
             // bars and the first value is at index 4.
             std::vector<double> v(20, 50);
             std::fill(v.begin(), v.begin() + 4, M);
             return v;
         }()},
        {"stochastic RSI on a flat market", [&] { return stochRSI(p, 2); }, [] {
             // RSI(2) begins at index 2, and a window of two RSI values is first full at index 3.
             std::vector<double> v(20, 50);
             std::fill(v.begin(), v.begin() + 3, M);
             return v;
         }()},
        {"ultimate oscillator on a flat market", [&] { return ultimateOscillator(p, 1, 2, 3); }, [] {
             // The longest of the periods 1, 2 and 3 decides the start: three bars that each have
             // a previous close are first there at index 3.
             std::vector<double> v(20, 50);
             std::fill(v.begin(), v.begin() + 3, M);
             return v;
         }()},
    });
    // A market that moved and then stood still: the windows over the still
    // part are exactly flat, whatever the running sums kept of the moves.
    const Data moved = closes({10.1, 12.3, 11.7, 13.9, 12.2, 14.3, 14.3, 14.3, 14.3, 14.3, 14.3, 14.3});
    // These are exact comparisons on purpose: a tiny residue in a numerator and denominator that
    // should both be 0 would give an arbitrary ratio instead of the held value.
    EXPECT_EQ(moneyFlowIndex(moved.prices(), 3).toVector().back(), 50);
    EXPECT_EQ(commodityChannelIndex(moved.prices(), 3).toVector().back(), 0);
    EXPECT_EQ(movingStdDev(moved.prices(), 3).toVector().back(), 0);
    EXPECT_EQ(bollingerWidth(moved.prices(), 3, 2).toVector().back(), 0);

    // With 20 closes and no gaps: RSI(14) starts at 14, %K(14) at 13, Aroon(25) never.
    const Data twenty = closes([] {
        std::vector<double> c;
        // The closes cycle through 100, 101 and 102, so there are gains and losses in each window.
        for (int i = 0; i < 20; ++i) c.push_back(100 + (i % 3));
        return c;
    }());
    const std::vector<double> rsi = computeRSI(twenty.prices(), 14).toVector();
    // Fourteen changes need fifteen closes, whereas the 14-bar window of %K below is full one bar
    // earlier.
    EXPECT_EQ(rsi[13], M);
    EXPECT_NE(rsi[14], M);
    const std::vector<double> k = fastStochastic(twenty.prices(), 14, 3).k.toVector();
    EXPECT_EQ(k[12], M);
    EXPECT_NE(k[13], M);
    // Aroon(25) needs 26 points, so 20 leave it missing throughout.
    for (double a : computeAroonUp(twenty.prices(), 25).toVector()) EXPECT_EQ(a, M);
}

TEST(IndicatorCases, TrendAndVolatility)
{
    const Data level = flat(6, 10);
    // Nothing moves here either, but high - low is 2, so the directional ratio is 0/2 = 0. In
    // `level` it is 0/0, which is held at 25.
    const Data nothingMoves = {{11, 11, 11, 11}, {9, 9, 9, 9}, {10, 10, 10, 10}, {1, 1, 1, 1}};
    // Zeros on both sides of a change: 0 to 0 counts as 0, 0 to 5 has no ratio and is missing, 5
    // to 0 is -100.
    const Data zeros = closes({0, 0, 5, 0, 0, 7});
    // With a smoothing of 2 the average overshoots. ATR(0) goes 2, 2 + 2 × (4 - 2) = 6, 6 + 2 × (3
    // - 6) = 0. TRIX(0) smooths 1..4 three times into 1, 9, -7, 25, whose first change is 800
    // percent. The ranges 2, 5, 1 smooth to 2, 8, -6, hence 300 and -175. The mass index adds 25
    // ratios of 1, so it starts at index 24.
    expectWorkedCases({
        {"+DI at 25 where nothing moves and the range is 0", [&] { return std::move(directionalMovement(level.prices(), 3).plusDI); },
         {M, 25, 25, 25, 25, 25}},
        {"ADX at 0 there", [&] { return std::move(directionalMovement(level.prices(), 3).adx); }, {M, 0, 0, 0, 0, 0}},
        {"+DI at 0 with a range", [&] { return std::move(directionalMovement(nothingMoves.prices(), 3).plusDI); },
         {M, 0, 0, 0}},
        {"ADX at 0 where +DI + -DI is 0", [&] { return std::move(directionalMovement(nothingMoves.prices(), 3).adx); },
         {M, 0, 0, 0}},
        {"TRIX of constant closes", [&] { return trix(level.prices(), 5); }, {M, 0, 0, 0, 0, 0}},
        {"momentum(0) is the closes", [&] { return momentum(zeros.prices(), 0); }, {0, 0, 5, 0, 0, 7}},
        {"ROC: 0/0 is no change, x/0 missing", [&] { return rateOfChange(zeros.prices(), 1); }, {M, 0, M, -100, 0, M}},
        {"performance from the first usable close", [] { return performance(closes({0, 50, 60}).prices()); },
         {-100, 0, 20}},
        {"mass index of a constant range", [] { return massIndex(flat(26, 10).prices()); }, [] {
             std::vector<double> v(26, 25);
             std::fill(v.begin(), v.begin() + 24, M);
             return v;
         }()},
        {"ATR starts at high - low", [&] { return averageTrueRange(nothingMoves.prices(), 3); }, {2, 2, 2, 2}},
        // Period 0 smooths by 2 / (0 + 1) = 2 wherever the exponential average serves.
        {"ATR(0) of true ranges 2, 4, 3", [] { return averageTrueRange(closes({10, 13, 11}).prices(), 0); }, {2, 6, 0}},
        {"TRIX(0) of 1..4", [] { return trix(closes({1, 2, 3, 4}).prices(), 0); }, {M, 800, -1600.0 / 9, -3200.0 / 7}},
        {"Chaikin volatility(0, 1) of ranges 2, 5, 1",
         [] { return chaikinVolatility(Data{{12, 15, 13}, {10, 10, 12}, {11, 12, 12}, {1, 1, 1}}.prices(), 0, 1); },
         {M, 300, -175}},
    });
    // DPO(20) leaves 0..29 missing: 19 for the average, 11 for the shift.
    std::vector<double> c;
    for (int i = 0; i < 40; ++i) c.push_back(100 + std::sin(i));
    const std::vector<double> dpo = detrendedPriceOscillator(closes(c).prices(), 20).toVector();
    EXPECT_EQ(dpo[29], M);
    EXPECT_NE(dpo[30], M);
}

TEST(IndicatorCases, VolumeIndicators)
{
    // The volume falls once and then rises, so NVI takes the step from 10 to 11 and PVI the one
    // from 11 to 12.
    const Data nvi = closes({10, 11, 12}, {100, 80, 90});
    // The volume is added on a rise, left out on no change and subtracted on a fall: 6, 6, 6 - 8 =
    // -2.
    const Data obv = closes({10, 11, 11, 10}, {5, 6, 7, 8});
    // The closes sit at the high, in the middle and on a bar without range. The location values 1,
    // 0 and missing times the volumes 3, 4 and 5 accumulate to 3, 3 and missing.
    Data atHigh = {{12, 12, 12}, {8, 10, 12}, {12, 11, 13}, {3, 4, 5}};
    expectWorkedCases({
        {"NVI follows the close where the volume fell", [&] { return negativeVolumeIndex(nvi.prices()); },
         {100, 110, 110}},
        {"PVI follows it where the volume rose", [&] { return positiveVolumeIndex(nvi.prices()); },
         {100, 100, 100 * (1 + 1.0 / 11)}},
        {"NVI stays after a close of 0", [] { return negativeVolumeIndex(closes({0, 5, 6}, {3, 2, 1}).prices()); },
         {100, 100, 120}},
        {"NVI of volumes that never fall", [] { return negativeVolumeIndex(closes({1, 2, 3}, {1, 1, 2}).prices()); },
         {100, 100, 100}},
        {"OBV", [&] { return onBalanceVolume(obv.prices()); }, {M, 6, 6, -2}},
        {"CLV: +1 at the high, 0 flat, missing for a flat range", [&] { return closeLocationValue(atHigh.prices()); },
         {1, 0, M}},
        {"accumulation adds the full volume at the high", [&] { return accumulationDistribution(atHigh.prices()); },
         {3, 3, M}},
        {"money flow of zero volumes is 0", [] {
             Data d = flat(3, 10);
             // The volume sum is the divisor, so the window becomes 0/0, which is held at 0. Index
             // 0 stays missing because the window of 2 is not yet full.
             d.volume = {0, 0, 0};
             return chaikinMoneyFlow(d.prices(), 2);
         },
         {M, 0, 0}},
        {"EMV: zero volume and no range is 0", [] {
             // The middle bar has neither range nor volume and gives 0. The last has both, but its
             // midpoint (12 + 10) / 2 = 11 equals the one before, so its 0 is an ordinary result.
             Data d = {{11, 11, 12}, {9, 11, 10}, {10, 11, 11}, {0, 0, 2}};
             return easeOfMovement(d.prices());
         },
         {M, 0, 0}},
    });
}

} // namespace pv::plugin::finance

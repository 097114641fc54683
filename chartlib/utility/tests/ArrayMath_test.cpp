// Hand-worked cases of the array maths: the markers, the calendar
// selection, the array edits and the rules where the engine's choice is
// not a textbook one.
#include "chartlib/engine/ChartTime.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/utility/ArrayMath.h"
#include "chartlib/utility/tests/RunArrayMath.h"
#include "chartlib/engine/tests/NumericConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace pv {

namespace {

using pv::testing::kNaN;
using pv::testing::kInf;
using pv::testing::NV;

// Marks an item kept only as a minor tick. It differs from NV, so the expected lists can tell
// "kept without a label" from "dropped".
constexpr double MINOR = kMinorTickOnly;

using tests::run;

// Wraps the vector's own storage, with nothing copied, so the vector has to live as long as the
// view is read. A braced list passed straight in, as in a.sub(of({1, NV})), lives to the end of
// that statement, which is long enough for the call.
DoubleArray of(const std::vector<double>& v) { return {static_cast<int>(v.size()), v.data()}; }

// One row of the table: op edits the ArrayMath built from input in place, and what is left must
// equal expected, in length as well as in values.
struct Case {
    std::string what;
    std::vector<double> input;
    std::function<void(ArrayMath&)> op;
    std::vector<double> expected;
};

// Windows count valid items, not positions. In the first row the 3 has 1, 2 and 3 as its window,
// mean 2, and the 4 has 2, 3 and 4, mean 3; the gap between stays missing. expAvg carries its
// average over a gap in the same way: 0.5 x 4 + 0.5 x 2 = 3.
TEST(ArrayMath, TransformationsByHand)
{
    // Static, so that the lambdas can use it without a capture. It is one item shorter than the
    // selectGTZ input: the sixth item has no decision and stays, while the missing decision at
    // index 3 makes its item missing.
    static const std::vector<double> decision = {1, -1, 0, NV, 2};
    // Divisors for financeDiv: 5/10 is plain, 0/0 gives the replacement -1, 3/0 gives a missing
    // value, and 8/2 is plain again.
    static const std::vector<double> values = {10, 0, 0, 2};
    // Some rows worked out. Regular spacing (4, 2, 1) starts at index 1: a major item every 4
    // places (1 and 5), a minor one halfway (3), the rest missing. movCorr with no second array
    // pairs the items with their index: 3, 5, 4 against 1, 2, 3 has a cross sum of 1 and square
    // sums of 2 and 2, so r = 1 / sqrt(4) = 0.5. rate gives 1 for 0/0 but a missing value for 4/0.
    const std::vector<Case> cases = {
        {"movAvg skips missing items", {1, 2, NV, 3, 4}, [](ArrayMath& a) { a.movAvg(3); }, {NV, NV, NV, 2, 3}},
        {"movAvg of window 1 changes nothing", {1, 2}, [](ArrayMath& a) { a.movAvg(1); }, {1, 2}},
        {"window longer than the array", {1, NV, 2}, [](ArrayMath& a) { a.movMed(1000000000); }, {NV, NV, NV}},
        {"delta", {5, 7, 10}, [](ArrayMath& a) { a.delta(1); }, {NV, 2, 3}},
        {"rate of 0/0 is 1", {0, 0, 4}, [](ArrayMath& a) { a.rate(1); }, {NV, 1, NV}},
        {"shift fills the first positions", {1, NV, 2, 3}, [](ArrayMath& a) { a.shift(1, -5); }, {-5, NV, 1, 2}},
        {"shift of 0 changes nothing", {1, 2}, [](ArrayMath& a) { a.shift(0, 9); }, {1, 2}},
        {"NaN becomes kNoValue", {kNaN, 1}, [](ArrayMath&) {}, {NV, 1}},
        {"add2 keeps missing", {1, NV}, [](ArrayMath& a) { a.add2(2); }, {3, NV}},
        {"add2 of a missing value", {1, 2}, [](ArrayMath& a) { a.add2(NV); }, {NV, NV}},
        {"div2 by zero is not intercepted", {1, -1}, [](ArrayMath& a) { a.div2(0); }, {kInf, -kInf}},
        {"sub over the shorter array", {5, 6, 7}, [](ArrayMath& a) { a.sub(of({1, NV})); }, {4, NV, 7}},
        {"financeDiv", {5, 0, 3, 8}, [](ArrayMath& a) { a.financeDiv(of(values), -1); }, {0.5, -1, NV, 4}},
        {"abs and acc", {-1, NV, -2}, [](ArrayMath& a) { a.abs()->acc(); }, {1, NV, 3}},
        {"replace a NaN argument means kNoValue", {NV, 1}, [](ArrayMath& a) { a.replace(kNaN, 0); }, {0, 1}},
        {"selectGTZ", {1, 2, 3, 4, 5, 6}, [](ArrayMath& a) { a.selectGTZ(of(decision), 0); }, {1, 0, 0, NV, 5, 6}},
        {"selectLEZ with own data", {-1, 0, 2}, [](ArrayMath& a) { a.selectLEZ({}, 7); }, {-1, 0, 7}},
        {"selectNEZ", {1, 2, 3}, [](ArrayMath& a) { a.selectNEZ(of(decision), NV); }, {1, 2, NV}},
        {"trim from 2 to the end", {1, 2, 3, 4, 5}, [](ArrayMath& a) { a.trim(2, -1); }, {3, 4, 5}},
        {"trim the first two", {1, 2, 3}, [](ArrayMath& a) { a.trim(0, 2); }, {1, 2}},
        {"trim beyond the end", {1, 2, 3}, [](ArrayMath& a) { a.trim(3, 1); }, {}},
        {"insert in the middle", {1, 2}, [](ArrayMath& a) { a.insert(of({7, kNaN}), 1); }, {1, 7, NV, 2}},
        {"insert2 appends", {1}, [](ArrayMath& a) { a.insert2(4, 2, -1); }, {1, 4, 4}},
        {"insert of a count without data", {1}, [](ArrayMath& a) { a.insert(DoubleArray{3, nullptr}, 0); }, {1}},
        {"insert2 of a NaN inserts no-values", {1}, [](ArrayMath& a) { a.insert2(kNaN, 1, 0); }, {NV, 1}},
        // Counts of copies no array should be made of change nothing.
        {"insert2 of INT_MAX copies", {1}, [](ArrayMath& a) { a.insert2(4, std::numeric_limits<int>::max(), 0); }, {1}},
        {"insert2 past 2^28 copies", {1}, [](ArrayMath& a) { a.insert2(4, (1 << 28) + 1, 0); }, {1}},
        {"expAvg chains over gaps", {2, NV, 4}, [](ArrayMath& a) { a.expAvg(0.5); }, {2, NV, 3}},
        {"regular spacing", {0, 1, 2, 3, 4, 5}, [](ArrayMath& a) { a.selectRegularSpacing(4, 2, 1); },
         {NV, 1, NV, MINOR, NV, 5}},
        {"movCorr of window 1", {3, 4, 5}, [](ArrayMath& a) { a.movCorr(1, of({1, 2})); }, {1, 1, NV}},
        {"movCorr against the index", {1, 3, 5, 4}, [](ArrayMath& a) { a.movCorr(3, {}); }, {NV, NV, 1, 0.5}},
        {"lowess of one valid pair", {NV, 5}, [](ArrayMath& a) { a.lowess(0.5, 0); }, {NV, 5}},
    };
    // The comparison is exact, which suits the markers and the infinities. A NaN never equals
    // itself, so one left in a result would fail its row.
    for (const Case& c : cases) EXPECT_EQ(run(c.input, c.op), c.expected) << c.what;
}

// A window exactly as long as the array: every place but the last is
// missing, the last holds the statistic of all items.
TEST(ArrayMath, WindowsAsLongAsTheArray)
{
    // The deviations are -1, 3, 1, -3 and 0, their squares add up to 20, and 20 / 5 = 4 has the
    // root 2. Dividing by n - 1 would not give a whole number.
    const std::vector<double> x = {4, 8, 6, 2, 5};  // mean 5, population deviation 2
    // Checks that the places before the last are missing and returns the last one for the caller
    // to compare. An empty result comes back as NV, so it fails the caller's comparison instead of
    // reading past the end.
    const auto last = [](const std::vector<double>& items, const std::function<void(ArrayMath&)>& op) {
        const std::vector<double> out = run(items, op);
        // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an
        // empty result.
        for (std::size_t i = 0; i + 1 < out.size(); ++i) EXPECT_EQ(out[i], NV) << i;
        return out.empty() ? NV : out.back();
    };
    EXPECT_EQ(last(x, [](ArrayMath& a) { a.movAvg(5); }), 5);
    EXPECT_EQ(last(x, [](ArrayMath& a) { a.movMed(5); }), 5);
    // Sorted, the items are 2, 4, 5, 6, 8. The rank is (5 - 1) x 25 / 100 = 1, counted from 0,
    // which is the 4.
    EXPECT_EQ(last(x, [](ArrayMath& a) { a.movPercentile(5, 25); }), 4);
    EXPECT_EQ(last(x, [](ArrayMath& a) { a.movMax(5); }), 8);
    EXPECT_EQ(last(x, [](ArrayMath& a) { a.movMin(5); }), 2);
    EXPECT_EQ(last(x, [](ArrayMath& a) { a.movStdDev(5); }), 2);
    // An offset of 4 needs five items, so only the last place has a partner: 5 - 4 = 1 here, and 5
    // / 4 = 1.25 for rate.
    EXPECT_EQ(last(x, [](ArrayMath& a) { a.delta(4); }), 1);
    EXPECT_EQ(last(x, [](ArrayMath& a) { a.rate(4); }), 1.25);
    // Pairs with y = 1 ... 5: r = -4 / sqrt(20 x 10).
    EXPECT_NEAR(last(x, [](ArrayMath& a) { a.movCorr(5, of({1, 2, 3, 4, 5})); }), -4 / std::sqrt(200.0), 1e-15);
    // A missing item counts for nothing: five valid items of six fill a window of five.
    EXPECT_EQ(last({4, 8, NV, 6, 2, 5}, [](ArrayMath& a) { a.movAvg(5); }), 5);
    // One item longer: nothing left.
    for (const double v : run(x, [](ArrayMath& a) { a.movAvg(6); })) EXPECT_EQ(v, NV);
}

TEST(ArrayMath, ReductionsByHand)
{
    // Takes the vector by value, so a braced list can be passed. The result is fetched before
    // destroy(), so f should return a plain number and not a view into the object.
    auto with = [](std::vector<double> v, auto f) {
        ArrayMath* a = createArrayMath(static_cast<int>(v.size()), v.data());
        auto r = f(*a);
        a->destroy();
        return r;
    };
    EXPECT_EQ(with({1, 2, 3, 4, 5}, [](ArrayMath& a) { return a.percentile(25); }), 2);
    // The rank (4 - 1) x 0.25 = 0.75 falls between two items, so the answer is interpolated: 1 +
    // 0.75 x (2 - 1).
    EXPECT_EQ(with({1, 2, 3, 4}, [](ArrayMath& a) { return a.percentile(25); }), 1.75);
    EXPECT_EQ(with({NV}, [](ArrayMath& a) { return a.percentile(50); }), NV) << "one item is returned as it is";
    // Several items without a valid one give 0, unlike the single missing item above.
    EXPECT_EQ(with({NV, NV}, [](ArrayMath& a) { return a.med(); }), 0);
    // On a tie the first position wins. Positions count missing items too, as the next line shows.
    EXPECT_EQ(with({3, 7, 7}, [](ArrayMath& a) { return a.maxIndex(); }), 1);
    EXPECT_EQ(with({NV, 4, 2, 2}, [](ArrayMath& a) { return a.minIndex(); }), 2);
    EXPECT_EQ(with({}, [](ArrayMath& a) { return a.maxIndex(); }), -1);
    // Without a valid item max and min raise no error: they return these extreme numbers, which a
    // caller has to expect.
    EXPECT_EQ(with({}, [](ArrayMath& a) { return a.max(); }), -1.7e308);
    EXPECT_EQ(with({NV}, [](ArrayMath& a) { return a.min(); }), 1.7e308);
    // Valid items 2 and 4 have mean 3 and deviations of 1, divided by n = 2; the missing item does
    // not count.
    EXPECT_EQ(with({2, 4, NV}, [](ArrayMath& a) { return a.stdDev(); }), 1);
    EXPECT_EQ(with({}, [](ArrayMath& a) { return a.result().count; }), 0);
    const double items[] = {1, kNaN, 5, NV};
    EXPECT_EQ(findMaxValue(4, items), 5);
    // A negative count is taken as an empty array, even though items are there.
    EXPECT_EQ(findMinValue(-1, items), 1.7e308);
    EXPECT_EQ(findMaxValue(0, items), -1.7e308);
}

TEST(ArrayMath, PercentilesOfLargeArrays)
{
    // 0 .. n-1 in a scrambled order with missing items between: percentile p
    // is (n - 1) * p / 100 exactly.
    const int n = 200003;
    std::vector<double> items;
    for (int i = 0; i < n; ++i) {
        // 7919 is prime and does not divide n, so the products modulo n run through 0 .. n-1 with
        // no repeats.
        items.push_back(static_cast<double>((int64_t{i} * 7919) % n));
        // Puts in 40001 missing items, NV and NaN in turn. Counting them in the rank would shift
        // the percentiles checked below.
        if (i % 5 == 0) items.push_back(i % 2 ? NV : kNaN);
    }
    ArrayMath* a = createArrayMath(static_cast<int>(items.size()), items.data());
    // 0.001 has the rank 2.00002, so the answer lies between the values 2 and 3 and needs both
    // neighbours.
    for (double p : {0.0, 0.001, 10.0, 50.0, 99.99, 100.0}) EXPECT_DOUBLE_EQ(a->percentile(p), (n - 1) * p / 100) << p;
    a->destroy();

    // Nearly all equal, the rest at both ends: the sample cannot bracket by
    // value, the answer must still be exact.
    std::vector<double> ties(300000, 5.0);
    // 500 items at each end and 299000 fives between them. The median rank 149999.5 lies between
    // two fives.
    for (int i = 0; i < 1000; ++i) ties[static_cast<std::size_t>(i) * 300] = i % 2 ? 1e9 : -1e9;
    a = createArrayMath(static_cast<int>(ties.size()), ties.data());
    EXPECT_EQ(a->percentile(0), -1e9);
    EXPECT_EQ(a->percentile(50), 5);
    EXPECT_EQ(a->percentile(100), 1e9);
    EXPECT_EQ(a->med(), 5);
    a->destroy();
}

// One stamp per hour in seconds, starting at midnight, 24 for each day: index 24 is the second
// midnight and index 48 the third.
std::vector<double> hourly(int days, int fromDay = 0)
{
    std::vector<double> t;
    const double start = chartTime(2010, 11, 1, 0, 0, 0);  // a Monday
    for (int h = fromDay * 24; h < (fromDay + days) * 24; ++h) t.push_back(start + h * 3600.0);
    return t;
}

TEST(ArrayMath, CalendarSelection)
{
    std::vector<double> expected(72, NV);
    const std::vector<double> t = hourly(3);
    expected[0] = t[0];
    expected[24] = MINOR;
    expected[48] = t[48];
    // With a step of 2 the days alternate between a kept stamp and a minor mark.
    EXPECT_EQ(run(t, [](ArrayMath& a) { a.selectStartOfDay(2, 10800); }), expected);

    // The first item opens its period only when that began within the margin.
    const std::vector<double> late = {t[5], t[30]};
    // The first item is at 05:00, more than the margin of one hour after midnight, so it is
    // dropped. The second is the first item of a new day and is kept, although it is at 06:00. A
    // margin of six hours keeps both.
    EXPECT_EQ(run(late, [](ArrayMath& a) { a.selectStartOfDay(1, 3600); }), (std::vector<double>{NV, t[30]}));
    EXPECT_EQ(run(late, [](ArrayMath& a) { a.selectStartOfDay(1, 6 * 3600); }), late);

    // Weeks start on Sunday: 2010-11-07.
    const std::vector<double> days = {chartTime(2010, 11, 5, 0, 0, 0), chartTime(2010, 11, 6, 0, 0, 0),
                                      chartTime(2010, 11, 7, 0, 0, 0), chartTime(2010, 11, 8, 0, 0, 0)};
    EXPECT_EQ(run(days, [](ArrayMath& a) { a.selectStartOfWeek(1, 0); }), (std::vector<double>{NV, NV, days[2], NV}));

    const std::vector<double> months = {chartTime(2010, 12, 30, 0, 0, 0), chartTime(2011, 1, 1, 0, 0, 0),
                                        chartTime(2011, 1, 20, 0, 0, 0), chartTime(2011, 2, 1, 0, 0, 0), NV,
                                        MINOR};
    // 30 December does not open its month and 20 January falls in a month already opened. Items
    // that are already missing or minor pass through unchanged.
    EXPECT_EQ(run(months, [](ArrayMath& a) { a.selectStartOfMonth(1, 0); }),
              (std::vector<double>{NV, months[1], NV, months[3], NV, MINOR}));
    EXPECT_EQ(run(months, [](ArrayMath& a) { a.selectStartOfYear(1, 0); }),
              (std::vector<double>{NV, months[1], NV, NV, NV, MINOR}));
    // The largest int as step: the first hour is kept and the later ones become minor, so counting
    // towards the step must not overflow.
    EXPECT_EQ(run({t[0], t[1], t[2]}, [](ArrayMath& a) { a.selectStartOfHour(2147483647, 0); }),
              (std::vector<double>{t[0], MINOR, MINOR}));
}

TEST(ArrayMath, AggregateDailySumsAndTail)
{
    const std::vector<double> t = hourly(3);
    ArrayMath* days = createArrayMath(static_cast<int>(t.size()), t.data());
    // Leaves stamps at 0, 24 and 48 and missing values between them. These kept items are the
    // group starts for aggregate().
    days->selectStartOfDay(1, 10800);
    std::vector<double> values(75, 1.0);  // three more items than times: they follow the sums
    values[72] = 7, values[73] = 8, values[74] = 9;
    // Each day adds up 24 ones. The three values past the last time are not added to the third day
    // but appended as they are.
    const auto r = days->aggregate({75, values.data()}, kAggregateSum, 0);
    // Copies the items before destroy(), because r holds only a pointer and a count.
    EXPECT_EQ(std::vector<double>(r.data, r.data + r.count), (std::vector<double>{24, 24, 24, 7, 8, 9}));
    days->destroy();
}

}  // namespace

}  // namespace pv

// VxArrayQb through the framework's plug-in host on the real library: every
// method reaches its engine call with its arguments and defaults in place
// (compared with the same call made on the C interface), the items read back
// as fixed constants, Python's struct module and numpy have them, and
// objects own their arrays alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/plugin/tests/PluginTestSupport.h"

namespace {

using fw::plugin::HostObject;
using fw::plugin::PluginHost;
using fw::plugin::Value;

// The marker for a missing item. It is compared bit for bit, so it has to be this very double.
constexpr double kNo = 1.7E+308;
using plugintest::Bytes;

// What a Python snippet writes to its standard output when sys.argv[1] names
// a file of the input doubles; empty when it fails.
Bytes python(const std::string& code, const std::vector<double>& input)
{
    // The doubles go into the file as raw bytes in the machine's own order, which numpy.fromfile
    // reads back by default. The code is set between double quotes in the command, so snippets
    // have to use single quotes for their own strings.
    const auto* bytes = reinterpret_cast<const unsigned char*>(input.data());
    return plugintest::runOnFile(
        Bytes(bytes, bytes + input.size() * sizeof(double)), "/usr/bin/python3 -c \"" + code + "\" {}");
}

std::vector<double> asDoubles(const Bytes& bytes)
{
    // The division drops a tail shorter than one double, and the copy is sized from the result, so
    // it stays within both buffers. Empty output gives an empty vector.
    std::vector<double> values(bytes.size() / sizeof(double));
    if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size() * sizeof(double));
    return values;
}

// Bit for bit, so that a missing value, an infinity or a NaN must match too.
::testing::AssertionResult sameDoubles(const std::vector<double>& got, const std::vector<double>& expected)
{
    // Sizes are compared first so that memcmp stays within both buffers, and empty vectors skip it
    // because their data pointers may be null. Comparing bits also tells -0.0 from 0.0, which ==
    // would not.
    if (got.size() == expected.size() &&
        (got.empty() || std::memcmp(got.data(), expected.data(), got.size() * sizeof(double)) == 0))
        return ::testing::AssertionSuccess();
    // std::to_string prints six decimals, so two lists that differ only in later digits look alike
    // in the message.
    auto text = [](const std::vector<double>& v) {
        std::string s;
        for (double x : v) s += std::to_string(x) + " ";
        return s;
    };
    return ::testing::AssertionFailure() << "got " << text(got) << "\nexpected " << text(expected);
}

// Gives each test its own host and short ways to make a VxArrayQb, call its methods by declaration
// and read its items. The host is a member, so it outlives the objects a test body holds in
// locals.
class ArrayClass : public ::testing::Test {
protected:
    void SetUp() override { host = plugintest::libraryHost(); }

    // Binds the method by its full declaration, which picks the overload and also pins parameter
    // names and defaults. Arguments left out of the list are the ones whose declared defaults the
    // test relies on.
    Value call(const std::string& declaration, const HostObject& self, std::vector<Value> arguments = {}) const
    {
        return host->Call(host->Bind("VxArrayQb." + declaration), self, std::span<const Value>(arguments));
    }
    // Creating the object and running its constructor are two steps. After New alone the object
    // has no engine array yet, a state that EmptyAndNilArrays uses on purpose.
    HostObject made(const std::string& constructor, std::vector<Value> arguments = {}) const
    {
        HostObject array = host->New("VxArrayQb");
        call(constructor, array, std::move(arguments));
        return array;
    }
    // The inner braces make a list of one argument, which holds the whole array.
    HostObject of(const std::vector<double>& values) const { return made("Constructor(data() as double)", {values}); }
    // Reads through the plug-in's own Values method, so a comparison covers the way back as well
    // as the call under test.
    std::vector<double> items(const HostObject& array) const
    {
        return fw::plugin::DoubleElements(call("Values as double()", array).Object());
    }
    int32_t count(const HostObject& array) const { return call("count as integer", array).Integer(); }
    Bytes block(const Value& result) const { return fw::plugin::MemoryBlockBytes(result.Object()); }

    std::unique_ptr<PluginHost> host;
};

// The engine array the C interface gives for the same input and calls.
std::vector<double> direct(const std::vector<double>& input, const std::function<void(ArrayMath*)>& calls)
{
    // The result pointer refers to items the engine array owns, so they are copied into out before
    // the array is destroyed.
    ArrayMath* array = CArrayMath_create(input.data(), static_cast<int>(input.size()));
    calls(array);
    const double* data = nullptr;
    int n = 0;
    CArrayMath_result(array, &data, &n);
    std::vector<double> out(data, data + n);
    CArrayMath_destroy(array);
    return out;
}

// The two arrays are chosen to meet item by item: a missing value lies at index 2 here and at
// index 3 in kOther, -1.5 stands over 0 at index 1, and both hold 0 at index 4. Division thus sees
// x/0, 0/0 and missing operands on either side.
const std::vector<double> kNumbers = {3, -1.5, kNo, 7, 0, 2.25, -4, 9, 1, 5, 0.5, 6};
const std::vector<double> kOther = {2, 0, 1, kNo, 0, -3, 4, 0.5, 2, 8, 1, -1};

// Chart times every seven hours from 2010-11-01 00:00:00 on, over 40 days.
std::vector<double> sevenHourly()
{
    // The last time is 136 * 25200 = 3427200 seconds after the first, 2010-12-10 16:00, so the
    // series crosses several weeks and one month start but no new year. Seven hours do not divide
    // a day: midnight is hit exactly only at every 24th item, and other days start between two
    // items.
    std::vector<double> times;
    for (int i = 0; i < 137; ++i) times.push_back(63424166400.0 + 25200.0 * i);
    return times;
}

// Runs each changing method on a fresh array and the matching C call on another with the same
// input, then compares all items. Both sides use the engine's arithmetic, so this pins overloads,
// argument order and defaults; fixed numbers are left to the later tests.
TEST_F(ArrayClass, EveryChangingMethodReachesItsEngineCallWithItsDefaults)
{
    // One method call, the C call it should equal, and the items both start from. Input comes last
    // with a default, so a row names it only when it needs other data.
    struct Case {
        std::string declaration;
        std::vector<Value> arguments;
        std::function<void(ArrayMath*)> calls;
        std::vector<double> input = kNumbers;
    };
    // The lambdas copy this pointer and the count, not the items. That holds because kOther lives
    // as long as the program.
    const double* other = kOther.data();
    const int n = static_cast<int>(kOther.size());
    // Rows with fewer arguments than parameters test the defaults: shift without arguments has to
    // equal a shift by 1 filled with the missing value. Literals with a decimal point go to double
    // parameters, the others to integer ones. The financeDiv row has its own input with 0 over 0
    // at index 4, where its extra value 0.5 comes into play.
    const std::vector<Case> cases = {
        {"addValue(value as double)", {2.5}, [](ArrayMath* a) { CArrayMath_add2(a, 2.5); }},
        {"subValue(value as double)", {2.5}, [](ArrayMath* a) { CArrayMath_sub2(a, 2.5); }},
        {"mulValue(value as double)", {-2.0}, [](ArrayMath* a) { CArrayMath_mul2(a, -2); }},
        {"divValue(value as double)", {4.0}, [](ArrayMath* a) { CArrayMath_div2(a, 4); }},
        {"addArray(value() as double)", {kOther}, [=](ArrayMath* a) { CArrayMath_add(a, other, n); }},
        {"subArray(value() as double)", {kOther}, [=](ArrayMath* a) { CArrayMath_sub(a, other, n); }},
        {"mulArray(value() as double)", {kOther}, [=](ArrayMath* a) { CArrayMath_mul(a, other, n); }},
        {"divArray(value() as double)", {kOther}, [=](ArrayMath* a) { CArrayMath_div(a, other, n); }},
        {"financeDiv(values() as double, zeroByZeroValue as double)", {kOther, 0.5},
            [=](ArrayMath* a) { CArrayMath_financeDiv(a, other, n, 0.5); }, {0, 1, 2, 0, 0, 3, kNo, 1, 0, 4, 0, 2}},
        {"abs", {}, [](ArrayMath* a) { CArrayMath_abs(a); }},
        {"acc", {}, [](ArrayMath* a) { CArrayMath_acc(a); }},
        {"shift(offset as integer=1)", {}, [](ArrayMath* a) { CArrayMath_shift(a, 1, kNo); }},
        {"shift(offset as integer=1)", {3}, [](ArrayMath* a) { CArrayMath_shift(a, 3, kNo); }},
        {"shift(offset as integer, fillValue as double)", {2, -9.0}, [](ArrayMath* a) { CArrayMath_shift(a, 2, -9); }},
        {"delta(offset as integer=1)", {}, [](ArrayMath* a) { CArrayMath_delta(a, 1); }},
        {"rate(offset as integer=1)", {2}, [](ArrayMath* a) { CArrayMath_rate(a, 2); }},
        {"movAvg(interval as integer)", {3}, [](ArrayMath* a) { CArrayMath_movAvg(a, 3); }},
        {"movMed(interval as integer)", {4}, [](ArrayMath* a) { CArrayMath_movMed(a, 4); }},
        {"movMax(interval as integer)", {3}, [](ArrayMath* a) { CArrayMath_movMax(a, 3); }},
        {"movMin(interval as integer)", {3}, [](ArrayMath* a) { CArrayMath_movMin(a, 3); }},
        {"movStdDev(interval as integer)", {5}, [](ArrayMath* a) { CArrayMath_movStdDev(a, 5); }},
        {"movPercentile(interval as integer, percentile as double)", {5, 30.0},
            [](ArrayMath* a) { CArrayMath_movPercentile(a, 5, 30); }},
        {"expAvg(smoothingFactor as double)", {0.3}, [](ArrayMath* a) { CArrayMath_expAvg(a, 0.3); }},
        {"movCorr(interval as integer, value() as double)", {4, kOther},
            [=](ArrayMath* a) { CArrayMath_movCorr(a, 4, other, n); }},
        {"lowess(smoothness as double=0.25, iteration as integer=0)", {},
            [](ArrayMath* a) { CArrayMath_lowess(a, 0.25, 0); }},
        {"lowess(smoothness as double=0.25, iteration as integer=0)", {0.6, 2},
            [](ArrayMath* a) { CArrayMath_lowess(a, 0.6, 2); }},
        {"lowess(values() as double, smoothness as double=0.25, iteration as integer=0)", {kOther},
            [=](ArrayMath* a) { CArrayMath_lowess2(a, other, n, 0.25, 0); }},
        {"selectGTZ", {}, [](ArrayMath* a) { CArrayMath_selectGTZ(a, nullptr, 0, 0); }},
        {"selectGEZ", {}, [](ArrayMath* a) { CArrayMath_selectGEZ(a, nullptr, 0, 0); }},
        {"selectLTZ", {}, [](ArrayMath* a) { CArrayMath_selectLTZ(a, nullptr, 0, 0); }},
        {"selectLEZ", {}, [](ArrayMath* a) { CArrayMath_selectLEZ(a, nullptr, 0, 0); }},
        {"selectEQZ", {}, [](ArrayMath* a) { CArrayMath_selectEQZ(a, nullptr, 0, 0); }},
        {"selectNEZ", {}, [](ArrayMath* a) { CArrayMath_selectNEZ(a, nullptr, 0, 0); }},
        {"selectGTZ(decisionArray() as double, fillValue as double=0)", {kOther},
            [=](ArrayMath* a) { CArrayMath_selectGTZ(a, other, n, 0); }},
        {"selectGEZ(decisionArray() as double, fillValue as double=0)", {kOther, -7.0},
            [=](ArrayMath* a) { CArrayMath_selectGEZ(a, other, n, -7); }},
        {"selectLTZ(decisionArray() as double, fillValue as double=0)", {kOther, -7.0},
            [=](ArrayMath* a) { CArrayMath_selectLTZ(a, other, n, -7); }},
        {"selectLEZ(decisionArray() as double, fillValue as double=0)", {kOther, -7.0},
            [=](ArrayMath* a) { CArrayMath_selectLEZ(a, other, n, -7); }},
        {"selectEQZ(decisionArray() as double, fillValue as double=0)", {kOther, -7.0},
            [=](ArrayMath* a) { CArrayMath_selectEQZ(a, other, n, -7); }},
        {"selectNEZ(decisionArray() as double, fillValue as double=0)", {kOther, -7.0},
            [=](ArrayMath* a) { CArrayMath_selectNEZ(a, other, n, -7); }},
        {"selectStartOfHour(majorTickStep as integer=1, initialMargin as double=300.0)", {},
            [](ArrayMath* a) { CArrayMath_selectStartOfHour(a, 1, 300); }, sevenHourly()},
        {"selectStartOfDay(majorTickStep as integer=1, initialMargin as double=10800.0)", {},
            [](ArrayMath* a) { CArrayMath_selectStartOfDay(a, 1, 10800); }, sevenHourly()},
        {"selectStartOfDay(majorTickStep as integer=1, initialMargin as double=10800.0)", {3, 0.0},
            [](ArrayMath* a) { CArrayMath_selectStartOfDay(a, 3, 0); }, sevenHourly()},
        {"selectStartOfWeek(majorTickStep as integer=1, initialMargin as double=172800.0)", {},
            [](ArrayMath* a) { CArrayMath_selectStartOfWeek(a, 1, 172800); }, sevenHourly()},
        {"selectStartOfMonth(majorTickStep as integer=1, initialMargin as double=432000.0)", {},
            [](ArrayMath* a) { CArrayMath_selectStartOfMonth(a, 1, 432000); }, sevenHourly()},
        {"selectStartOfYear(majorTickStep as integer=1, initialMargin as double=5184000.0)", {},
            [](ArrayMath* a) { CArrayMath_selectStartOfYear(a, 1, 5184000); }, sevenHourly()},
        {"selectRegularSpacing(majorTickStep as integer, minorTickStep as integer=0, initialMargin as integer=0)", {3},
            [](ArrayMath* a) { CArrayMath_selectRegularSpacing(a, 3, 0, 0); }},
        {"selectRegularSpacing(majorTickStep as integer, minorTickStep as integer=0, initialMargin as integer=0)",
            {4, 2, 1}, [](ArrayMath* a) { CArrayMath_selectRegularSpacing(a, 4, 2, 1); }},
        {"trim(startIndex as integer=0, len as integer=-1)", {}, [](ArrayMath* a) { CArrayMath_trim(a, 0, -1); }},
        {"trim(startIndex as integer=0, len as integer=-1)", {2, 5}, [](ArrayMath* a) { CArrayMath_trim(a, 2, 5); }},
        {"insert(value() as double, insertPoint as integer=-1)", {kOther},
            [=](ArrayMath* a) { CArrayMath_insert(a, other, n, -1); }},
        {"insert(value() as double, insertPoint as integer=-1)", {kOther, 3},
            [=](ArrayMath* a) { CArrayMath_insert(a, other, n, 3); }},
        {"insert(value as double, len as integer, insertPoint as integer=-1)", {8.5, 3},
            [](ArrayMath* a) { CArrayMath_insert2(a, 8.5, 3, -1); }},
        {"insert(value as double, len as integer, insertPoint as integer=-1)", {8.5, 2, 1},
            [](ArrayMath* a) { CArrayMath_insert2(a, 8.5, 2, 1); }},
        {"replace(a as double, b as double)", {kNo, -1.0}, [](ArrayMath* a) { CArrayMath_replace(a, kNo, -1); }},
    };
    for (const Case& c : cases) {
        // A new array for each row keeps one method's changes out of the next comparison.
        HostObject array = of(c.input);
        call(c.declaration, array, c.arguments);
        EXPECT_TRUE(sameDoubles(items(array), direct(c.input, c.calls))) << c.declaration;
    }
}

TEST_F(ArrayClass, StatisticsAreTheEngines)
{
    // The getter type returns double for every row, so the index functions are converted and one
    // comparison serves both kinds of result.
    struct Case {
        std::string declaration;
        std::vector<Value> arguments;
        std::function<double(ArrayMath*)> get;
    };
    const std::vector<Case> cases = {
        {"max as double", {}, CArrayMath_max},
        {"min as double", {}, CArrayMath_min},
        {"avg as double", {}, CArrayMath_avg},
        {"sum as double", {}, CArrayMath_sum},
        {"stdDev as double", {}, CArrayMath_stdDev},
        {"med as double", {}, CArrayMath_med},
        {"percentile(p as double) as double", {12.5}, [](ArrayMath* a) { return CArrayMath_percentile(a, 12.5); }},
        {"maxIndex as integer", {}, CArrayMath_maxIndex},
        {"minIndex as integer", {}, CArrayMath_minIndex},
    };
    for (const Case& c : cases) {
        ArrayMath* engine = CArrayMath_create(kNumbers.data(), static_cast<int>(kNumbers.size()));
        // Exact equality is right here, since both sides should run the same computation on the
        // same items.
        EXPECT_EQ(call(c.declaration, of(kNumbers), c.arguments).Double(), c.get(engine)) << c.declaration;
        CArrayMath_destroy(engine);
    }
    // The missing value at index 2 is larger than any other item, so index 7 (the 9) shows that it
    // is skipped. The lowest item is -4 at index 6.
    EXPECT_EQ(call("maxIndex as integer", of(kNumbers)).Integer(), 7);
    EXPECT_EQ(call("minIndex as integer", of(kNumbers)).Integer(), 6);
}

TEST_F(ArrayClass, PercentilesAreNumpysLinearOnesOverTheValidItems)
{
    std::vector<double> data;
    // 1009 is prime and does not divide 7919, so the 1001 remainders are all different and come in
    // scattered order. Item 1 is 7919 mod 1009 = 856, giving 856 / 7 - 50, about 72.29. The
    // percentile therefore can't rely on sorted input.
    for (int i = 0; i < 1001; ++i) data.push_back(std::fmod(i * 7919.0, 1009.0) / 7.0 - 50.0);
    // Two missing items leave 999 valid ones; the Python side filters them out by the same value.
    data[17] = data[500] = kNo;
    // This list is repeated inside the Python text below, and the two have to stay equal in values
    // and order.
    const std::vector<double> ps = {0, 1, 12.5, 25, 50, 62.5, 90, 99.9, 100};
    const auto reference =
        asDoubles(python("import sys, numpy as np; a = np.fromfile(sys.argv[1]); a = a[a != 1.7e308]; "
                         "sys.stdout.buffer.write(np.percentile(a, [0, 1, 12.5, 25, 50, 62.5, 90, 99.9, 100])"
                         ".astype('<f8').tobytes())",
            data));
    // Stops here when Python or numpy fails, since the output is then empty and the loop would
    // read past it.
    ASSERT_EQ(reference.size(), ps.size());
    HostObject array = of(data);
    // Interpolating between two items may round differently in numpy, hence a tolerance.
    for (size_t i = 0; i < ps.size(); ++i)
        EXPECT_NEAR(call("percentile(p as double) as double", array, {ps[i]}).Double(), reference[i], 1e-9) << ps[i];

    // Rank 0.5 * (4 - 1) = 1.5 falls halfway between the items 2 and 3, which gives 2.5.
    HostObject oneToFour = of({1, 2, 3, 4});
    EXPECT_EQ(call("percentile(p as double) as double", oneToFour, {50.0}).Double(), 2.5);
    EXPECT_EQ(call("med as double", oneToFour).Double(), 2.5);
}

TEST_F(ArrayClass, ResultIsTheItemsAsRawLittleEndianDoubles)
{
    // 1.5 is 0x3FF8000000000000 and -2 is 0xC000000000000000; with the low byte first, the bytes
    // that are not zero come last.
    EXPECT_EQ(block(call("result as memoryblock", of({1.5, -2}))),
        (Bytes{0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0xC0}));

    // Values that a detour through text or arithmetic could change: the smallest subnormal, the
    // missing marker, negative zero, and 0.1, which binary can't hold exactly. The NaN comes out
    // as the missing marker, so the Python list has 1.7e308 in seventh place.
    const std::vector<double> values = {1.5, -2, 5e-324, 1.7e308, -0.0, 0.1, std::nan("")};
    const Bytes packed =
        python("import struct, sys; sys.stdout.buffer.write(struct.pack('<7d', 1.5, -2, 5e-324, 1.7e308, -0.0, 0.1, "
               "1.7e308))",
            {});
    // Seven doubles of 8 bytes; an empty output from a failed Python run stops the test here.
    ASSERT_EQ(packed.size(), 56u);
    EXPECT_EQ(block(call("result as memoryblock", of(values))), packed);
}

TEST_F(ArrayClass, ItemsReadBackInOrderAndOutOfRangeReadsZero)
{
    // A NaN in the input is stored as the missing value, so reading it gives kNo.
    HostObject array = of({4, std::nan(""), -2.5});
    EXPECT_TRUE(sameDoubles(items(array), {4, kNo, -2.5}));
    EXPECT_EQ(count(array), 3);
    struct Read {
        int32_t index;
        double value;
    };
    // Reading outside the array gives 0 and not the missing value, so 0 alone doesn't tell a
    // caller that an index was valid. The indexes just past either end and the two int32 limits
    // are tried.
    for (const Read& r : {Read{0, 4}, Read{1, kNo}, Read{2, -2.5}, Read{-1, 0}, Read{3, 0}, Read{INT32_MIN, 0},
             Read{INT32_MAX, 0}})
        EXPECT_EQ(call("getvalue(index as integer) as double", array, {r.index}).Double(), r.value) << r.index;
}

TEST_F(ArrayClass, CasesOfTheArrayClass)
{
    struct Case {
        std::string declaration;
        std::vector<Value> arguments;
        std::vector<double> input, expected;
    };
    // In the first row 0 is not above zero and gets the fill value 0, while the missing value
    // passes as a large positive number and stays. Among the refused inserts, 2 + (2^28 - 1) items
    // is one above 2^28, and INT32_MAX + 2 would not even fit a 32-bit count. A negative length
    // changes nothing either.
    const std::vector<Case> cases = {
        {"selectGTZ", {}, {-1, 0, 2, kNo}, {0, 0, 2, kNo}},
        {"shift(offset as integer=1)", {}, {1, 2, 3}, {kNo, 1, 2}},
        {"shift(offset as integer, fillValue as double)", {1, 0.0}, {1, 2, 3}, {0, 1, 2}},
        // A nil array argument changes nothing; a nil decision array lets the
        // items decide.
        {"addArray(value() as double)", {Value()}, {1, 2}, {1, 2}},
        {"divArray(value() as double)", {Value()}, {1, 2}, {1, 2}},
        {"financeDiv(values() as double, zeroByZeroValue as double)", {Value(), 0.5}, {1, 2}, {1, 2}},
        {"insert(value() as double, insertPoint as integer=-1)", {Value()}, {1, 2}, {1, 2}},
        {"selectLTZ(decisionArray() as double, fillValue as double=0)", {Value(), 9.0}, {-1, 2}, {-1, 9}},
        // Repeating a value past 2^28 items (2 GiB) is refused.
        {"insert(value as double, len as integer, insertPoint as integer=-1)", {1.0, INT32_MAX}, {1, 2}, {1, 2}},
        {"insert(value as double, len as integer, insertPoint as integer=-1)", {1.0, (1 << 28) - 1}, {1, 2}, {1, 2}},
        {"insert(value as double, len as integer, insertPoint as integer=-1)", {1.0, -5}, {1, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        HostObject array = of(c.input);
        call(c.declaration, array, c.arguments);
        EXPECT_TRUE(sameDoubles(items(array), c.expected)) << c.declaration;
    }
}

TEST_F(ArrayClass, AggregateGroupsTheSourceByTheMarks)
{
    const std::string aggregate =
        "aggregate(srcArray() as double, aggregateMethod as integer, param as double=50.0) as memoryblock";
    // Each mark that is not missing opens a group, which runs to the next such mark. Four source
    // items thus fall into the groups {1, 2} and {3, 4}, with the sums 3 and 7.
    const std::vector<double> marks = {5, kNo, 6, kNo};
    HostObject array = of(marks);
    // kAggregateSum = 0, kAggregatePercentile = 6, kAggregateCount = 9.
    EXPECT_TRUE(sameDoubles(asDoubles(block(call(aggregate, array, {std::vector<double>{1, 2, 3, 4}, 0}))), {3, 7}));
    // Missing source items aren't counted, so the first group has 1 and the second 2.
    EXPECT_TRUE(sameDoubles(asDoubles(block(call(aggregate, array, {std::vector<double>{1, kNo, 3, 4}, 9}))), {1, 2}));
    // The percentile of each group, its param given and left at 50.
    EXPECT_TRUE(sameDoubles(asDoubles(block(call(aggregate, array, {std::vector<double>{1, 2, 3, 4}, 6, 0.0}))),
        {1, 3}));
    // With the default of 50 each group gives its median, 1.5 and 3.5; the 0 passed above gives
    // each group's lowest item.
    EXPECT_TRUE(
        sameDoubles(asDoubles(block(call(aggregate, array, {std::vector<double>{1, 2, 3, 4}, 6}))), {1.5, 3.5}));
    // Aggregating only reads the marks; the array itself is unchanged after four calls.
    EXPECT_TRUE(sameDoubles(items(array), marks));

    // A source without items gives a nil block, not a block of length zero, so callers have to
    // test for nil before reading.
    EXPECT_TRUE(call(aggregate, array, {std::vector<double>{}, 0}).Object().IsNil());
    EXPECT_TRUE(call(aggregate, array, {Value(), 0}).Object().IsNil());
    // With no marks at all, each source item forms its own group, so the sums are the items
    // themselves.
    HostObject empty = made("Constructor");
    EXPECT_TRUE(sameDoubles(asDoubles(block(call(aggregate, empty, {std::vector<double>{1, 2, 3}, 0}))), {1, 2, 3}));
}

TEST_F(ArrayClass, EmptyAndNilArrays)
{
    // This object has an engine array with no items, unlike the copies at the end of the test,
    // which have none at all.
    HostObject empty = made("Constructor");
    EXPECT_EQ(count(empty), 0);
    EXPECT_TRUE(call("result as memoryblock", empty).Object().IsNil());
    HostObject values = call("Values as double()", empty).Object();
    // Values returns a real array with upper bound -1 even when there is nothing in it, while
    // result returns nil.
    ASSERT_FALSE(values.IsNil());
    EXPECT_EQ(fw::plugin::ArrayUBound(values), -1);
    EXPECT_EQ(call("getvalue(index as integer) as double", empty, {0}).Double(), 0.0);
    EXPECT_EQ(call("maxIndex as integer", empty).Integer(), -1);
    EXPECT_EQ(call("minIndex as integer", empty).Integer(), -1);
    // With no items, max is the lowest and min the highest value of the range, so max lies below
    // min. The other statistics give 0 and the indexes -1.
    EXPECT_EQ(call("max as double", empty).Double(), -1.7E+308);
    EXPECT_EQ(call("min as double", empty).Double(), kNo);
    for (const char* zero : {"avg as double", "sum as double", "stdDev as double", "med as double"})
        EXPECT_EQ(call(zero, empty).Double(), 0.0) << zero;

    // Nil data still makes an initialised object with a count of 0, so its methods do not raise.
    EXPECT_EQ(count(made("Constructor(data() as double)", {Value()})), 0);
    EXPECT_EQ(count(made("Constructor(data() as double)", {std::vector<double>{}})), 0);

    // Copies of nil, or of an object without an array, have no array of
    // their own: their methods take the not-initialised path.
    for (const HostObject& source : {HostObject(), host->New("VxArrayQb")}) {
        // The copy constructor itself raises nothing for such a source; the exception comes when a
        // method of the copy is called.
        HostObject copy = made("Constructor(a as VxArrayQb)", {source});
        for (const char* declaration : {"count as integer", "Values as double()", "result as memoryblock"}) {
            try {
                call(declaration, copy);
                // Reached only when the call returns normally, so a method that raises nothing
                // fails the test.
                ADD_FAILURE() << declaration << " raised nothing";
            } catch (const fw::plugin::PluginException& e) {
                EXPECT_EQ(e.ClassName, "VxNotInitialzedExceptionQb") << declaration;
            }
        }
    }
}

// Copying duplicates the items. Were the engine array shared, the changes made through the copy
// would show in the original, or releasing one object would leave the other without items.
TEST_F(ArrayClass, ObjectsOwnTheirArraysAlone)
{
    HostObject original = of({1, 2, 3});
    HostObject copy = made("Constructor(a as VxArrayQb)", {original});
    call("mulValue(value as double)", copy, {10.0});
    // The insert point is left at -1, which appends: the copy goes from three items to five.
    call("insert(value as double, len as integer, insertPoint as integer=-1)", copy, {7.0, 2});
    EXPECT_TRUE(sameDoubles(items(original), {1, 2, 3}));
    EXPECT_TRUE(sameDoubles(items(copy), {10, 20, 30, 7, 7}));
    // One reference each, the test's own handle, shows that the copy does not keep its source
    // alive.
    EXPECT_EQ(copy.ReferenceCount(), 1);
    EXPECT_EQ(original.ReferenceCount(), 1);

    // The source may go first.
    original = nullptr;
    // The original's items are gone with it by now, so the copy can only be counting its own.
    EXPECT_EQ(count(copy), 5);

    // A second Constructor call keeps the array the object has.
    call("Constructor(data() as double)", copy, {std::vector<double>{9}});
    // Had either repeated constructor replaced the array, the count would be 1 or 0 and not 5.
    call("Constructor", copy);
    EXPECT_EQ(count(copy), 5);
}

} // namespace

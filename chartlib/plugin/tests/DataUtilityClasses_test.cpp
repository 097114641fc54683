// The random table, image-map handler and finance simulator classes through
// the framework's plug-in host on the real library: the same seed gives the
// same data through the classes as through the C interface, the image-map
// handler answers a small image map as its areas say, and objects made,
// used and dropped over and over leave nothing behind (the sanitizers watch).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/plugin/tests/PluginTestSupport.h"

namespace {

using fw::plugin::HostObject;
using fw::plugin::PluginHost;
using fw::plugin::Value;

// Chart time of Monday 2010-11-01 00:00:00 (seconds since 0001-01-01).
constexpr double kMonday = 63424166400.0;

// The text before the first dot is the class name, which made() cuts out to create the object.
// Bind gets the whole declaration, parameter types included, and that is how overloads are told
// apart.
const std::string kRanTable = "VxRanTableQb.Constructor(seed as integer, noOfCols as integer, noOfRows as integer)";
const std::string kGetCol = "VxRanTableQb.getCol(colNo as integer) as VxArrayQb";
const std::string kSimulator = "VxFinanceSimulatorQb.Constructor(seed as integer, startTime as double, endTime as "
                               "double, resolution as integer)";
// Differs from kSimulator only in the type of seed, so the declared type decides which constructor
// runs.
const std::string kTextSimulator = "VxFinanceSimulatorQb.Constructor(seed as string, startTime as double, endTime as "
                                   "double, resolution as integer)";
const std::string kImageMap = "VxImageMapHandlerQb.Constructor(ImageMap as string)";
const std::string kHotSpot = "VxImageMapHandlerQb.getHotSpot(x as integer, y as integer) as integer";
const std::string kKey = "VxImageMapHandlerQb.getKey(i as integer) as string";
const std::string kValue = "VxImageMapHandlerQb.getValue(i as integer) as string";
const std::string kValueOfKey = "VxImageMapHandlerQb.getValue(key as string) as string";

// The order has to match the getters array in the simulator comparison test, which pairs the two
// by index. The names are bare because series() adds the class before them and the result type
// after them.
const char* const kSeries[] = {"getTimeStamps", "getHighData", "getLowData", "getOpenData", "getCloseData",
    "getVolData"};

// Compares bit patterns instead of values: 0.0 and -0.0 differ, and a NaN equals another with the
// same bits. The empty check comes first because data() of an empty vector may be null, which
// memcmp must not be given.
bool sameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// A null pointer gives an empty vector whatever the count says, so an engine column without data
// compares equal to an empty list of items.
std::vector<double> copied(const double* data, int count) { return data ? std::vector<double>(data, data + count) : std::vector<double>{}; }

class DataUtilityClasses : public ::testing::Test {
protected:
    void SetUp() override { host = plugintest::libraryHost(); }

    // The arguments are taken by value, so the span handed to Call views a vector that lives until
    // the call has returned.
    Value call(const std::string& key, const HostObject& self, std::vector<Value> arguments = {}) const
    {
        return host->Call(host->Bind(key), self, std::span<const Value>(arguments));
    }
    // Creating the object and running its constructor are two steps here: New gets just the class
    // name, then the constructor is called like any other method. For
    // "VxRanTableQb.Constructor(...)" the name is "VxRanTableQb".
    HostObject made(const std::string& constructor, std::vector<Value> arguments) const
    {
        HostObject object = host->New(constructor.substr(0, constructor.find('.')));
        call(constructor, object, std::move(arguments));
        return object;
    }
    // The items of a VxArrayQb.
    std::vector<double> items(const HostObject& array) const
    {
        return fw::plugin::DoubleElements(call("VxArrayQb.Values as double()", array).Object());
    }
    std::optional<std::string> text(const Value& value) const { return fw::plugin::StringBytes(value.Object()); }
    // Builds the declaration from a bare name, so "getLowData" becomes
    // "VxFinanceSimulatorQb.getLowData as VxArrayQb". A nil array comes back as an empty vector,
    // so a test that must tell nil from empty has to use call() itself.
    std::vector<double> series(const HostObject& simulator, const std::string& getter) const
    {
        HostObject array = call("VxFinanceSimulatorQb." + getter + " as VxArrayQb", simulator).Object();
        return array.IsNil() ? std::vector<double>{} : items(array);
    }

    // The tests keep their objects as locals of the test body, so those are released before the
    // fixture destroys the host.
    std::unique_ptr<PluginHost> host;
};

TEST_F(DataUtilityClasses, TheSameSeedGivesTheSameTableThroughTheClassAsThroughTheCInterface)
{
    // One step done twice: the declaration with its arguments goes through the class, and calls
    // does the same on the C engine with the left-out arguments written out.
    struct Case {
        std::string declaration;
        std::vector<Value> arguments;
        std::function<void(RanTable*)> calls;
        // -1 stands for a method that returns nothing, since the loop below turns a nil result
        // into -1 before comparing.
        int32_t rowsKept = -1; // selectDate's result
    };
    // Both sides run the steps in this order, and selectDate has to follow the step that fills
    // date column 4. That column holds 60 daily stamps from Monday, and days 2 to 30, both ends
    // included, leave 29 rows. Each setHLOCCols step fills four columns, so the ones at 6, 10 and
    // 14 reach column 17 and the last setCol takes 18, which makes 19 columns.
    const std::vector<Case> cases = {
        {"setCol(colNo as integer, minValue as double, maxValue as double)", {0, 5.0, -3.0},
            [](RanTable* t) { CRanTable_setCol(t, 0, 5, -3); }},
        {"setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double)", {1, -1e300, -1.0, 1.0},
            [](RanTable* t) { CRanTable_setCol2(t, 1, -1e300, -1, 1, -1.0e308, 1.0e308); }},
        {"setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as double)",
            {2, 0.5, -1.0, 1.0, 0.0}, [](RanTable* t) { CRanTable_setCol2(t, 2, 0.5, -1, 1, 0, 1.0e308); }},
        {"setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as double)",
            {18, 1e300, -1.0, 1.0, 0.0}, [](RanTable* t) { CRanTable_setCol2(t, 18, 1e300, -1, 1, 0, 1.0e308); }},
        {"setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as double, "
         "upperLimit as double)",
            {3, 10.0, -2.0, 3.0, 5.0, 12.0}, [](RanTable* t) { CRanTable_setCol2(t, 3, 10, -2, 3, 5, 12); }},
        {"setDateCol(i as integer, startTime as double, tickInc as double, weekDayOnly as boolean=false)",
            {4, kMonday, 86400.0}, [](RanTable* t) { CRanTable_setDateCol(t, 4, kMonday, 86400, false); }},
        {"setDateCol(i as integer, startTime as double, tickInc as double, weekDayOnly as boolean=false)",
            {5, kMonday, 86400.0, true}, [](RanTable* t) { CRanTable_setDateCol(t, 5, kMonday, 86400, true); }},
        {"setHLOCCols(i as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as double, "
         "upperLimit as double)",
            {6, 50.0, -5.0, 5.0, 40.0, 60.0}, [](RanTable* t) { CRanTable_setHLOCCols(t, 6, 50, -5, 5, 40, 60); }},
        {"setHLOCCols(i as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as "
         "double=0.0)",
            {10, 3.0, -5.0, 5.0}, [](RanTable* t) { CRanTable_setHLOCCols(t, 10, 3, -5, 5, 0, 1.0e308); }},
        {"setHLOCCols(i as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as "
         "double=0.0)",
            {14, 1e300, -5.0, 5.0, 1.0}, [](RanTable* t) { CRanTable_setHLOCCols(t, 14, 1e300, -5, 5, 1, 1.0e308); }},
        {"selectDate(colNo as integer, minDate as double, maxDate as double) as integer",
            {4, kMonday + 2 * 86400.0, kMonday + 30 * 86400.0},
            [](RanTable* t) { EXPECT_EQ(CRanTable_selectDate(t, 4, kMonday + 2 * 86400.0, kMonday + 30 * 86400.0), 29); },
            29},
    };
    // Walks that start near the largest doubles show the limits left out.
    constexpr int kCols = 19, kRows = 60;
    // Two seeds, one of them negative, show that the sign of the seed reaches the engine too.
    for (int seed : {2083, -7}) {
        HostObject table = made(kRanTable, {seed, kCols, kRows});
        RanTable* engine = CRanTable_create(seed, kCols, kRows);
        for (const Case& c : cases) {
            const Value result = call("VxRanTableQb." + c.declaration, table, c.arguments);
            c.calls(engine);
            EXPECT_EQ(result.IsNil() ? -1 : result.Integer(), c.rowsKept) << c.declaration;
        }
        // The columns are read after the last step, so they are compared as selectDate left them,
        // row count included.
        for (int col = 0; col < kCols; ++col) {
            const double* values = nullptr;
            int count = 0;
            // The engine hands out a pointer and a count. copied() takes the numbers out while the
            // engine still exists, which is why the destroy call comes after this loop.
            CRanTable_getCol(engine, col, &values, &count);
            EXPECT_TRUE(sameBits(items(call(kGetCol, table, {col}).Object()), copied(values, count))) << col;
        }
        CRanTable_destroy(engine);
    }
}

TEST_F(DataUtilityClasses, ColumnsAreCopiesAndEmptyColumnsAreNil)
{
    HostObject table = made(kRanTable, {1, 2, 5});
    call("VxRanTableQb.setCol(colNo as integer, minValue as double, maxValue as double)", table, {0, 0.0, 1.0});
    HostObject first = call(kGetCol, table, {0}).Object();
    HostObject second = call(kGetCol, table, {0}).Object();
    ASSERT_FALSE(first.IsNil());
    EXPECT_NE(first, second);
    // The snapshot is taken before the other array grows. If the two arrays shared storage with
    // each other or with the table, the added 10.0 would show up in one of the two comparisons
    // below.
    const std::vector<double> before = items(second);
    call("VxArrayQb.addValue(value as double)", first, {10.0});
    EXPECT_TRUE(sameBits(items(second), before));
    EXPECT_TRUE(sameBits(items(call(kGetCol, table, {0}).Object()), before));
    // The column outlives its table.
    table = nullptr;
    EXPECT_TRUE(sameBits(items(second), before));

    HostObject noRows = made(kRanTable, {1, 3, 0});
    EXPECT_TRUE(call(kGetCol, noRows, {0}).Object().IsNil());
    HostObject some = made(kRanTable, {1, 3, 4});
    // Column numbers run from 0 to 2 here, so -1 and 3 are the nearest ones outside. They give nil
    // and raise no exception, unlike a table that could not be made.
    for (int col : {-1, 3, INT32_MAX}) EXPECT_TRUE(call(kGetCol, some, {col}).Object().IsNil()) << col;
}

TEST_F(DataUtilityClasses, ATableTooLargeToMakeLeavesAnObjectWithoutOne)
{
    // Eight columns of 2^29 rows are 2^32 cells, a product that wraps to 0 in 32 bits and would
    // look harmlessly small. The constructor call itself returns normally, and the exception comes
    // with the first use of the object.
    for (int32_t rows : {INT32_MAX, 1 << 29}) {
        HostObject table = made(kRanTable, {1, 8, rows});
        EXPECT_THROW(call(kGetCol, table, {0}), fw::plugin::PluginException) << rows;
    }
}

// One area as a chart's image map writes it.
const char kSalesArea[] = "<area shape=\"rect\" coords=\"10,20,30,40\" href=\"page?x=1&y=a%20b\" title=\"Sales\">";

TEST_F(DataUtilityClasses, TheImageMapHandlerAnswersWhatLiesUnderAPoint)
{
    HostObject handler = made(kImageMap, {kSalesArea});
    struct Hit {
        int32_t x, y, area;
    };
    // The expected number is the area's position counted from 1, with 0 for no hit. The corners
    // (10,20) and (30,40) count as inside, while x = 31 is one pixel past the right edge.
    for (const Hit& h : {Hit{15, 25, 1}, Hit{30, 40, 1}, Hit{10, 20, 1}, Hit{5, 5, 0}, Hit{31, 25, 0}})
        EXPECT_EQ(call(kHotSpot, handler, {h.x, h.y}).Integer(), h.area) << h.x << "," << h.y;

    // getKey and getValue answer for the area of the latest getHotSpot call. The loop above ended
    // on a miss, so the area has to be hit again before its keys can be read.
    EXPECT_EQ(call(kHotSpot, handler, {15, 25}).Integer(), 1);
    // The link is split first: "page?x=1&y=a%20b" gives the path "page", then x as "1" and y as "a
    // b" with the escape decoded. The attributes coords and title follow. The shape is not among
    // the keys, as index 5 is already past the end.
    const std::vector<std::string> keys = {"path", "x", "y", "coords", "title"};
    const std::vector<std::string> values = {"page", "1", "a b", "10,20,30,40", "Sales"};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(text(call(kKey, handler, {i})), keys[static_cast<size_t>(i)]);
        const Value value = call(kValue, handler, {i});
        EXPECT_EQ(text(value), values[static_cast<size_t>(i)]);
        EXPECT_EQ(fw::plugin::StringEncoding(value.Object()), 0x08000100u);
    }
    // Looking up by name ignores case: "X" finds the query parameter x and "Title" finds the
    // attribute title.
    EXPECT_EQ(text(call(kValueOfKey, handler, {"X"})), "1");
    EXPECT_EQ(text(call(kValueOfKey, handler, {"Title"})), "Sales");
    // An index on either side of the range, an unknown name, a nil name and an empty name all give
    // nil, not an empty string or an exception.
    for (const Value& missing : {call(kKey, handler, {5}), call(kValue, handler, {-1}),
             call(kValueOfKey, handler, {"z"}), call(kValueOfKey, handler, {Value()}),
             call(kValueOfKey, handler, {""})})
        EXPECT_TRUE(missing.Object().IsNil());

    // A miss also drops the current area, so index 0 and "path", which both answered a moment ago,
    // now give nil.
    EXPECT_EQ(call(kHotSpot, handler, {5, 5}).Integer(), 0);
    EXPECT_TRUE(call(kKey, handler, {0}).Object().IsNil());
    EXPECT_TRUE(call(kValueOfKey, handler, {"path"}).Object().IsNil());
}

TEST_F(DataUtilityClasses, ImageMapAreasOfEveryShape)
{
    // A circle on its edge, a polygon, an area without a link (its empty
    // path is nil) and a title with a character reference.
    HostObject handler = made(kImageMap,
        {"<area shape=\"circle\" coords=\"50,50,10\" title=\"caf&#233;\">"
         "<area shape=\"poly\" coords=\"100,0,110,0,110,10\" href=\"p.html\">"});
    struct Hit {
        int32_t x, y, area;
    };
    // The circle has radius 10 around (50,50). For (56,58) the squares are 36 + 64 = 100, exactly
    // on the edge and a hit, while (57,58) gives 49 + 64 = 113 and misses. The triangle covers the
    // points where y is at most x - 100, so (108,2) is inside and (102,8) is not.
    for (const Hit& h : {Hit{56, 58, 1}, Hit{57, 58, 0}, Hit{108, 2, 2}, Hit{102, 8, 0}})
        EXPECT_EQ(call(kHotSpot, handler, {h.x, h.y}).Integer(), h.area) << h.x << "," << h.y;
    // The topmost point of the circle makes area 1 current again for the lookups below, since the
    // last probe of the loop missed.
    ASSERT_EQ(call(kHotSpot, handler, {50, 40}).Integer(), 1);
    EXPECT_TRUE(call(kValueOfKey, handler, {"path"}).Object().IsNil());
    // The reference &#233; is the character U+00E9, which is the two bytes C3 A9 in UTF-8.
    EXPECT_EQ(text(call(kValueOfKey, handler, {"title"})), "caf\xC3\xA9");

    // Nil or unusable image maps never hit.
    for (const Value& map : {Value(), Value(""), Value("<area coords=\"1,2\"><area>no end")}) {
        // Construction succeeds even for text that holds no usable area, and the object then
        // answers every question with 0 or nil.
        HostObject none = made(kImageMap, {map});
        EXPECT_EQ(call(kHotSpot, none, {1, 2}).Integer(), 0);
        EXPECT_TRUE(call(kKey, none, {0}).Object().IsNil());
    }
}

TEST_F(DataUtilityClasses, TheTextSeedAbcIsSeed2083AndBothAreTheCInterfacesSeries)
{
    const double start = kMonday, end = kMonday + 90 * 86400.0;
    HostObject byText = made(kTextSimulator, {"abc", start, end, 86400});
    HostObject byNumber = made(kSimulator, {2083, start, end, 86400});
    FinanceSimulator* engine = CFinanceSimulator_create(2083, start, end, 86400);
    // Listed in the order of kSeries, so that index i means the same series in both arrays.
    void (*const getters[])(FinanceSimulator*, const double**, int*) = {CFinanceSimulator_getTimeStamps,
        CFinanceSimulator_getHighData, CFinanceSimulator_getLowData, CFinanceSimulator_getOpenData,
        CFinanceSimulator_getCloseData, CFinanceSimulator_getVolData};
    for (size_t i = 0; i < std::size(kSeries); ++i) {
        const double* values = nullptr;
        int count = 0;
        getters[i](engine, &values, &count);
        // Weekends carry no stamps. The 90 days are twelve full weeks with 60 weekdays, then
        // Monday to Saturday with five more, which makes 65.
        EXPECT_EQ(count, 65) << kSeries[i];
        EXPECT_TRUE(sameBits(series(byText, kSeries[i]), copied(values, count))) << kSeries[i];
        EXPECT_TRUE(sameBits(series(byNumber, kSeries[i]), copied(values, count))) << kSeries[i];
    }
    CFinanceSimulator_destroy(engine);

    // The empty text and nil are the seed 0.
    HostObject zero = made(kSimulator, {0, start, end, 86400});
    for (const Value& seed : {Value(""), Value()}) {
        HostObject bySeed = made(kTextSimulator, {seed, start, end, 86400});
        EXPECT_TRUE(sameBits(series(bySeed, "getCloseData"), series(zero, "getCloseData")));
    }
    // Shows that the seed matters at all. If it were ignored, the equalities above would hold for
    // any pair of simulators.
    EXPECT_FALSE(sameBits(series(zero, "getCloseData"), series(byNumber, "getCloseData")));
}

TEST_F(DataUtilityClasses, SimulatedMarketDataKeepsItsRules)
{
    // 604800 seconds are seven days, so the range takes in one whole weekend.
    HostObject week = made(kSimulator, {7, kMonday, kMonday + 604800, 86400});
    std::vector<double> trading;
    // The expected stamps lie 34200 seconds, or 9:30, into each day from Monday to Friday.
    // Saturday and Sunday must yield none.
    for (int day = 0; day < 5; ++day) trading.push_back(kMonday + day * 86400.0 + 34200);
    EXPECT_TRUE(sameBits(series(week, "getTimeStamps"), trading));

    HostObject hours = made(kSimulator, {11, kMonday, kMonday + 30 * 86400.0, 1800});
    const auto high = series(hours, "getHighData"), low = series(hours, "getLowData");
    const auto open = series(hours, "getOpenData"), close = series(hours, "getCloseData");
    const auto volume = series(hours, "getVolData");
    // Keeps the loop below from passing on next to no data. The 30 days hold 22 weekdays, so more
    // than 100 entries also means several stamps a day.
    ASSERT_GT(high.size(), 100u);
    // The loop indexes all five series by the length of high, so a shorter one has to end the test
    // here.
    for (const auto* s : {&low, &open, &close, &volume}) ASSERT_EQ(s->size(), high.size());
    for (size_t i = 0; i < high.size(); ++i) {
        // Low and high must enclose both open and close. With low not negative, as checked below,
        // no price can be negative either.
        EXPECT_LE(low[i], std::min(open[i], close[i])) << i;
        EXPECT_GE(high[i], std::max(open[i], close[i])) << i;
        EXPECT_GE(low[i], 0) << i;
        EXPECT_GE(volume[i], 500000) << i;
        EXPECT_LE(volume[i], 2500000) << i;
    }

    // No stamp before the end: every series is nil.
    HostObject backwards = made(kSimulator, {7, kMonday, kMonday - 86400, 86400});
    // Uses call() directly because series() would turn nil into an empty vector and hide the
    // difference.
    for (const char* getter : kSeries)
        EXPECT_TRUE(call("VxFinanceSimulatorQb." + std::string(getter) + " as VxArrayQb", backwards).Object().IsNil());

    // The arrays are copies that outlive the simulator.
    HostObject stamps = call("VxFinanceSimulatorQb.getTimeStamps as VxArrayQb", week).Object();
    // Appends to a second array of the same series. The stamps array fetched before it must not
    // change, neither from this nor from dropping the simulator next.
    call("VxArrayQb.addValue(value as double)", call("VxFinanceSimulatorQb.getTimeStamps as VxArrayQb", week).Object(),
        {1.0});
    week = nullptr;
    EXPECT_TRUE(sameBits(items(stamps), trading));
}

TEST_F(DataUtilityClasses, ObjectsMadeUsedAndDroppedLeaveNothingBehind)
{
    for (int cycle = 0; cycle < 50; ++cycle) {
        HostObject array = made("VxArrayQb.Constructor(data() as double)", {std::vector<double>{1, 2, 3}});
        call("VxArrayQb.movAvg(interval as integer)", array, {2});
        HostObject copy = made("VxArrayQb.Constructor(a as VxArrayQb)", {array});
        call("VxArrayQb.result as memoryblock", copy);

        HostObject table = made(kRanTable, {cycle, 4, 20});
        call("VxRanTableQb.setHLOCCols(i as integer, startValue as double, minDelta as double, maxDelta as double, "
             "lowerLimit as double=0.0)",
            table, {0, 100.0, -5.0, 5.0});
        // Column 2 is one of the four that setHLOCCols filled from column 0 on.
        HostObject column = call(kGetCol, table, {2}).Object();

        HostObject handler = made(kImageMap, {kSalesArea});
        call(kHotSpot, handler, {15, 25});
        call(kValueOfKey, handler, {"y"});

        HostObject simulator = made(kTextSimulator, {"seed", kMonday, kMonday + 10 * 86400.0, 3600});
        HostObject volumes = call("VxFinanceSimulatorQb.getVolData as VxArrayQb", simulator).Object();
        // Each object is held by its own variable alone. A count of 2 would mean that something
        // else, such as the copy made from array or the table behind column, still holds a
        // reference.
        for (const HostObject* object : {&array, &copy, &table, &column, &handler, &simulator, &volumes})
            EXPECT_EQ(object->ReferenceCount(), 1);
        // Dropped in an order that leaves the handed-out arrays last.
        simulator = nullptr;
        table = nullptr;
        array = nullptr;
        // The simulator and the table are gone by now, so reading their arrays shows that these
        // own their numbers.
        EXPECT_FALSE(items(volumes).empty());
        EXPECT_EQ(items(column).size(), 20u);
    }
    // The objects not dropped by hand go at the end of each cycle, so after the loop not a single
    // instance may be left.
    EXPECT_EQ(fw::plugin::LiveInstances(), 0);
}

} // namespace

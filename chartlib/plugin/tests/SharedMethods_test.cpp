// The base chart's shared methods and constants as a program of the
// framework sees them: codes the plug-in packs itself, the special doubles,
// chart times against Python's calendar, and the metal gradients as host
// arrays.
#include <gtest/gtest.h>

#include <cstdlib>

#include "chartlib/plugin/tests/PluginTestSupport.h"

namespace {

using fw::plugin::HostObject;
using fw::plugin::Value;

// Fixture for methods that need no chart object. GoogleTest builds a new fixture object for each
// test, so the tests do not share a host.
class SharedMethods : public ::testing::Test {
protected:
    // Runs a method with nullptr where an object method would have its chart, and reads the result
    // as an integer. The declaration is the rest of the lookup key, so parameter names, defaults
    // and return type belong in it.
    int32_t integer(const char* declaration, std::initializer_list<Value> arguments)
    {
        return host->Call(std::string("VxBaseChartQb.") + declaration, nullptr, arguments).Integer();
    }
    // Same route as integer(), for declarations that end in "as double".
    double number(const char* declaration, std::initializer_list<Value> arguments)
    {
        return host->Call(std::string("VxBaseChartQb.") + declaration, nullptr, arguments).Double();
    }
    std::unique_ptr<fw::plugin::PluginHost> host = plugintest::libraryHost();
};

TEST_F(SharedMethods, CodesArePackedAsTheHostExpectsThem)
{
    const char* rgb = "RGB(r as integer, g as integer, b as integer, a as integer=0) as integer";
    const char* cross = "CrossShape(width as double=0.5) as integer";
    struct Case {
        // Codes come back signed. Those with the top bit set, such as 0x80000000, are negative
        // here, which is why the loop below compares them as unsigned.
        int32_t got;
        uint32_t expected;
    } cases[] = {
        {integer(rgb, {255, 0, 0}), 0xFF0000},
        {integer(rgb, {0, 0, 0, 255}), 0xFF000000},
        {integer(rgb, {256, 0, 0}), 0x1000000}, // not masked
        {integer(cross, {}), 0x800008},
        {integer(cross, {2.0}), 0xFFF008},
        {integer(cross, {-1.0}), 8},
        {integer("Cross2Shape(width as double=0.5) as integer", {}), 0x800009},
        {integer("StarShape(slide as integer) as integer", {150}), 100 * 4096 + 13},
        {integer("PolygonShape(slide as integer) as integer", {-5}), 11},
        {integer("Polygon2Shape(slide as integer) as integer", {3}), 3 * 4096 + 12},
        {integer("StartOfDayFilter(labelStep as integer=1, initialMargin as double=0.05) as integer", {}), 0x20CD0001},
        {integer("RegularSpacingFilter(labelStep as integer=1, initialMargin as integer=0) as integer", {2, 4095}),
            0x6FFF0002},
        {integer("AllPassFilter as integer", {}), 0x70000000},
        {integer("NonePassFilter as integer", {}), 0x80000000},
        {integer("SelectItemFilter(item as integer) as integer", {5}), 0x90000005},
        {integer("ColorToInteger(c as color, alpha as integer=0) as integer", {0x123456, 0x80}), 0x80123456},
        {integer("PolynomialRegression(n as integer) as integer", {3}), 3},
        {integer("getVersion as integer", {}), 0x05000003},
        {integer("getChartWeekDay(t as double) as integer", {0.0}), 1},
        {integer("getChartWeekDay(t as double) as integer", {86400.0 * 6}), 0},
        {integer("brushedGoldColor(texture as integer=2, angle as integer=90) as integer", {}),
            static_cast<uint32_t>(integer("goldColor(angle as integer=90) as integer", {})) | 2u << 18},
    };
    // The table covers the packing edges. A width of 0.5 is 0x800 (2048 of 4096) shifted left by
    // twelve bits plus shape 8, while 2.0 stops at 0xFFF and -1.0 at 0. A slide of 150 stops at
    // 100 and -5 at 0. In 0x20CD0001 the low sixteen bits hold the label step 1, 0xCD (205) is
    // 0.05 in 4096ths to the nearest whole, and the top digit tells the filter kind. Weekdays
    // count from Sunday as 0, so day zero, a Monday, gives 1.
    for (const Case& c : cases) EXPECT_EQ(static_cast<uint32_t>(c.got), c.expected);
}

TEST_F(SharedMethods, SpecialDoublesAndChartTimes)
{
    // Exact equality is meant: these doubles are markers, so a rounded value would no longer be
    // recognised. They are huge but still finite.
    EXPECT_EQ(number("kNoValue as double", {}), 1.7E+308);
    EXPECT_EQ(number("kLogTick as double", {}), 1.6E+308);
    EXPECT_EQ(number("kLinearTick as double", {}), 1.5E+308);
    EXPECT_EQ(number("kTickInc as double", {}), 1E+200);
    EXPECT_EQ(number("kMinorTickOnly as double", {}), -1.7E+308);
    EXPECT_EQ(number("kMicroTickOnly as double", {}), -1.6E+308);
    EXPECT_EQ(number("kTouchBar as double", {}), -1.7E-100);
    // Seconds since 0001-01-01, as Python's datetime counts them.
    const char* chartTime = "chartTime(year as integer, month as integer, day as integer, hour as integer=0, minute "
                            "as integer=0, second as integer=0) as double";
    // 734076 whole days lie between 0001-01-01 and 2010-11-01, and 734076 * 86400 = 63424166400.
    // The omitted hour, minute and second take their defaults of 0.
    EXPECT_EQ(number(chartTime, {2010, 11, 1}), 63424166400.0);
    EXPECT_EQ(number(chartTime, {1904, 1, 1, 0, 0, 0}), 60052752000.0);
    // Pins the zone so that Unix time 0 is midnight on 1970-01-01 whatever the machine's setting:
    // 719162 days * 86400 = 62135596800.
    setenv("TZ", "UTC", 1);
    EXPECT_EQ(number("chartTime(t as integer) as double", {0}), 62135596800.0);
    EXPECT_EQ(host->Constant("VxBaseChartQb.kTransparent"), static_cast<int32_t>(0xFF000000u));
    EXPECT_EQ(host->Constant("VxXYChartQb.kTop"), 8);
}

TEST_F(SharedMethods, GradientsAreHostArraysAndTextsComeBack)
{
    HostObject gold = host->Call("VxBaseChartQb.goldGradient as integer()", nullptr, {}).Object();
    // Positions and colours alternate, with positions rising from 0 to 256. The first and last
    // colours are equal, so the gradient can repeat without a visible seam.
    EXPECT_EQ(fw::plugin::IntegerElements(gold),
        (std::vector<int32_t>{0, 0xFFE743, 96, 0xFFFFE0, 176, 0xFFF0B0, 256, 0xFFE743}));
    HostObject path = host->Call("VxBaseChartQb.GetPath(path as folderitem) as string", nullptr,
                              {fw::plugin::MakeFolderItem("/tmp/some file.png")})
                          .Object();
    EXPECT_EQ(fw::plugin::StringBytes(path), "/tmp/some file.png");
    EXPECT_TRUE(host->Call("VxBaseChartQb.LoadLibrary(path as string) as boolean", nullptr, {"x"}).Boolean());
    // Starts as nil and is filled through the byref parameter, which is why its address is passed.
    HostObject buffer;
    host->Call("VxBaseChartQb.testFont(font as string, fontIndex as integer, fontHeight as double, fontWidth as "
               "double, angle as double, byref buffer as string) as boolean",
        nullptr, {"arial.ttf", 0, 10.0, 10.0, 0.0, Value::Variable(&buffer)});
    // value_or turns a nil string into an empty one, so a buffer that was not written fails the
    // check.
    EXPECT_FALSE(fw::plugin::StringBytes(buffer).value_or("").empty());
}

} // namespace

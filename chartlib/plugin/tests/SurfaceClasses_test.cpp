// The surface chart and colour axis classes through the host: a 100 x 100
// grid draws the same image through the plug-in class as through the C
// interface, the axes and the colour axis are views of the chart's own,
// unbound objects and nil arguments do nothing, and create-call-drop cycles
// leave nothing behind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/charttypes/tests/SurfaceTestGrid.h"
#include "chartlib/plugin/tests/PluginTestSupport.h"

namespace {

using fw::plugin::HostObject;
using fw::plugin::Value;
using plugintest::Bytes;

// Adjacent literals join into a single key, so the space that ends a piece is part of the text and
// has to stay.
const std::string kConstructor =
    "VxSurfaceChartQb.Constructor(width as integer=640, height as integer=480, bgColor as integer=&hffff0000, "
    "edgeColor as integer=&hff000000, raisedEffect as integer=0)";
const std::string kSetSurfaceData = "VxSurfaceChartQb.setData(xData() as double, yData() as double, zData() as double)";
const std::string kSetColorAxis = "VxSurfaceChartQb.setColorAxis(x as integer, y as integer, alignment as integer, "
                                  "length as integer, orientation as integer) as VxColorAxisQb";

using Grid = pv::testing::SurfaceTestGrid;

// Fixture with a host of its own for each test, plus helpers that create a chart, call a member by
// key and fetch the image bytes.
class SurfaceClasses : public ::testing::Test {
protected:
    // Takes two steps: New makes the host object and the constructor call binds it to an engine
    // chart. An object that skips the second step is what the unbound test uses.
    HostObject newChart(int32_t width, int32_t height)
    {
        HostObject c = host->New("VxSurfaceChartQb");
        host->Call(kConstructor, c, {width, height, 0xFFFFFFu, 0x888888u, 0});
        return c;
    }
    Value call(const std::string& key, const HostObject& self, std::initializer_list<Value> arguments)
    {
        return host->Call(key, self, arguments);
    }
    // Asks makeChart for format 0 and copies the host string into bytes. A nil string gives an
    // empty result, which the callers' size checks then catch.
    Bytes png(const HostObject& chart)
    {
        HostObject bytes = call("VxBaseChartQb.makeChart(format as integer) as string", chart, {0}).Object();
        const std::string s = fw::plugin::StringBytes(bytes).value_or("");
        return Bytes(s.begin(), s.end());
    }
    std::unique_ptr<fw::plugin::PluginHost> host = plugintest::libraryHost();
};

// Both halves make the same settings with the same values. Change one half and the other has to
// follow, or the images differ.
TEST_F(SurfaceClasses, AGridDrawsAsThroughTheCInterface)
{
    const Grid g;
    HostObject chart = newChart(400, 320);
    call("VxSurfaceChartQb.setPlotRegion(cx as integer, cy as integer, xWidth as integer, yDepth as integer, "
         "zHeight as integer)",
        chart, {190, 160, 220, 200, 130});
    call(kSetSurfaceData, chart, {g.x, g.y, g.z});
    call("VxSurfaceChartQb.setViewAngle(elevation as double, rotation as double=0, twist as double=0)", chart,
        {40.0, 30.0, 5.0});
    call("VxSurfaceChartQb.setContourColor(contourColor as integer, minorContourColor as integer=-1)", chart,
        {0, -1});
    call("VxSurfaceChartQb.setWallThickness(xyThickness as integer, yzThickness as integer=-1, zxThickness as "
         "integer=-1)",
        chart, {6, -1, -1});
    call("VxSurfaceChartQb.setInterpolation(xSamples as integer, ySamples as integer=-1, isSmooth as boolean=true)",
        chart, {80, -1, false});
    HostObject colours = call(kSetColorAxis, chart, {370, 160, 5, 150, 6}).Object();
    // Passes just the continuity flag. The C call below spells out the rest: no colour list,
    // length 0, and -1 for both outer colours.
    call("VxColorAxisQb.setColorGradient(isContinuous as boolean=true)", colours, {false});
    const Bytes viaClass = png(chart);

    SurfaceChart* c = CSurfaceChart_create(400, 320, 0xFFFFFF, 0x888888, 0);
    CSurfaceChart_setPlotRegion(c, 190, 160, 220, 200, 130);
    // Host arrays know their length, whereas here it is passed along: 100 x values and 100 y
    // values need 100 * 100 = 10000 z values.
    CSurfaceChart_setData(c, g.x.data(), 100, g.y.data(), 100, g.z.data(), 10000);
    CSurfaceChart_setViewAngle(c, 40, 30, 5);
    CSurfaceChart_setContourColor(c, 0, -1);
    CSurfaceChart_setWallThickness(c, 6, -1, -1);
    CSurfaceChart_setInterpolation(c, 80, -1, false);
    CColorAxis_setColorGradient(CSurfaceChart_setColorAxis(c, 370, 160, 5, 150, 6), false, nullptr, 0, -1, -1);
    const char* data = nullptr;
    int length = 0;
    // ASSERT rather than EXPECT, because the next lines read through data and must not run if the
    // call failed.
    ASSERT_TRUE(CBaseChart_makeChart2(SurfaceChart2BaseChart(c), 0, &data, &length));
    // Copies the image before the chart is destroyed, so the comparison below does not depend on
    // the engine's buffer.
    const Bytes viaC(data, data + length);
    CBaseChart_destroy(SurfaceChart2BaseChart(c));

    // Guards the comparison: two empty or stunted images could otherwise agree with each other.
    ASSERT_GT(viaClass.size(), 1000u);
    EXPECT_EQ(plugintest::pillowRgb(viaClass), plugintest::pillowRgb(viaC));
}

TEST_F(SurfaceClasses, AxesAndColourAxisAreViewsOfTheChartsOwn)
{
    HostObject chart = newChart(300, 240);
    HostObject z1 = call("VxSurfaceChartQb.zAxis as VxAxisQb", chart, {}).Object();
    HostObject z2 = call("VxSurfaceChartQb.zAxis as VxAxisQb", chart, {}).Object();
    // Two calls give two distinct host objects. That they share one engine axis is shown further
    // down, where the scale set through z1 is read through z2.
    EXPECT_FALSE(z1 == z2);
    call("VxAxisQb.setLinearScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, minorTickInc "
         "as double=0)",
        z1, {0.0, 8.0, 2.0});
    // Nine z values for a 3 x 3 grid, all 4.0. The 8.0 expected below is therefore the upper limit
    // set on the axis, not a data value, and 4.0 is the middle of the scale.
    call(kSetSurfaceData, chart, {std::vector<double>{0, 1, 2}, std::vector<double>{0, 1, 2}, std::vector<double>(9, 4.0)});
    // The image itself is dropped; the call is here so that the axis is read after a drawing.
    png(chart);
    EXPECT_EQ(call("VxAxisQb.getMaxValue as double", z2, {}).Double(), 8.0);

    // The colour axis follows the z axis; through either of its methods the
    // same engine colour axis answers, also through the inherited axis methods.
    HostObject colours = call("VxSurfaceChartQb.colorAxis as VxColorAxisQb", chart, {}).Object();
    HostObject placed = call(kSetColorAxis, chart, {250, 120, 5, 100, 6}).Object();
    const int32_t colour = call("VxColorAxisQb.getColor(z as double) as integer", colours, {4.0}).Integer();
    EXPECT_EQ(call("VxColorAxisQb.getColor(z as double) as integer", placed, {4.0}).Integer(), colour);
    // The lower end of the scale must differ in colour from its middle. Without this, a getColor
    // that returned a constant would pass the check above.
    EXPECT_NE(call("VxColorAxisQb.getColor(z as double) as integer", placed, {0.0}).Integer(), colour);
    EXPECT_EQ(call("VxAxisQb.getMaxValue as double", colours, {}).Double(), 8.0);
    EXPECT_GT(call("VxColorAxisQb.getBoxHeight as integer", placed, {}).Integer(), 0);
}

TEST_F(SurfaceClasses, UnboundObjectsRaiseAndNilArgumentsDoNothing)
{
    HostObject unbound = host->New("VxSurfaceChartQb");
    EXPECT_THROW(call("VxSurfaceChartQb.setZAxisPos(pos as integer)", unbound, {4}), fw::plugin::PluginException);
    // Caught by hand because EXPECT_THROW checks the type alone, while the class name and message
    // matter here too. ADD_FAILURE marks the test failed if the call returns normally.
    try {
        call("VxSurfaceChartQb.xAxis as VxAxisQb", unbound, {});
        ADD_FAILURE() << "no exception";
    } catch (const fw::plugin::PluginException& e) {
        // Name and message are compared letter for letter, so the spelling must stay exactly as
        // the plug-in raises it.
        EXPECT_EQ(e.ClassName, "VxNotInitialzedExceptionQb");
        EXPECT_EQ(e.Message, "Object not initialzed correctly.");
    }
    HostObject unboundAxis = host->New("VxColorAxisQb");
    EXPECT_THROW(call("VxColorAxisQb.getColor(z as double) as integer", unboundAxis, {1.0}),
        fw::plugin::PluginException);

    // Nil arrays are empty ones: the chart keeps nothing and draws its box.
    HostObject chart = newChart(200, 160);
    call(kSetSurfaceData, chart, {nullptr, nullptr, nullptr});
    EXPECT_GT(png(chart).size(), 100u);
    HostObject colours = call("VxSurfaceChartQb.colorAxis as VxColorAxisQb", chart, {}).Object();
    // Has no expectation of its own: the check is that a nil colour array gets through without an
    // exception.
    call("VxColorAxisQb.setColorGradient(isContinuous as boolean, Colors() as integer, overflowColor as integer=-1, "
         "underflowColor as integer=-1)",
        colours, {true, nullptr, -1, -1});
}

TEST_F(SurfaceClasses, CreateCallDropCyclesLeaveNothingBehind)
{
    // Taken after the fixture has made its host, so instances that belong to the host are in the
    // baseline and the test compares counts instead of expecting zero.
    const int64_t before = fw::plugin::LiveInstances();
    for (int round = 0; round < 20; ++round) {
        HostObject chart = newChart(120, 100);
        HostObject x = call("VxSurfaceChartQb.xAxis as VxAxisQb", chart, {}).Object();
        HostObject colours = call(kSetColorAxis, chart, {100, 50, 5, 60, 6}).Object();
        // Three x values and two y values, so six z values.
        call(kSetSurfaceData, chart, {std::vector<double>{0, 1, 2}, std::vector<double>{0, 1}, std::vector<double>{1, 2, 3, 4, 5, 6}});
        // Dropped in either order: a view keeps its chart alive.
        if (round % 2) chart = nullptr;
        // In odd rounds the chart variable is already nil here, so the call works only if the
        // views hold on to the chart.
        call("VxColorAxisQb.setLevels(maxLevels as integer)", colours, {round});
        // Even rounds release the views first and the chart last. In odd rounds the colour axis
        // view is the last of the three to go.
        x = nullptr;
        colours = nullptr;
        chart = nullptr;
    }
    // Has to hold while the host is still alive, so instances that go away only with the host
    // would show up as a difference.
    EXPECT_EQ(fw::plugin::LiveInstances(), before);
}

}  // namespace

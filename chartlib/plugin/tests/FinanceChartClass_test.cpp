// VxFinanceChartQb through the host: the composite's picture is as high as
// its stacked charts, what it hands out keeps it alive, its texts come back
// as host strings, and nil chart and layer arguments are refused with the
// host's nil-object exception.
#include <gtest/gtest.h>

#include <cmath>

#include "chartlib/plugin/tests/PluginTestSupport.h"
#include "framework/core/RuntimeException.h"

namespace {

using fw::plugin::HostObject;
using fw::plugin::Value;

// The order is high, low, open, close rather than the usual open first. The arrays are all of
// doubles, so swapping two of them would not be caught by their types.
const char* const kSetFinanceData = "VxFinanceChartQb.setData(timeStamps() as double, highData() as double, lowData() as "
                             "double, openData() as double, closeData() as double, volData() as double, extraPoints "
                             "as integer)";
const char* const kAddMainChart = "VxFinanceChartQb.addMainChart(height as integer) as VxXYChartQb";
const char* const kAddIndicator = "VxFinanceChartQb.addIndicator(height as integer) as VxXYChartQb";
const char* const kAddRSI = "VxFinanceChartQb.addRSI(height as integer, period as integer, ColorValue as integer, "
                            "range as double, upColor as integer, downColor as integer) as VxXYChartQb";
const char* const kAddLineToChart = "VxFinanceChartQb.addLineIndicator(chart as VxXYChartQb, data() as double, "
                                    "ColorValue as integer, name as string) as VxLineLayerQb";
const char* const kAddThreshold = "VxFinanceChartQb.addThreshold(chart as VxXYChartQb, layer as VxLineLayerQb, "
                                  "topRange as double, topColor as integer, bottomRange as double, bottomColor as "
                                  "integer)";

// GoogleTest builds a new fixture for each test, so tests share neither host nor composite. The
// fixture outlives the test body, which means handles held in a test's locals are released before
// the host goes.
class FinanceChartClass : public ::testing::Test {
protected:
    HostObject newComposite(int32_t width)
    {
        HostObject fc = host->New("VxFinanceChartQb");
        host->Call("VxFinanceChartQb.Constructor(width as integer)", fc, {width});
        return fc;
    }
    // n weekdays of prices around 100.
    void setData(const HostObject& fc, int n)
    {
        std::vector<double> t, high, low, open, close, volume;
        // Two counters run here: day counts calendar days and moves on each pass, while i counts
        // the points made and moves only when one is stored. Without the separate i, skipped days
        // would use up points. The sixth point (i = 5) falls on day 7.
        for (int i = 0, day = 0; i < n; ++day) {
            // Leaves out the last two days of each group of seven, so the time stamps have gaps as
            // real trading days do.
            if (day % 7 >= 5) continue;
            t.push_back(63839059200.0 + day * 86400.0); // 2024-01-01
            // The other prices derive from the close, which must be pushed first; the low in turn
            // needs the open. For i = 0 the close is 100, the open 99.5, the high 101 and the low
            // 98.5, so low < open < close < high holds for each point.
            close.push_back(100 + 5 * std::sin(i / 4.0));
            open.push_back(close.back() - 0.5);
            high.push_back(close.back() + 1);
            low.push_back(open.back() - 1);
            volume.push_back(2.5e6);
            ++i;
        }
        host->Call(kSetFinanceData, fc, {t, high, low, open, close, volume, 0});
    }
    // Also serves members that return strings, since the host hands those out as objects.
    HostObject object(const std::string& key, const HostObject& self, std::initializer_list<Value> arguments)
    {
        return host->Call(key, self, arguments).Object();
    }
    std::unique_ptr<fw::plugin::PluginHost> host = plugintest::libraryHost();
};

TEST_F(FinanceChartClass, ThePictureIsAsHighAsTheStackedCharts)
{
    HostObject fc = newComposite(640);
    setData(fc, 60);
    ASSERT_FALSE(object(kAddMainChart, fc, {250}).IsNil());
    ASSERT_FALSE(object(kAddIndicator, fc, {80}).IsNil());
    HostObject picture = object("VxBaseChartQb.makeChartPicture as picture", fc, {});
    ASSERT_FALSE(picture.IsNil());
    EXPECT_EQ(fw::plugin::PictureWidth(picture), 640);
    // The heights asked for add up to 250 + 80 = 330; the other 69 rows are the composite's own.
    EXPECT_EQ(fw::plugin::PictureHeight(picture), 399);
}

// Collects one handle of each sort the composite hands out, drops the composite's own handle, and
// goes on using the rest. The instance count then shows that the references do not keep each other
// alive for good.
TEST_F(FinanceChartClass, WhatItHandsOutKeepsItAlive)
{
    // Taken before the composite exists, so the last check measures just what this test made.
    const int64_t before = fw::plugin::LiveInstances();
    HostObject fc = newComposite(480);
    setData(fc, 40);
    struct Made {
        const char* cls;
        HostObject object;
    };
    // The order matters twice. The initialisers run from top to bottom, so the main chart is added
    // first, and later lines pick the RSI chart as made[1] and the axis as made[3]. New entries
    // belong at the end.
    std::vector<Made> made = {
        {"VxXYChartQb", object(kAddMainChart, fc, {200})},
        {"VxXYChartQb", object(kAddRSI, fc, {60, 14, 0x0000FF, 30.0, 0xFF0000, 0x00FF00})},
        {"VxLineLayerQb", object("VxFinanceChartQb.addCloseLine(ColorValue as integer) as VxLineLayerQb", fc, {1})},
        {"VxAxisQb", object("VxFinanceChartQb.setPercentageAxis as VxAxisQb", fc, {})},
        {"VxCandleStickLayerQb",
            object("VxFinanceChartQb.addCandleStick(upColor as integer, downColor as integer) as "
                   "VxCandleStickLayerQb",
                fc, {0x00FF00, 0xFF0000})},
        {"VxHLOCLayerQb",
            object("VxFinanceChartQb.addHLOC(upColor as integer, downColor as integer) as VxHLOCLayerQb", fc,
                {0x00FF00, 0xFF0000})},
        {"VxBarLayerQb",
            object("VxFinanceChartQb.addVolBars(height as integer, upColor as integer, downColor as integer, "
                   "flatColor as integer) as VxBarLayerQb",
                fc, {60, 1, 2, 3})},
        {"VxInterLineLayerQb",
            object("VxFinanceChartQb.addBollingerBand(period as integer, bandWidth as double, lineColor as integer, "
                   "FillColor as integer) as VxInterLineLayerQb",
                fc, {20, 2.0, 1, 2})},
    };
    for (const Made& m : made) {
        ASSERT_FALSE(m.object.IsNil()) << m.cls;
        // Checks the object's actual class, with a subclass accepted.
        EXPECT_TRUE(m.object.Class()->IsA(*host->FindClass(m.cls))) << m.cls;
    }
    // Releases the test's own handle; from here on the handles in made are what keeps the
    // composite alive.
    fc = nullptr;
    // The composite lives on in its charts, layers and axes.
    for (const Made& m : made)
        if (std::string(m.cls).find("Layer") != std::string::npos)
            host->Call("VxLayerQb.setLineWidth(w as integer)", m.object, {2});
    host->Call("VxAxisQb.setWidth(width as integer)", made[3].object, {2});
    HostObject picture = object("VxBaseChartQb.makeChartPicture as picture", made[1].object, {});
    EXPECT_EQ(fw::plugin::PictureWidth(picture), 480);
    // Charts, layers, axis and picture must all be let go before the count, or their own
    // references would keep it above the start.
    made.clear();
    picture = nullptr;
    EXPECT_EQ(fw::plugin::LiveInstances(), before);
}

TEST_F(FinanceChartClass, ChartArgumentsAreTheCompositesOrAnyXYChart)
{
    HostObject fc = newComposite(480);
    setData(fc, 40);
    HostObject main = object(kAddMainChart, fc, {200});
    // One value for each of the 40 points set above, lying between the two thresholds of 101 and
    // 102 used below.
    const std::vector<double> data(40, 101.5);
    HostObject line = object(kAddLineToChart, fc, {main, data, 0xFF, "Level"});
    ASSERT_FALSE(line.IsNil());
    host->Call(kAddThreshold, fc, {main, line, 102.0, 0xFF0000, 101.0, 0x00FF00});

    // A chart of its own: the layer keeps that chart, not the composite.
    HostObject other = host->New("VxXYChartQb");
    host->Call("VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, "
               "edgeColor as integer=&hFF000000, raisedEffect as integer=0)",
        other, {300, 200});
    HostObject foreign = object(kAddLineToChart, fc, {other, data, 0xFF, "Elsewhere"});
    ASSERT_FALSE(foreign.IsNil());
    // Now the layer is all the test holds of that chart, so the call on the next line works only
    // if the layer keeps its chart alive.
    other = nullptr;
    host->Call("VxLayerQb.setLineWidth(w as integer)", foreign, {3});
    foreign = nullptr;

    // The exception is caught by hand because its message is compared as well. An exception of
    // another type is not caught here and fails the test.
    try {
        host->Call(kAddLineToChart, fc, {Value(), data, 0xFF, "Nowhere"});
        ADD_FAILURE() << "a nil chart was taken";
    } catch (const fw::NilObjectException& error) {
        EXPECT_EQ(error.Message, "The chart parameter is nil.");
    }
    try {
        // The chart is a valid one, so the refusal can only concern the layer.
        host->Call(kAddThreshold, fc, {main, Value(), 1.0, 0, 0.0, 0});
        ADD_FAILURE() << "a nil layer was taken";
    } catch (const fw::NilObjectException& error) {
        EXPECT_EQ(error.Message, "The layer parameter is nil.");
    }
}

TEST_F(FinanceChartClass, TextsInAndOut)
{
    HostObject fc = newComposite(640);
    setData(fc, 30);
    // Asks the host anew on each use, so the checks see the current format. A nil string becomes
    // "(nil)" and fails the comparison with readable text.
    auto format = [&] {
        return fw::plugin::StringBytes(object("VxFinanceChartQb.getToolTipDateFormat as string", fc, {}))
            .value_or("(nil)");
    };
    EXPECT_EQ(format(), "[{xLabel|mmm d, yyyy}]");
    // Nil leaves a format as it is.
    host->Call("VxFinanceChartQb.setToolTipDateFormat(monthFormat as string, dayFormat as string, hourFormat as "
               "string)",
        fc, {Value(), "{xLabel|yyyy-mm-dd}", Value()});
    // The second argument is what comes back, so for this daily data the getter reports the day
    // format.
    EXPECT_EQ(format(), "{xLabel|yyyy-mm-dd}");
    host->Call("VxFinanceChartQb.setToolTipDateFormat(monthFormat as string, dayFormat as string, hourFormat as "
               "string)",
        fc, {Value(), Value(), Value()});
    EXPECT_EQ(format(), "{xLabel|yyyy-mm-dd}");
}

} // namespace

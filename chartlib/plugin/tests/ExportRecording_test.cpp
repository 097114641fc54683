// What the plug-in's methods hand the C exports, seen by recording doubles:
// this program defines some exports itself and exports them, so the library
// loaded through the host calls these instead of its own. Left-out
// arguments take the engine's markers, texts arrive as the empty text or
// null as each argument asks, and nil or unbound object arguments make a
// method call nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/plugin/tests/ExportRecorder.h"
#include "chartlib/plugin/tests/PluginTestSupport.h"

using namespace plugintest;

extern "C" {
// Recording doubles of the exports; they return what makes the caller wrap nothing.
void CLineLayer_setSymbolScale(LineLayer*, const double* x, int xLen, int typeX, const double* y, int yLen, int typeY)
{
    // The doubles leave out the object they are called on and note pointers only as given or null,
    // so the expected texts hold no addresses. Whole numbers pass through num() as doubles and
    // still print without a fraction.
    record("CLineLayer_setSymbolScale", handle(x), num(xLen), num(typeX), handle(y), num(yLen), num(typeY));
}
void CLayer_setUseYAxis(Layer*, Axis* axis) { record("CLayer_setUseYAxis", handle(axis)); }
void CLayer_alignLayer(Layer*, Layer* layer, int dataSet) { record("CLayer_alignLayer", handle(layer), num(dataSet)); }
void CDataSet_setUseYAxis(DataSet*, Axis* axis) { record("CDataSet_setUseYAxis", handle(axis)); }
void CDataSet_setDataSymbol3(DataSet*, DrawArea* area) { record("CDataSet_setDataSymbol3", handle(area)); }
void CDataSet_setDataName(DataSet*, const char* name) { record("CDataSet_setDataName", text(name)); }
void CAxis_copyAxis(Axis*, Axis* axis) { record("CAxis_copyAxis", handle(axis)); }
void CAxis_syncAxis(Axis*, Axis* axis, double slope, double intercept)
{
    record("CAxis_syncAxis", handle(axis), num(slope), num(intercept));
}
TextBox* CAxis_setLabelStyle(Axis*, const char* font, double size, int color, double angle)
{
    // The colour is noted as unsigned, so the default &hffff0002 reads 4294901762 here, while
    // CAxis_setColors notes the same marker as -65534.
    record("CAxis_setLabelStyle", text(font), num(size), num(static_cast<unsigned>(color)), num(angle));
    return nullptr;
}
TextBox* CAxis_setTitle(Axis*, const char* title, const char* font, double size, int)
{
    record("CAxis_setTitle", text(title), text(font), num(size));
    return nullptr;
}
// Only the two texts are noted, because the tests use this double just to see whether they arrive
// empty or null.
Mark* CAxis_addMark(Axis*, double, int, const char* label, const char* font, double)
{
    record("CAxis_addMark", text(label), text(font));
    return nullptr;
}
void CAxis_setRounding(Axis*, bool roundMin, bool roundMax)
{
    // A bool becomes a number on its way into num(), so true is noted as 1 and false as 0.
    record("CAxis_setRounding", num(roundMin), num(roundMax));
}
void CAxis_setColors(Axis*, int axisColor, int labelColor, int titleColor, int tickColor)
{
    record("CAxis_setColors", num(axisColor), num(labelColor), num(titleColor), num(tickColor));
}
int CAxis_getCoor(Axis*, double value)
{
    record("CAxis_getCoor", num(value));
    // An unlikely coordinate, so that finding it in the host's result shows it came from this
    // double.
    return -7;
}
double CAxis_getMaxValue(Axis*)
{
    record("CAxis_getMaxValue");
    // Too large for single precision, so the value comes back intact only if it stays a double all
    // the way.
    return 1.5e300;
}
void CDrawObj_paint(DrawObj*, DrawArea* area) { record("CDrawObj_paint", handle(area)); }
void CTextBox_setMargin(TextBox*, int m) { record("CTextBox_setMargin", num(m)); }
// A separate double from the one-margin export, so the noted name tells which of the two was
// reached.
void CTextBox_setMargin2(TextBox*, int l, int r, int t, int b)
{
    record("CTextBox_setMargin2", num(l), num(r), num(t), num(b));
}
const char* CLayer_getImageCoor(Layer*, int dataSet, int item, int, int)
{
    // Unsigned again, so the marker &h80000001 reads 2147483649 and not a negative number.
    record("CLayer_getImageCoor", num(dataSet), num(static_cast<unsigned>(item)));
    return nullptr;
}
TextBox* CBaseChart_addTitle(BaseChart*, const char* title, const char* font, double, int, int, int)
{
    record("CBaseChart_addTitle", text(title), text(font));
    return nullptr;
}
void CBaseChart_setNumberFormat(BaseChart*, char thousands, char point, char sign)
{
    // Characters are noted by their codes: "." is 46, "-" is 45 and the null character is 0.
    record("CBaseChart_setNumberFormat", num(thousands), num(point), num(sign));
}
void CBaseChart_setColors(BaseChart*, int entry, const int* colors, int count)
{
    record("CBaseChart_setColors", num(entry), handle(colors), num(count));
}
}

namespace {

using fw::plugin::HostObject;
using fw::plugin::Value;

class ExportRecording : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list is a global shared by every test in the program, so what an earlier test noted
        // has to go first.
        calls.clear();
        chart = host->New("VxXYChartQb");
        call("VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, "
             "edgeColor as integer=&hFF000000, raisedEffect as integer=0)",
            chart, {});
        // Layer, data set, axis and legend come from methods of the chart or its layer, which
        // binds them to engine objects. Objects straight from New are not bound, and a later test
        // depends on that difference.
        layer = object(
            "VxXYChartQb.addLineLayer(dataCombineMethod as integer=0, depth as integer=0) as VxLineLayerQb", chart, {});
        dataSet = object(
            "VxLayerQb.addDataSet(data() as double, colorvalue as integer=-1, name as string=\"\") as VxDataSetQb",
            layer, {std::vector<double>{1, 2, 3}});
        axis = object("VxXYChartQb.yAxis as VxAxisQb", chart, {});
        legend = object("VxBaseChartQb.addLegend(x as integer, y as integer, vertical as boolean=true, font as "
                        "string=\"\", fontsize as double=10) as VxLegendBoxQb",
            chart, {0, 0});
        // Cleared a second time because building the chart may itself reach a double. The tests
        // compare the whole list and expect only their own calls.
        calls.clear();
    }
    void call(const std::string& key, const HostObject& self, std::initializer_list<Value> arguments)
    {
        host->Call(key, self, arguments);
    }
    HostObject object(const std::string& key, const HostObject& self, std::initializer_list<Value> arguments)
    {
        return host->Call(key, self, arguments).Object();
    }
    // Set up before SetUp runs and declared before the objects below. Members are destroyed in
    // reverse order, so the objects are released while the host still exists.
    std::unique_ptr<fw::plugin::PluginHost> host = plugintest::libraryHost();
    HostObject chart, layer, dataSet, axis, legend;
};

TEST_F(ExportRecording, LeftOutArgumentsTakeTheEnginesMarkers)
{
    // Only the X data is passed, so the export must get three values of type 0 for X, and a null
    // pointer with zeros for Y.
    call("VxLineLayerQb.setSymbolScale(zDataX() as double, scaleTypeX as integer=0)", layer,
        {std::vector<double>{1, 2, 3}});
    call("VxLayerQb.getImageCoor(dataSet as integer, dataItem as integer=&h80000001, offsetX as integer=0, offsetY as "
         "integer=0) as string",
        layer, {0});
    // An empty separator arrives as character code 0, not as the default "~", while the two
    // left-out texts become 46 and 45.
    call("VxBaseChartQb.setNumberFormat(thousandSeparator as string=\"~\", decimalPointChar as string=\".\", "
         "signChar as string=\"-\")",
        chart, {""});
    // An empty array reaches the export as a null pointer with a count of 0, and the entry to
    // start from is 0.
    call("VxBaseChartQb.setColors(numbers() as integer)", chart, {std::vector<int32_t>{}});
    // The whole list is compared, so an extra, missing or reordered call fails as well as a wrong
    // argument.
    EXPECT_EQ(calls,
        (std::vector<std::string>{
            "CLineLayer_setSymbolScale handle 3 0 null 0 0",
            "CLayer_getImageCoor 0 2147483649",
            "CBaseChart_setNumberFormat 0 46 45",
            "CBaseChart_setColors 0 null 0",
        }));
}

TEST_F(ExportRecording, TextsArriveEmptyOrNullAsEachArgumentAsks)
{
    call("VxAxisQb.setLabelStyle(font as string=\"\", fontsize as double=8, fontcolor as integer=&hffff0002, "
         "fontAngle as double=0) as VxTextBoxQb",
        axis, {});
    call("VxAxisQb.setTitle(text as string, font as string=\"\", fontsize as double=8, fontcolor as "
         "integer=&hffff0002) as VxTextBoxQb",
        axis, {""});
    call("VxAxisQb.addMark(value as double, lineColor as integer, text as string=\"\", font as string=\"\", "
         "fontsize as double=8) as VxMarkQb",
        axis, {1.0, 0});
    call("VxBaseChartQb.addTitle(text as string, font as string=\"\", fontsize as double=12, fontColor as "
         "integer=&hffff0002, bgColor as integer=&hff000000, edgeColor as integer=&hff000000) as VxTextBoxQb",
        chart, {nullptr});
    call("VxDataSetQb.setDataName(name as string)", dataSet, {""});
    // An empty font becomes null for the label style and both titles but stays the empty text for
    // addMark. A nil title turns into the empty text, while an empty data name turns into null.
    // 4294901762 is &hffff0002, the font colour left out.
    EXPECT_EQ(calls,
        (std::vector<std::string>{
            "CAxis_setLabelStyle null 8 4294901762 0",
            "CAxis_setTitle \"\" null 8",
            "CAxis_addMark \"\" \"\"",
            "CBaseChart_addTitle \"\" null",
            "CDataSet_setDataName null",
        }));
}

TEST_F(ExportRecording, NilOrUnboundObjectArgumentsCallNothing)
{
    // Made by New alone, so these objects exist in the host but have no engine object behind them.
    HostObject unboundAxis = host->New("VxAxisQb");
    HostObject unboundLayer = host->New("VxLineLayerQb");
    // Both kinds of missing argument go through the same calls: no object at all, and an object
    // that is not bound.
    for (const HostObject& other : {HostObject(), unboundAxis}) {
        call("VxLayerQb.setUseYAxis(axis as VxAxisQb)", layer, {other});
        call("VxDataSetQb.setUseYAxis(axis as VxAxisQb)", dataSet, {other});
        call("VxAxisQb.copyAxis(axis as VxAxisQb)", axis, {other});
        call("VxAxisQb.syncAxis(axis as VxAxisQb, slope as double, intercept as double)", axis, {other, 1.0, 0.0});
    }
    // alignLayer takes a layer, so it needs a loop with an unbound layer in place of the axis.
    for (const HostObject& other : {HostObject(), unboundLayer})
        call("VxLayerQb.alignLayer(layer as VxLayerQb, dataSet as integer)", layer, {other, 0});
    call("VxDataSetQb.setDataSymbol(drawobj as VxDrawAreaQb)", dataSet, {nullptr});
    call("VxDrawObjQb.paint(d as VxDrawAreaQb)", legend, {nullptr});
    // The message after << is evaluated only when the check fails, and then the list is not empty,
    // so front() has an element to return.
    EXPECT_TRUE(calls.empty()) << calls.front();

    // Bound arguments reach the exports.
    HostObject other = object("VxXYChartQb.xAxis as VxAxisQb", chart, {});
    // The same methods with a bound axis do get through. The silence above therefore comes from
    // the missing arguments and not from calls that bypass the doubles.
    call("VxAxisQb.copyAxis(axis as VxAxisQb)", axis, {other});
    call("VxLayerQb.setUseYAxis(axis as VxAxisQb)", layer, {other});
    call("VxAxisQb.syncAxis(axis as VxAxisQb, slope as double, intercept as double)", axis, {other, 2.0, 1.0});
    EXPECT_EQ(calls,
        (std::vector<std::string>{"CAxis_copyAxis handle", "CLayer_setUseYAxis handle", "CAxis_syncAxis handle 2 1"}));
}

// Scalar methods hand their arguments to the export without a guard of
// their own; what they pass and what comes back must be the export's.
TEST_F(ExportRecording, ScalarsPassThroughAndResultsComeBack)
{
    call("VxAxisQb.setRounding(roundMin as boolean, roundMax as boolean)", axis, {true, false});
    // Only the first colour is given: 0x123456 is 1193046, the label colour takes its marker,
    // -65534 when read as signed, and the other two arrive as -1.
    call("VxAxisQb.setColors(axisColor as integer, labelColor as integer=&hffff0002, titleColor as integer=-1, "
         "tickColor as integer=-1)",
        axis, {0x123456});
    const Value coor = host->Call("VxAxisQb.getCoor(value as double) as integer", axis, {2.25});
    const Value maxValue = host->Call("VxAxisQb.getMaxValue as double", axis, {});
    EXPECT_EQ(coor.Integer(), -7);
    EXPECT_EQ(maxValue.Double(), 1.5e300);
    EXPECT_EQ(calls,
        (std::vector<std::string>{"CAxis_setRounding 1 0", "CAxis_setColors 1193046 -65534 -1 -1",
            "CAxis_getCoor 2.25", "CAxis_getMaxValue"}));

    // An axis without its engine object calls nothing, raises the
    // not-initialised exception and gives the zero value.
    calls.clear();
    HostObject unbound = host->New("VxAxisQb");
    // The exception has to come before the export is reached, and the empty list checked next
    // shows that it does.
    EXPECT_THROW(
        host->Call("VxAxisQb.getCoor(value as double) as integer", unbound, {1.0}), fw::plugin::PluginException);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ExportRecording, OneAndFourMarginsReachTwoExports)
{
    call("VxTextBoxQb.setMargin(m as integer)", legend, {3});
    // All four margins equal the single one above, yet the call must still go to the export with
    // four arguments. The legend accepts both because these are methods of the text box class,
    // which it can be used as.
    call("VxTextBoxQb.setMargin(leftMargin as integer, rightMargin as integer, topMargin as integer, bottomMargin as "
         "integer)",
        legend, {3, 3, 3, 3});
    EXPECT_EQ(calls, (std::vector<std::string>{"CTextBox_setMargin 3", "CTextBox_setMargin2 3 3 3 3"}));
}

} // namespace

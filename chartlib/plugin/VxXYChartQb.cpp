// VxXYChartQb: the XY chart: its Constructor, axes, plot area, the layers of
// every kind (from double arrays, from dates as chart times, from a
// VxArrayQb), zone colours, coordinates and axis layout. Overloads that leave
// out arrays pass them empty; left-out colours and values take the engine's
// own markers.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Creates an XY chart and adds layers, axes and a plot area to it for scripts. An add method finds
// the chart binding with xyOf, converts its host arrays to local copies, calls the engine, keeps a
// binding on the chart's owned list and returns a host object wrapped around it. Many overloads
// meet in shared functions, and templates taking an XConversion let number and date arrays use one
// path. Before a successful Constructor the add methods return null, setters do nothing and
// coordinate or colour queries return 0. This constant replaces a left-out leadValue.
constexpr double kLeadValueNotGiven = -1.7E+308;
// 0xFFFF0001 does not fit a signed 32-bit integer, and the cast turns it into -65535. It equals
// the &hffff0001 declared as the default whiskerColor, so overloads that leave that colour out
// send the same value as the full one.
constexpr int32_t kPaletteLineColor = static_cast<int32_t>(0xFFFF0001);

// Reads the xyChart slot that Constructor fills. Null means there is no chart to work on, and
// callers must test for it before they touch chart->xyChart or chart->owned.
XYChartBinding* xyOf(PluginObject self) { return bound(self, &ChartInstanceData::xyChart); }

// The chart keeps a new binding for each layer it hands out.
template <class B, class H> B* keepLayer(XYChartBinding* chart, H* layer) { return chart->owned.keep<B>(layer); }

// Shared by the addHLOCLayer overloads that take arrays and at most one colour. Left-out open and
// close arrays come in as nullptr and go to the engine empty, so the two-array and four-array
// forms take the same path.
PluginObject addHLOC(
    PluginObject self, PluginArray high, PluginArray low, PluginArray open, PluginArray close, int32_t color)
{
    XYChartBinding* chart = xyOf(self);
    if (!chart) return nullptr;
    // Named copies are needed because the engine receives bare pointers; they stay alive until
    // this function returns, past the end of the engine call.
    DoubleArrayCopy h = convertDoubleArray(high), l = convertDoubleArray(low), o = convertDoubleArray(open),
                    c = convertDoubleArray(close);
    HLOCLayer* layer = CXYChart_addHLOCLayer(chart->xyChart, h.values(), h.count(), l.values(), l.count(), o.values(),
        o.count(), c.values(), c.count(), color);
    // keepLayer runs before the wrapper, so the chart has taken the binding by the time the host
    // object is made from it.
    return wrapHLOCLayer(keepLayer<HLOCLayerBinding>(chart, layer), self);
}

// The variant with separate up and down colours, which has its own engine function. Two overloads
// end here; the shorter one supplies kLeadValueNotGiven for leadValue.
PluginObject addHLOC3(PluginObject self, PluginArray high, PluginArray low, PluginArray open, PluginArray close,
    int32_t upColor, int32_t downColor, int32_t colorMode, double leadValue)
{
    XYChartBinding* chart = xyOf(self);
    if (!chart) return nullptr;
    DoubleArrayCopy h = convertDoubleArray(high), l = convertDoubleArray(low), o = convertDoubleArray(open),
                    c = convertDoubleArray(close);
    // The arrays go in the order high, low, open, close. They share one type, so swapping two
    // would still compile.
    HLOCLayer* layer = CXYChart_addHLOCLayer3(chart->xyChart, h.values(), h.count(), l.values(), l.count(), o.values(),
        o.count(), c.values(), c.count(), upColor, downColor, colorMode, leadValue);
    return wrapHLOCLayer(keepLayer<HLOCLayerBinding>(chart, layer), self);
}

// Serves the four addBoxWhiskerLayer overloads, which take from two to five arrays. A missing max,
// min or mid arrives as nullptr and goes on as an empty array. The colours are single values for
// the layer, unlike the array taken by addBoxWhisker2.
PluginObject addBoxWhisker(PluginObject self, PluginArray top, PluginArray bottom, PluginArray max, PluginArray min,
    PluginArray mid, int32_t fillColor, int32_t whiskerColor, int32_t edgeColor)
{
    XYChartBinding* chart = xyOf(self);
    if (!chart) return nullptr;
    DoubleArrayCopy t = convertDoubleArray(top), b = convertDoubleArray(bottom), hi = convertDoubleArray(max),
                    lo = convertDoubleArray(min), m = convertDoubleArray(mid);
    // Ten of these arguments are pointer and count pairs of the same types, so position alone
    // tells the arrays apart: top, bottom, max, min, mid.
    BoxWhiskerLayer* layer = CXYChart_addBoxWhiskerLayer(chart->xyChart, t.values(), t.count(), b.values(), b.count(),
        hi.values(), hi.count(), lo.values(), lo.count(), m.values(), m.count(), fillColor, whiskerColor, edgeColor);
    return wrapBoxWhiskerLayer(keepLayer<BoxWhiskerLayerBinding>(chart, layer), self);
}

// Takes a fill colour array, a whisker brightness and an array of names where addBoxWhisker takes
// three single colours. Six overloads end here, and those that leave out fillColors or names pass
// nullptr, which goes on as an empty array.
PluginObject addBoxWhisker2(PluginObject self, PluginArray top, PluginArray bottom, PluginArray max, PluginArray min,
    PluginArray mid, PluginArray fillColors, double whiskerBrightness, PluginArray names)
{
    XYChartBinding* chart = xyOf(self);
    if (!chart) return nullptr;
    DoubleArrayCopy t = convertDoubleArray(top), b = convertDoubleArray(bottom), hi = convertDoubleArray(max),
                    lo = convertDoubleArray(min), m = convertDoubleArray(mid);
    IntegerArrayCopy colors = convertIntegerArray(fillColors);
    // The names need a copy that stays alive through the engine call just as the numbers do,
    // because they too are passed as a pointer and a count.
    StringArrayCopy labels = convertStringArray(names);
    BoxWhiskerLayer* layer = CXYChart_addBoxWhiskerLayer2(chart->xyChart, t.values(), t.count(), b.values(), b.count(),
        hi.values(), hi.count(), lo.values(), lo.count(), m.values(), m.count(), colors.values(), colors.count(),
        whiskerBrightness, labels.texts(), labels.count());
    return wrapBoxWhiskerLayer(keepLayer<BoxWhiskerLayerBinding>(chart, layer), self);
}

// Takes the values already converted, so the number and date forms of addAreaLayer can share it.
PluginObject addArea(PluginObject self, const DoubleArrayCopy& data, int32_t color, PluginString name, int32_t depth)
{
    XYChartBinding* chart = xyOf(self);
    if (!chart) return nullptr;
    // The name's converted text is a temporary that lives until the statement ends, which covers
    // the engine call.
    AreaLayer* layer =
        CXYChart_addAreaLayer(chart->xyChart, data.values(), data.count(), color, toUtf8TextOrNull(name).text(), depth);
    return wrapAreaLayer(keepLayer<AreaLayerBinding>(chart, layer), self);
}

// x comes as a finished copy because it may have been read from numbers or from dates; the other
// three arrays are numbers in both overloads and are converted here, after the chart check.
PluginObject addVector(PluginObject self, const DoubleArrayCopy& x, PluginArray yData, PluginArray directions,
    PluginArray lengths, int32_t lengthScale, int32_t color, PluginString name)
{
    XYChartBinding* chart = xyOf(self);
    if (!chart) return nullptr;
    // The arrays go to the export in the order they are declared.
    DoubleArrayCopy y = convertDoubleArray(yData), third = convertDoubleArray(directions),
                    fourth = convertDoubleArray(lengths);
    VectorLayer* layer =
        CXYChart_addVectorLayer(chart->xyChart, x.values(), x.count(), y.values(), y.count(), third.values(),
            third.count(), fourth.values(), fourth.count(), lengthScale, color, toUtf8TextOrNull(name).text());
    return wrapVectorLayer(keepLayer<VectorLayerBinding>(chart, layer), self);
}

// Handles trend layers with explicit x values through CXYChart_addTrendLayer2. The overload with a
// single data array calls CXYChart_addTrendLayer itself and does not come through here.
PluginObject addTrend2(
    PluginObject self, const DoubleArrayCopy& x, PluginArray yData, int32_t color, PluginString name, int32_t depth)
{
    XYChartBinding* chart = xyOf(self);
    if (!chart) return nullptr;
    DoubleArrayCopy y = convertDoubleArray(yData);
    TrendLayer* layer = CXYChart_addTrendLayer2(
        chart->xyChart, x.values(), x.count(), y.values(), y.count(), color, toUtf8TextOrNull(name).text(), depth);
    return wrapTrendLayer(keepLayer<TrendLayerBinding>(chart, layer), self);
}

PluginObject addScatter(PluginObject self, const DoubleArrayCopy& x, const DoubleArrayCopy& y, PluginString name,
    int32_t symbol, int32_t symbolSize, int32_t fillColor, int32_t edgeColor)
{
    XYChartBinding* chart = xyOf(self);
    if (!chart) return nullptr;
    LineLayer* layer = CXYChart_addScatterLayer(chart->xyChart, x.values(), x.count(), y.values(), y.count(),
        toUtf8TextOrNull(name).text(), symbol, symbolSize, fillColor, edgeColor);
    // The engine's scatter layer is a LineLayer, so the binding is a LineLayerBinding and the
    // wrapper alone picks the scatter class. That lets VxScatterLayerQb answer the methods it
    // inherits from VxLineLayerQb.
    return wrapScatterLayer(keepLayer<LineLayerBinding>(chart, layer), self);
}

// The overloads that take x values as numbers or as dates differ only in
// how the x array is read.
using XConversion = DoubleArrayCopy (*)(PluginArray);

// ConvertX is fixed at compile time, so the instances for convertDoubleArray and convertDateArray
// are two ordinary functions with the same signature, one for each table entry.
template <XConversion ConvertX>
PluginObject addAreaOf(PluginObject self, PluginArray data, int32_t color, PluginString name, int32_t depth)
{
    // addArea makes the same check, but this one comes before ConvertX, so the array is not
    // converted for an object without a chart.
    if (!xyOf(self)) return nullptr;
    // The converted copy is a temporary bound to addArea's reference parameter; it lives until the
    // whole return expression is done, so addArea may use it throughout.
    return addArea(self, ConvertX(data), color, name, depth);
}

// ConvertX applies to x alone. y, directions and lengths pass through as host arrays and are read
// as numbers in addVector, so the date overload combines date x values with number arrays.
template <XConversion ConvertX>
PluginObject addVectorOf(PluginObject self, PluginArray x, PluginArray y, PluginArray directions, PluginArray lengths,
    int32_t lengthScale, int32_t color, PluginString name)
{
    if (!xyOf(self)) return nullptr;
    return addVector(self, ConvertX(x), y, directions, lengths, lengthScale, color, name);
}

// x is converted here and y inside addTrend2, where it is read as numbers, so the engine sees two
// double arrays whether x came as numbers or as dates.
template <XConversion ConvertX>
PluginObject addTrendOf(
    PluginObject self, PluginArray x, PluginArray y, int32_t color, PluginString name, int32_t depth)
{
    if (!xyOf(self)) return nullptr;
    return addTrend2(self, ConvertX(x), y, color, name, depth);
}

template <XConversion ConvertX>
PluginObject addScatterOf(PluginObject self, PluginArray x, PluginArray y, PluginString name, int32_t symbol,
    int32_t size, int32_t fillColor, int32_t edgeColor)
{
    if (!xyOf(self)) return nullptr;
    // Here the one conversion reads both arrays: the date instance treats y as dates too, matching
    // its declaration with xDates and yDates. Passing a number array as y to that instance would
    // break the match.
    return addScatter(self, ConvertX(x), ConvertX(y), name, symbol, size, fillColor, edgeColor);
}

// Works on a bare pointer and count, so a converted host array and the items of a VxArrayQb can
// share it. The caller must keep data alive until this returns, because no copy is made here.
PluginObject addLine(PluginObject self, const double* data, int count, int32_t color, PluginString name, int32_t depth)
{
    XYChartBinding* chart = xyOf(self);
    if (!chart) return nullptr;
    LineLayer* layer = CXYChart_addLineLayer(chart->xyChart, data, count, color, toUtf8TextOrNull(name).text(), depth);
    return wrapLineLayer(keepLayer<LineLayerBinding>(chart, layer), self);
}

// Adds bars with an array of colours and an array of names. The overload without names passes
// nullptr, which goes on as an empty array. Values, colours and names keep separate counts, and
// this function does not compare them.
PluginObject addBar3(PluginObject self, PluginArray data, PluginArray colors, PluginArray names, int32_t depth)
{
    XYChartBinding* chart = xyOf(self);
    if (!chart) return nullptr;
    DoubleArrayCopy values = convertDoubleArray(data);
    IntegerArrayCopy colorCopy = convertIntegerArray(colors);
    StringArrayCopy nameCopy = convertStringArray(names);
    BarLayer* layer = CXYChart_addBarLayer3(chart->xyChart, values.values(), values.count(), colorCopy.values(),
        colorCopy.count(), nameCopy.texts(), nameCopy.count(), depth);
    return wrapBarLayer(keepLayer<BarLayerBinding>(chart, layer), self);
}

// One body for xAxis, yAxis, xAxis2 and yAxis2, which differ in the engine getter they pass.
// addAxis stands apart because its engine call takes two more arguments.
PluginObject axisOf(PluginObject self, Axis* (*getAxis)(XYChart*))
{
    XYChartBinding* chart = xyOf(self);
    return chart ? wrapAxis(chart->owned.keep<AxisBinding>(getAxis(chart->xyChart)), self) : nullptr;
}

// Turns an axis argument into the engine pointer. No binding gives null, and yZoneColor and
// getYCoor pass that null on, so their yAxis argument can be declared with nil as its default.
Axis* xyAxisHandle(PluginObject axis)
{
    AxisBinding* binding = getAxisBinding(axis);
    return binding ? binding->axis : nullptr;
}

// Several names appear more than once, and the parameter types in the declaration strings tell the
// overloads apart: data() as double and dates() as date both declare addAreaLayer but lead to
// different conversions. Declaration and handler in an entry must agree in parameter order and
// type.
PluginMethodDefinition VxXYChartQbMethods[] = {
    PV_METHOD("addContourLayer(xData() as double, yData() as double, zData() as double) as VxContourLayerQb",
        [](PluginObject self, PluginArray xData, PluginArray yData, PluginArray zData) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            DoubleArrayCopy x = convertDoubleArray(xData), y = convertDoubleArray(yData), z = convertDoubleArray(zData);
            ContourLayer* layer = CXYChart_addContourLayer(
                chart->xyChart, x.values(), x.count(), y.values(), y.count(), z.values(), z.count());
            return wrapContourLayer(keepLayer<ContourLayerBinding>(chart, layer), self);
        }),
    PV_METHOD("packPlotArea(leftX as integer, topY as integer, rightX as integer, bottomY as integer, minWidth as "
              "integer=0, minHeight as integer=0)",
        [](PluginObject self, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t minWidth,
            int32_t minHeight) {
            if (XYChartBinding* chart = xyOf(self))
                CXYChart_packPlotArea(chart->xyChart, left, top, right, bottom, minWidth, minHeight);
        }),
    PV_METHOD("getPlotArea as VxPlotAreaQb",
        [](PluginObject self) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            // Wraps the area the engine returns without changing it; setPlotArea ends in the same
            // two steps after it has passed the new position and colours.
            return wrapPlotArea(chart->owned.keep<PlotAreaBinding>(CXYChart_getPlotArea(chart->xyChart)), self);
        }),
    PV_METHOD("layoutAxes",
        [](PluginObject self) {
            if (XYChartBinding* chart = xyOf(self)) CXYChart_layoutAxes(chart->xyChart);
        }),
    PV_METHOD("addHLOCLayer(highData() as double, lowData() as double) as VxHLOCLayerQb",
        [](PluginObject self, PluginArray high, PluginArray low) -> PluginObject {
            // open and close are both missing here, and -1 is the value the four-array overload
            // declares as its default colour.
            return addHLOC(self, high, low, nullptr, nullptr, -1);
        }),
    PV_METHOD("addHLOCLayer(highData() as double, lowData() as double, openData() as double) as VxHLOCLayerQb",
        [](PluginObject self, PluginArray high, PluginArray low, PluginArray open) -> PluginObject {
            // With open given and close missing, the same function runs with an empty close array.
            return addHLOC(self, high, low, open, nullptr, -1);
        }),
    PV_METHOD("addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as "
              "double, colorValue as integer=-1) as VxHLOCLayerQb",
        [](PluginObject self, PluginArray high, PluginArray low, PluginArray open, PluginArray close,
            int32_t color) -> PluginObject { return addHLOC(self, high, low, open, close, color); }),
    PV_METHOD("addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as "
              "double, upColor as integer, downColor as integer, colorMode as integer=-1) as VxHLOCLayerQb",
        [](PluginObject self, PluginArray high, PluginArray low, PluginArray open, PluginArray close,
            int32_t upColor, int32_t downColor, int32_t colorMode) -> PluginObject {
            // This declaration has no leadValue, so the marker takes its place. The next overload
            // makes both colorMode and leadValue required, which keeps the two signatures
            // distinct.
            return addHLOC3(self, high, low, open, close, upColor, downColor, colorMode, kLeadValueNotGiven);
        }),
    PV_METHOD("addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as "
              "double, upColor as integer, downColor as integer, colorMode as integer, leadValue as double) as "
              "VxHLOCLayerQb",
        [](PluginObject self, PluginArray high, PluginArray low, PluginArray open, PluginArray close,
            int32_t upColor, int32_t downColor, int32_t colorMode, double leadValue) -> PluginObject {
            return addHLOC3(self, high, low, open, close, upColor, downColor, colorMode, leadValue);
        }),
    PV_METHOD("addHLOCLayer as VxHLOCLayerQb",
        [](PluginObject self) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            // Makes an HLOC layer without data through a separate engine function, so no array
            // copies are needed.
            return wrapHLOCLayer(keepLayer<HLOCLayerBinding>(chart, CXYChart_addHLOCLayer2(chart->xyChart)), self);
        }),
    PV_METHOD("addCandleStickLayer(highData() as double, lowData() as double, openData() as double, closeData() "
              "as double, riseColor as integer=-1, fallColor as integer=0, edgeColor as integer=&hffff0001) as "
              "VxCandleStickLayerQb",
        [](PluginObject self, PluginArray high, PluginArray low, PluginArray open, PluginArray close,
            int32_t riseColor, int32_t fallColor, int32_t edgeColor) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            DoubleArrayCopy h = convertDoubleArray(high), l = convertDoubleArray(low), o = convertDoubleArray(open),
                            c = convertDoubleArray(close);
            // Does not share addHLOC, since the engine function, the binding type and the three
            // colours differ. The array order high, low, open, close is the same.
            CandleStickLayer* layer = CXYChart_addCandleStickLayer(chart->xyChart, h.values(), h.count(),
                l.values(), l.count(), o.values(), o.count(), c.values(), c.count(), riseColor, fallColor,
                edgeColor);
            return wrapCandleStickLayer(keepLayer<CandleStickLayerBinding>(chart, layer), self);
        }),
    PV_METHOD("addAreaLayer(data() as double, colorvalue as integer=-1, name as string=\"\", depth as integer=0) "
              "as VxAreaLayerQb",
        &addAreaOf<convertDoubleArray>),
    PV_METHOD("addAreaLayer(dates() as date, colorvalue as integer=-1, name as string=\"\", depth as integer=0) "
              "as VxAreaLayerQb",
        &addAreaOf<convertDateArray>),
    PV_METHOD("addAreaLayer(dataCombineMethod as integer=1, depth as integer=0) as VxAreaLayerQb",
        [](PluginObject self, int32_t method, int32_t depth) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            // The form without data takes a combine method instead. Its declared default is 1 for
            // areas, against 0 in addLineLayer and 3 in addBarLayer, so a bare call passes a
            // different method for each of these layer kinds.
            AreaLayer* layer = CXYChart_addAreaLayer2(chart->xyChart, method, depth);
            return wrapAreaLayer(keepLayer<AreaLayerBinding>(chart, layer), self);
        }),
    PV_METHOD("addVectorLayer(xData() as double, yData() as double, directions() as double, lengths() as double, "
              "lengthScale as integer=0, colorvalue as integer=-1, name as string=\"\") as VxVectorLayerQb",
        &addVectorOf<convertDoubleArray>),
    PV_METHOD("addTrendLayer(Data() as double, colorvalue as integer=-1, name as string=\"\", depth as "
              "integer=0) as VxTrendLayerQb",
        [](PluginObject self, PluginArray data, int32_t color, PluginString name, int32_t depth) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            DoubleArrayCopy values = convertDoubleArray(data);
            TrendLayer* layer = CXYChart_addTrendLayer(
                chart->xyChart, values.values(), values.count(), color, toUtf8TextOrNull(name).text(), depth);
            return wrapTrendLayer(keepLayer<TrendLayerBinding>(chart, layer), self);
        }),
    PV_METHOD("addTrendLayer(xData() as double, yData() as double, colorvalue as integer=-1, name as string=\"\", "
              "depth as integer=0) as VxTrendLayerQb",
        &addTrendOf<convertDoubleArray>),
    PV_METHOD("addScatterLayer(xData() as double, yData() as double, name as string=\"\", symbol as integer=1, "
              "symbolSize as integer=5, fillColor as integer=-1, edgeColor as integer=-1) as VxScatterLayerQb",
        &addScatterOf<convertDoubleArray>),
    PV_METHOD("addVectorLayer(dates() as date, yData() as double, directions() as double, lengths() as double, "
              "lengthScale as integer=0, colorvalue as integer=-1, name as string=\"\") as VxVectorLayerQb",
        &addVectorOf<convertDateArray>),
    PV_METHOD("addTrendLayer(dates() as date, yData() as double, colorvalue as integer=-1, name as string=\"\", "
              "depth as integer=0) as VxTrendLayerQb",
        &addTrendOf<convertDateArray>),
    PV_METHOD("addScatterLayer(xDates() as date, yDates() as date, name as string=\"\", symbol as integer=1, "
              "symbolSize as integer=5, fillColor as integer=-1, edgeColor as integer=-1) as VxScatterLayerQb",
        &addScatterOf<convertDateArray>),
    PV_METHOD("addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double, minData() as "
              "double, midData() as double, fillColor as integer=-1, whiskerColor as integer=&hffff0001, edgeColor "
              "as integer=-1) as VxBoxWhiskerLayerQb",
        [](PluginObject self, PluginArray top, PluginArray bottom, PluginArray max, PluginArray min,
            PluginArray mid, int32_t fillColor, int32_t whiskerColor, int32_t edgeColor) -> PluginObject {
            return addBoxWhisker(self, top, bottom, max, min, mid, fillColor, whiskerColor, edgeColor);
        }),
    PV_METHOD("addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double, minData() as "
              "double) as VxBoxWhiskerLayerQb",
        [](PluginObject self, PluginArray top, PluginArray bottom, PluginArray max, PluginArray min) -> PluginObject {
            // Fills in what the short form lacks: an empty mid array, fill colour -1, the palette
            // line colour for the whiskers and edge colour -1. These are the defaults of the
            // five-array overload, so the two must change together.
            return addBoxWhisker(self, top, bottom, max, min, nullptr, -1, kPaletteLineColor, -1);
        }),
    PV_METHOD("addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double) as "
              "VxBoxWhiskerLayerQb",
        [](PluginObject self, PluginArray top, PluginArray bottom, PluginArray max) -> PluginObject {
            // The third array is max, so the two nullptr values stand for min and mid.
            return addBoxWhisker(self, top, bottom, max, nullptr, nullptr, -1, kPaletteLineColor, -1);
        }),
    PV_METHOD("addBoxWhiskerLayer(boxTop() as double, boxBottom() as double) as VxBoxWhiskerLayerQb",
        [](PluginObject self, PluginArray top, PluginArray bottom) -> PluginObject {
            // With two arrays max, min and mid are empty, while the colours match those of the
            // longer forms.
            return addBoxWhisker(self, top, bottom, nullptr, nullptr, nullptr, -1, kPaletteLineColor, -1);
        }),
    PV_METHOD("addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as "
              "double, midData() as double, fillColors() as integer, whiskerBrightness as double, names() as "
              "string) as VxBoxWhiskerLayerQb",
        [](PluginObject self, PluginArray top, PluginArray bottom, PluginArray max, PluginArray min,
            PluginArray mid, PluginArray fillColors, double brightness, PluginArray names) -> PluginObject {
            return addBoxWhisker2(self, top, bottom, max, min, mid, fillColors, brightness, names);
        }),
    PV_METHOD("addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as "
              "double, midData() as double, fillColors() as integer, whiskerBrightness as double=0.5) as "
              "VxBoxWhiskerLayerQb",
        [](PluginObject self, PluginArray top, PluginArray bottom, PluginArray max, PluginArray min,
            PluginArray mid, PluginArray fillColors, double brightness) -> PluginObject {
            // The brightness still comes from the script, or is 0.5 if left out; the names array
            // alone is missing.
            return addBoxWhisker2(self, top, bottom, max, min, mid, fillColors, brightness, nullptr);
        }),
    PV_METHOD("addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as "
              "double, midData() as double) as VxBoxWhiskerLayerQb",
        [](PluginObject self, PluginArray top, PluginArray bottom, PluginArray max, PluginArray min,
            PluginArray mid) -> PluginObject {
            // 0.5 repeats the default declared for whiskerBrightness in the overload above and
            // must stay in step with it. fillColors and names go on empty.
            return addBoxWhisker2(self, top, bottom, max, min, mid, nullptr, 0.5, nullptr);
        }),
    PV_METHOD("addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as "
              "double) as VxBoxWhiskerLayerQb",
        [](PluginObject self, PluginArray top, PluginArray bottom, PluginArray max, PluginArray min) -> PluginObject {
            // The two nullptr values before 0.5 are mid and fillColors, and the one after it is
            // names. The three-array and two-array forms below put further nullptr values for min
            // and max ahead of them.
            return addBoxWhisker2(self, top, bottom, max, min, nullptr, nullptr, 0.5, nullptr);
        }),
    PV_METHOD("addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double) as "
              "VxBoxWhiskerLayerQb",
        [](PluginObject self, PluginArray top, PluginArray bottom, PluginArray max) -> PluginObject {
            return addBoxWhisker2(self, top, bottom, max, nullptr, nullptr, nullptr, 0.5, nullptr);
        }),
    PV_METHOD("addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double) as VxBoxWhiskerLayerQb",
        [](PluginObject self, PluginArray top, PluginArray bottom) -> PluginObject {
            return addBoxWhisker2(self, top, bottom, nullptr, nullptr, nullptr, nullptr, 0.5, nullptr);
        }),
    PV_METHOD("addBoxLayer(boxTop() as double, boxBottom() as double, colorvalue as integer=-1, name as "
              "string=\"\") as VxBoxWhiskerLayerQb",
        [](PluginObject self, PluginArray top, PluginArray bottom, int32_t color, PluginString name) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            DoubleArrayCopy t = convertDoubleArray(top), b = convertDoubleArray(bottom);
            // A box layer comes back as a BoxWhiskerLayer, so it shares the binding type and host
            // class of the box-whisker layers, though it takes a single colour and a name.
            BoxWhiskerLayer* layer = CXYChart_addBoxLayer(chart->xyChart, t.values(), t.count(), b.values(),
                b.count(), color, toUtf8TextOrNull(name).text());
            return wrapBoxWhiskerLayer(keepLayer<BoxWhiskerLayerBinding>(chart, layer), self);
        }),
    PV_METHOD("addInterLineLayer(line1 as VxLineObjQb, line2 as VxLineObjQb, color12 as integer, color21 as "
              "integer=-1) as VxInterLineLayerQb",
        [](PluginObject self, PluginObject line1, PluginObject line2, int32_t color12,
            int32_t color21) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            // The result of getLineObjBinding goes to the engine as it is, with no field to unpack
            // as there is for an axis. That fits VxTrendLayerQb.getLine, which wraps the engine's
            // line pointer without a binding, so a trend line can serve as one of the two lines.
            InterLineLayer* layer = CXYChart_addInterLineLayer(
                chart->xyChart, getLineObjBinding(line1), getLineObjBinding(line2), color12, color21);
            return wrapInterLineLayer(keepLayer<InterLineLayerBinding>(chart, layer), self);
        }),
    PV_METHOD("addStepLineLayer as VxStepLineLayerQb",
        [](PluginObject self) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            // No data, count 0, colour -1 and no name go to the same engine function the data
            // overload uses; lines, bars and areas have a separate engine call for a layer without
            // data.
            StepLineLayer* layer = CXYChart_addStepLineLayer(chart->xyChart, nullptr, 0, -1, nullptr);
            return wrapStepLineLayer(keepLayer<StepLineLayerBinding>(chart, layer), self);
        }),
    PV_METHOD("addStepLineLayer(data() as double, colorvalue as integer=-1, name as string=\"\") as "
              "VxStepLineLayerQb",
        [](PluginObject self, PluginArray data, int32_t color, PluginString name) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            DoubleArrayCopy values = convertDoubleArray(data);
            StepLineLayer* layer = CXYChart_addStepLineLayer(
                chart->xyChart, values.values(), values.count(), color, toUtf8TextOrNull(name).text());
            // Kept as a StepLineLayerBinding, the type VxStepLineLayerQb reads from its slot when
            // setAlignment is called.
            return wrapStepLineLayer(keepLayer<StepLineLayerBinding>(chart, layer), self);
        }),
    PV_METHOD("addSplineLayer as VxSplineLayerQb",
        [](PluginObject self) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            // The null pointer is paired with a count of 0, so there are no values to read, and -1
            // is the default colour declared by the data overload.
            SplineLayer* layer = CXYChart_addSplineLayer(chart->xyChart, nullptr, 0, -1, nullptr);
            return wrapSplineLayer(keepLayer<SplineLayerBinding>(chart, layer), self);
        }),
    PV_METHOD("addSplineLayer(data() as double, colorvalue as integer=-1, name as string=\"\") as VxSplineLayerQb",
        [](PluginObject self, PluginArray data, int32_t color, PluginString name) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            DoubleArrayCopy values = convertDoubleArray(data);
            SplineLayer* layer = CXYChart_addSplineLayer(
                chart->xyChart, values.values(), values.count(), color, toUtf8TextOrNull(name).text());
            // The binding must be a SplineLayerBinding, because setTension and setMonotonicity in
            // VxSplineLayerQb look for that type.
            return wrapSplineLayer(keepLayer<SplineLayerBinding>(chart, layer), self);
        }),
    PV_METHOD("addLineLayer(dataCombineMethod as integer=0, depth as integer=0) as VxLineLayerQb",
        [](PluginObject self, int32_t method, int32_t depth) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            LineLayer* layer = CXYChart_addLineLayer2(chart->xyChart, method, depth);
            return wrapLineLayer(keepLayer<LineLayerBinding>(chart, layer), self);
        }),
    PV_METHOD("addLineLayer(data() as double, colorvalue as integer=-1, name as string=\"\", depth as integer=0) "
              "as VxLineLayerQb",
        [](PluginObject self, PluginArray data, int32_t color, PluginString name, int32_t depth) -> PluginObject {
            if (!xyOf(self)) return nullptr;
            DoubleArrayCopy values = convertDoubleArray(data);
            // values stays in scope until addLine returns, so the pointer passed to it remains
            // valid for the engine call.
            return addLine(self, values.values(), values.count(), color, name, depth);
        }),
    PV_METHOD("addLineLayer(data as VxArrayQb, colorvalue as integer=-1, name as string=\"\", depth as integer=0) "
              "as VxLineLayerQb",
        [](PluginObject self, PluginObject data, int32_t color, PluginString name, int32_t depth) -> PluginObject {
            if (!xyOf(self)) return nullptr;
            // The items of a VxArrayQb come as a pointer and a count, so no host array has to be
            // converted and addLine can take them directly. As in the overload above, the chart is
            // checked first.
            const ArrayItems items = arrayItemsOf(data);
            return addLine(self, items.data, items.count, color, name, depth);
        }),
    PV_METHOD("xZoneColor(threshold as double, belowColor as integer, aboveColor as integer) as integer",
        [](PluginObject self, double threshold, int32_t below, int32_t above) -> int32_t {
            XYChartBinding* chart = xyOf(self);
            return chart ? CXYChart_xZoneColor(chart->xyChart, threshold, below, above) : 0;
        }),
    PV_METHOD("yZoneColor(threshold as double, belowColor as integer, aboveColor as integer, yAxis as "
              "VxAxisQb=nil) as integer",
        [](PluginObject self, double threshold, int32_t below, int32_t above, PluginObject axis) -> int32_t {
            XYChartBinding* chart = xyOf(self);
            // When xyAxisHandle finds no binding the engine gets a null axis, and what to do then
            // is left to it.
            return chart ? CXYChart_yZoneColor(chart->xyChart, threshold, below, above, xyAxisHandle(axis)) : 0;
        }),
    PV_METHOD("addBarLayer(data() as double, colorvalue as integer=-1, name as string=\"\", depth as integer=0) "
              "as VxBarLayerQb",
        [](PluginObject self, PluginArray data, int32_t color, PluginString name, int32_t depth) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            DoubleArrayCopy values = convertDoubleArray(data);
            // A single colour for the layer goes to the first bar function; arrays of colours go
            // through addBar3 instead.
            BarLayer* layer = CXYChart_addBarLayer(
                chart->xyChart, values.values(), values.count(), color, toUtf8TextOrNull(name).text(), depth);
            return wrapBarLayer(keepLayer<BarLayerBinding>(chart, layer), self);
        }),
    PV_METHOD("addBarLayer(dataCombineMethod as integer=3, depth as integer=0) as VxBarLayerQb",
        [](PluginObject self, int32_t method, int32_t depth) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            BarLayer* layer = CXYChart_addBarLayer2(chart->xyChart, method, depth);
            return wrapBarLayer(keepLayer<BarLayerBinding>(chart, layer), self);
        }),
    PV_METHOD("addBarLayer(data() as double, colors() as integer, names() as string, depth as integer=0) as "
              "VxBarLayerQb",
        [](PluginObject self, PluginArray data, PluginArray colors, PluginArray names, int32_t depth) -> PluginObject {
            return addBar3(self, data, colors, names, depth);
        }),
    PV_METHOD("addBarLayer(data() as double, colors() as integer, depth as integer=0) as VxBarLayerQb",
        [](PluginObject self, PluginArray data, PluginArray colors, int32_t depth) -> PluginObject {
            // nullptr fills the names place of addBar3, so the overloads with and without names
            // share one engine call.
            return addBar3(self, data, colors, nullptr, depth);
        }),
    PV_METHOD("setPlotArea(x as integer, y as integer, width as integer, height as integer, bgColor as "
              "integer=&hff000000, altBgColor as integer=-1, edgeColor as integer=-1, hGridColor as "
              "integer=&hc0c0c0, vGridColor as integer=&hff000000) as VxPlotAreaQb",
        [](PluginObject self, int32_t x, int32_t y, int32_t width, int32_t height, int32_t bgColor,
            int32_t altBgColor, int32_t edgeColor, int32_t hGridColor, int32_t vGridColor) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            // Of the nine numbers, the first four place the area and the last five colour it, in
            // the order background, alternate background, edge, horizontal grid, vertical grid.
            // They share one type, so the compiler would not notice a swap.
            PlotArea* area = CXYChart_setPlotArea(
                chart->xyChart, x, y, width, height, bgColor, altBgColor, edgeColor, hGridColor, vGridColor);
            return wrapPlotArea(chart->owned.keep<PlotAreaBinding>(area), self);
        }),
    PV_METHOD("setTrimData(startPos as integer, len as integer=&h7fffffff)",
        [](PluginObject self, int32_t start, int32_t length) {
            // The default length 0x7fffffff is 2147483647, the largest int32_t, so setTrimData(3)
            // passes 3 and 2147483647. Adding those two in signed 32 bits would overflow.
            if (XYChartBinding* chart = xyOf(self)) CXYChart_setTrimData(chart->xyChart, start, length);
        }),
    PV_METHOD("getXCoor(value as double) as integer",
        [](PluginObject self, double value) -> int32_t {
            XYChartBinding* chart = xyOf(self);
            return chart ? CXYChart_getXCoor(chart->xyChart, value) : 0;
        }),
    PV_METHOD("getYCoor(value as double, yAxis as VxAxisQb=nil) as integer",
        [](PluginObject self, double value, PluginObject axis) -> int32_t {
            XYChartBinding* chart = xyOf(self);
            return chart ? CXYChart_getYCoor(chart->xyChart, value, xyAxisHandle(axis)) : 0;
        }),
    PV_METHOD("setAxisAtOrigin(originMode as integer=3, symmetryMode as integer=0)",
        [](PluginObject self, int32_t origin, int32_t symmetry) {
            if (XYChartBinding* chart = xyOf(self)) CXYChart_setAxisAtOrigin(chart->xyChart, origin, symmetry);
        }),
    PV_METHOD("addAxis(align as integer, offset as integer) as VxAxisQb",
        [](PluginObject self, int32_t align, int32_t offset) -> PluginObject {
            XYChartBinding* chart = xyOf(self);
            if (!chart) return nullptr;
            // The four named axis methods fetch an axis; this one asks the engine to add one, so
            // two calls request two axes.
            return wrapAxis(chart->owned.keep<AxisBinding>(CXYChart_addAxis(chart->xyChart, align, offset)), self);
        }),
    PV_METHOD("yAxis as VxAxisQb", [](PluginObject self) -> PluginObject { return axisOf(self, &CXYChart_yAxis); }),
    PV_METHOD("xAxis as VxAxisQb", [](PluginObject self) -> PluginObject { return axisOf(self, &CXYChart_xAxis); }),
    PV_METHOD("yAxis2 as VxAxisQb", [](PluginObject self) -> PluginObject { return axisOf(self, &CXYChart_yAxis2); }),
    PV_METHOD("xAxis2 as VxAxisQb", [](PluginObject self) -> PluginObject { return axisOf(self, &CXYChart_xAxis2); }),
    PV_METHOD("swapXY(value as boolean=true)",
        [](PluginObject self, PluginBoolean value) {
            // The declared default is true, so a bare swapXY passes true and a script must write
            // swapXY(false) to pass false.
            if (XYChartBinding* chart = xyOf(self)) CXYChart_swapXY(chart->xyChart, toBool(value));
        }),
    PV_METHOD("setXAxisOnTop(value as boolean=true)",
        [](PluginObject self, PluginBoolean value) {
            if (XYChartBinding* chart = xyOf(self)) CXYChart_setXAxisOnTop(chart->xyChart, toBool(value));
        }),
    PV_METHOD("setYAxisOnRight(value as boolean=true)",
        [](PluginObject self, PluginBoolean value) {
            if (XYChartBinding* chart = xyOf(self)) CXYChart_setYAxisOnRight(chart->xyChart, toBool(value));
        }),
    PV_METHOD("syncYAxis(slope as double=1, intercept as double=0)",
        [](PluginObject self, double slope, double intercept) {
            // With the defaults a bare syncYAxis passes slope 1 and intercept 0, the identity
            // line: 20 * 1 + 0 is 20.
            if (XYChartBinding* chart = xyOf(self)) CXYChart_syncYAxis(chart->xyChart, slope, intercept);
        }),
    PV_METHOD("setClipping(margin as integer=0)",
        [](PluginObject self, int32_t margin) {
            if (XYChartBinding* chart = xyOf(self)) CXYChart_setClipping(chart->xyChart, margin);
        }),
    PV_METHOD("Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, edgeColor "
              "as integer=&hFF000000, raisedEffect as integer=0)",
        [](PluginObject self, int32_t width, int32_t height, int32_t bgColor, int32_t edgeColor, int32_t raised) {
            ChartInstanceData* data = instanceData<ChartInstanceData>(self);
            // A second call keeps the first chart: its sub-objects may still be in use.
            if (!data || data->baseChart) return;
            XYChart* chart = CXYChart_create(width, height, bgColor, edgeColor, raised);
            // With no engine chart the slots stay unset, so later calls find no chart and another
            // Constructor call may try again.
            if (!chart) return;
            // The nothrow form reports a failed allocation as null, which the next test handles,
            // so a bad_alloc from it does not travel into the host.
            auto* binding = new (std::nothrow) XYChartBinding(chart);
            if (!binding) {
                // No binding holds the new chart yet, so it must be destroyed here or it would
                // leak. The destroy function takes a base chart, hence the conversion.
                CBaseChart_destroy(XYChart2BaseChart(chart));
                return;
            }
            // Both slots take the same binding and must be set together: xyOf reads xyChart, and
            // the guard above tests baseChart to recognise a second call.
            data->baseChart = binding;
            data->xyChart = binding;
        }),
};

} // namespace

// Size 0 and the null release function add no storage or cleanup here; the slots the methods use
// lie in ChartInstanceData, and VxBaseChartQb is the parent class.
PluginClassDefinition VxXYChartQbDefinition = defineClass("VxXYChartQb", "VxBaseChartQb", 0, nullptr, VxXYChartQbMethods);

} // namespace pv::plugin

// VxFinanceChartQb: the financial chart composite (finance/FinanceChart.h)
// as a multi chart of the host: its data and style, the stacked charts, the
// price layers and overlays of the main chart, and the technical indicators.
// Everything it hands out holds this object as its parent, so the composite
// outlives the charts and layers the host keeps.

#include <memory>

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"
#include "chartlib/plugin/finance/FinanceChart.h"

namespace pv::plugin {

namespace {

// Gives the composite that Constructor stored in the instance record, or null while there is none,
// for instance before Constructor has run or after its creation failed. Each method below goes
// through this lookup, except Constructor itself, and returns quietly on null: setters do nothing,
// and methods with a result give the host nil.
FinanceChart* financeOf(PluginObject self) { return bound(self, &ChartInstanceData::financeChart); }

// Builds the view from the copy's own pointer and count, without taking over the numbers. The
// DoubleArrayCopy must therefore outlive every use of the view, which is why callers keep each
// copy in a named local until the composite's method has returned.
SeriesView seriesOf(const DoubleArrayCopy& copy) { return {copy.values(), copy.count()}; }

// A composite method handed through as it is, its result wrapped by its
// class's factory with this object as the parent.
template <auto Method, auto Wrap> struct Forward;
// Matches a pointer to a FinanceChart member and takes it apart into the result type R and the
// parameter types A, so call gets the member's own parameter list without it being written out.
// The primary template has no body, so a member that does not return a pointer, or a wrapper made
// for another result type, fails to compile. Overloaded names cannot be used here either, because
// Method is an auto parameter and the compiler could not pick one of them.
template <class R, class... A, R* (FinanceChart::*Method)(A...), PluginObject (*Wrap)(R*, PluginObject)>
struct Forward<Method, Wrap> {
    // Static, so its address is a plain function taking the host object first, like the lambdas in
    // the method table. For addSimpleMovingAvg the host's period and color become args in that
    // order, after self.
    static PluginObject call(PluginObject self, A... args)
    {
        // Looked up on each call rather than kept, since the function has nothing but self to work
        // from.
        FinanceChart* fc = financeOf(self);
        // Passing self as the parent is right here because a forwarded method adds to the
        // composite itself and never to a chart the caller names. Methods that do take a chart
        // must go through parentFor instead.
        return fc ? Wrap((fc->*Method)(args...), self) : nullptr;
    }
};

// For methods whose arguments need no conversion: numbers go straight through. Strings, arrays,
// booleans and host objects have to be converted first, so those methods have functions of their
// own. The declaration text must list the same parameters, in the same order, as the C++ member,
// and its result class must suit the wrapper.
#define PV_FORWARD(declaration, method, wrap) \
    PV_METHOD(declaration, &Forward<&FinanceChart::method, &wrap>::call)
// Fixes the wrapper for methods that return a chart. The main chart uses it too, as its result is
// wrapped in the same way as an indicator's.
#define PV_INDICATOR(declaration, method) PV_FORWARD(declaration, method, wrapXYChart)

// The parent of a layer added to a chart the caller names: the composite when
// the chart is one of its own, else that chart, which owns the layer.
PluginObject parentFor(FinanceChart* fc, XYChartBinding* chart, PluginObject self, PluginObject chartObject)
{
    // Compares addresses, not contents: only a chart held in this composite's own list matches.
    // With charts A and B in the list, a layer added to B gets the composite as its parent, while
    // one added to a separate chart C falls through to the return below.
    for (const auto& own : fc->charts)
        if (own.get() == chart) return self;
    // The host object is returned, not the binding, because a wrapper needs a parent that the host
    // can hold. Using self here would keep the wrong object alive, and the layer could outlast the
    // chart it lies in.
    return chartObject;
}

// The chart argument of a method that adds to a chart: nil raises the host's
// nil-object exception.
XYChartBinding* chartArgument(PluginObject chart)
{
    // Tested before the lookup so that a nil argument is reported to the host, unlike the missing
    // composite, which is passed over in silence.
    if (!chart) raiseNilObjectException("The chart parameter is nil.");
    // The result can still be null for an object with no chart behind it, so callers test it again
    // and leave without adding anything.
    return getXYChartBinding(chart);
}

// Serves the overloads that draw into an existing chart and return a layer. The exact type of Add
// selects the right overload, since addLineIndicator and addBarIndicator each exist in two forms:
// one taking a chart, one taking a height. Layer comes first in the list because the types of Add
// and Wrap are built from it, so it has to be named at each use.
template <class Layer, Layer* (FinanceChart::*Add)(XYChartBinding*, SeriesView, int, const char*),
    PluginObject (*Wrap)(Layer*, PluginObject)>
PluginObject addToChart(PluginObject self, PluginObject chart, PluginArray data, int32_t color, PluginString name)
{
    // The composite is checked before the chart argument, so on an object without a composite even
    // a nil chart raises nothing and the result is just nil.
    FinanceChart* fc = financeOf(self);
    if (!fc) return nullptr;
    XYChartBinding* target = chartArgument(chart);
    if (!target) return nullptr;
    // The data and the name are converted only once the target is known. Both stay in named locals
    // because the view and the text pointer passed on below refer to them while Add runs.
    DoubleArrayCopy values = convertDoubleArray(data);
    Utf8TextHolder text = toUtf8Text(name);
    // parentFor needs both forms of the chart: the binding to search for in the composite's list,
    // and the host object to return when it is not found there.
    return Wrap((fc->*Add)(target, seriesOf(values), color, text.text()), parentFor(fc, target, self, chart));
}

// The counterpart of addToChart for the overloads that take a height: they make a new chart
// instead of drawing into a given one. The first parameter of Add, an int rather than a chart, is
// what selects them. There is no chart argument to check, and no parent to choose.
template <XYChartBinding* (FinanceChart::*Add)(int, SeriesView, int, const char*)>
PluginObject addChartWith(PluginObject self, int32_t height, PluginArray data, int32_t color, PluginString name)
{
    FinanceChart* fc = financeOf(self);
    if (!fc) return nullptr;
    DoubleArrayCopy values = convertDoubleArray(data);
    Utf8TextHolder text = toUtf8Text(name);
    // The new chart comes from the composite, so self is the parent without a search through the
    // list.
    return wrapXYChart((fc->*Add)(height, seriesOf(values), color, text.text()), self);
}

// Pairs each declaration the host sees with the function that carries it out. Two names appear
// twice, addLineIndicator and addBarIndicator: with a height first they return a new chart, with a
// chart first they return a layer. Keep the declared result class in step with the wrapper when
// changing an entry, as the host works from the text.
PluginMethodDefinition VxFinanceChartQbMethods[] = {
    PV_METHOD("Constructor(width as integer)",
        [](PluginObject self, int32_t width) {
            // Reads the raw record instead of using financeOf, because at this point there is
            // normally no composite to find and the record is what has to be filled.
            ChartInstanceData* data = instanceData<ChartInstanceData>(self);
            // A second call keeps the first composite: its charts may be in use.
            if (!data || data->baseChart) return;
            FinanceChart* fc = FinanceChart::create(width);
            // Leaves before any field is written, so after a failed creation baseChart is still
            // null and a later Constructor call can try again.
            if (!fc) return;
            // One composite is stored under three fields, and they must be set together: the guard
            // above tests baseChart, while the methods of this class find the composite through
            // financeChart. Each is assigned from fc, so the compiler makes any pointer conversion
            // that a field's type needs.
            data->baseChart = fc;
            data->multiChart = fc;
            data->financeChart = fc;
        }),
    PV_METHOD("setData(timeStamps() as double, highData() as double, lowData() as double, openData() as double, "
              "closeData() as double, volData() as double, extraPoints as integer)",
        [](PluginObject self, PluginArray t, PluginArray h, PluginArray l, PluginArray o, PluginArray c, PluginArray v,
            int32_t extraPoints) {
            FinanceChart* fc = financeOf(self);
            if (!fc) return;
            // Six separate copies, all alive until setData has returned. Their lengths are not
            // compared here; each series goes on with its own count.
            DoubleArrayCopy times = convertDoubleArray(t), high = convertDoubleArray(h), low = convertDoubleArray(l),
                            open = convertDoubleArray(o), close = convertDoubleArray(c),
                            volume = convertDoubleArray(v);
            // The order is time, high, low, open, close, volume, not the common open, high, low,
            // close. All six views have one type, so a swapped pair would compile and silently
            // exchange the series.
            fc->setData(seriesOf(times), seriesOf(high), seriesOf(low), seriesOf(open), seriesOf(close),
                seriesOf(volume), extraPoints);
        }),
    PV_METHOD("enableAntiAlias(antiAlias as boolean)",
        [](PluginObject self, PluginBoolean antiAlias) {
            // Stores the flag directly, with no call that would revisit charts already added. The
            // host's boolean has its own type and goes through toBool first.
            if (FinanceChart* fc = financeOf(self)) fc->antiAlias = toBool(antiAlias);
        }),
    PV_METHOD("setMargins(leftMargin as integer, topMargin as integer, rightMargin as integer, bottomMargin as "
              "integer)",
        [](PluginObject self, int32_t left, int32_t top, int32_t right, int32_t bottom) {
            if (FinanceChart* fc = financeOf(self)) fc->setMargins(left, top, right, bottom);
        }),
    PV_METHOD("setPlotAreaStyle(bgColor as integer, majorHGridColor as integer, majorVGridColor as integer, "
              "minorHGridColor as integer, minorVGridColor as integer)",
        [](PluginObject self, int32_t bg, int32_t majorH, int32_t majorV, int32_t minorH, int32_t minorV) {
            // The background comes first, then both major grid colors, then both minor ones,
            // horizontal before vertical in each pair. All are plain integers, so only their
            // position tells them apart.
            if (FinanceChart* fc = financeOf(self)) fc->setPlotAreaStyle(bg, majorH, majorV, minorH, minorV);
        }),
    PV_METHOD("setPlotAreaBorder(borderColor as integer, borderGap as integer)",
        [](PluginObject self, int32_t color, int32_t gap) {
            if (FinanceChart* fc = financeOf(self)) fc->setPlotAreaBorder(color, gap);
        }),
    PV_METHOD("setAxisOnRight(b as Boolean)",
        [](PluginObject self, PluginBoolean b) {
            // A direct store like the one for antiAlias, whereas setLogScale below calls a method
            // of the composite, so the two switches cannot be handled alike.
            if (FinanceChart* fc = financeOf(self)) fc->axisOnRight = toBool(b);
        }),
    PV_METHOD("setDateLabelSpacing(labelSpacing as integer)",
        [](PluginObject self, int32_t spacing) {
            if (FinanceChart* fc = financeOf(self)) fc->setDateLabelSpacing(spacing);
        }),
    PV_METHOD("setLogScale(b as Boolean)",
        [](PluginObject self, PluginBoolean b) {
            if (FinanceChart* fc = financeOf(self)) fc->setLogScale(toBool(b));
        }),
    PV_METHOD("setLegendStyle(font as string, fontSize as double, fontColor as integer, bgColor as integer)",
        [](PluginObject self, PluginString font, double size, int32_t color, int32_t bg) {
            // The temporary made by toUtf8Text lives until the end of the whole statement, so its
            // text stays valid during the call but not after it. Splitting this into a stored
            // text() pointer and a later call would leave that pointer dangling.
            if (FinanceChart* fc = financeOf(self)) fc->setLegendStyle(toUtf8Text(font).text(), size, color, bg);
        }),
    PV_METHOD("setXAxisStyle(font as string, fontSize as double, fontColor as integer, bgColor as integer)",
        [](PluginObject self, PluginString font, double size, int32_t color, int32_t angle) {
            // The fourth argument is the label angle.
            if (FinanceChart* fc = financeOf(self)) fc->setXAxisStyle(toUtf8Text(font).text(), size, color, angle);
        }),
    PV_METHOD("setYAxisStyle(font as string, fontSize as double, fontColor as integer, bgColor as integer)",
        [](PluginObject self, PluginString font, double size, int32_t color, int32_t margin) {
            // The fourth argument is the top margin of the y axes.
            if (FinanceChart* fc = financeOf(self)) fc->setYAxisStyle(toUtf8Text(font).text(), size, color, margin);
        }),
    PV_METHOD("setNumberLabelFormat(formatString as string)",
        [](PluginObject self, PluginString format) {
            // Formats are converted with toUtf8TextOrNull, where fonts, names and titles use
            // toUtf8Text, so the composite can be handed a null pointer in place of a format. Keep
            // the two conversions apart when adding methods.
            if (FinanceChart* fc = financeOf(self)) fc->setNumberLabelFormat(toUtf8TextOrNull(format).text());
        }),
    PV_METHOD("setDateLabelFormat(yearFormat as string, firstMonthFormat as string, otherMonthFormat as string, "
              "firstDayFormat as string, otherDayFormat as string, firstHourFormat as string, otherHourFormat as "
              "string)",
        [](PluginObject self, PluginString year, PluginString firstMonth, PluginString otherMonth,
            PluginString firstDay, PluginString otherDay, PluginString firstHour, PluginString otherHour) {
            FinanceChart* fc = financeOf(self);
            if (!fc) return;
            // All seven temporaries last until the call returns. The formats run from year through
            // month and day to hour, the first-of-period form before the other form, and the year
            // has a single form. As all are text pointers, a wrong order would not be caught by
            // the compiler.
            fc->setDateLabelFormat(toUtf8TextOrNull(year).text(), toUtf8TextOrNull(firstMonth).text(),
                toUtf8TextOrNull(otherMonth).text(), toUtf8TextOrNull(firstDay).text(),
                toUtf8TextOrNull(otherDay).text(), toUtf8TextOrNull(firstHour).text(),
                toUtf8TextOrNull(otherHour).text());
        }),
    PV_METHOD("setToolTipDateFormat(monthFormat as string, dayFormat as string, hourFormat as string)",
        [](PluginObject self, PluginString month, PluginString day, PluginString hour) {
            FinanceChart* fc = financeOf(self);
            if (!fc) return;
            fc->setToolTipDateFormat(
                toUtf8TextOrNull(month).text(), toUtf8TextOrNull(day).text(), toUtf8TextOrNull(hour).text());
        }),
    PV_METHOD("getToolTipDateFormat as string",
        [](PluginObject self) -> PluginString {
            FinanceChart* fc = financeOf(self);
            // The text is handed over while the string behind c_str() still exists, as part of the
            // same expression; the pointer must not be kept past it. Without a composite the host
            // gets a nil string.
            return fc ? textResult(fc->getToolTipDateFormat().c_str()) : nullptr;
        }),
    PV_INDICATOR("addMainChart(height as integer) as VxXYChartQb", addMainChart),
    PV_INDICATOR("addIndicator(height as integer) as VxXYChartQb", addIndicator),
    PV_METHOD("addLineIndicator(height as integer, data() as double, ColorValue as integer, name as string) as "
              "VxXYChartQb",
        &addChartWith<&FinanceChart::addLineIndicator>),
    PV_METHOD("addBarIndicator(height as integer, data() as double, ColorValue as integer, name as string) as "
              "VxXYChartQb",
        &addChartWith<&FinanceChart::addBarIndicator>),
    PV_METHOD("addLineIndicator(chart as VxXYChartQb, data() as double, ColorValue as integer, name as string) as "
              "VxLineLayerQb",
        &addToChart<LineLayerBinding, &FinanceChart::addLineIndicator, wrapLineLayer>),
    PV_METHOD("addBarIndicator(chart as VxXYChartQb, data() as double, ColorValue as integer, name as string) as "
              "VxBarLayerQb",
        &addToChart<BarLayerBinding, &FinanceChart::addBarIndicator, wrapBarLayer>),
    PV_FORWARD("addHLOC(upColor as integer, downColor as integer) as VxHLOCLayerQb", addHLOC, wrapHLOCLayer),
    PV_FORWARD("addCandleStick(upColor as integer, downColor as integer) as VxCandleStickLayerQb", addCandleStick,
        wrapCandleStickLayer),
    PV_METHOD("addVolBars(height as integer, upColor as integer, downColor as integer, flatColor as integer) as "
              "VxBarLayerQb",
        [](PluginObject self, int32_t height, int32_t up, int32_t down, int32_t flat) -> PluginObject {
            FinanceChart* fc = financeOf(self);
            // Written by hand because the composite's method wants the target chart as its first
            // argument, which the host's declaration does not offer; the main chart is filled in
            // here. The result is a layer in that chart, unlike addVolIndicator further down,
            // which returns a chart of its own.
            return fc ? wrapBarLayer(fc->addVolBars(fc->mainChart, height, up, down, flat), self) : nullptr;
        }),
    PV_METHOD("addPlotAreaTitle(alignment as integer, text as string)",
        [](PluginObject self, int32_t alignment, PluginString text) {
            if (FinanceChart* fc = financeOf(self)) fc->addPlotAreaTitle(alignment, toUtf8Text(text).text());
        }),
    PV_FORWARD("setPercentageAxis as VxAxisQb", setPercentageAxis, wrapAxis),
    PV_FORWARD("addCloseLine(ColorValue as integer) as VxLineLayerQb", addCloseLine, wrapLineLayer),
    PV_FORWARD("addWeightedClose(ColorValue as integer) as VxLineLayerQb", addWeightedClose, wrapLineLayer),
    PV_FORWARD("addTypicalPrice(ColorValue as integer) as VxLineLayerQb", addTypicalPrice, wrapLineLayer),
    PV_FORWARD("addMedianPrice(ColorValue as integer) as VxLineLayerQb", addMedianPrice, wrapLineLayer),
    PV_FORWARD("addSimpleMovingAvg(period as integer, ColorValue as integer) as VxLineLayerQb", addSimpleMovingAvg,
        wrapLineLayer),
    PV_FORWARD(
        "addExpMovingAvg(period as integer, ColorValue as integer) as VxLineLayerQb", addExpMovingAvg, wrapLineLayer),
    PV_FORWARD(
        "addTriMovingAvg(period as integer, ColorValue as integer) as VxLineLayerQb", addTriMovingAvg, wrapLineLayer),
    PV_FORWARD("addWeightedMovingAvg(period as integer, ColorValue as integer) as VxLineLayerQb",
        addWeightedMovingAvg, wrapLineLayer),
    PV_METHOD("addBand(upperLine() as double, lowerLine() as double, LineColor as integer, FillColor as integer, Name "
              "as string) as VxInterLineLayerQb",
        [](PluginObject self, PluginArray upper, PluginArray lower, int32_t line, int32_t fill, PluginString name)
            -> PluginObject {
            FinanceChart* fc = financeOf(self);
            if (!fc) return nullptr;
            // Upper line first, then lower, each copied separately and passed on with its own
            // count. Both copies and the name must last until addBand returns, so none of them is
            // a temporary inside the wrapping call.
            DoubleArrayCopy top = convertDoubleArray(upper), bottom = convertDoubleArray(lower);
            Utf8TextHolder text = toUtf8Text(name);
            return wrapInterLineLayer(fc->addBand(seriesOf(top), seriesOf(bottom), line, fill, text.text()), self);
        }),
    PV_FORWARD("addBollingerBand(period as integer, bandWidth as double, lineColor as integer, FillColor as integer) "
               "as VxInterLineLayerQb",
        addBollingerBand, wrapInterLineLayer),
    PV_FORWARD("addDonchianChannel(period as integer, lineColor as integer, FillColor as integer) as "
               "VxInterLineLayerQb",
        addDonchianChannel, wrapInterLineLayer),
    PV_FORWARD("addEnvelop(period as integer, range as double, lineColor as integer, FillColor as integer) as "
               "VxInterLineLayerQb",
        addEnvelop, wrapInterLineLayer),
    PV_METHOD("addThreshold(chart as VxXYChartQb, layer as VxLineLayerQb, topRange as double, topColor as integer, "
              "bottomRange as double, bottomColor as integer)",
        [](PluginObject self, PluginObject chart, PluginObject layer, double top, int32_t topColor, double bottom,
            int32_t bottomColor) {
            FinanceChart* fc = financeOf(self);
            if (!fc) return;
            // The chart is settled before the layer is looked at, so when both arguments are nil
            // it is the chart that gets reported.
            XYChartBinding* target = chartArgument(chart);
            if (!target) return;
            if (!layer) raiseNilObjectException("The layer parameter is nil.");
            // Takes the bindings behind both host objects. Nothing is wrapped, so no parent has to
            // be chosen, and the chart may be one outside this composite.
            fc->addThreshold(target, getLineLayerBinding(layer), top, topColor, bottom, bottomColor);
        }),
    PV_FORWARD("addParabolicSAR(accInitial as double, accIncrement as double, accMaximum as double, symbolType as "
               "integer, symbolSize as integer, fillColor as integer, edgeColor as integer) as VxLineLayerQb",
        addParabolicSAR, wrapLineLayer),
    PV_METHOD("addComparison(data() as double, ColorValue as integer, Name as string) as VxLineLayerQb",
        [](PluginObject self, PluginArray data, int32_t color, PluginString name) -> PluginObject {
            FinanceChart* fc = financeOf(self);
            if (!fc) return nullptr;
            DoubleArrayCopy values = convertDoubleArray(data);
            Utf8TextHolder text = toUtf8Text(name);
            // Takes no chart argument, so the layer is parented to this object directly, without
            // parentFor. The values and the name are held in locals until the composite has made
            // the layer.
            return wrapLineLayer(fc->addComparison(seriesOf(values), color, text.text()), self);
        }),
    PV_INDICATOR("addAccDist(height as integer, ColorValue as integer) as VxXYChartQb", addAccDist),
    PV_INDICATOR("addAroon(height as integer, period as integer, upColor as integer, downColor as integer) as "
                 "VxXYChartQb",
        addAroon),
    PV_INDICATOR("addAroonOsc(height as integer, period as integer, ColorValue as integer) as VxXYChartQb",
        addAroonOsc),
    PV_INDICATOR("addADX(height as integer, period as integer, posColor as integer, negColor as integer, ColorValue "
                 "as integer) as VxXYChartQb",
        addADX),
    PV_INDICATOR("addATR(height as integer, period as integer, color1 as integer, color2 as integer) as VxXYChartQb",
        addATR),
    PV_INDICATOR("addBollingerWidth(height as integer, period as integer, width as double, colorValue as integer) as "
                 "VxXYChartQb",
        addBollingerWidth),
    PV_INDICATOR("addCCI(height as integer, period as integer, ColorValue as integer, range as double, upColor as "
                 "integer, downColor as integer) as VxXYChartQb",
        addCCI),
    PV_INDICATOR("addChaikinMoneyFlow(height as integer, period as integer, ColorValue as integer) as VxXYChartQb",
        addChaikinMoneyFlow),
    PV_INDICATOR("addChaikinOscillator(height as integer, ColorValue as integer) as VxXYChartQb",
        addChaikinOscillator),
    PV_INDICATOR("addChaikinVolatility(height as integer, period1 as integer, period2 as integer, ColorValue as "
                 "integer) as VxXYChartQb",
        addChaikinVolatility),
    PV_INDICATOR("addCLV(height as integer, ColorValue as integer) as VxXYChartQb", addCLV),
    PV_INDICATOR("addDPO(height as integer, period as integer, ColorValue as integer) as VxXYChartQb", addDPO),
    PV_INDICATOR("addDonchianWidth(height as integer, period as integer, ColorValue as integer) as VxXYChartQb",
        addDonchianWidth),
    PV_INDICATOR("addEaseOfMovement(height as integer, period as integer, ColorValue1 as integer, ColorValue2 as "
                 "integer) as VxXYChartQb",
        addEaseOfMovement),
    PV_INDICATOR("addFastStochastic(height as integer, period1 as integer, period2 as integer, ColorValue1 as "
                 "integer, ColorValue2 as integer) as VxXYChartQb",
        addFastStochastic),
    PV_INDICATOR("addMACD(height as integer, period1 as integer, period2 as integer, period3 as integer, ColorValue "
                 "as integer, signalColor as integer, divColor as integer) as VxXYChartQb",
        addMACD),
    PV_INDICATOR("addMassIndex(height as integer, ColorValue as integer, upColor as integer, downColor as integer) "
                 "as VxXYChartQb",
        addMassIndex),
    PV_INDICATOR("addMFI(height as integer, period as integer, ColorValue as integer, range as double, upColor as "
                 "integer, downColor as integer) as VxXYChartQb",
        addMFI),
    PV_INDICATOR("addMomentum(height as integer, period as integer, ColorValue as integer) as VxXYChartQb",
        addMomentum),
    PV_INDICATOR("addNVI(height as integer, period as integer, ColorValue as integer, signalColor as integer) as "
                 "VxXYChartQb",
        addNVI),
    PV_INDICATOR("addOBV(height as integer, ColorValue as integer) as VxXYChartQb", addOBV),
    PV_INDICATOR("addPerformance(height as integer, ColorValue as integer) as VxXYChartQb", addPerformance),
    PV_INDICATOR("addPPO(height as integer, period1 as integer, period2 as integer, period3 as integer, ColorValue "
                 "as integer, signalColor as integer, divColor as integer) as VxXYChartQb",
        addPPO),
    PV_INDICATOR("addPVI(height as integer, period as integer, ColorValue as integer, signalColor as integer) as "
                 "VxXYChartQb",
        addPVI),
    PV_INDICATOR("addPVO(height as integer, period1 as integer, period2 as integer, period3 as integer, ColorValue "
                 "as integer, signalColor as integer, divColor as integer) as VxXYChartQb",
        addPVO),
    PV_INDICATOR("addPVT(height as integer, ColorValue as integer) as VxXYChartQb", addPVT),
    PV_INDICATOR("addROC(height as integer, period as integer, ColorValue as integer) as VxXYChartQb", addROC),
    PV_INDICATOR("addRSI(height as integer, period as integer, ColorValue as integer, range as double, upColor as "
                 "integer, downColor as integer) as VxXYChartQb",
        addRSI),
    PV_INDICATOR("addSlowStochastic(height as integer, period1 as integer, period2 as integer, ColorValue1 as "
                 "integer, ColorValue2 as integer) as VxXYChartQb",
        addSlowStochastic),
    PV_INDICATOR("addStdDev(height as integer, period as integer, ColorValue as integer) as VxXYChartQb", addStdDev),
    PV_INDICATOR("addStochRSI(height as integer, period as integer, ColorValue as integer, range as double, upColor "
                 "as integer, downColor as integer) as VxXYChartQb",
        addStochRSI),
    PV_INDICATOR("addTRIX(height as integer, Period as integer, ColorValue as integer) as VxXYChartQb", addTRIX),
    PV_INDICATOR("addWilliamR(height as integer, period as integer, ColorValue as integer, range as double, upColor "
                 "as integer, downColor as integer) as VxXYChartQb",
        addWilliamR),
    PV_INDICATOR("addUltimateOscillator(height as integer, period1 as integer, period2 as integer, period3 as "
                 "integer, ColorValue as integer, range as double, upColor as integer, downColor as integer) as "
                 "VxXYChartQb",
        addUltimateOscillator),
    PV_INDICATOR("addVolIndicator(height as integer, upColor as integer, downColor as integer, flatColor as integer) "
                 "as VxXYChartQb",
        addVolIndicator),
};

} // namespace

// Names VxMultiChartQb as its base and gives a record size of 0 and no release function, since
// this class adds no instance data of its own. Its methods work on the shared ChartInstanceData
// record, so any new per-object state belongs there, along with its cleanup, and not in this
// definition alone.
PluginClassDefinition VxFinanceChartQbDefinition =
    defineClass("VxFinanceChartQb", "VxMultiChartQb", 0, nullptr, VxFinanceChartQbMethods);

} // namespace pv::plugin

// VxPolarChartQb: a polar (radar) chart: its plot area and grid, its two
// axes, and its layers, made from double or Date arrays. The axis and layer
// objects it hands out are views that keep it locked; their bindings stay
// on its binding's list until it dies.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Builds a polar chart for plugin code and adds layers to it from arrays. The Constructor fills
// the chart slots once, and the other methods reach the chart through polarChartOf, doing nothing
// or giving 0 or nil without one. For most layers the path runs from a method, which converts its
// array, through a helper for the layer kind to addLayer and then keepLayer. Vector layers take
// four arrays, so they call the engine themselves and join that path at keepLayer. Both axes are
// also put on the chart's list before they are wrapped.
PolarChartBinding* polarChartOf(PluginObject self) { return bound(self, &ChartInstanceData::polarChart); }

// A layer the export made, kept on the chart's list in a binding of its kind
// and wrapped with the chart as parent; nil when the engine gives none.
template <class Binding, class Handle>
PluginObject keepLayer(PluginObject self, PolarChartBinding* chart, Handle* layer,
    PluginObject (*wrap)(Binding*, PluginObject))
{
    // Binding is deduced from the wrap function, so callers don't name it, and a wrapper of
    // another kind would change which binding is made. There is no null test at this point: a null
    // layer goes on to keep and wrap.
    return wrap(chart->owned.keep<Binding>(layer), self);
}


// The add methods of the four kinds made from one array of values.
template <class Binding, class Handle, Handle* (*Add)(PolarChart*, const double*, int, int, const char*)>
PluginObject addLayer(PluginObject self, const DoubleArrayCopy& values, int32_t color, PluginString name,
    PluginObject (*wrap)(Binding*, PluginObject))
{
    // The caller has already converted its array by now, so an object without a chart costs a
    // conversion but never reaches the engine.
    PolarChartBinding* chart = polarChartOf(self);
    if (!chart) return nullptr;
    // Only the engine function differs between the four kinds, and it is fixed at compile time
    // through Add. The values belong to the caller's copy and the name to a temporary, so both
    // pointers are valid only while this call runs.
    Handle* layer = Add(chart->polarChart, values.values(), values.count(), color, toUtf8TextOrNull(name).text());
    return keepLayer(self, chart, layer, wrap);
}

// This helper and the three after it each tie together a binding type, an engine handle, an add
// function and a wrapper. The template makes the compiler reject a mismatch, such as a spline line
// function with an area wrapper. Number and Date overloads share the helper, so a change here
// affects both.
PluginObject addSplineLine(PluginObject self, const DoubleArrayCopy& values, int32_t color, PluginString name)
{
    return addLayer<PolarSplineLineLayerBinding, PolarSplineLineLayer, &CPolarChart_addSplineLineLayer>(
        self, values, color, name, &wrapPolarSplineLineLayer);
}
PluginObject addSplineArea(PluginObject self, const DoubleArrayCopy& values, int32_t color, PluginString name)
{
    return addLayer<PolarSplineAreaLayerBinding, PolarSplineAreaLayer, &CPolarChart_addSplineAreaLayer>(
        self, values, color, name, &wrapPolarSplineAreaLayer);
}
PluginObject addLine(PluginObject self, const DoubleArrayCopy& values, int32_t color, PluginString name)
{
    return addLayer<PolarLineLayerBinding, PolarLineLayer, &CPolarChart_addLineLayer>(
        self, values, color, name, &wrapPolarLineLayer);
}
PluginObject addArea(PluginObject self, const DoubleArrayCopy& values, int32_t color, PluginString name)
{
    return addLayer<PolarAreaLayerBinding, PolarAreaLayer, &CPolarChart_addAreaLayer>(
        self, values, color, name, &wrapPolarAreaLayer);
}

PluginMethodDefinition VxPolarChartQbMethods[] = {
    PV_METHOD("addVectorLayer(rdata() as double, adata() as double, lengths() as double, directions() as double, "
              "lengthScale as integer=0, colorvalue as integer=-1, name as string=\"\") as VxPolarVectorLayerQb",
        [](PluginObject self, PluginArray rdata, PluginArray adata, PluginArray lengths, PluginArray directions,
            int32_t scale, int32_t color, PluginString name) -> PluginObject {
            // Tested before the conversions, so the four arrays aren't copied for an object
            // without a chart.
            PolarChartBinding* chart = polarChartOf(self);
            if (!chart) return nullptr;
            // Four separate locals keep the copies alive until the method returns, which covers
            // the engine call that reads them all.
            DoubleArrayCopy r = convertDoubleArray(rdata);
            DoubleArrayCopy a = convertDoubleArray(adata);
            DoubleArrayCopy l = convertDoubleArray(lengths);
            DoubleArrayCopy d = convertDoubleArray(directions);
            // Each array goes with its own count, and the counts aren't compared here: 3 radii and
            // 2 angles are passed as 3 and 2. The order is radius, angle, length, direction, and
            // since all four have the same types, the compiler would not notice a swap.
            PolarVectorLayer* layer = CPolarChart_addVectorLayer(chart->polarChart, r.values(), r.count(),
                a.values(), a.count(), l.values(), l.count(), d.values(), d.count(), scale, color,
                toUtf8TextOrNull(name).text());
            // Joins the common path here, so a vector layer is kept and wrapped in the same way as
            // the other kinds.
            return keepLayer(self, chart, layer, &wrapPolarVectorLayer);
        }),
    PV_METHOD("addSplineLineLayer(data() as double, colorvalue as integer=-1, name as string=\"\") as "
              "VxPolarSplineLineLayerQb",
        [](PluginObject self, PluginArray data, int32_t color, PluginString name) -> PluginObject {
            // The converted array is a temporary bound to a const reference. It lives until the
            // whole return expression is done, so it outlasts the engine call inside the helper.
            return addSplineLine(self, convertDoubleArray(data), color, name);
        }),
    PV_METHOD("addSplineAreaLayer(data() as double, colorvalue as integer=-1, name as string=\"\") as "
              "VxPolarSplineAreaLayerQb",
        [](PluginObject self, PluginArray data, int32_t color, PluginString name) -> PluginObject {
            return addSplineArea(self, convertDoubleArray(data), color, name);
        }),
    PV_METHOD("addSplineLineLayer(dates() as date, colorvalue as integer=-1, name as string=\"\") as "
              "VxPolarSplineLineLayerQb",
        [](PluginObject self, PluginArray dates, int32_t color, PluginString name) -> PluginObject {
            // Dates are converted to the same kind of double array as plain numbers, so from here
            // on the two overloads follow one path.
            return addSplineLine(self, convertDateArray(dates), color, name);
        }),
    PV_METHOD("addSplineAreaLayer(dates() as date, colorvalue as integer=-1, name as string=\"\") as "
              "VxPolarSplineAreaLayerQb",
        [](PluginObject self, PluginArray dates, int32_t color, PluginString name) -> PluginObject {
            return addSplineArea(self, convertDateArray(dates), color, name);
        }),
    PV_METHOD("addLineLayer(data() as double, colorvalue as integer=-1, name as string=\"\") as VxPolarLineLayerQb",
        [](PluginObject self, PluginArray data, int32_t color, PluginString name) -> PluginObject {
            return addLine(self, convertDoubleArray(data), color, name);
        }),
    PV_METHOD("addLineLayer(dates() as date, colorvalue as integer=-1, name as string=\"\") as VxPolarLineLayerQb",
        [](PluginObject self, PluginArray dates, int32_t color, PluginString name) -> PluginObject {
            return addLine(self, convertDateArray(dates), color, name);
        }),
    PV_METHOD("Constructor(width as integer=640, height as integer=480, bgColor as integer=&hffff0000, edgeColor "
              "as integer=&hff000000, raisedEffect as integer=0)",
        [](PluginObject self, int32_t width, int32_t height, int32_t bgColor, int32_t edgeColor, int32_t raised) {
            // Uses the raw instance data and not polarChartOf, because at this point the slots are
            // expected to be empty.
            ChartInstanceData* data = instanceData<ChartInstanceData>(self);
            // A second call keeps the first chart: its sub-objects may still be in use.
            if (!data || data->baseChart) return;
            PolarChart* chart = CPolarChart_create(width, height, bgColor, edgeColor, raised);
            // Nothing has been stored yet, so after a failed create both slots stay empty and a
            // later Constructor call can try again.
            if (!chart) return;
            // The nothrow form gives null when memory runs out, instead of throwing an exception
            // out of a plugin call.
            auto* binding = new (std::nothrow) PolarChartBinding(chart);
            if (!binding) {
                // No binding took the chart, so it has to be destroyed here or it would leak. The
                // engine's destroy function works on base charts, hence the conversion.
                CBaseChart_destroy(PolarChart2BaseChart(chart));
                return;
            }
            // Both slots point to the same binding and must be set together. The test at the top
            // of the Constructor reads baseChart, while polarChartOf reads polarChart; with only
            // the first set, the polar methods would find no chart and a second Constructor call
            // would still return early.
            data->baseChart = binding;
            data->polarChart = binding;
        }),
    PV_METHOD("setGridStyle(polygonGrid as boolean, gridOnTop as boolean=true)",
        [](PluginObject self, PluginBoolean polygon, PluginBoolean onTop) {
            if (PolarChartBinding* chart = polarChartOf(self))
                CPolarChart_setGridStyle(chart->polarChart, toBool(polygon), toBool(onTop));
        }),
    PV_METHOD("setGridColor(rGridColor as integer=&h80000000, rGridWidth as integer=1, aGridColor as "
              "integer=&h80000000, aGridWidth as integer=1)",
        [](PluginObject self, int32_t rColor, int32_t rWidth, int32_t aColor, int32_t aWidth) {
            if (PolarChartBinding* chart = polarChartOf(self))
                CPolarChart_setGridColor(chart->polarChart, rColor, rWidth, aColor, aWidth);
        }),
    PV_METHOD("setPlotAreaBg(bgColor1 as integer, bgColor2 as integer, altRings as boolean = true)",
        [](PluginObject self, int32_t color1, int32_t color2, PluginBoolean rings) {
            if (PolarChartBinding* chart = polarChartOf(self))
                CPolarChart_setPlotAreaBg(chart->polarChart, color1, color2, toBool(rings));
        }),
    PV_METHOD("setPlotArea(x as integer, y as integer, r as integer, bgColor as integer=&hff000000, edgeColor as "
              "integer=&hff000000, edgeWidth as integer=1)",
        [](PluginObject self, int32_t x, int32_t y, int32_t r, int32_t bgColor, int32_t edgeColor, int32_t width) {
            if (PolarChartBinding* chart = polarChartOf(self))
                CPolarChart_setPlotArea(chart->polarChart, x, y, r, bgColor, edgeColor, width);
        }),
    PV_METHOD("addAreaLayer(data() as double, colorvalue as integer=-1, name as string=\"\") as VxPolarAreaLayerQb",
        [](PluginObject self, PluginArray data, int32_t color, PluginString name) -> PluginObject {
            return addArea(self, convertDoubleArray(data), color, name);
        }),
    PV_METHOD("addAreaLayer(dates() as date, colorvalue as integer=-1, name as string=\"\") as VxPolarAreaLayerQb",
        [](PluginObject self, PluginArray dates, int32_t color, PluginString name) -> PluginObject {
            return addArea(self, convertDateArray(dates), color, name);
        }),
    PV_METHOD("getXCoor(r as double, a as double) as integer",
        [](PluginObject self, double r, double a) -> int32_t {
            PolarChartBinding* chart = polarChartOf(self);
            // The point is given as radius first, then angle. 0 is returned without a chart but
            // may also be a real coordinate.
            return chart ? CPolarChart_getXCoor(chart->polarChart, r, a) : 0;
        }),
    PV_METHOD("getYCoor(r as double, a as double) as integer",
        [](PluginObject self, double r, double a) -> int32_t {
            PolarChartBinding* chart = polarChartOf(self);
            return chart ? CPolarChart_getYCoor(chart->polarChart, r, a) : 0;
        }),
    PV_METHOD("angularAxis as VxAngularAxisQb",
        [](PluginObject self) -> PluginObject {
            PolarChartBinding* chart = polarChartOf(self);
            if (!chart) return nullptr;
            AngularAxis* axis = CPolarChart_angularAxis(chart->polarChart);
            // The axis binding goes on the chart's list before it is wrapped, and self is passed
            // as the wrapper's parent.
            return wrapAngularAxis(chart->owned.keep<AngularAxisBinding>(axis), self);
        }),
    PV_METHOD("radialAxis as VxRadialAxisQb",
        [](PluginObject self) -> PluginObject {
            PolarChartBinding* chart = polarChartOf(self);
            if (!chart) return nullptr;
            Axis* axis = CPolarChart_radialAxis(chart->polarChart);
            // The radial axis uses the general AxisBinding, while the angular axis has a binding
            // type of its own; each wrapper expects its matching type.
            return wrapRadialAxis(chart->owned.keep<AxisBinding>(axis), self);
        }),
    PV_METHOD("setStartAngle(startAngle as double, clockwise as boolean=true)",
        [](PluginObject self, double angle, PluginBoolean clockwise) {
            if (PolarChartBinding* chart = polarChartOf(self))
                CPolarChart_setStartAngle(chart->polarChart, angle, toBool(clockwise));
        }),
};

} // namespace

// Passes 0 and no release function, as the slots used above belong to ChartInstanceData and not to
// a struct of this class.
PluginClassDefinition VxPolarChartQbDefinition = defineClass("VxPolarChartQb", "VxBaseChartQb", 0, nullptr, VxPolarChartQbMethods);

} // namespace pv::plugin

// VxPyramidChartQb: the pyramid, cone and funnel chart: its Constructor,
// data, shape, view, shading, gaps, borders, the chart-level label styles
// and its layers. A later setData takes the engine's layers out of the
// chart, so the layer objects handed out before are cut off; a second
// Constructor destroys the first chart.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/ChartTypeBindings.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"
#include "chartlib/plugin/PyramidLabelMethods.h"

namespace pv::plugin {

namespace {

// Finds the pyramid chart behind a script object; the chart methods start from it and do nothing,
// or return nil, when it yields null. The Constructor creates the engine chart and registers it in
// the field read here, so it has to run before the other methods have an effect. Both setData
// forms meet in setPyramidData, which also invalidates layer objects. getLayer records each layer
// it hands out on the chart, and that record is what makes the later cut-off possible. Label and
// join line methods come from a template shared with the layer class.
PyramidChartBinding* pyramidOf(PluginObject self) { return bound(self, &ChartInstanceData::pyramidChart); }

// Common body of both setData forms. A null labels pointer means that no labels were given, and
// the engine then receives a null text list with a count of 0. The labels stay the caller's
// property and are only read during the call.
void setPyramidData(PluginObject self, PluginArray data, const StringArrayCopy* labels)
{
    PyramidChartBinding* chart = pyramidOf(self);
    if (!chart) return;
    // Conversion waits until the chart is known to exist, so an unbound object costs no array
    // copy.
    DoubleArrayCopy values = convertDoubleArray(data);
    CPyramidChart_setData(chart->pyramidChart, values.values(), values.count(), labels ? labels->texts() : nullptr,
        labels ? labels->count() : 0);
    // This must follow each engine setData, because the layers handed out earlier have then left
    // the chart. Without it, old layer objects would go on using handles that no longer belong to
    // it.
    chart->cutOffLayers();
}

// Tells the PyramidLabelMethods template how to work on a chart: of finds the binding, handle
// takes the engine pointer out of it, and the constants name the engine functions to call.
// LayerSide in the layer class offers the same member names, so a member added for the template is
// needed in both.
struct ChartSide {
    static PyramidChartBinding* of(PluginObject self) { return pyramidOf(self); }
    static PyramidChart* handle(PyramidChartBinding* b) { return b->pyramidChart; }
    static constexpr auto setCenterLabel = CPyramidChart_setCenterLabel;
    static constexpr auto setRightLabel = CPyramidChart_setRightLabel;
    static constexpr auto setLeftLabel = CPyramidChart_setLeftLabel;
    static constexpr auto setJoinLineGap = CPyramidChart_setJoinLineGap;
};
using Labels = PyramidLabelMethods<ChartSide>;

PluginMethodDefinition VxPyramidChartQbMethods[] = {
    PV_METHOD("setData(data() as double)", [](PluginObject self, PluginArray data) { setPyramidData(self, data, nullptr); }),
    PV_METHOD("setData(data() as double, labels() as string)",
        [](PluginObject self, PluginArray data, PluginArray labels) {
            // Tested here as well as in setPyramidData, so that the strings are not converted for
            // an object without a chart.
            if (!pyramidOf(self)) return;
            const StringArrayCopy texts = convertStringArray(labels);
            // The converted labels are a local of this lambda and outlive the call that receives
            // their address.
            setPyramidData(self, data, &texts);
        }),
    PV_METHOD("setFunnelSize(cx as integer, cy as integer, radius as integer, height as integer, tubeRadius as "
              "double=0.2, tubeHeight as double=0.3)",
        [](PluginObject self, int32_t cx, int32_t cy, int32_t radius, int32_t height, double tubeRadius,
            double tubeHeight) {
            // The last two arguments are doubles with defaults of 0.2 and 0.3, while position,
            // radius and height are integers as in the cone and pyramid forms.
            if (PyramidChartBinding* c = pyramidOf(self))
                CPyramidChart_setFunnelSize(c->pyramidChart, cx, cy, radius, height, tubeRadius, tubeHeight);
        }),
    PV_METHOD("setConeSize(cx as integer, cy as integer, radius as integer, height as integer)",
        [](PluginObject self, int32_t cx, int32_t cy, int32_t radius, int32_t height) {
            if (PyramidChartBinding* c = pyramidOf(self)) CPyramidChart_setConeSize(c->pyramidChart, cx, cy, radius, height);
        }),
    PV_METHOD("setPyramidSize(cx as integer, cy as integer, radius as integer, height as integer)",
        [](PluginObject self, int32_t cx, int32_t cy, int32_t radius, int32_t height) {
            if (PyramidChartBinding* c = pyramidOf(self))
                CPyramidChart_setPyramidSize(c->pyramidChart, cx, cy, radius, height);
        }),
    PV_METHOD("setLighting(ambientIntensity as double=0.5, diffuseIntensity as double=0.5,specularIntensity as "
              "double=1, shininess as double=8)",
        [](PluginObject self, double ambient, double diffuse, double specular, double shininess) {
            if (PyramidChartBinding* c = pyramidOf(self))
                CPyramidChart_setLighting(c->pyramidChart, ambient, diffuse, specular, shininess);
        }),
    PV_METHOD("setGradientShading(startBrightness as double, endBrightness as double)",
        [](PluginObject self, double start, double end) {
            if (PyramidChartBinding* c = pyramidOf(self)) CPyramidChart_setGradientShading(c->pyramidChart, start, end);
        }),
    PV_METHOD("setViewAngle(elevation as double, rotation as double=0, twist as double=0)",
        [](PluginObject self, double elevation, double rotation, double twist) {
            // Only the elevation is required; a call with 15 alone reaches the engine as 15, 0, 0.
            if (PyramidChartBinding* c = pyramidOf(self))
                CPyramidChart_setViewAngle(c->pyramidChart, elevation, rotation, twist);
        }),
    PV_METHOD("setPyramidSides(noOfSides as integer)",
        [](PluginObject self, int32_t sides) {
            if (PyramidChartBinding* c = pyramidOf(self)) CPyramidChart_setPyramidSides(c->pyramidChart, sides);
        }),
    Labels::center(),
    Labels::right(),
    Labels::left(),
    PV_METHOD("setLayerGap(layerGap as double)",
        [](PluginObject self, double gap) {
            if (PyramidChartBinding* c = pyramidOf(self)) CPyramidChart_setLayerGap(c->pyramidChart, gap);
        }),
    PV_METHOD("setJoinLine(ColorValue as integer, width as integer=-1)",
        [](PluginObject self, int32_t color, int32_t width) {
            // The declared default width of -1 is passed on as it is, not turned into a pixel
            // width here.
            if (PyramidChartBinding* c = pyramidOf(self)) CPyramidChart_setJoinLine(c->pyramidChart, color, width);
        }),
    PV_METHOD("setLayerBorder(ColorValue as integer, width as integer=-1)",
        [](PluginObject self, int32_t color, int32_t width) {
            if (PyramidChartBinding* c = pyramidOf(self)) CPyramidChart_setLayerBorder(c->pyramidChart, color, width);
        }),
    Labels::joinLineGap1(),
    Labels::joinLineGap2(),
    Labels::joinLineGap3(),
    PV_METHOD("getLayer(layerNo as integer) as VxPyramidLayerQb",
        [](PluginObject self, int32_t layerNo) -> PluginObject {
            PyramidChartBinding* chart = pyramidOf(self);
            if (!chart) return nullptr;
            // The engine's layer is kept on the chart's owned list as a binding, and the script
            // object is built around that binding instead of the raw pointer. This lets the chart
            // cut the layer off later while the script still holds the object.
            PyramidLayerBinding* binding =
                chart->owned.keep<PyramidLayerBinding>(CPyramidChart_getLayer(chart->pyramidChart, layerNo));
            // Tested before the binding is recorded, so the chart's layers list receives no null
            // entries from here.
            if (!binding) return nullptr;
            // Each successful call adds an entry, even when the same layer number is asked for
            // twice. A layer object missing from this list would not be reached by the next
            // cut-off.
            chart->layers.push_back(binding);
            return wrapPyramidLayer(binding, self);
        }),
    PV_METHOD("Constructor(width as integer=640, height as integer=480, bgColor as integer=&hffff0000, edgeColor as "
              "integer=&hff000000, raisedEffect as integer=0)",
        [](PluginObject self, int32_t width, int32_t height, int32_t bgColor, int32_t edgeColor, int32_t raised) {
            // The engine chart is created first and then passed on in two forms, as a pyramid
            // chart and converted to its base chart, so that inherited chart methods and those in
            // this table work on one engine object. The last argument of constructChart names the
            // record field that pyramidOf reads.
            PyramidChart* chart = CPyramidChart_create(width, height, bgColor, edgeColor, raised);
            constructChart<PyramidChartBinding>(
                self, chart, PyramidChart2BaseChart(chart), &ChartInstanceData::pyramidChart);
        }),
};

} // namespace

// No record size or release function is given here; the record is ChartInstanceData, which comes
// with the base chart class.
PluginClassDefinition VxPyramidChartQbDefinition =
    defineClass("VxPyramidChartQb", "VxBaseChartQb", 0, nullptr, VxPyramidChartQbMethods);

} // namespace pv::plugin

// VxPyramidChartQb: the pyramid, cone and funnel chart: its Constructor,
// data, shape, view, shading, gaps, borders, the chart-level label styles
// and its layers. A later setData takes the engine's layers out of the
// chart, so the layer objects handed out before are cut off; a second
// Constructor destroys the first chart.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/ChartTypeBindings.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// The marker of a gap the caller left out: the engine keeps its value.
constexpr int32_t kGapNotGiven = -2147483647;

PyramidChartBinding* pyramidOf(PluginObject self) { return bound(self, &ChartInstanceData::pyramidChart); }

void setData(PluginObject self, PluginArray data, const StringArrayCopy* labels)
{
    PyramidChartBinding* chart = pyramidOf(self);
    if (!chart) return;
    DoubleArrayCopy values = convertDoubleArray(data);
    CPyramidChart_setData(chart->pyramidChart, values.values(), values.count(), labels ? labels->texts() : nullptr,
        labels ? labels->count() : 0);
    chart->cutOffLayers();
}

using LabelSetter = TextBox* (*)(PyramidChart*, const char*, const char*, double, int);

PluginObject setLabel(PluginObject self, LabelSetter setter, PluginString labelTemplate, PluginString font,
    double fontSize, int32_t fontColor)
{
    PyramidChartBinding* chart = pyramidOf(self);
    if (!chart) return nullptr;
    TextBox* box =
        setter(chart->pyramidChart, toUtf8Text(labelTemplate).text(), toUtf8Text(font).text(), fontSize, fontColor);
    return wrapTextBox(chart->textBoxes.keep(chart->owned, box), self);
}

void setJoinLineGap(PluginObject self, int32_t gap, int32_t margin, int32_t textGap)
{
    if (PyramidChartBinding* chart = pyramidOf(self)) CPyramidChart_setJoinLineGap(chart->pyramidChart, gap, margin, textGap);
}

PluginMethodDefinition methods[] = {
    PV_METHOD("setData(data() as double)", [](PluginObject self, PluginArray data) { setData(self, data, nullptr); }),
    PV_METHOD("setData(data() as double, labels() as string)",
        [](PluginObject self, PluginArray data, PluginArray labels) {
            if (!pyramidOf(self)) return;
            const StringArrayCopy texts = convertStringArray(labels);
            setData(self, data, &texts);
        }),
    PV_METHOD("setFunnelSize(cx as integer, cy as integer, radius as integer, height as integer, tubeRadius as "
              "double=0.2, tubeHeight as double=0.3)",
        [](PluginObject self, int32_t cx, int32_t cy, int32_t radius, int32_t height, double tubeRadius,
            double tubeHeight) {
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
            if (PyramidChartBinding* c = pyramidOf(self))
                CPyramidChart_setViewAngle(c->pyramidChart, elevation, rotation, twist);
        }),
    PV_METHOD("setPyramidSides(noOfSides as integer)",
        [](PluginObject self, int32_t sides) {
            if (PyramidChartBinding* c = pyramidOf(self)) CPyramidChart_setPyramidSides(c->pyramidChart, sides);
        }),
    PV_METHOD("setCenterLabel(labelTemplate as string=\"\", font as string=\"\", fontSize as double=-1, fontColor as "
              "integer=-1) as VxTextBoxQb",
        [](PluginObject self, PluginString t, PluginString font, double size, int32_t color) -> PluginObject {
            return setLabel(self, CPyramidChart_setCenterLabel, t, font, size, color);
        }),
    PV_METHOD("setRightLabel(labelTemplate as string=\"\", font as string=\"\", fontSize as double=-1, fontColor as "
              "integer=-1) as VxTextBoxQb",
        [](PluginObject self, PluginString t, PluginString font, double size, int32_t color) -> PluginObject {
            return setLabel(self, CPyramidChart_setRightLabel, t, font, size, color);
        }),
    PV_METHOD("setLeftLabel(labelTemplate as string=\"\", font as string=\"\", fontSize as double=-1, fontColor as "
              "integer=-1) as VxTextBoxQb",
        [](PluginObject self, PluginString t, PluginString font, double size, int32_t color) -> PluginObject {
            return setLabel(self, CPyramidChart_setLeftLabel, t, font, size, color);
        }),
    PV_METHOD("setLayerGap(layerGap as double)",
        [](PluginObject self, double gap) {
            if (PyramidChartBinding* c = pyramidOf(self)) CPyramidChart_setLayerGap(c->pyramidChart, gap);
        }),
    PV_METHOD("setJoinLine(ColorValue as integer, width as integer=-1)",
        [](PluginObject self, int32_t color, int32_t width) {
            if (PyramidChartBinding* c = pyramidOf(self)) CPyramidChart_setJoinLine(c->pyramidChart, color, width);
        }),
    PV_METHOD("setLayerBorder(ColorValue as integer, width as integer=-1)",
        [](PluginObject self, int32_t color, int32_t width) {
            if (PyramidChartBinding* c = pyramidOf(self)) CPyramidChart_setLayerBorder(c->pyramidChart, color, width);
        }),
    PV_METHOD("setJoinLineGap(pyramidGap as integer)",
        [](PluginObject self, int32_t gap) { setJoinLineGap(self, gap, kGapNotGiven, kGapNotGiven); }),
    PV_METHOD("setJoinLineGap(pyramidGap as integer, pyramidMargin as integer)",
        [](PluginObject self, int32_t gap, int32_t margin) { setJoinLineGap(self, gap, margin, kGapNotGiven); }),
    PV_METHOD("setJoinLineGap(pyramidGap as integer, pyramidMargin as integer, textGap as integer)",
        [](PluginObject self, int32_t gap, int32_t margin, int32_t textGap) {
            setJoinLineGap(self, gap, margin, textGap);
        }),
    PV_METHOD("getLayer(layerNo as integer) as VxPyramidLayerQb",
        [](PluginObject self, int32_t layerNo) -> PluginObject {
            PyramidChartBinding* chart = pyramidOf(self);
            if (!chart) return nullptr;
            PyramidLayer* layer = CPyramidChart_getLayer(chart->pyramidChart, layerNo);
            PyramidLayerBinding* binding = layer ? chart->owned.make<PyramidLayerBinding>(layer) : nullptr;
            if (!binding) return nullptr;
            chart->layers.push_back(binding);
            return wrapPyramidLayer(binding, self);
        }),
    PV_METHOD("Constructor(width as integer=640, height as integer=480, bgColor as integer=&hffff0000, edgeColor as "
              "integer=&hff000000, raisedEffect as integer=0)",
        [](PluginObject self, int32_t width, int32_t height, int32_t bgColor, int32_t edgeColor, int32_t raised) {
            PyramidChart* chart = CPyramidChart_create(width, height, bgColor, edgeColor, raised);
            constructChart<PyramidChartBinding>(
                self, chart, PyramidChart2BaseChart(chart), &ChartInstanceData::pyramidChart);
        }),
};

} // namespace

PluginClassDefinition VxPyramidChartQbDefinition =
    defineClass("VxPyramidChartQb", "VxBaseChartQb", 0, nullptr, methods);

} // namespace pv::plugin

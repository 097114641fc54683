// VxPyramidLayerQb: one layer of a pyramid chart, handed out by
// VxPyramidChartQb.getLayer: its colour, labels, join lines, gaps and
// border. A layer object from before the chart's next setData is cut off
// and takes the not-initialised path.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/ChartTypeBindings.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

constexpr int32_t kGapNotGiven = -2147483647;

PyramidLayerBinding* layerOf(PluginObject self)
{
    return live(self, &PyramidLayerInstanceData::binding, &PyramidLayerBinding::layer);
}

using LabelSetter = TextBox* (*)(PyramidLayer*, const char*, const char*, double, int);

PluginObject setLabel(PluginObject self, LabelSetter setter, PluginString labelTemplate, PluginString font,
    double fontSize, int32_t fontColor)
{
    PyramidLayerBinding* layer = layerOf(self);
    if (!layer) return nullptr;
    TextBox* box = setter(layer->layer, toUtf8Text(labelTemplate).text(), toUtf8Text(font).text(), fontSize, fontColor);
    return wrapTextBox(layer->textBoxes.keep(layer->owned, box), self);
}

void setJoinLineGap(PluginObject self, int32_t gap, int32_t margin, int32_t textGap)
{
    if (PyramidLayerBinding* layer = layerOf(self)) CPyramidLayer_setJoinLineGap(layer->layer, gap, margin, textGap);
}

PluginMethodDefinition methods[] = {
    PV_METHOD("setCenterLabel(labelTemplate as string=\"\", font as string=\"\", fontSize as double=-1, fontColor as "
              "integer=-1) as VxTextBoxQb",
        [](PluginObject self, PluginString t, PluginString font, double size, int32_t color) -> PluginObject {
            return setLabel(self, CPyramidLayer_setCenterLabel, t, font, size, color);
        }),
    PV_METHOD("setRightLabel(labelTemplate as string=\"\", font as string=\"\", fontSize as double=-1, fontColor as "
              "integer=-1) as VxTextBoxQb",
        [](PluginObject self, PluginString t, PluginString font, double size, int32_t color) -> PluginObject {
            return setLabel(self, CPyramidLayer_setRightLabel, t, font, size, color);
        }),
    PV_METHOD("setLeftLabel(labelTemplate as string=\"\", font as string=\"\", fontSize as double=-1, fontColor as "
              "integer=-1) as VxTextBoxQb",
        [](PluginObject self, PluginString t, PluginString font, double size, int32_t color) -> PluginObject {
            return setLabel(self, CPyramidLayer_setLeftLabel, t, font, size, color);
        }),
    PV_METHOD("setLayerGap(layerGap as double)",
        [](PluginObject self, double gap) {
            if (PyramidLayerBinding* layer = layerOf(self)) CPyramidLayer_setLayerGap(layer->layer, gap);
        }),
    PV_METHOD("setColor(ColorValue as integer)",
        [](PluginObject self, int32_t color) {
            if (PyramidLayerBinding* layer = layerOf(self)) CPyramidLayer_setColor(layer->layer, color);
        }),
    PV_METHOD("setJoinLine(ColorValue as integer, width as integer=-1)",
        [](PluginObject self, int32_t color, int32_t width) {
            if (PyramidLayerBinding* layer = layerOf(self)) CPyramidLayer_setJoinLine(layer->layer, color, width);
        }),
    PV_METHOD("setLayerBorder(ColorValue as integer, width as integer=-1)",
        [](PluginObject self, int32_t color, int32_t width) {
            if (PyramidLayerBinding* layer = layerOf(self)) CPyramidLayer_setLayerBorder(layer->layer, color, width);
        }),
    PV_METHOD("setJoinLineGap(pyramidGap as integer)",
        [](PluginObject self, int32_t gap) { setJoinLineGap(self, gap, kGapNotGiven, kGapNotGiven); }),
    PV_METHOD("setJoinLineGap(pyramidGap as integer, pyramidMargin as integer)",
        [](PluginObject self, int32_t gap, int32_t margin) { setJoinLineGap(self, gap, margin, kGapNotGiven); }),
    PV_METHOD("setJoinLineGap(pyramidGap as integer, pyramidMargin as integer, textGap as integer)",
        [](PluginObject self, int32_t gap, int32_t margin, int32_t textGap) {
            setJoinLineGap(self, gap, margin, textGap);
        }),
};

} // namespace

PluginClassDefinition VxPyramidLayerQbDefinition = defineClass(
    "VxPyramidLayerQb", nullptr, sizeof(PyramidLayerInstanceData), releaseView<PyramidLayerInstanceData>, methods);

} // namespace pv::plugin

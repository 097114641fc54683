// VxPyramidLayerQb: one layer of a pyramid chart, handed out by
// VxPyramidChartQb.getLayer: its colour, labels, join lines, gaps and
// border. A layer object from before the chart's next setData is cut off
// and takes the not-initialised path.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/ChartTypeBindings.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"
#include "chartlib/plugin/PyramidLabelMethods.h"

namespace pv::plugin {

namespace {

// Looks up the engine layer behind a script object afresh on each call, so that a layer cut off by
// its chart is noticed. The methods below begin with this lookup and skip the engine when it gives
// null. Nothing here creates a layer: the objects come from the chart's getLayer, and their
// bindings sit on the chart's list. After the chart's next setData a script has to fetch its
// layers again.
PyramidLayerBinding* pyramidLayerOf(PluginObject self)
{
    // Two fields are named because two things can be missing: the binding in the record, and the
    // engine layer inside the binding.
    return live(self, &PyramidLayerInstanceData::binding, &PyramidLayerBinding::layer);
}

// The layer's counterpart of ChartSide, with the same member names but engine functions that act
// on one layer only.
struct LayerSide {
    static PyramidLayerBinding* of(PluginObject self) { return pyramidLayerOf(self); }
    static PyramidLayer* handle(PyramidLayerBinding* b) { return b->layer; }
    static constexpr auto setCenterLabel = CPyramidLayer_setCenterLabel;
    static constexpr auto setRightLabel = CPyramidLayer_setRightLabel;
    static constexpr auto setLeftLabel = CPyramidLayer_setLeftLabel;
    static constexpr auto setJoinLineGap = CPyramidLayer_setJoinLineGap;
};
using LayerLabels = PyramidLabelMethods<LayerSide>;

// Gap, join line and border have the same declarations as on the chart, so a change to one of them
// usually concerns both tables.
PluginMethodDefinition VxPyramidLayerQbMethods[] = {
    LayerLabels::center(),
    LayerLabels::right(),
    LayerLabels::left(),
    PV_METHOD("setLayerGap(layerGap as double)",
        [](PluginObject self, double gap) {
            if (PyramidLayerBinding* layer = pyramidLayerOf(self)) CPyramidLayer_setLayerGap(layer->layer, gap);
        }),
    PV_METHOD("setColor(ColorValue as integer)",
        [](PluginObject self, int32_t color) {
            if (PyramidLayerBinding* layer = pyramidLayerOf(self)) CPyramidLayer_setColor(layer->layer, color);
        }),
    PV_METHOD("setJoinLine(ColorValue as integer, width as integer=-1)",
        [](PluginObject self, int32_t color, int32_t width) {
            if (PyramidLayerBinding* layer = pyramidLayerOf(self)) CPyramidLayer_setJoinLine(layer->layer, color, width);
        }),
    PV_METHOD("setLayerBorder(ColorValue as integer, width as integer=-1)",
        [](PluginObject self, int32_t color, int32_t width) {
            if (PyramidLayerBinding* layer = pyramidLayerOf(self)) CPyramidLayer_setLayerBorder(layer->layer, color, width);
        }),
    LayerLabels::joinLineGap1(),
    LayerLabels::joinLineGap2(),
    LayerLabels::joinLineGap3(),
};

} // namespace

// The record is released as a view, with no engine destroy function named for the layer.
PluginClassDefinition VxPyramidLayerQbDefinition = defineClass(
    "VxPyramidLayerQb", nullptr, sizeof(PyramidLayerInstanceData), releaseView<PyramidLayerInstanceData>, VxPyramidLayerQbMethods);

} // namespace pv::plugin

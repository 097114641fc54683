// VxBarLayerQb: the bar kind of an XY layer: gaps and widths of bars and
// bar groups, overlap, shapes, legend icons and the sizes below which bars
// get no label or image-map area.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/ForwardedMethod.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// The second gap left out: the engine's no-value marker keeps its own.
constexpr double kSubBarGapNotGiven = 1.7E+308;

constexpr auto barLayerOf = levelHandle<&LayerInstanceData::barLayer, &BarLayerBinding::barLayer>;

PluginMethodDefinition VxBarLayerQbMethods[] = {
    PV_METHOD("setMinImageMapSize(s as integer)", forwarded<barLayerOf, CBarLayer_setMinImageMapSize>),
    PV_METHOD("setOverlapRatio(overlapRatio as double, firstOnTop as boolean=true)",
        forwarded<barLayerOf, CBarLayer_setOverlapRatio>),
    PV_METHOD("setIconSize(height as integer, width as integer=-1)", forwarded<barLayerOf, CBarLayer_setIconSize>),
    PV_METHOD("setMinLabelSize(s as integer)", forwarded<barLayerOf, CBarLayer_setMinLabelSize>),
    PV_METHOD("setBarGap(barGap as double)",
        [](PluginObject self, double gap) {
            if (BarLayer* layer = barLayerOf(self)) CBarLayer_setBarGap(layer, gap, kSubBarGapNotGiven);
        }),
    PV_METHOD("setBarGap(barGap as double, subBarGap as double)", forwarded<barLayerOf, CBarLayer_setBarGap>),
    PV_METHOD(
        "setBarWidth(barWidth as integer, subBarWidth as integer=-1)", forwarded<barLayerOf, CBarLayer_setBarWidth>),
    PV_METHOD("setBarShape(shape as integer, dataGroup as integer=-1, dataItem as integer=-1)",
        forwarded<barLayerOf, CBarLayer_setBarShape>),
    PV_METHOD("setBarShape(shape() as integer, dataGroup as integer=-1, dataItem as integer=-1)",
        arrayForwarded<barLayerOf, CBarLayer_setBarShape2>),
};

} // namespace

PluginClassDefinition VxBarLayerQbDefinition = defineClass("VxBarLayerQb", "VxLayerQb", 0, nullptr, VxBarLayerQbMethods);

} // namespace pv::plugin

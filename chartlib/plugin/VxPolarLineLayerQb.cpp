// VxPolarLineLayerQb: a line layer of a polar chart: whether the line
// closes its loop, and the colour of the segments that bridge missing items.

#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

PolarLineLayerBinding* polarLineOf(PluginObject self) { return bound(self, &PolarLayerInstanceData::polarLineLayer); }

PluginMethodDefinition VxPolarLineLayerQbMethods[] = {
    PV_METHOD("setCloseLoop(b as boolean)",
        [](PluginObject self, PluginBoolean closed) {
            if (PolarLineLayerBinding* line = polarLineOf(self)) CPolarLineLayer_setCloseLoop(line->polarLineLayer, closed != 0);
        }),
    PV_METHOD("setGapColor(lineColor as integer, lineWidth as integer)",
        [](PluginObject self, int32_t color, int32_t width) {
            if (PolarLineLayerBinding* line = polarLineOf(self)) CPolarLineLayer_setGapColor(line->polarLineLayer, color, width);
        }),
};

} // namespace

PluginClassDefinition VxPolarLineLayerQbDefinition =
    defineClass("VxPolarLineLayerQb", "VxPolarLayerQb", 0, nullptr, VxPolarLineLayerQbMethods);

} // namespace pv::plugin

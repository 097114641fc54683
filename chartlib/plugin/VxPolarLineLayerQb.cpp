// VxPolarLineLayerQb: a line layer of a polar chart: whether the line
// closes its loop, and the colour of the segments that bridge missing items.

#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

PolarLineLayerBinding* lineOf(PluginObject self) { return bound(self, &PolarLayerInstanceData::polarLineLayer); }

PluginMethodDefinition methods[] = {
    PV_METHOD("setCloseLoop(b as boolean)",
        [](PluginObject self, PluginBoolean closed) {
            if (PolarLineLayerBinding* line = lineOf(self)) CPolarLineLayer_setCloseLoop(line->polarLineLayer, closed != 0);
        }),
    PV_METHOD("setGapColor(lineColor as integer, lineWidth as integer)",
        [](PluginObject self, int32_t color, int32_t width) {
            if (PolarLineLayerBinding* line = lineOf(self)) CPolarLineLayer_setGapColor(line->polarLineLayer, color, width);
        }),
};

} // namespace

PluginClassDefinition VxPolarLineLayerQbDefinition =
    defineClass("VxPolarLineLayerQb", "VxPolarLayerQb", 0, nullptr, methods);

} // namespace pv::plugin

// VxHLOCLayerQb: the high-low-open-close kind of a box layer: how its items
// are coloured as prices rise and fall.

#include "chartlib/plugin/ForwardedMethod.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

constexpr auto hlocLayerOf = levelHandle<&LayerInstanceData::hlocLayer, &HLOCLayerBinding::hlocLayer>;

PluginMethodDefinition VxHLOCLayerQbMethods[] = {
    PV_METHOD("setColorMethod(colorMethod as integer, riseColor as integer, fallColor as integer=-1, leadValue as "
              "double=-1.7E308)",
        forwarded<hlocLayerOf, CHLOCLayer_setColorMethod>),
};

} // namespace

PluginClassDefinition VxHLOCLayerQbDefinition = defineClass("VxHLOCLayerQb", "VxBaseBoxLayerQb", 0, nullptr, VxHLOCLayerQbMethods);

} // namespace pv::plugin

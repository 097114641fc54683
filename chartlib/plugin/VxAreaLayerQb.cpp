// VxAreaLayerQb: the area kind of an XY layer: the colour of gaps in the
// data and the size below which an area gets no label.

#include "chartlib/plugin/ForwardedMethod.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

constexpr auto areaLayerOf = levelHandle<&LayerInstanceData::areaLayer, &AreaLayerBinding::areaLayer>;

PluginMethodDefinition VxAreaLayerQbMethods[] = {
    PV_METHOD("setMinLabelSize(s as integer)", forwarded<areaLayerOf, CAreaLayer_setMinLabelSize>),
    PV_METHOD("setGapColor(fillColor as integer)", forwarded<areaLayerOf, CAreaLayer_setGapColor>),
};

} // namespace

PluginClassDefinition VxAreaLayerQbDefinition = defineClass("VxAreaLayerQb", "VxLayerQb", 0, nullptr, VxAreaLayerQbMethods);

} // namespace pv::plugin

// VxAreaLayerQb: the area kind of an XY layer: the colour of gaps in the
// data and the size below which an area gets no label.

#include "chartlib/plugin/ForwardedMethod.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

AreaLayer* areaLayerOf(PluginObject self)
{
    AreaLayerBinding* binding = bound(self, &LayerInstanceData::areaLayer);
    return binding ? binding->areaLayer : nullptr;
}

PluginMethodDefinition methods[] = {
    PV_METHOD("setMinLabelSize(s as integer)", forwarded<areaLayerOf, CAreaLayer_setMinLabelSize>),
    PV_METHOD("setGapColor(fillColor as integer)", forwarded<areaLayerOf, CAreaLayer_setGapColor>),
};

} // namespace

PluginClassDefinition VxAreaLayerQbDefinition = defineClass("VxAreaLayerQb", "VxLayerQb", 0, nullptr, methods);

} // namespace pv::plugin

// VxBaseBoxLayerQb: what the box-shaped layers share (high-low-open-close,
// candlestick, box-whisker): the gap or width of each item and the size
// below which it gets no image-map area. No object of this class itself is
// ever made.

#include "chartlib/plugin/ForwardedMethod.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

constexpr auto baseBoxLayerOf = levelHandle<&LayerInstanceData::baseBoxLayer, &BaseBoxLayerBinding::baseBoxLayer>;

PluginMethodDefinition VxBaseBoxLayerQbMethods[] = {
    PV_METHOD("setDataGap(gap as double)", forwarded<baseBoxLayerOf, CBaseBoxLayer_setDataGap>),
    PV_METHOD("setDataWidth(width as integer)", forwarded<baseBoxLayerOf, CBaseBoxLayer_setDataWidth>),
    PV_METHOD("setMinImageMapSize(size as integer)", forwarded<baseBoxLayerOf, CBaseBoxLayer_setMinImageMapSize>),
};

} // namespace

PluginClassDefinition VxBaseBoxLayerQbDefinition = defineClass("VxBaseBoxLayerQb", "VxLayerQb", 0, nullptr, VxBaseBoxLayerQbMethods);

} // namespace pv::plugin

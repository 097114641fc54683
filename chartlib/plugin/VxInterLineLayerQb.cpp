// VxInterLineLayerQb: the fill between two lines, in one colour where the
// first lies above the second and another where it lies below.

#include "chartlib/plugin/ForwardedMethod.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

constexpr auto interLineLayerOf =
    levelHandle<&LayerInstanceData::interLineLayer, &InterLineLayerBinding::interLineLayer>;

PluginMethodDefinition VxInterLineLayerQbMethods[] = {
    PV_METHOD("setGapColor(gapColor12 as integer, gapColor21 as integer=-1)",
        forwarded<interLineLayerOf, CInterLineLayer_setGapColor>),
};

} // namespace

PluginClassDefinition VxInterLineLayerQbDefinition =
    defineClass("VxInterLineLayerQb", "VxLayerQb", 0, nullptr, VxInterLineLayerQbMethods);

} // namespace pv::plugin

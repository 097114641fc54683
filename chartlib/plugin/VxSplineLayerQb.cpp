// VxSplineLayerQb: the spline kind of a line layer: how tightly the curve
// follows its points and whether it may overshoot them.

#include "chartlib/plugin/ForwardedMethod.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

constexpr auto splineLayerOf = levelHandle<&LayerInstanceData::splineLayer, &SplineLayerBinding::splineLayer>;

PluginMethodDefinition VxSplineLayerQbMethods[] = {
    PV_METHOD("setMonotonicity(m as integer)", forwarded<splineLayerOf, CSplineLayer_setMonotonicity>),
    PV_METHOD("setTension(tension as double)", forwarded<splineLayerOf, CSplineLayer_setTension>),
};

} // namespace

PluginClassDefinition VxSplineLayerQbDefinition = defineClass("VxSplineLayerQb", "VxLineLayerQb", 0, nullptr, VxSplineLayerQbMethods);

} // namespace pv::plugin

// VxPolarSplineLineLayerQb: a line layer of a polar chart drawn as a
// cardinal spline of a given tension.

#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

PluginMethodDefinition VxPolarSplineLineLayerQbMethods[] = {
    PV_METHOD("setTension(tension as double)",
        [](PluginObject self, double tension) {
            if (auto* spline = bound(self, &PolarLayerInstanceData::polarSplineLineLayer))
                CPolarSplineLineLayer_setTension(spline->polarSplineLineLayer, tension);
        }),
};

} // namespace

PluginClassDefinition VxPolarSplineLineLayerQbDefinition =
    defineClass("VxPolarSplineLineLayerQb", "VxPolarLineLayerQb", 0, nullptr, VxPolarSplineLineLayerQbMethods);

} // namespace pv::plugin

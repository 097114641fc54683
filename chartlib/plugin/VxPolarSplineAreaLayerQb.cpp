// VxPolarSplineAreaLayerQb: an area layer of a polar chart whose outline is
// a closed cardinal spline of a given tension.

#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

PluginMethodDefinition VxPolarSplineAreaLayerQbMethods[] = {
    PV_METHOD("setTension(tension as double)",
        [](PluginObject self, double tension) {
            if (auto* spline = bound(self, &PolarLayerInstanceData::polarSplineAreaLayer))
                CPolarSplineAreaLayer_setTension(spline->polarSplineAreaLayer, tension);
        }),
};

} // namespace

PluginClassDefinition VxPolarSplineAreaLayerQbDefinition =
    defineClass("VxPolarSplineAreaLayerQb", "VxPolarAreaLayerQb", 0, nullptr, VxPolarSplineAreaLayerQbMethods);

} // namespace pv::plugin

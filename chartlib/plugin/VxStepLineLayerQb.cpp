// VxStepLineLayerQb: the step kind of a line layer: where each step sits
// against its data point.

#include "chartlib/plugin/ForwardedMethod.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

constexpr auto stepLineLayerOf = levelHandle<&LayerInstanceData::stepLineLayer, &StepLineLayerBinding::stepLineLayer>;

PluginMethodDefinition VxStepLineLayerQbMethods[] = {
    PV_METHOD("setAlignment(a as integer)", forwarded<stepLineLayerOf, CStepLineLayer_setAlignment>),
};

} // namespace

PluginClassDefinition VxStepLineLayerQbDefinition =
    defineClass("VxStepLineLayerQb", "VxLineLayerQb", 0, nullptr, VxStepLineLayerQbMethods);

} // namespace pv::plugin

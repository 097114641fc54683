// VxVectorLayerQb: one arrow per data item: lengths and directions, the
// arrow's head, stem and alignment, margins at both ends and the legend icon.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/ForwardedMethod.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// The end margin left out: the engine's no-value marker keeps its own.
constexpr double kEndMarginNotGiven = 1.7E+308;

// Fetches the engine layer from the vector slot. The hand-written handlers call it themselves and
// the forwarded ones take it as a template argument, so both routes use the same lookup.
constexpr auto vectorLayerOf = levelHandle<&LayerInstanceData::vectorLayer, &VectorLayerBinding::vectorLayer>;

// Two names are declared twice with different parameters. setArrowHead goes to
// CVectorLayer_setArrowHead2 for a polygon array and to CVectorLayer_setArrowHead for a width and
// height, so a handler must stay with its own declaration.
PluginMethodDefinition VxVectorLayerQbMethods[] = {
    PV_METHOD("setVectorMargin(startMargin as double)",
        [](PluginObject self, double start) {
            // setVectorMargin(5) reaches the engine as 5 and 1.7E+308; the two-argument form sends
            // a given end margin to the same engine function.
            if (VectorLayer* layer = vectorLayerOf(self))
                CVectorLayer_setVectorMargin(layer, start, kEndMarginNotGiven);
        }),
    PV_METHOD("setVectorMargin(startMargin as double, endMargin as double)",
        forwarded<vectorLayerOf, CVectorLayer_setVectorMargin>),
    PV_METHOD("setVector(lengths() as double, directions() as double, lengthScale as integer=0)",
        [](PluginObject self, PluginArray lengths, PluginArray directions, int32_t lengthScale) {
            if (VectorLayer* layer = vectorLayerOf(self)) {
                // The copies are locals so that their pointers stay valid through the engine call,
                // and they are made after the layer check so that nothing is converted in vain.
                DoubleArrayCopy l = convertDoubleArray(lengths), d = convertDoubleArray(directions);
                CVectorLayer_setVector(layer, l.values(), l.count(), d.values(), d.count(), lengthScale);
            }
        }),
    PV_METHOD("setArrowHead(polygon() as integer)", arrayForwarded<vectorLayerOf, CVectorLayer_setArrowHead2>),
    PV_METHOD("setArrowStem(polygon() as integer)", arrayForwarded<vectorLayerOf, CVectorLayer_setArrowStem>),
    PV_METHOD("setArrowAlignment(alignment as integer)", forwarded<vectorLayerOf, CVectorLayer_setArrowAlignment>),
    PV_METHOD(
        "setArrowHead(width as integer, height as integer=0)", forwarded<vectorLayerOf, CVectorLayer_setArrowHead>),
    PV_METHOD("setIconSize(height as integer, width as integer=0)", forwarded<vectorLayerOf, CVectorLayer_setIconSize>),
};

} // namespace

PluginClassDefinition VxVectorLayerQbDefinition = defineClass("VxVectorLayerQb", "VxLayerQb", 0, nullptr, VxVectorLayerQbMethods);

} // namespace pv::plugin

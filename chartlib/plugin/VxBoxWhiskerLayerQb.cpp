// VxBoxWhiskerLayerQb: the box-whisker kind of a box layer: box colours, one
// at a time or all at once with their legend names, and the brightness of
// the whiskers against their box.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/ForwardedMethod.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

constexpr auto boxWhiskerLayerOf =
    levelHandle<&LayerInstanceData::boxWhiskerLayer, &BoxWhiskerLayerBinding::boxWhiskerLayer>;

PluginMethodDefinition VxBoxWhiskerLayerQbMethods[] = {
    PV_METHOD("setBoxColor(item as integer, boxColor as integer)",
        forwarded<boxWhiskerLayerOf, CBoxWhiskerLayer_setBoxColor>),
    PV_METHOD("setBoxColors(colors() as integer)",
        [](PluginObject self, PluginArray colors) {
            if (BoxWhiskerLayer* layer = boxWhiskerLayerOf(self)) {
                IntegerArrayCopy copy = convertIntegerArray(colors);
                CBoxWhiskerLayer_setBoxColors(layer, copy.values(), copy.count(), nullptr, 0);
            }
        }),
    PV_METHOD("setBoxColors(colors() as integer, names() as string)",
        [](PluginObject self, PluginArray colors, PluginArray names) {
            if (BoxWhiskerLayer* layer = boxWhiskerLayerOf(self)) {
                IntegerArrayCopy copy = convertIntegerArray(colors);
                StringArrayCopy texts = convertStringArray(names);
                CBoxWhiskerLayer_setBoxColors(layer, copy.values(), copy.count(), texts.texts(), texts.count());
            }
        }),
    PV_METHOD("setWhiskerBrightness(whiskerBrightness as double)",
        forwarded<boxWhiskerLayerOf, CBoxWhiskerLayer_setWhiskerBrightness>),
};

} // namespace

PluginClassDefinition VxBoxWhiskerLayerQbDefinition =
    defineClass("VxBoxWhiskerLayerQb", "VxBaseBoxLayerQb", 0, nullptr, VxBoxWhiskerLayerQbMethods);

} // namespace pv::plugin

// VxContourLayerQb: contour lines and filled zones of z values over x and y:
// contour colours and widths, interpolation, the z values and the colour
// axis that maps values to colours. Each colour-axis call makes a new
// binding on the layer's list, kept until the chart dies.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/ForwardedMethod.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

ContourLayerBinding* contourOf(PluginObject self) { return bound(self, &LayerInstanceData::contourLayer); }

constexpr auto contourLayerOf = levelHandle<&LayerInstanceData::contourLayer, &ContourLayerBinding::contourLayer>;

PluginObject wrapColorAxisOf(ContourLayerBinding* layer, ColorAxis* axis, PluginObject self)
{
    return wrapColorAxis(layer->owned.keep<ColorAxisBinding>(axis), self);
}

PluginMethodDefinition VxContourLayerQbMethods[] = {
    PV_METHOD("setContourColor(contourColor as integer, minorContourColor as integer=-1)",
        forwarded<contourLayerOf, CContourLayer_setContourColor>),
    PV_METHOD("setContourWidth(contourWidth as integer, minorContourWidth as integer=-1)",
        forwarded<contourLayerOf, CContourLayer_setContourWidth>),
    PV_METHOD("setSmoothInterpolation(b as boolean)", forwarded<contourLayerOf, CContourLayer_setSmoothInterpolation>),
    PV_METHOD("setZData(zData() as double)", arrayForwarded<contourLayerOf, CContourLayer_setZData>),
    PV_METHOD("colorAxis as VxColorAxisQb",
        [](PluginObject self) -> PluginObject {
            ContourLayerBinding* layer = contourOf(self);
            return layer ? wrapColorAxisOf(layer, CContourLayer_colorAxis(layer->contourLayer), self) : nullptr;
        }),
    PV_METHOD("setColorAxis(x as integer, y as integer, alignment as integer, length as integer, orientation as "
              "integer) as VxColorAxisQb",
        [](PluginObject self, int32_t x, int32_t y, int32_t alignment, int32_t length,
            int32_t orientation) -> PluginObject {
            ContourLayerBinding* layer = contourOf(self);
            if (!layer) return nullptr;
            ColorAxis* axis = CContourLayer_setColorAxis(layer->contourLayer, x, y, alignment, length, orientation);
            return wrapColorAxisOf(layer, axis, self);
        }),
};

} // namespace

PluginClassDefinition VxContourLayerQbDefinition = defineClass("VxContourLayerQb", "VxLayerQb", 0, nullptr, VxContourLayerQbMethods);

} // namespace pv::plugin

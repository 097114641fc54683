// VxLineLayerQb: the line-layer kind of an XY layer; scatter, spline and
// step-line layers are line layers too and answer these methods.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Adds the line-specific settings to the general layer methods: symbol scaling, gap colour, image
// map width and access to a single line. Calls go from self through the line-layer cell to the
// engine's LineLayer and then to a CLineLayer function. Without a line-layer binding they do
// nothing, or answer nil.
LineLayer* lineLayerOf(PluginObject self)
{
    LineLayerBinding* binding = bound(self, &LayerInstanceData::lineLayer);
    return binding ? binding->lineLayer : nullptr;
}

PluginMethodDefinition VxLineLayerQbMethods[] = {
    PV_METHOD("setSymbolScale(zDataX() as double, scaleTypeX as integer, zDataY() as double, scaleTypeY as "
              "integer=0)",
        [](PluginObject self, PluginArray zDataX, int32_t scaleTypeX, PluginArray zDataY, int32_t scaleTypeY) {
            if (LineLayer* layer = lineLayerOf(self)) {
                // Both arrays are converted into named locals because the engine call below takes
                // two pointers and two counts that must all be valid at once.
                DoubleArrayCopy x = convertDoubleArray(zDataX), y = convertDoubleArray(zDataY);
                CLineLayer_setSymbolScale(layer, x.values(), x.count(), scaleTypeX, y.values(), y.count(), scaleTypeY);
            }
        }),
    PV_METHOD("setSymbolScale(zDataX() as double, scaleTypeX as integer=0)",
        [](PluginObject self, PluginArray zDataX, int32_t scaleTypeX) {
            // The y scale left out: no data and scale type 0.
            if (LineLayer* layer = lineLayerOf(self)) {
                DoubleArrayCopy x = convertDoubleArray(zDataX);
                CLineLayer_setSymbolScale(layer, x.values(), x.count(), scaleTypeX, nullptr, 0, 0);
            }
        }),
    PV_METHOD("setGapColor(lineColor as integer, lineWidth as integer=-1)",
        [](PluginObject self, int32_t color, int32_t width) {
            if (LineLayer* layer = lineLayerOf(self)) CLineLayer_setGapColor(layer, color, width);
        }),
    PV_METHOD("getLine(dataSet as integer=0) as VxLineObjQb",
        [](PluginObject self, int32_t dataSet) -> PluginObject {
            LineLayer* layer = lineLayerOf(self);
            // The line is wrapped directly, without the owned list that VxLayerQb uses for data
            // sets and text boxes.
            return layer ? wrapLineObj(CLineLayer_getLine(layer, dataSet), self) : nullptr;
        }),
    PV_METHOD("setImageMapWidth(Width as integer)",
        [](PluginObject self, int32_t width) {
            if (LineLayer* layer = lineLayerOf(self)) CLineLayer_setImageMapWidth(layer, width);
        }),
};

} // namespace

// The record belongs to VxLayerQb, so this class declares size 0 and no release function.
PluginClassDefinition VxLineLayerQbDefinition = defineClass("VxLineLayerQb", "VxLayerQb", 0, nullptr, VxLineLayerQbMethods);

} // namespace pv::plugin

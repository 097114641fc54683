// VxLegendBoxQb: a chart's legend box (a text box, and through it a box and
// a drawable). A view: it keeps its chart locked.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Lets a host program style a chart's legend, add keys to it and read its image map data. A call
// finds the engine legend through the draw-object cell inherited from the base classes, converts
// the arguments and forwards them to a CLegendBox function. Nothing is stored on this side, so the
// settings live in the engine object alone. Without a binding, setters do nothing and text methods
// answer nil.
LegendBox* legendOf(PluginObject self)
{
    DrawObjBinding* binding = bound(self, &DrawObjInstanceData::binding);
    // The cell is declared with the base type DrawObjBinding, and the static cast down to
    // LegendBoxBinding is unchecked. It holds only as long as objects of this class are bound with
    // a LegendBoxBinding.
    return binding ? static_cast<LegendBoxBinding*>(binding)->legendBox : nullptr;
}

// Null stands for a nil or unbound draw area. Both addKey overloads pass that null on, so a key
// can be added without a picture of its own.
DrawArea* surfaceOf(PluginObject drawArea)
{
    DrawAreaBinding* binding = getDrawAreaBinding(drawArea);
    return binding ? binding->drawArea : nullptr;
}

PluginMethodDefinition VxLegendBoxQbMethods[] = {
    PV_METHOD("setLineStyleKey(b as boolean=true)",
        [](PluginObject self, PluginBoolean b) {
            if (LegendBox* legend = legendOf(self)) CLegendBox_setLineStyleKey(legend, toBool(b));
        }),
    PV_METHOD("getHTMLImageMap(url as string, queryFormat as string=\"\", extraAttr as string=\"\", offsetX as "
              "integer=0, offsetY as integer=0) as string",
        [](PluginObject self, PluginString url, PluginString queryFormat, PluginString extraAttr, int32_t offsetX,
            int32_t offsetY) -> PluginString {
            LegendBox* legend = legendOf(self);
            if (!legend) return nullptr;
            // The argument holders are temporaries that last to the end of the statement, which
            // covers the engine call and the conversion of its result.
            return textResult(CLegendBox_getHTMLImageMap(legend, toUtf8Text(url).text(),
                toUtf8TextOrNull(queryFormat).text(), toUtf8TextOrNull(extraAttr).text(), offsetX, offsetY));
        }),
    PV_METHOD("getImageCoor(dataItem as integer, offsetX as integer=0, offsetY as integer=0) as string",
        [](PluginObject self, int32_t item, int32_t offsetX, int32_t offsetY) -> PluginString {
            LegendBox* legend = legendOf(self);
            return legend ? textResult(CLegendBox_getImageCoor(legend, item, offsetX, offsetY)) : nullptr;
        }),
    PV_METHOD("setKeyBorder(edgeColor as integer, raisedEffect as integer=0)",
        [](PluginObject self, int32_t edgeColor, int32_t raised) {
            if (LegendBox* legend = legendOf(self)) CLegendBox_setKeyBorder(legend, edgeColor, raised);
        }),
    PV_METHOD("setKeySpacing(keySpacing as integer, lineSpacing as integer=-1)",
        [](PluginObject self, int32_t keySpacing, int32_t lineSpacing) {
            if (LegendBox* legend = legendOf(self)) CLegendBox_setKeySpacing(legend, keySpacing, lineSpacing);
        }),
    PV_METHOD("setKeySize(width as integer=-1, height as integer=-1, gap as integer=-1)",
        [](PluginObject self, int32_t width, int32_t height, int32_t gap) {
            // The signature's -1 defaults are handed on as they are, so their meaning is settled
            // in the engine; setKeySpacing and addKey treat their -1 the same way.
            if (LegendBox* legend = legendOf(self)) CLegendBox_setKeySize(legend, width, height, gap);
        }),
    PV_METHOD("addKey(text as string, colorvalue as integer, lineWidth as integer=-1, drawarea as "
              "VxDrawAreaQb=nil)",
        [](PluginObject self, PluginString text, int32_t color, int32_t lineWidth, PluginObject drawArea) {
            // This overload names no position; the one below takes pos as its first argument and
            // needs the separate entry CLegendBox_addKey2.
            if (LegendBox* legend = legendOf(self))
                CLegendBox_addKey(legend, toUtf8Text(text).text(), color, lineWidth, surfaceOf(drawArea));
        }),
    PV_METHOD("addKey(pos as integer, text as string, colorvalue as integer, lineWidth as integer=-1, drawarea as "
              "VxDrawAreaQb=nil)",
        [](PluginObject self, int32_t pos, PluginString text, int32_t color, int32_t lineWidth, PluginObject drawArea) {
            if (LegendBox* legend = legendOf(self))
                CLegendBox_addKey2(legend, pos, toUtf8Text(text).text(), color, lineWidth, surfaceOf(drawArea));
        }),
    PV_METHOD("setReverse(b as boolean=true)",
        [](PluginObject self, PluginBoolean b) {
            if (LegendBox* legend = legendOf(self)) CLegendBox_setReverse(legend, toBool(b));
        }),
    PV_METHOD("setCols(noOfCols as integer)",
        [](PluginObject self, int32_t columns) {
            if (LegendBox* legend = legendOf(self)) CLegendBox_setCols(legend, columns);
        }),
};

} // namespace

// Size 0 and no release function: the instance record and its cleanup come from the base classes,
// which is why legendOf reads DrawObjInstanceData.
PluginClassDefinition VxLegendBoxQbDefinition = defineClass("VxLegendBoxQb", "VxTextBoxQb", 0, nullptr, VxLegendBoxQbMethods);

} // namespace pv::plugin

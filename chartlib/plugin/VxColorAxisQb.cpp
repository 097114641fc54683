// VxColorAxisQb: the colour scale of a surface chart or contour layer. Its
// objects are views handed out by their chart or layer; the inherited axis
// methods work on it through the same binding.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Sets the look, place and colour steps of a colour scale, and answers its box size and the colour
// for a value. Control runs from the host object through colorAxisOf to the engine's axis,
// followed by a single engine call; arrays and booleans are converted on the way. An object
// without a colour-axis binding gives null, which turns setters into no-ops and makes getters
// return 0.
ColorAxis* colorAxisOf(PluginObject self)
{
    ColorAxisBinding* binding = bound(self, &AxisInstanceData::colorAxis);
    return binding ? binding->colorAxis : nullptr;
}

PluginMethodDefinition VxColorAxisQbMethods[] = {
    PV_METHOD("setColorGradient(isContinuous as boolean=true)",
        [](PluginObject self, PluginBoolean continuous) {
            // Without a colour list the engine gets a null array with count 0, and -1 for both the
            // overflow and the underflow colour, the same values the longer form has as its
            // defaults.
            if (ColorAxis* a = colorAxisOf(self)) CColorAxis_setColorGradient(a, toBool(continuous), nullptr, 0, -1, -1);
        }),
    PV_METHOD("setColorGradient(isContinuous as boolean, Colors() as integer, overflowColor as integer=-1, "
              "underflowColor as integer=-1)",
        [](PluginObject self, PluginBoolean continuous, PluginArray colors, int32_t overflow, int32_t underflow) {
            ColorAxis* a = colorAxisOf(self);
            if (!a) return;
            // The copy is a named local so that its values stay alive until the engine call
            // returns.
            const IntegerArrayCopy list = convertIntegerArray(colors);
            CColorAxis_setColorGradient(a, toBool(continuous), list.values(), list.count(), overflow, underflow);
        }),
    PV_METHOD("setBoundingBox(fillColor as integer, edgeColor as integer=&hff000000, raisedEffect as integer=0)",
        [](PluginObject self, int32_t fill, int32_t edge, int32_t raised) {
            // The default edge &hff000000 is too large for a positive 32-bit integer and arrives
            // here as -16777216.
            if (ColorAxis* a = colorAxisOf(self)) CColorAxis_setBoundingBox(a, fill, edge, raised);
        }),
    PV_METHOD("setBoxMargin(leftMargin as integer, rightMargin as integer, topMargin as integer, bottomMargin as "
              "integer)",
        [](PluginObject self, int32_t left, int32_t right, int32_t top, int32_t bottom) {
            // Two host methods are called setBoxMargin: this four-value form goes to
            // setBoxMargin2, the one-value form below to setBoxMargin.
            if (ColorAxis* a = colorAxisOf(self)) CColorAxis_setBoxMargin2(a, left, right, top, bottom);
        }),
    PV_METHOD("setRoundedCorners(r1 as integer=10, r2 as integer=-1, r3 as integer=-1, r4 as integer=-1)",
        [](PluginObject self, int32_t r1, int32_t r2, int32_t r3, int32_t r4) {
            // The defaults stand in the declaration text alone, so a call with no arguments
            // arrives as 10, -1, -1, -1.
            if (ColorAxis* a = colorAxisOf(self)) CColorAxis_setRoundedCorners(a, r1, r2, r3, r4);
        }),
    PV_METHOD("setAxisPos(x as integer, y as integer, alignment as integer)",
        [](PluginObject self, int32_t x, int32_t y, int32_t alignment) {
            if (ColorAxis* a = colorAxisOf(self)) CColorAxis_setAxisPos(a, x, y, alignment);
        }),
    PV_METHOD("setAxisBorder(edgeColor as integer, raisedEffect as integer=0)",
        [](PluginObject self, int32_t edge, int32_t raised) {
            if (ColorAxis* a = colorAxisOf(self)) CColorAxis_setAxisBorder(a, edge, raised);
        }),
    PV_METHOD("setCompactAxis(b as boolean=true)",
        [](PluginObject self, PluginBoolean compact) {
            if (ColorAxis* a = colorAxisOf(self)) CColorAxis_setCompactAxis(a, toBool(compact));
        }),
    PV_METHOD("setBoxMargin(m as integer)",
        [](PluginObject self, int32_t m) {
            if (ColorAxis* a = colorAxisOf(self)) CColorAxis_setBoxMargin(a, m);
        }),
    PV_METHOD("setLevels(maxLevels as integer)",
        [](PluginObject self, int32_t levels) {
            if (ColorAxis* a = colorAxisOf(self)) CColorAxis_setLevels(a, levels);
        }),
    PV_METHOD("getBoxWidth as integer",
        [](PluginObject self) -> int32_t {
            ColorAxis* a = colorAxisOf(self);
            return a ? CColorAxis_getBoxWidth(a) : 0;
        }),
    PV_METHOD("getBoxHeight as integer",
        [](PluginObject self) -> int32_t {
            ColorAxis* a = colorAxisOf(self);
            return a ? CColorAxis_getBoxHeight(a) : 0;
        }),
    PV_METHOD("getColor(z as double) as integer",
        [](PluginObject self, double z) -> int32_t {
            ColorAxis* a = colorAxisOf(self);
            // An unbound object also answers 0, so a caller can't tell that case from a colour
            // whose value is 0.
            return a ? CColorAxis_getColor(a, z) : 0;
        }),
};

} // namespace

// Size 0 and a null release function leave storage and cleanup to VxAxisQb, whose AxisInstanceData
// is what colorAxisOf reads.
PluginClassDefinition VxColorAxisQbDefinition = defineClass("VxColorAxisQb", "VxAxisQb", 0, nullptr, VxColorAxisQbMethods);

} // namespace pv::plugin

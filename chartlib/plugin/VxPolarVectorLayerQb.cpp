// VxPolarVectorLayerQb: the arrows of a polar chart's vector layer: their
// lengths and directions, heads and stems, alignment, margins and legend
// icon. Unlike the XY vector layer, setArrowHead takes both sizes.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// The end margin of the one-margin form: the engine takes the start margin.
constexpr double kSameMargin = 1.7e308;

// Reads the vector binding from the same instance record that the base layer methods use, but
// through a different field. A null result makes each method below return without an engine call.
PolarVectorLayerBinding* vectorOf(PluginObject self)
{
    return bound(self, &PolarLayerInstanceData::polarVectorLayer);
}

// Two names here are overloaded: setVectorMargin by the number of arguments, setArrowHead by two
// integers against one array.
PluginMethodDefinition VxPolarVectorLayerQbMethods[] = {
    PV_METHOD("setVectorMargin(startMargin as double)",
        [](PluginObject self, double start) {
            // A call with 5 reaches the engine as 5 and 1.7e308, the second being the marker value
            // and not a real distance.
            if (PolarVectorLayerBinding* v = vectorOf(self))
                CPolarVectorLayer_setVectorMargin(v->polarVectorLayer, start, kSameMargin);
        }),
    PV_METHOD("setVectorMargin(startMargin as double, endMargin as double)",
        [](PluginObject self, double start, double end) {
            // Both margins pass through unchanged, so an end margin of exactly 1.7e308 would act
            // as the marker of the shorter form.
            if (PolarVectorLayerBinding* v = vectorOf(self))
                CPolarVectorLayer_setVectorMargin(v->polarVectorLayer, start, end);
        }),
    PV_METHOD("setArrowAlignment(alignment as integer)",
        [](PluginObject self, int32_t alignment) {
            if (PolarVectorLayerBinding* v = vectorOf(self))
                CPolarVectorLayer_setArrowAlignment(v->polarVectorLayer, alignment);
        }),
    PV_METHOD("setVector(lengths() as double, directions() as double, lengthScale as integer=0)",
        [](PluginObject self, PluginArray lengths, PluginArray directions, int32_t scale) {
            PolarVectorLayerBinding* v = vectorOf(self);
            if (!v) return;
            DoubleArrayCopy l = convertDoubleArray(lengths);
            DoubleArrayCopy d = convertDoubleArray(directions);
            // Each array travels with its own count and the two are not compared here: 3 lengths
            // with 2 directions are passed on as 3 and 2.
            CPolarVectorLayer_setVector(v->polarVectorLayer, l.values(), l.count(), d.values(), d.count(), scale);
        }),
    PV_METHOD("setArrowHead(width as integer, height as integer)",
        [](PluginObject self, int32_t width, int32_t height) {
            // Width comes first here, while setIconSize takes height first; both are plain
            // integers, so a swap would still compile.
            if (PolarVectorLayerBinding* v = vectorOf(self))
                CPolarVectorLayer_setArrowHead(v->polarVectorLayer, width, height);
        }),
    PV_METHOD("setArrowHead(polygon() as integer)",
        [](PluginObject self, PluginArray polygon) {
            PolarVectorLayerBinding* v = vectorOf(self);
            if (!v) return;
            // The polygon form goes to setArrowHead2, and the copy must stay in scope until that
            // call returns.
            IntegerArrayCopy points = convertIntegerArray(polygon);
            CPolarVectorLayer_setArrowHead2(v->polarVectorLayer, points.values(), points.count());
        }),
    PV_METHOD("setArrowStem(polygon() as integer)",
        [](PluginObject self, PluginArray polygon) {
            PolarVectorLayerBinding* v = vectorOf(self);
            if (!v) return;
            IntegerArrayCopy points = convertIntegerArray(polygon);
            CPolarVectorLayer_setArrowStem(v->polarVectorLayer, points.values(), points.count());
        }),
    PV_METHOD("setIconSize(height as integer, width as integer=0)",
        [](PluginObject self, int32_t height, int32_t width) {
            // Height leads because width is the optional one, declared with a default of 0 that is
            // passed on as it is.
            if (PolarVectorLayerBinding* v = vectorOf(self))
                CPolarVectorLayer_setIconSize(v->polarVectorLayer, height, width);
        }),
};

} // namespace

// The size 0 and null release function go with the named base class, whose record already holds
// the polarVectorLayer field.
PluginClassDefinition VxPolarVectorLayerQbDefinition =
    defineClass("VxPolarVectorLayerQb", "VxPolarLayerQb", 0, nullptr, VxPolarVectorLayerQbMethods);

} // namespace pv::plugin

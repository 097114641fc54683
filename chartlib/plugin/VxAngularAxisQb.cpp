// VxAngularAxisQb: the angle scale round a polar chart: its scale, labels,
// label style and zones, and its image maps. A view: it keeps its chart
// locked; the text boxes it hands out stay on its binding's list.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Gives the binding in the object's record, or null when there is none. The methods below test for
// that themselves: one without a result skips the engine call, one with a result returns null.
AngularAxisBinding* axisOf(PluginObject self) { return bound(self, &AngularAxisInstanceData::binding); }

// A new host text box over the axis's label style; every call makes one.
PluginObject labelStyle(AngularAxisBinding* axis, TextBox* style, PluginObject self)
{
    // The binding goes on the axis's list before the host object is made, so the wrapper stands on
    // a binding the axis already holds. The axis object goes along as the wrapper's second
    // argument.
    return wrapTextBox(axis->owned.keep<TextBoxBinding>(style), self);
}

// Each entry ties a declaration to a function that takes the object first and then the declared
// parameters in the same order, so the two must change together. Overloads share a name and differ
// in parameter count or type.
PluginMethodDefinition VxAngularAxisQbMethods[] = {
    PV_METHOD("getAxisImageMap(noOfSegments as integer, mapWidth as integer, url as string, queryFormat as "
              "string=\"\", extraAttr as string=\"\", offsetX as integer=0, offsetY as integer=0) as string",
        [](PluginObject self, int32_t segments, int32_t width, PluginString url, PluginString queryFormat,
            PluginString extraAttr, int32_t offsetX, int32_t offsetY) -> PluginString {
            AngularAxisBinding* axis = axisOf(self);
            if (!axis) return nullptr;
            // The converted texts are temporaries that live to the end of the whole return
            // expression, so their pointers stay valid through the engine call and through
            // textResult. Splitting the expression and keeping only the pointers would leave them
            // dangling.
            return textResult(CAngularAxis_getAxisImageMap(axis->angularAxis, segments, width,
                toUtf8Text(url).text(), toUtf8TextOrNull(queryFormat).text(), toUtf8TextOrNull(extraAttr).text(),
                offsetX, offsetY));
        }),
    PV_METHOD("getHTMLImageMap(url as string, queryFormat as string=\"\", extraAttr as string=\"\", offsetX as "
              "integer=0, offsetY as integer=0) as string",
        [](PluginObject self, PluginString url, PluginString queryFormat, PluginString extraAttr, int32_t offsetX,
            int32_t offsetY) -> PluginString {
            AngularAxisBinding* axis = axisOf(self);
            if (!axis) return nullptr;
            // The url always goes as a text, while the two optional strings use the converter that
            // can pass null instead.
            return textResult(CAngularAxis_getHTMLImageMap(axis->angularAxis, toUtf8Text(url).text(),
                toUtf8TextOrNull(queryFormat).text(), toUtf8TextOrNull(extraAttr).text(), offsetX, offsetY));
        }),
    PV_METHOD("addZone(startValue as double, endValue as double, startRadius as double, endRadius as double, "
              "fillColor as integer, edgeColor as integer)",
        [](PluginObject self, double start, double end, double startRadius, double endRadius, int32_t fill,
            int32_t edge) {
            // This overload needs all six arguments and the other takes three or four, so the
            // argument count alone decides which one runs.
            if (AngularAxisBinding* axis = axisOf(self))
                CAngularAxis_addZone(axis->angularAxis, start, end, startRadius, endRadius, fill, edge);
        }),
    PV_METHOD("addZone(startValue as double, endValue as double, fillColor as integer, edgeColor as integer=-1)",
        [](PluginObject self, double start, double end, int32_t fill, int32_t edge) {
            if (AngularAxisBinding* axis = axisOf(self)) CAngularAxis_addZone2(axis->angularAxis, start, end, fill, edge);
        }),
    PV_METHOD("setLinearScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, minorTickInc "
              "as double=0)",
        [](PluginObject self, double lower, double upper, double major, double minor) {
            // With three arguments both overloads fit in number, and the type of the third
            // decides: a double is the major increment, a string array is the label list.
            // Increments left out arrive as 0.
            if (AngularAxisBinding* axis = axisOf(self))
                CAngularAxis_setLinearScale(axis->angularAxis, lower, upper, major, minor);
        }),
    PV_METHOD("setLinearScale(lowerLimit as double, upperLimit as double, labels() as string)",
        [](PluginObject self, double lower, double upper, PluginArray labels) {
            AngularAxisBinding* axis = axisOf(self);
            if (!axis) return;
            // The copy has a name because the call needs both its pointer and its count, and both
            // must come from the same copy, alive until the engine returns.
            StringArrayCopy texts = convertStringArray(labels);
            CAngularAxis_setLinearScale2(axis->angularAxis, lower, upper, texts.texts(), texts.count());
        }),
    PV_METHOD("setLabelGap(d as integer)",
        [](PluginObject self, int32_t gap) {
            if (AngularAxisBinding* axis = axisOf(self)) CAngularAxis_setLabelGap(axis->angularAxis, gap);
        }),
    PV_METHOD("addLabel(pos as double, label as string)",
        [](PluginObject self, double pos, PluginString label) {
            if (AngularAxisBinding* axis = axisOf(self))
                CAngularAxis_addLabel(axis->angularAxis, pos, toUtf8Text(label).text());
        }),
    PV_METHOD("setLabels(labels() as double, formatString as string=\"\") as VxTextBoxQb",
        [](PluginObject self, PluginArray labels, PluginString format) -> PluginObject {
            AngularAxisBinding* axis = axisOf(self);
            if (!axis) return nullptr;
            // Converted only after the axis is known to exist, so an object without one does no
            // array work.
            DoubleArrayCopy values = convertDoubleArray(labels);
            return labelStyle(axis,
                CAngularAxis_setLabels2(
                    axis->angularAxis, values.values(), values.count(), toUtf8TextOrNull(format).text()),
                self);
        }),
    PV_METHOD("setLabels(labels() as string) as VxTextBoxQb",
        [](PluginObject self, PluginArray labels) -> PluginObject {
            AngularAxisBinding* axis = axisOf(self);
            if (!axis) return nullptr;
            StringArrayCopy texts = convertStringArray(labels);
            return labelStyle(axis, CAngularAxis_setLabels(axis->angularAxis, texts.texts(), texts.count()), self);
        }),
    PV_METHOD("setLabelStyle(font as string=\"bold\", fontsize as double=8, fontcolor as integer=&hffff0002, "
              "fontAngle as double=0) as VxTextBoxQb",
        [](PluginObject self, PluginString font, double size, int32_t color, double angle) -> PluginObject {
            AngularAxisBinding* axis = axisOf(self);
            if (!axis) return nullptr;
            // The font goes as a text, never null. Its declared default is "bold", so a caller who
            // leaves it out still names a font.
            return labelStyle(axis,
                CAngularAxis_setLabelStyle(axis->angularAxis, toUtf8Text(font).text(), size, color, angle), self);
        }),
};

} // namespace

// The null parent name makes this a class of its own. It therefore declares the size of its own
// record and the function that releases it.
PluginClassDefinition VxAngularAxisQbDefinition = defineClass(
    "VxAngularAxisQb", nullptr, sizeof(AngularAxisInstanceData), &releaseView<AngularAxisInstanceData>, VxAngularAxisQbMethods);

} // namespace pv::plugin

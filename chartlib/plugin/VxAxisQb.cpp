// VxAxisQb: one axis of a chart: scale, labels, title, ticks, colours, marks
// and zones, and after layout its range, coordinates, ticks and image maps.
// A view: it keeps its chart locked; the text boxes, marks and tables it
// hands out stay on its binding's list. Radial and colour axes are axes too.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/ForwardedMethod.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// The single way from a host object to its own axis in the hand-written methods and templates
// here. Null means the object has no binding, and each caller tests for it before touching the
// engine. The forwarded methods read the same slot through levelHandle instead.
AxisBinding* xyAxisOf(PluginObject self) { return bound(self, &AxisInstanceData::axis); }

// The engine axis of an axis argument; null for nil or an unbound object.
Axis* otherAxis(PluginObject axis)
{
    // Only the handle is borrowed for the coming engine call. Nothing goes on a list, and the
    // argument's binding stays with its own object.
    AxisBinding* binding = getAxisBinding(axis);
    return binding ? binding->axis : nullptr;
}

// The common end of setTitle, both setLabels overloads and setLabelStyle. The caller must already
// have tested the axis, since it is dereferenced here without a check.
PluginObject keepTextBox(AxisBinding* axis, TextBox* box, PluginObject self)
{
    // The binding is put on the axis's list first and wrapped second, so the host object refers to
    // something the axis holds.
    return wrapTextBox(axis->owned.keep<TextBoxBinding>(box), self);
}

// The linear, log and date scales have exports of one signature, so the export is a template
// argument and each instantiation is an ordinary function the method table can point to.
// Increments the caller leaves out reach the engine as 0.
template <void (*Scale)(Axis*, double, double, double, double)>
void setScale(PluginObject self, double lower, double upper, double major, double minor)
{
    if (AxisBinding* axis = xyAxisOf(self)) Scale(axis->axis, lower, upper, major, minor);
}

// The variant with the caller's own labels in place of tick increments. It shares its method name
// with setScale's entries, and a call with three arguments is told apart by the third: a double
// goes to setScale, a string array comes here.
template <void (*Scale)(Axis*, double, double, const char* const*, int)>
void setScaleWithLabels(PluginObject self, double lower, double upper, PluginArray labels)
{
    if (AxisBinding* axis = xyAxisOf(self)) {
        // The conversion sits inside the test, so an object without an axis costs no copy. The
        // local keeps the texts alive until the engine returns, and pointer and count come from
        // the same copy.
        StringArrayCopy texts = convertStringArray(labels);
        Scale(axis->axis, lower, upper, texts.texts(), texts.count());
    }
}

// The variant that takes no limits, only an optional format string. The converter can pass null
// for the format, and the temporary text lasts until the engine call is over.
template <void (*Scale)(Axis*, const char*)> void setScaleFormat(PluginObject self, PluginString format)
{
    if (AxisBinding* axis = xyAxisOf(self)) Scale(axis->axis, toUtf8TextOrNull(format).text());
}

// A method that hands its scalars straight to the export on the axis.
template <auto Export> PluginMethodDefinition axisForward(const char* declaration)
{
    // The two member pointers lead from the record to the binding and from there to the engine
    // handle. Only methods with plain numbers and booleans go this way. Those with strings, arrays
    // or objects need a conversion or an owned result and are written out below.
    return forwardMethod<levelHandle<&AxisInstanceData::axis, &AxisBinding::axis>, Export>(declaration);
}

// Each declaration must match its function in parameter order and type. Several names occur more
// than once: setLinearScale, for example, takes two to four arguments with increments, exactly
// three with labels, and none or one with a format. setTickLength has a separate export for each
// of its two forms rather than a default value.
PluginMethodDefinition VxAxisQbMethods[] = {
    PV_METHOD("getLabelTable as VxMLTableQb",
        [](PluginObject self) -> PluginObject {
            AxisBinding* axis = xyAxisOf(self);
            if (!axis) return nullptr;
            // The table's binding joins the axis's list and the host object is made over it, the
            // same path the text boxes and marks take.
            return wrapVxMLTable(axis->owned.keep<VxMLTableBinding>(CAxis_getLabelTable(axis->axis)), self);
        }),
    PV_METHOD("makeLabelTable as VxMLTableQb",
        [](PluginObject self) -> PluginObject {
            AxisBinding* axis = xyAxisOf(self);
            if (!axis) return nullptr;
            // Differs from getLabelTable only in the export it calls; the result is kept and
            // wrapped in the same way.
            return wrapVxMLTable(axis->owned.keep<VxMLTableBinding>(CAxis_makeLabelTable(axis->axis)), self);
        }),
    axisForward<&CAxis_getThickness>("getThickness as integer"),
    PV_METHOD("setFormatCondition(condition as string, operand as double=0)",
        [](PluginObject self, PluginString condition, double operand) {
            // The condition goes as a text, never null. The temporary holding it lives until the
            // call ends.
            if (AxisBinding* axis = xyAxisOf(self))
                CAxis_setFormatCondition(axis->axis, toUtf8Text(condition).text(), operand);
        }),
    PV_METHOD("getHTMLImageMap(url as string, queryFormat as string=\"\", extraAttr as string=\"\", offsetX as "
              "integer=0, offsetY as integer=0) as string",
        [](PluginObject self, PluginString url, PluginString queryFormat, PluginString extraAttr, int32_t offsetX,
            int32_t offsetY) -> PluginString {
            AxisBinding* axis = xyAxisOf(self);
            if (!axis) return nullptr;
            // All three converted strings last until the full expression ends, so textResult still
            // runs while they exist. Only the two optional strings can reach the engine as null.
            return textResult(CAxis_getHTMLImageMap(axis->axis, toUtf8Text(url).text(),
                toUtf8TextOrNull(queryFormat).text(), toUtf8TextOrNull(extraAttr).text(), offsetX, offsetY));
        }),
    PV_METHOD("getAxisImageMap(noOfSegments as integer, mapWidth as integer, url as string, queryFormat as "
              "string=\"\", extraAttr as string=\"\", offsetX as integer=0, offsetY as integer=0) as string",
        [](PluginObject self, int32_t segments, int32_t mapWidth, PluginString url, PluginString queryFormat,
            PluginString extraAttr, int32_t offsetX, int32_t offsetY) -> PluginString {
            AxisBinding* axis = xyAxisOf(self);
            if (!axis) return nullptr;
            return textResult(CAxis_getAxisImageMap(axis->axis, segments, mapWidth, toUtf8Text(url).text(),
                toUtf8TextOrNull(queryFormat).text(), toUtf8TextOrNull(extraAttr).text(), offsetX, offsetY));
        }),
    PV_METHOD("getLabel(i as double) as string",
        [](PluginObject self, double value) -> PluginString {
            AxisBinding* axis = xyAxisOf(self);
            // The declaration calls the argument i, but it is a double handed to the engine as an
            // axis value, not an integer index.
            return axis ? textResult(CAxis_getLabel(axis->axis, value)) : nullptr;
        }),
    PV_METHOD("getTicks as VxArrayQb",
        [](PluginObject self) -> PluginObject {
            AxisBinding* axis = xyAxisOf(self);
            if (!axis) return nullptr;
            // Both start out empty, so if the engine writes nothing the result is built from a
            // null pointer and a count of 0, not from stray memory.
            const double* ticks = nullptr;
            int count = 0;
            CAxis_getTicks(axis->axis, &ticks, &count);
            // The new array holds its own copy of the ticks. That is why it neither joins the
            // axis's list nor receives this object, unlike the tables, marks and text boxes. Note
            // the order of the arguments: count first, then pointer.
            return newArrayFromDoubles(count, ticks);
        }),
    PV_METHOD("addMark(value as double, lineColor as integer, text as string=\"\", font as string=\"\", fontsize "
              "as double=8) as VxMarkQb",
        [](PluginObject self, double value, int32_t lineColor, PluginString text, PluginString font,
            double fontSize) -> PluginObject {
            AxisBinding* axis = xyAxisOf(self);
            if (!axis) return nullptr;
            // Text and font both go as texts, never null, so leaving them out gives the engine
            // empty strings. setTitle treats its font differently.
            Mark* mark =
                CAxis_addMark(axis->axis, value, lineColor, toUtf8Text(text).text(), toUtf8Text(font).text(), fontSize);
            // Marks have their own binding type and wrapper, so they do not pass through
            // keepTextBox, but they are held on the same list.
            return wrapMark(axis->owned.keep<MarkBinding>(mark), self);
        }),
    PV_METHOD("setMultiFormat(filter1 as integer, format1 as string, filter2 as integer, format2 as string, "
              "labelSpan as integer=1, promoteFirst as boolean=true)",
        [](PluginObject self, int32_t filter1, PluginString format1, int32_t filter2, PluginString format2,
            int32_t labelSpan, PluginBoolean promoteFirst) {
            // This form takes four to six arguments and the next one two to four. At exactly four
            // the last one decides: a string is the second format and selects this form, a boolean
            // is promoteFirst and selects the other.
            if (AxisBinding* axis = xyAxisOf(self))
                CAxis_setMultiFormat(axis->axis, filter1, toUtf8TextOrNull(format1).text(), filter2,
                    toUtf8TextOrNull(format2).text(), labelSpan, toBool(promoteFirst));
        }),
    PV_METHOD("setMultiFormat(filter as integer, format as string, labelSpan as integer=1, promoteFirst as "
              "boolean=true)",
        [](PluginObject self, int32_t filter, PluginString format, int32_t labelSpan, PluginBoolean promoteFirst) {
            // The single format is sent as a text even when empty, whereas the two formats of the
            // longer form can arrive as null.
            if (AxisBinding* axis = xyAxisOf(self))
                CAxis_setMultiFormat2(axis->axis, filter, toUtf8Text(format).text(), labelSpan, toBool(promoteFirst));
        }),
    axisForward<&CAxis_setLabelStep>("setLabelStep(majorTickStep as integer, minorTickStep as integer=0, "
                                     "majorTickOffset as integer=0, minorTickOffset as integer=-2147483647)"),
    PV_METHOD("setLinearScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, minorTickInc "
              "as double=0)",
        &setScale<CAxis_setLinearScale>),
    PV_METHOD("setLinearScale(lowerLimit as double, upperLimit as double, labels() as string)",
        &setScaleWithLabels<CAxis_setLinearScale2>),
    PV_METHOD("setLinearScale(formatString as string=\"\")", &setScaleFormat<CAxis_setLinearScale3>),
    PV_METHOD("setLogScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, minorTickInc as "
              "double=0)",
        &setScale<CAxis_setLogScale>),
    PV_METHOD("setLogScale(lowerLimit as double, upperLimit as double, labels() as string)",
        &setScaleWithLabels<CAxis_setLogScale2>),
    PV_METHOD("setLogScale(formatString as string=\"\")", &setScaleFormat<CAxis_setLogScale3>),
    PV_METHOD("setDateScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, minorTickInc as "
              "double=0)",
        &setScale<CAxis_setDateScale>),
    PV_METHOD("setDateScale(lowerLimit as double, upperLimit as double, labels() as string)",
        &setScaleWithLabels<CAxis_setDateScale2>),
    PV_METHOD("setDateScale(formatString as string=\"\")", &setScaleFormat<CAxis_setDateScale3>),
    axisForward<&CAxis_addZone>("addZone(startValue as double, endValue as double, colorvalue as integer)"),
    axisForward<&CAxis_setColors>("setColors(axisColor as integer, labelColor as integer=&hffff0002, titleColor as "
                                  "integer=-1, tickColor as integer=-1)"),
    PV_METHOD("setTitle(text as string, font as string=\"\", fontsize as double=8, fontcolor as "
              "integer=&hffff0002) as VxTextBoxQb",
        [](PluginObject self, PluginString text, PluginString font, double fontSize,
            int32_t fontColor) -> PluginObject {
            AxisBinding* axis = xyAxisOf(self);
            if (!axis) return nullptr;
            // The title text is never null, but the font can be. The box the engine returns is
            // what the caller gets to style further.
            TextBox* box =
                CAxis_setTitle(axis->axis, toUtf8Text(text).text(), toUtf8TextOrNull(font).text(), fontSize, fontColor);
            return keepTextBox(axis, box, self);
        }),
    axisForward<&CAxis_setTitlePos>("setTitlePos(alignment as integer, titleGap as integer=3)"),
    PV_METHOD("setLabels(labels() as double, formatString as string=\"\") as VxTextBoxQb",
        [](PluginObject self, PluginArray labels, PluginString format) -> PluginObject {
            AxisBinding* axis = xyAxisOf(self);
            if (!axis) return nullptr;
            // The named copy keeps the values alive across the engine call. A call with one array
            // is matched to this form or the next by its element type, double or string.
            DoubleArrayCopy values = convertDoubleArray(labels);
            TextBox* box =
                CAxis_setLabels2(axis->axis, values.values(), values.count(), toUtf8TextOrNull(format).text());
            return keepTextBox(axis, box, self);
        }),
    PV_METHOD("setLabels(labels() as string) as VxTextBoxQb",
        [](PluginObject self, PluginArray labels) -> PluginObject {
            AxisBinding* axis = xyAxisOf(self);
            if (!axis) return nullptr;
            StringArrayCopy texts = convertStringArray(labels);
            // The copy lives until the method returns, so it outlasts the engine call and the
            // wrapping of the result.
            return keepTextBox(axis, CAxis_setLabels(axis->axis, texts.texts(), texts.count()), self);
        }),
    axisForward<&CAxis_setAutoScale>(
        "setAutoScale(topExtension as double=0.1, bottomExtension as double=0.1, zeroAffinity as double=0.8)"),
    axisForward<&CAxis_setMargin>("setMargin(topMargin as integer, bottomMargin as integer=0)"),
    axisForward<&CAxis_getCoor>("getCoor(value as double) as integer"),
    axisForward<&CAxis_getMinValue>("getMinValue as double"),
    axisForward<&CAxis_getMaxValue>("getMaxValue as double"),
    PV_METHOD("setLabelFormat(formatString as string)",
        [](PluginObject self, PluginString format) {
            // Unlike the format argument of the scale methods, this one is required and goes as a
            // text, never null.
            if (AxisBinding* axis = xyAxisOf(self)) CAxis_setLabelFormat(axis->axis, toUtf8Text(format).text());
        }),
    axisForward<&CAxis_setLabelGap>("setLabelGap(d as integer)"),
    PV_METHOD("syncAxis(axis as VxAxisQb, slope as double, intercept as double)",
        [](PluginObject self, PluginObject source, double slope, double intercept) {
            AxisBinding* axis = xyAxisOf(self);
            // The argument may be nil or an object without an axis. Both give null here, and the
            // test on the next line then drops the call.
            Axis* other = otherAxis(source);
            // The order matters: this object's axis goes first and the argument's axis second,
            // followed by the slope and intercept as given.
            if (axis && other) CAxis_syncAxis(axis->axis, other, slope, intercept);
        }),
    PV_METHOD("copyAxis(axis as VxAxisQb)",
        [](PluginObject self, PluginObject source) {
            AxisBinding* axis = xyAxisOf(self);
            Axis* other = otherAxis(source);
            // Needs both axes, like syncAxis, and passes them in the same order. If either is
            // absent, nothing is copied.
            if (axis && other) CAxis_copyAxis(axis->axis, other);
        }),
    PV_METHOD("addLabel(pos as double, label as string)",
        [](PluginObject self, double pos, PluginString label) {
            if (AxisBinding* axis = xyAxisOf(self)) CAxis_addLabel(axis->axis, pos, toUtf8Text(label).text());
        }),
    axisForward<&CAxis_setTickDensity>(
        "setTickDensity(majorTickSpacing as integer, minorTickSpacing as integer=-1)"),
    PV_METHOD("setLabelStyle(font as string=\"\", fontsize as double=8, fontcolor as integer=&hffff0002, fontAngle "
              "as double=0) as VxTextBoxQb",
        [](PluginObject self, PluginString font, double fontSize, int32_t fontColor, double angle) -> PluginObject {
            AxisBinding* axis = xyAxisOf(self);
            if (!axis) return nullptr;
            // The default font is an empty string and goes through the converter that can pass
            // null. The angular axis's method of the same name defaults to "bold" and always
            // passes a text.
            TextBox* box = CAxis_setLabelStyle(axis->axis, toUtf8TextOrNull(font).text(), fontSize, fontColor, angle);
            return keepTextBox(axis, box, self);
        }),
    axisForward<&CAxis_setTickLength>("setTickLength(majorTickLen as integer)"),
    axisForward<&CAxis_setTickLength2>("setTickLength(majorTickLen as integer, minorTickLen as integer)"),
    axisForward<&CAxis_setTickWidth>("setTickWidth(majorTickWidth as integer, minorTickWidth as integer=-1)"),
    axisForward<&CAxis_setTickColor>("setTickColor(majorTickColor as integer, minorTickColor as integer=-1)"),
    axisForward<&CAxis_setWidth>("setWidth(width as integer)"),
    axisForward<&CAxis_setLength>("setLength(length as integer)"),
    axisForward<&CAxis_setOffset>("setOffset(x as integer, y as integer)"),
    axisForward<&CAxis_setAngle>("setAngle(angle as double)"),
    axisForward<&CAxis_setTickOffset>("setTickOffset(offset as double)"),
    axisForward<&CAxis_setLabelOffset>("setLabelOffset(offset as double)"),
    axisForward<&CAxis_setIndent>("setIndent(indent as boolean)"),
    axisForward<&CAxis_setReverse>("setReverse(value as boolean=true)"),
    axisForward<&CAxis_setMinTickInc>("setMinTickInc(value as double)"),
    axisForward<&CAxis_setRounding>("setRounding(roundMin as boolean, roundMax as boolean)"),
};

} // namespace

// No parent class, so the record size and the release function are given here. The slot in this
// record is the one that xyAxisOf and axisForward read.
PluginClassDefinition VxAxisQbDefinition =
    defineClass("VxAxisQb", nullptr, sizeof(AxisInstanceData), &releaseView<AxisInstanceData>, VxAxisQbMethods);

} // namespace pv::plugin

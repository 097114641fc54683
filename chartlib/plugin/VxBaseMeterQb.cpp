// VxBaseMeterQb: what angular and linear meters share: scale, labels,
// ticks, line widths, colours, pointers and coordinates. It has no
// Constructor: its objects are the meters made by VxAngularMeterQb and
// VxLinearMeterQb.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/ChartTypeBindings.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// The marker of a tick length the caller left out: the engine derives it.
constexpr int32_t kLengthNotGiven = -2147483647;

// The methods below all reach their meter through this function and test the result before using
// it. Without a binding the setters do nothing, and the getters return nil or 0.
BaseMeterBinding* baseMeterOf(PluginObject self) { return bound(self, &ChartInstanceData::baseMeter); }

// The three setTickLength overloads meet here. The shorter ones pass kLengthNotGiven for what the
// caller left out, and it goes to the engine unchanged, so 0 and small negative lengths remain
// usable as real arguments.
void setTickLength(PluginObject self, int32_t major, int32_t minor, int32_t micro)
{
    if (BaseMeterBinding* m = baseMeterOf(self)) CBaseMeter_setTickLength(m->baseMeter, major, minor, micro);
}

PluginMethodDefinition VxBaseMeterQbMethods[] = {
    PV_METHOD("getTicks as VxArrayQb",
        [](PluginObject self) -> PluginObject {
            // The engine returns its ticks through two out parameters. They start as null and 0,
            // so that the array is built from no values if the engine sets neither.
            BaseMeterBinding* m = baseMeterOf(self);
            if (!m) return nullptr;
            const double* ticks = nullptr;
            int count = 0;
            CBaseMeter_getTicks(m->baseMeter, &ticks, &count);
            return newArrayFromDoubles(count, ticks);
        }),
    PV_METHOD("setMeterColors(axisColor as integer, labelColor as integer=-1, tickColor as integer=-1)",
        [](PluginObject self, int32_t axisColor, int32_t labelColor, int32_t tickColor) {
            // The defaults of -1 are passed on as they are; nothing here replaces them with the
            // axis colour.
            if (BaseMeterBinding* m = baseMeterOf(self)) CBaseMeter_setMeterColors(m->baseMeter, axisColor, labelColor, tickColor);
        }),
    PV_METHOD("setLineWidth(axisWidth as integer, majorTickWidth as integer=1, minorTickWidth as integer=1, "
              "microTickWidth as integer=1)",
        [](PluginObject self, int32_t axis, int32_t major, int32_t minor, int32_t micro) {
            if (BaseMeterBinding* m = baseMeterOf(self)) CBaseMeter_setLineWidth(m->baseMeter, axis, major, minor, micro);
        }),
    PV_METHOD("setTickLength(majorLen as integer)",
        [](PluginObject self, int32_t major) { setTickLength(self, major, kLengthNotGiven, kLengthNotGiven); }),
    PV_METHOD("setTickLength(majorLen as integer, minorLen as integer)",
        [](PluginObject self, int32_t major, int32_t minor) { setTickLength(self, major, minor, kLengthNotGiven); }),
    PV_METHOD("setTickLength(majorLen as integer, minorLen as integer, microLen as integer)",
        [](PluginObject self, int32_t major, int32_t minor, int32_t micro) { setTickLength(self, major, minor, micro); }),
    PV_METHOD("setLabelFormat(mainLabelFormat as string)",
        [](PluginObject self, PluginString format) {
            // The converted text is a temporary that lasts until the end of this statement, so its
            // pointer is valid during the call and no longer.
            if (BaseMeterBinding* m = baseMeterOf(self)) CBaseMeter_setLabelFormat(m->baseMeter, toUtf8TextOrNull(format).text());
        }),
    PV_METHOD("setLabelPos(labelInside as boolean, labelOffset as integer=0)",
        [](PluginObject self, PluginBoolean inside, int32_t offset) {
            // The host's boolean is a number, so it is compared with 0: whatever isn't zero counts
            // as true.
            if (BaseMeterBinding* m = baseMeterOf(self)) CBaseMeter_setLabelPos(m->baseMeter, inside != 0, offset);
        }),
    PV_METHOD("setScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, minorTickInc as "
              "double=0, microTickInc as double=0)",
        [](PluginObject self, double lower, double upper, double major, double minor, double micro) {
            // Tick steps left out arrive as 0 and go to the engine that way. The two overloads
            // below take their labels from an array instead, and the host chooses by the type of
            // its elements.
            if (BaseMeterBinding* m = baseMeterOf(self)) CBaseMeter_setScale(m->baseMeter, lower, upper, major, minor, micro);
        }),
    PV_METHOD("setScale(lowerLimit as double, upperLimit as double, labels() as string)",
        [](PluginObject self, double lower, double upper, PluginArray labels) {
            BaseMeterBinding* m = baseMeterOf(self);
            if (!m) return;
            // The copy is a named local because the engine call uses its pointer and count; it
            // must live until that call is done. It is made after the null test, so nothing is
            // converted for an object without a meter.
            const StringArrayCopy texts = convertStringArray(labels);
            CBaseMeter_setScale2(m->baseMeter, lower, upper, texts.texts(), texts.count());
        }),
    PV_METHOD("setScale(lowerLimit as double, upperLimit as double, labels() as double, formatstring as string=\"\")",
        [](PluginObject self, double lower, double upper, PluginArray labels, PluginString format) {
            BaseMeterBinding* m = baseMeterOf(self);
            if (!m) return;
            const DoubleArrayCopy values = convertDoubleArray(labels);
            // Two lifetimes meet here: the values belong to the local copy above, the format text
            // to a temporary of this statement. Both last through the call.
            CBaseMeter_setScale3(
                m->baseMeter, lower, upper, values.values(), values.count(), toUtf8TextOrNull(format).text());
        }),
    PV_METHOD("addPointer(value as double, fillColor as integer=&hffff0001, edgeColor as integer=-1) as "
              "VxMeterPointerQb",
        [](PluginObject self, double value, int32_t fillColor, int32_t edgeColor) -> PluginObject {
            BaseMeterBinding* m = baseMeterOf(self);
            if (!m) return nullptr;
            // Works from the inside out: the engine adds the pointer, the meter's owned store
            // supplies a binding for it, and that binding is wrapped as a host object, with self
            // passed along. Note that this uses keep, while setLabelStyle uses make.
            return wrapMeterPointer(
                m->owned.keep<MeterPointerBinding>(CBaseMeter_addPointer(m->baseMeter, value, fillColor, edgeColor)),
                self);
        }),
    PV_METHOD("setLabelStyle(font as string=\"\", fontsize as double=-1, fontcolor as integer=&hffff0002, fontAngle "
              "as double=0) as VxTextBoxQb",
        [](PluginObject self, PluginString font, double fontSize, int32_t fontColor, double fontAngle) -> PluginObject {
            BaseMeterBinding* m = baseMeterOf(self);
            if (!m) return nullptr;
            // The engine's text box has to exist first, because the binding made in the next step
            // is built around it.
            TextBox* box =
                CBaseMeter_setLabelStyle(m->baseMeter, toUtf8TextOrNull(font).text(), fontSize, fontColor, fontAngle);
            return wrapTextBox(m->owned.make<TextBoxBinding>(box), self);
        }),
    PV_METHOD("getCoor(v as double) as integer",
        [](PluginObject self, double v) -> int32_t {
            BaseMeterBinding* m = baseMeterOf(self);
            // The 0 for an object without a meter can't be told from a real coordinate of 0.
            return m ? CBaseMeter_getCoor(m->baseMeter, v) : 0;
        }),
    PV_METHOD("getLabel(v as double) as string",
        [](PluginObject self, double v) -> PluginString {
            BaseMeterBinding* m = baseMeterOf(self);
            // Here an object without a meter gives a nil string; otherwise the engine's label is
            // turned into a host string.
            return m ? textResult(CBaseMeter_getLabel(m->baseMeter, v)) : nullptr;
        }),
    PV_METHOD("addLabel(v as double, label as string)",
        [](PluginObject self, double v, PluginString label) {
            if (BaseMeterBinding* m = baseMeterOf(self)) CBaseMeter_addLabel(m->baseMeter, v, toUtf8TextOrNull(label).text());
        }),
};

} // namespace

// Stands outside the unnamed namespace, unlike the method table it refers to, so that other source
// files can reach it by name.
PluginClassDefinition VxBaseMeterQbDefinition = defineClass("VxBaseMeterQb", "VxBaseChartQb", 0, nullptr, VxBaseMeterQbMethods);

} // namespace pv::plugin

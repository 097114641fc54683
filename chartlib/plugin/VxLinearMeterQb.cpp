// VxLinearMeterQb: the bar gauge: its Constructor, placement, rail and
// coloured zones (the zone's label box is handed out for styling).

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/ChartTypeBindings.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Creates a linear meter chart for a host program and forwards its placement, rail and zones to
// the engine. The Constructor has to run first, because it binds the meter that the other methods
// look up through the linearMeter cell; before that they do nothing, or answer nil. Zone label
// boxes are recorded on the meter's owned list and then wrapped.
LinearMeterBinding* linearMeterOf(PluginObject self) { return bound(self, &ChartInstanceData::linearMeter); }

PluginMethodDefinition VxLinearMeterQbMethods[] = {
    PV_METHOD("addZone(startValue as double, endValue as double, colorvalue as integer, label as string=\"\") as "
              "VxTextBoxQb",
        [](PluginObject self, double start, double end, int32_t color, PluginString label) -> PluginObject {
            LinearMeterBinding* m = linearMeterOf(self);
            if (!m) return nullptr;
            // An empty label, which is also the default, is passed as null and not as empty text.
            TextBox* box = CLinearMeter_addZone(m->linearMeter, start, end, color, toUtf8TextOrNull(label).text());
            return wrapTextBox(m->owned.make<TextBoxBinding>(box), self);
        }),
    PV_METHOD("Constructor(width as integer, height as integer, bgColor as integer=&hffff0000, edgeColor as "
              "integer=&hff000000, raisedEffect as integer=0)",
        [](PluginObject self, int32_t width, int32_t height, int32_t bgColor, int32_t edgeColor, int32_t raised) {
            LinearMeter* meter = CLinearMeter_create(width, height, bgColor, edgeColor, raised);
            // The engine meter is converted in two steps, to BaseMeter and then to BaseChart, to
            // give the general chart pointer. The two member pointers name the cells for this
            // chart type; linearMeterOf reads the second, and baseMeter is the general meter cell.
            constructChart<LinearMeterBinding>(self, meter, BaseMeter2BaseChart(LinearMeter2BaseMeter(meter)),
                &ChartInstanceData::baseMeter, &ChartInstanceData::linearMeter);
        }),
    PV_METHOD("setRail(railColor as integer, railWidth as integer=2, railOffset as integer=6)",
        [](PluginObject self, int32_t color, int32_t width, int32_t offset) {
            if (LinearMeterBinding* m = linearMeterOf(self)) CLinearMeter_setRail(m->linearMeter, color, width, offset);
        }),
    PV_METHOD("setMeter(leftX as integer, topY as integer, width as integer, height as integer, axisPos as "
              "integer=4, isReversed as boolean=false)",
        [](PluginObject self, int32_t left, int32_t top, int32_t width, int32_t height, int32_t axisPos,
            PluginBoolean reversed) {
            // Host booleans are numbers, so comparing with 0 turns any non-zero value into true.
            if (LinearMeterBinding* m = linearMeterOf(self))
                CLinearMeter_setMeter(m->linearMeter, left, top, width, height, axisPos, reversed != 0);
        }),
};

} // namespace

// No record size or release function is given, as the chart record comes from the base classes.
PluginClassDefinition VxLinearMeterQbDefinition = defineClass("VxLinearMeterQb", "VxBaseMeterQb", 0, nullptr, VxLinearMeterQbMethods);

} // namespace pv::plugin

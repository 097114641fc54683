// VxAngularMeterQb: the dial: its Constructor, placement, rings, ring
// sectors, zones and cap. When the engine makes no meter the object keeps
// no binding, and every later call takes the not-initialised path.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/ChartTypeBindings.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Reads the dial's slot in the chart record, which Constructor fills. The methods below make their
// engine call only when this gives a binding, so before a successful construction they change
// nothing.
AngularMeterBinding* meterOf(PluginObject self) { return bound(self, &ChartInstanceData::angularMeter); }

// The two addZone overloads cannot be confused: the one with radii takes five or six arguments,
// the one without takes three or four. A new optional parameter on the shorter one would break
// that separation.
PluginMethodDefinition VxAngularMeterQbMethods[] = {
    PV_METHOD("addRing(startRadius as integer, endRadius as integer, fillColor as integer, edgeColor as integer=-1)",
        [](PluginObject self, int32_t start, int32_t end, int32_t fill, int32_t edge) {
            if (AngularMeterBinding* m = meterOf(self)) CAngularMeter_addRing(m->angularMeter, start, end, fill, edge);
        }),
    PV_METHOD("addRingSector(startRadius as integer, endRadius as integer, a1 as double, a2 as double, fillColor as "
              "integer, edgeColor as integer=-1)",
        [](PluginObject self, int32_t start, int32_t end, double a1, double a2, int32_t fill, int32_t edge) {
            if (AngularMeterBinding* m = meterOf(self))
                CAngularMeter_addRingSector(m->angularMeter, start, end, a1, a2, fill, edge);
        }),
    PV_METHOD("setCap(radius as integer, fillColor as integer, edgeColor as integer=&hffff0001)",
        [](PluginObject self, int32_t radius, int32_t fill, int32_t edge) {
            if (AngularMeterBinding* m = meterOf(self)) CAngularMeter_setCap(m->angularMeter, radius, fill, edge);
        }),
    PV_METHOD("addZone(startValue as double, endValue as double, startRadius as integer, endRadius as integer, "
              "fillColor as integer, edgeColor as integer=-1)",
        [](PluginObject self, double start, double end, int32_t startRadius, int32_t endRadius, int32_t fill,
            int32_t edge) {
            // The radii are integers here, unlike the angular axis's addZone, which takes them as
            // doubles.
            if (AngularMeterBinding* m = meterOf(self))
                CAngularMeter_addZone(m->angularMeter, start, end, startRadius, endRadius, fill, edge);
        }),
    PV_METHOD("addZone(startValue as double, endValue as double, fillColor as integer, edgeColor as integer=-1)",
        [](PluginObject self, double start, double end, int32_t fill, int32_t edge) {
            if (AngularMeterBinding* m = meterOf(self)) CAngularMeter_addZone2(m->angularMeter, start, end, fill, edge);
        }),
    PV_METHOD("Constructor(width as integer, height as integer, bgColor as integer=&hffff0000, edgeColor as "
              "integer=&hff000000, raisedEffect as integer=0)",
        [](PluginObject self, int32_t width, int32_t height, int32_t bgColor, int32_t edgeColor, int32_t raised) {
            // The result is not tested here, because constructChart receives it as it is and deals
            // with an engine that made no meter.
            AngularMeter* meter = CAngularMeter_create(width, height, bgColor, edgeColor, raised);
            // The engine's own conversions turn the handle into its base-chart form in two steps,
            // dial to base meter and base meter to chart. The two member pointers name the record
            // slots for the base-meter and dial levels. The second is the slot meterOf reads, so
            // leaving it out would cut off the methods of this class.
            constructChart<AngularMeterBinding>(self, meter, BaseMeter2BaseChart(AngularMeter2BaseMeter(meter)),
                &ChartInstanceData::baseMeter, &ChartInstanceData::angularMeter);
        }),
    PV_METHOD("setMeter(cx as integer, cy as integer, radius as integer, startAngle as double, endAngle as double)",
        [](PluginObject self, int32_t cx, int32_t cy, int32_t radius, double start, double end) {
            if (AngularMeterBinding* m = meterOf(self)) CAngularMeter_setMeter(m->angularMeter, cx, cy, radius, start, end);
        }),
};

} // namespace

// Size 0 and no release function, because the class adds no record of its own: its binding sits in
// the chart record that comes with the parent classes.
PluginClassDefinition VxAngularMeterQbDefinition =
    defineClass("VxAngularMeterQb", "VxBaseMeterQb", 0, nullptr, VxAngularMeterQbMethods);

} // namespace pv::plugin

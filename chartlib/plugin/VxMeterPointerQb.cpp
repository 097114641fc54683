// VxMeterPointerQb: a pointer of a meter, handed out by addPointer: its
// value, colours and shape (a built-in type or a polygon of points, with
// optional length and width ratios; a ratio left out keeps its value).

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/ChartTypeBindings.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// A ratio the caller left out: the engine keeps the ratio it has.
constexpr double kRatioNotGiven = 1.7E+308;

// The slot of a pointer object always holds a pointer binding (wrapMeterPointer).
MeterPointerBinding* pointerOf(PluginObject self)
{
    auto* binding = static_cast<MeterPointerBinding*>(slotOf(self, &DrawObjInstanceData::binding));
    if (!binding || !binding->pointer) {
        raiseNotInitialized();
        return nullptr;
    }
    return binding;
}

void setShape(PluginObject self, int32_t type, double lengthRatio, double widthRatio)
{
    if (MeterPointerBinding* p = pointerOf(self)) CMeterPointer_setShape(p->pointer, type, lengthRatio, widthRatio);
}

void setPolygon(PluginObject self, PluginArray points, double lengthRatio, double widthRatio)
{
    MeterPointerBinding* p = pointerOf(self);
    if (!p) return;
    const IntegerArrayCopy coords = convertIntegerArray(points);
    CMeterPointer_setShape2(p->pointer, coords.values(), coords.count(), lengthRatio, widthRatio);
}

PluginMethodDefinition VxMeterPointerQbMethods[] = {
    PV_METHOD("setShape(pointerType as integer)",
        [](PluginObject self, int32_t type) { setShape(self, type, kRatioNotGiven, kRatioNotGiven); }),
    PV_METHOD("setShape(pointerType as integer, lengthRatio as double)",
        [](PluginObject self, int32_t type, double length) { setShape(self, type, length, kRatioNotGiven); }),
    PV_METHOD("setShape(pointerType as integer, lengthRatio as double, widthRatio as double)",
        [](PluginObject self, int32_t type, double length, double width) { setShape(self, type, length, width); }),
    PV_METHOD("setShape(pointerCoor() as integer)",
        [](PluginObject self, PluginArray points) { setPolygon(self, points, kRatioNotGiven, kRatioNotGiven); }),
    PV_METHOD("setShape(pointerCoor() as integer, lengthRatio as double)",
        [](PluginObject self, PluginArray points, double length) { setPolygon(self, points, length, kRatioNotGiven); }),
    PV_METHOD("setShape(pointerCoor() as integer, lengthRatio as double, widthRatio as double)",
        [](PluginObject self, PluginArray points, double length, double width) {
            setPolygon(self, points, length, width);
        }),
    PV_METHOD("setColor(fillColor as integer, edgeColor as integer=-1)",
        [](PluginObject self, int32_t fill, int32_t edge) {
            if (MeterPointerBinding* p = pointerOf(self)) CMeterPointer_setColor(p->pointer, fill, edge);
        }),
    PV_METHOD("setPos(value as double)",
        [](PluginObject self, double value) {
            if (MeterPointerBinding* p = pointerOf(self)) CMeterPointer_setPos(p->pointer, value);
        }),
};

} // namespace

PluginClassDefinition VxMeterPointerQbDefinition = defineClass("VxMeterPointerQb", "VxDrawObjQb", 0, nullptr, VxMeterPointerQbMethods);

} // namespace pv::plugin

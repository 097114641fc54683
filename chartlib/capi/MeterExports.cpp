// The C exports of the meters and their pointers: the two factories, the
// casts, and the base meter, angular meter, linear meter and pointer
// operations in the order of their interfaces.
#include <cstdint>

#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/charttypes/AngularMeter.h"
#include "chartlib/charttypes/LinearMeter.h"

using pv::AngularMeter;
using pv::BaseChart;
using pv::BaseMeter;
using pv::LinearMeter;
using pv::MeterPointer;
using pv::capi::badArray;
using pv::capi::colour;
using pv::capi::items;

extern "C" {

// Creates angular and linear meters and forwards calls to them and to their pointers. A caller
// makes a meter with a factory, casts it to BaseMeter for the scale, label and tick calls that
// both kinds share, and uses the original pointer for the calls of its own kind. Adding a pointer
// through the base meter returns a MeterPointer, which has its own calls and a cast to DrawObj. A
// null object or an exception gives nothing, 0 or null, and colours cross as int and become
// uint32_t.
AngularMeter* CAngularMeter_create(int width, int height, int bgColor, int edgeColor, int raisedEffect)
try {
    return pv::createAngularMeter(width, height, colour(bgColor), colour(edgeColor), raisedEffect);
}
PV_FAILS_WITH(nullptr)

LinearMeter* CLinearMeter_create(int width, int height, int bgColor, int edgeColor, int raisedEffect)
try {
    return pv::createLinearMeter(width, height, colour(bgColor), colour(edgeColor), raisedEffect);
}
PV_FAILS_WITH(nullptr)

// BaseChart and BaseMeter are virtual bases: the conversions move the
// pointer. A pointer is a drawable object at the same address.
BaseChart* BaseMeter2BaseChart(BaseMeter* p) { return p; }
// The result can differ in address from p, so callers must use this cast and not reinterpret the
// handle. Null converts to null, and a non-null p must point to a live meter, since the base is
// found through the object.
BaseMeter* AngularMeter2BaseMeter(AngularMeter* p) { return p; }
BaseMeter* LinearMeter2BaseMeter(LinearMeter* p) { return p; }
// With no address change a null pointer also stays null, and the drawable exports accept that as a
// no-op.
DrawObj* MeterPointer2DrawObj(MeterPointer* p) { return p; }

MeterPointer* CBaseMeter_addPointer(BaseMeter* self, double value, int fillColor, int edgeColor)
try {
    // The result is null for a null meter as well as after an exception, and the CMeterPointer
    // exports ignore a null self, so a failed add can be followed by their calls without harm.
    return self ? self->addPointer(value, colour(fillColor), colour(edgeColor)) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CBaseMeter_setScale3(BaseMeter* self, double lowerLimit, double upperLimit, const double* labels,
                          int labelsLen, const char* formatString)
try {
    // Refusing the array drops the whole call, limits included: with null labels and labelsLen 3
    // the old scale stays entirely as it was.
    if (!self || badArray(labels, labelsLen)) return;
    // With labelsLen at 0 or below the limits are still applied through setScale3, with an empty
    // label array. A null formatString is passed on as null.
    self->setScale3(lowerLimit, upperLimit, labels, items(labelsLen), formatString);
}
PV_FAILS_WITH()

void CBaseMeter_setScale2(BaseMeter* self, double lowerLimit, double upperLimit, const char* const* labels,
                          int labelsLen)
try {
    // The test covers the array pointer alone; null entries among the labels reach the engine.
    if (!self || badArray(labels, labelsLen)) return;
    self->setScale2(lowerLimit, upperLimit, labels, items(labelsLen));
}
PV_FAILS_WITH()

void CBaseMeter_setScale(BaseMeter* self, double lowerLimit, double upperLimit, double majorTickInc,
                         double minorTickInc, double microTickInc)
try {
    if (self) self->setScale(lowerLimit, upperLimit, majorTickInc, minorTickInc, microTickInc);
}
PV_FAILS_WITH()

void CBaseMeter_addLabel(BaseMeter* self, double v, const char* label)
try {
    if (self) self->addLabel(v, label);
}
PV_FAILS_WITH()

const char* CBaseMeter_getLabel(BaseMeter* self, double v) try { return self ? self->getLabel(v) : nullptr; }
PV_FAILS_WITH(nullptr)

void CBaseMeter_getTicks(BaseMeter* self, const double** data, int* count)
try {
    pv::CountedArray<const double> ticks;
    // For a null meter ticks keeps its default state, and the result is still written through
    // writeArray, so both kinds of call share one path to the out-parameters.
    if (self) ticks = self->getTicks();
    // Either out-pointer may be null and is then skipped. A count of 0 or less is reported as null
    // data with count 0; otherwise data points at the engine's array itself, not at a copy.
    pv::capi::writeArray(ticks, data, count);
}
// The handler of a function-try-block can still use the parameters but not the local ticks. It
// resets both outputs, so a failure never leaves the caller's old values in them; failed returns
// void, which a void function may return.
PV_FAILS_WITH(pv::capi::failed(data, count))

TextBox* CBaseMeter_setLabelStyle(BaseMeter* self, const char* font, double fontsize, int fontcolor,
                                  double fontAngle)
try {
    return self ? self->setLabelStyle(font, fontsize, colour(fontcolor), fontAngle) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CBaseMeter_setLabelPos(BaseMeter* self, bool labelInside, int labelOffset)
try {
    if (self) self->setLabelPos(labelInside, labelOffset);
}
PV_FAILS_WITH()

void CBaseMeter_setLabelFormat(BaseMeter* self, const char* mainLabelFormat)
try {
    if (self) self->setLabelFormat(mainLabelFormat);
}
PV_FAILS_WITH()

void CBaseMeter_setTickLength(BaseMeter* self, int majorLen, int minorLen, int microLen)
try {
    if (self) self->setTickLength(majorLen, minorLen, microLen);
}
PV_FAILS_WITH()

void CBaseMeter_setLineWidth(BaseMeter* self, int axisWidth, int majorTickWidth, int minorTickWidth,
                             int microTickWidth)
try {
    // The four widths are passed on in this order and share one type, so the compiler would not
    // notice a swap.
    if (self) self->setLineWidth(axisWidth, majorTickWidth, minorTickWidth, microTickWidth);
}
PV_FAILS_WITH()

void CBaseMeter_setMeterColors(BaseMeter* self, int axisColor, int labelColor, int tickColor)
try {
    if (self) self->setMeterColors(colour(axisColor), colour(labelColor), colour(tickColor));
}
PV_FAILS_WITH()

int CBaseMeter_getCoor(BaseMeter* self, double v) try { return self ? self->getCoor(v) : 0; }
// A result of 0 may also mean a null meter or a failure, so check the handle before relying on it.
PV_FAILS_WITH(0)

void CAngularMeter_addRing(AngularMeter* self, int startRadius, int endRadius, int fillColor, int edgeColor)
try {
    if (self) self->addRing(startRadius, endRadius, colour(fillColor), colour(edgeColor));
}
PV_FAILS_WITH()

void CAngularMeter_addRingSector(AngularMeter* self, int startRadius, int endRadius, double a1, double a2,
                                 int fillColor, int edgeColor)
try {
    // The angles a1 and a2 stay double and are not ordered or wrapped here, and neither are the
    // radii.
    if (self) self->addRingSector(startRadius, endRadius, a1, a2, colour(fillColor), colour(edgeColor));
}
PV_FAILS_WITH()

void CAngularMeter_setCap(AngularMeter* self, int radius, int fillColor, int edgeColor)
try {
    if (self) self->setCap(radius, colour(fillColor), colour(edgeColor));
}
PV_FAILS_WITH()

void CAngularMeter_setMeter(AngularMeter* self, int cx, int cy, int radius, double startAngle, double endAngle)
try {
    if (self) self->setMeter(cx, cy, radius, startAngle, endAngle);
}
PV_FAILS_WITH()

void CAngularMeter_addZone2(AngularMeter* self, double startValue, double endValue, int fillColor, int edgeColor)
try {
    // This form has no radii, so the ring the zone covers is left to the meter;
    // CAngularMeter_addZone takes them from the caller.
    if (self) self->addZone2(startValue, endValue, colour(fillColor), colour(edgeColor));
}
PV_FAILS_WITH()

void CAngularMeter_addZone(AngularMeter* self, double startValue, double endValue, int startRadius, int endRadius,
                           int fillColor, int edgeColor)
try {
    // The values come before the radii here, while CAngularMeter_addRingSector takes the radii
    // first. All four are numbers that convert silently, so a mixed-up order would still compile.
    if (self) self->addZone(startValue, endValue, startRadius, endRadius, colour(fillColor), colour(edgeColor));
}
PV_FAILS_WITH()

void CLinearMeter_setMeter(LinearMeter* self, int leftX, int topY, int width, int height, int axisPos,
                           bool isReversed)
try {
    if (self) self->setMeter(leftX, topY, width, height, axisPos, isReversed);
}
PV_FAILS_WITH()

void CLinearMeter_setRail(LinearMeter* self, int railColor, int railWidth, int railOffset)
try {
    if (self) self->setRail(colour(railColor), railWidth, railOffset);
}
PV_FAILS_WITH()

TextBox* CLinearMeter_addZone(LinearMeter* self, double startValue, double endValue, int colorvalue,
                              const char* label)
try {
    // Unlike the angular zone exports, this one returns a text box, which is null when the meter
    // is null or the call throws.
    return self ? self->addZone(startValue, endValue, colour(colorvalue), label) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CMeterPointer_setColor(MeterPointer* self, int fillColor, int edgeColor)
try {
    if (self) self->setColor(colour(fillColor), colour(edgeColor));
}
PV_FAILS_WITH()

void CMeterPointer_setPos(MeterPointer* self, double value)
try {
    if (self) self->setPos(value);
}
PV_FAILS_WITH()

void CMeterPointer_setShape2(MeterPointer* self, const int* pointerCoor, int pointerCoorLen, double lengthRatio,
                             double widthRatio)
try {
    // Null coordinates that claim items leave the pointer's present shape in place.
    if (!self || badArray(pointerCoor, pointerCoorLen)) return;
    // A negative length becomes 0, so -2 is passed on as an empty coordinate array. The length is
    // not tested for being even or for a minimum, and the two ratios go on unchecked.
    self->setShape2(pointerCoor, items(pointerCoorLen), lengthRatio, widthRatio);
}
PV_FAILS_WITH()

void CMeterPointer_setShape(MeterPointer* self, int pointerType, double lengthRatio, double widthRatio)
try {
    // An unknown pointerType is not filtered out here; the number reaches the engine as given.
    if (self) self->setShape(pointerType, lengthRatio, widthRatio);
}
PV_FAILS_WITH()

}  // extern "C"

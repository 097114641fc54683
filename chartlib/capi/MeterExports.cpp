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

AngularMeter* CAngularMeter_create(int width, int height, int bgColor, int edgeColor, int raisedEffect)
{
    return pv::capi::orNull([&]() -> AngularMeter* {
        return pv::createAngularMeter(width, height, colour(bgColor), colour(edgeColor), raisedEffect);
    });
}

LinearMeter* CLinearMeter_create(int width, int height, int bgColor, int edgeColor, int raisedEffect)
{
    return pv::capi::orNull([&]() -> LinearMeter* {
        return pv::createLinearMeter(width, height, colour(bgColor), colour(edgeColor), raisedEffect);
    });
}

// BaseChart and BaseMeter are virtual bases: the conversions move the
// pointer. A pointer is a drawable object at the same address.
BaseChart* BaseMeter2BaseChart(BaseMeter* p) { return p; }
BaseMeter* AngularMeter2BaseMeter(AngularMeter* p) { return p; }
BaseMeter* LinearMeter2BaseMeter(LinearMeter* p) { return p; }
DrawObj* MeterPointer2DrawObj(MeterPointer* p) { return p; }

MeterPointer* CBaseMeter_addPointer(BaseMeter* self, double value, int fillColor, int edgeColor)
{
    return self ? pv::capi::orNull([&] { return self->addPointer(value, colour(fillColor), colour(edgeColor)); })
                : nullptr;
}

void CBaseMeter_setScale3(BaseMeter* self, double lowerLimit, double upperLimit, const double* labels,
                          int labelsLen, const char* formatString)
{
    if (!self || badArray(labels, labelsLen)) return;
    pv::capi::orNothing([&] { self->setScale3(lowerLimit, upperLimit, labels, items(labelsLen), formatString); });
}

void CBaseMeter_setScale2(BaseMeter* self, double lowerLimit, double upperLimit, const char* const* labels,
                          int labelsLen)
{
    if (!self || badArray(labels, labelsLen)) return;
    pv::capi::orNothing([&] { self->setScale2(lowerLimit, upperLimit, labels, items(labelsLen)); });
}

void CBaseMeter_setScale(BaseMeter* self, double lowerLimit, double upperLimit, double majorTickInc,
                         double minorTickInc, double microTickInc)
{
    if (self)
        pv::capi::orNothing(
            [&] { self->setScale(lowerLimit, upperLimit, majorTickInc, minorTickInc, microTickInc); });
}

void CBaseMeter_addLabel(BaseMeter* self, double v, const char* label)
{
    if (self) pv::capi::orNothing([&] { self->addLabel(v, label); });
}

const char* CBaseMeter_getLabel(BaseMeter* self, double v) { return self ? self->getLabel(v) : nullptr; }

void CBaseMeter_getTicks(BaseMeter* self, const double** data, int* count)
{
    pv::CountedArray<const double> ticks;
    if (self) ticks = pv::capi::orNull([&] { return self->getTicks(); });
    pv::capi::writeArray(ticks, data, count);
}

TextBox* CBaseMeter_setLabelStyle(BaseMeter* self, const char* font, double fontsize, int fontcolor,
                                  double fontAngle)
{
    return self ? self->setLabelStyle(font, fontsize, colour(fontcolor), fontAngle) : nullptr;
}

void CBaseMeter_setLabelPos(BaseMeter* self, bool labelInside, int labelOffset)
{
    if (self) self->setLabelPos(labelInside, labelOffset);
}

void CBaseMeter_setLabelFormat(BaseMeter* self, const char* mainLabelFormat)
{
    if (self) self->setLabelFormat(mainLabelFormat);
}

void CBaseMeter_setTickLength(BaseMeter* self, int majorLen, int minorLen, int microLen)
{
    if (self) self->setTickLength(majorLen, minorLen, microLen);
}

void CBaseMeter_setLineWidth(BaseMeter* self, int axisWidth, int majorTickWidth, int minorTickWidth,
                             int microTickWidth)
{
    if (self) self->setLineWidth(axisWidth, majorTickWidth, minorTickWidth, microTickWidth);
}

void CBaseMeter_setMeterColors(BaseMeter* self, int axisColor, int labelColor, int tickColor)
{
    if (self) self->setMeterColors(colour(axisColor), colour(labelColor), colour(tickColor));
}

int CBaseMeter_getCoor(BaseMeter* self, double v) { return self ? self->getCoor(v) : 0; }

void CAngularMeter_addRing(AngularMeter* self, int startRadius, int endRadius, int fillColor, int edgeColor)
{
    if (self) pv::capi::orNothing([&] { self->addRing(startRadius, endRadius, colour(fillColor), colour(edgeColor)); });
}

void CAngularMeter_addRingSector(AngularMeter* self, int startRadius, int endRadius, double a1, double a2,
                                 int fillColor, int edgeColor)
{
    if (self)
        pv::capi::orNothing(
            [&] { self->addRingSector(startRadius, endRadius, a1, a2, colour(fillColor), colour(edgeColor)); });
}

void CAngularMeter_setCap(AngularMeter* self, int radius, int fillColor, int edgeColor)
{
    if (self) self->setCap(radius, colour(fillColor), colour(edgeColor));
}

void CAngularMeter_setMeter(AngularMeter* self, int cx, int cy, int radius, double startAngle, double endAngle)
{
    if (self) self->setMeter(cx, cy, radius, startAngle, endAngle);
}

void CAngularMeter_addZone2(AngularMeter* self, double startValue, double endValue, int fillColor, int edgeColor)
{
    if (self) pv::capi::orNothing([&] { self->addZone2(startValue, endValue, colour(fillColor), colour(edgeColor)); });
}

void CAngularMeter_addZone(AngularMeter* self, double startValue, double endValue, int startRadius, int endRadius,
                           int fillColor, int edgeColor)
{
    if (self)
        pv::capi::orNothing([&] {
            self->addZone(startValue, endValue, startRadius, endRadius, colour(fillColor), colour(edgeColor));
        });
}

void CLinearMeter_setMeter(LinearMeter* self, int leftX, int topY, int width, int height, int axisPos,
                           bool isReversed)
{
    if (self) self->setMeter(leftX, topY, width, height, axisPos, isReversed);
}

void CLinearMeter_setRail(LinearMeter* self, int railColor, int railWidth, int railOffset)
{
    if (self) self->setRail(colour(railColor), railWidth, railOffset);
}

TextBox* CLinearMeter_addZone(LinearMeter* self, double startValue, double endValue, int colorvalue,
                              const char* label)
{
    return self ? pv::capi::orNull([&] { return self->addZone(startValue, endValue, colour(colorvalue), label); })
                : nullptr;
}

void CMeterPointer_setColor(MeterPointer* self, int fillColor, int edgeColor)
{
    if (self) self->setColor(colour(fillColor), colour(edgeColor));
}

void CMeterPointer_setPos(MeterPointer* self, double value)
{
    if (self) self->setPos(value);
}

void CMeterPointer_setShape2(MeterPointer* self, const int* pointerCoor, int pointerCoorLen, double lengthRatio,
                             double widthRatio)
{
    if (!self || badArray(pointerCoor, pointerCoorLen)) return;
    pv::capi::orNothing([&] { self->setShape2(pointerCoor, items(pointerCoorLen), lengthRatio, widthRatio); });
}

void CMeterPointer_setShape(MeterPointer* self, int pointerType, double lengthRatio, double widthRatio)
{
    if (self) self->setShape(pointerType, lengthRatio, widthRatio);
}

}  // extern "C"

#pragma once
// AngularMeter: a dial. The scale runs round a centre from a start angle to
// an end angle (degrees from 12 o'clock, clockwise; a full circle when they
// lie 360 apart), with rings, ring sectors and coloured zones behind it,
// pointers turning about the centre and a cap over their pivot.

#include "chartlib/charttypes/BaseMeter.h"

namespace pv {

class AngularMeter : public virtual BaseMeter {
public:
    // edgeColor -1 means fillColor.
    virtual void addRing(int startRadius, int endRadius, uint32_t fillColor, uint32_t edgeColor = 0xFFFFFFFFu) = 0;
    virtual void addRingSector(int startRadius, int endRadius, double a1, double a2, uint32_t fillColor,
                               uint32_t edgeColor = 0xFFFFFFFFu) = 0;
    virtual void setCap(int radius, uint32_t fillColor, uint32_t edgeColor = 0xFFFF0001u) = 0;
    virtual void setMeter(int cx, int cy, int radius, double startAngle, double endAngle) = 0;
    // A zone over the band of the major ticks as they are now.
    virtual void addZone2(double startValue, double endValue, uint32_t fillColor,
                          uint32_t edgeColor = 0xFFFFFFFFu) = 0;
    virtual void addZone(double startValue, double endValue, int startRadius, int endRadius, uint32_t fillColor,
                         uint32_t edgeColor = 0xFFFFFFFFu) = 0;
};

// A new angular meter, released with its destroy; null when out of memory.
AngularMeter* createAngularMeter(int width, int height, uint32_t bgColor = 0xFFFF0000u,
                                 uint32_t edgeColor = 0xFF000000u, int raisedEffect = 0);

}  // namespace pv

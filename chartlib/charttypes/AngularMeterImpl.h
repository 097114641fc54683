#pragma once
// AngularMeterImpl: the dial on the base meter. Values map linearly onto
// the angles between the start and the end angle; ticks run along the
// scale circle, labels stand inside or outside it, and the drawables behind
// and over the scale (rings, ring sectors, zones, pointers, the cap) read
// the dial's centre, radius and angles when they are painted, so setMeter
// may come before or after them.

#include <cstdint>

#include "chartlib/charttypes/AngularMeter.h"
#include "chartlib/charttypes/BaseMeterImpl.h"
#include "chartlib/charttypes/MeterPointerImpl.h"

namespace pv {

class AngularMeterImpl : public AngularMeter, public BaseMeterImpl {
public:
    AngularMeterImpl(int width, int height, uint32_t bgColor, uint32_t edgeColor, int raisedEffect);

    // AngularMeter
    void addRing(int startRadius, int endRadius, uint32_t fillColor, uint32_t edgeColor = 0xFFFFFFFFu) override;
    void addRingSector(int startRadius, int endRadius, double a1, double a2, uint32_t fillColor,
                       uint32_t edgeColor = 0xFFFFFFFFu) override;
    void setCap(int radius, uint32_t fillColor, uint32_t edgeColor = 0xFFFF0001u) override;
    void setMeter(int cx, int cy, int radius, double startAngle, double endAngle) override;
    void addZone2(double startValue, double endValue, uint32_t fillColor, uint32_t edgeColor = 0xFFFFFFFFu) override;
    void addZone(double startValue, double endValue, int startRadius, int endRadius, uint32_t fillColor,
                 uint32_t edgeColor = 0xFFFFFFFFu) override;

    // Meter protocol.
    bool isFullCircle() override;
    MeterPointerImpl* createPointer(double value, uint32_t fillColor, uint32_t edgeColor) override;
    double valueToPosition(double v) override;
    void drawMeterLine(DrawArea* surface, uint32_t color, int width) override;
    void drawTick(DrawArea* surface, double v, int length, int width, uint32_t color) override;
    void placeLabel(DrawArea* surface, TextBoxImpl& box, double v) override;

    void drawChart() override;

    // The point at distance d and angle a (degrees) from the centre.
    double pointX(double d, double a) const;
    double pointY(double d, double a) const;

    int centerX = 0, centerY = 0;
    int radius = 0;
    double startAngle = -90, endAngle = 90;
    int capRadius = 3;
    uint32_t capFillColor = 0xDDDDDD, capEdgeColor = 0x000000;
};

// A ring round the dial's centre; the cap is one of radius 0 to r.
class MeterRing : public DrawObj {
public:
    MeterRing(AngularMeterImpl* meter, int startRadius, int endRadius, uint32_t fill, uint32_t edge)
        : meter_(meter), startRadius_(startRadius), endRadius_(endRadius), fill_(fill), edge_(edge) {}
    void destroy() override { delete this; }
    void paint(DrawArea* surface) override;

private:
    AngularMeterImpl* meter_;
    int startRadius_, endRadius_;
    uint32_t fill_, edge_;
};

class MeterRingSector : public DrawObj {
public:
    MeterRingSector(AngularMeterImpl* meter, int startRadius, int endRadius, double a1, double a2, uint32_t fill,
                    uint32_t edge)
        : meter_(meter), startRadius_(startRadius), endRadius_(endRadius), a1_(a1), a2_(a2), fill_(fill),
          edge_(edge) {}
    void destroy() override { delete this; }
    void paint(DrawArea* surface) override;

private:
    AngularMeterImpl* meter_;
    int startRadius_, endRadius_;
    double a1_, a2_;
    uint32_t fill_, edge_;
};

// A coloured band between two values of the scale.
class AngularMeterZone : public DrawObj {
public:
    AngularMeterZone(AngularMeterImpl* meter, double startValue, double endValue, int startRadius, int endRadius,
                     uint32_t fill, uint32_t edge)
        : meter_(meter), startValue_(startValue), endValue_(endValue), startRadius_(startRadius),
          endRadius_(endRadius), fill_(fill), edge_(edge) {}
    void destroy() override { delete this; }
    void paint(DrawArea* surface) override;

private:
    AngularMeterImpl* meter_;
    double startValue_, endValue_;
    int startRadius_, endRadius_;
    uint32_t fill_, edge_;
};

// A pointer turning about the dial's centre; its shape is in thousandths
// of the radius, y from the centre (0) to the scale circle (1000).
class AngularPointer : public MeterPointerImpl {
public:
    AngularPointer(AngularMeterImpl* meter, double value, uint32_t fill, uint32_t edge)
        : MeterPointerImpl(value, fill, edge), meter_(meter) {}
    void paint(DrawArea* surface) override;

private:
    AngularMeterImpl* meter_;
};

}  // namespace pv

/*
 * Maps scale values to angles and angles to pixels for a dial, and draws its scale line, ticks and
 * labels from them. Rings, sectors and zones become draw objects that keep a pointer to the meter
 * and look up its centre when painted, so the meter must still exist then. addZone2 instead takes
 * the radius and major tick length at the call, so both must be set before it.
 */
#include "chartlib/charttypes/AngularMeterImpl.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "chartlib/charttypes/ChartTypeMath.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

using namespace charttypes;

AngularMeter* createAngularMeter(int width, int height, uint32_t bgColor, uint32_t edgeColor, int raisedEffect) {
    return new (std::nothrow) AngularMeterImpl(width, height, bgColor, edgeColor, raisedEffect);
}

AngularMeterImpl::AngularMeterImpl(int width, int height, uint32_t bgColor, uint32_t edgeColor, int raisedEffect)
    : BaseMeterImpl(width, height, bgColor, edgeColor, raisedEffect) {
    setLabelStyle("bold", 10, kTextColor, 0);
    labelStyle.setMargin(0);
    labelStyle.setAlignment(5);
}

void AngularMeterImpl::addRing(int startRadius, int endRadius, uint32_t fill, uint32_t edge) {
    addDrawObj(new MeterRing(this, startRadius, endRadius, fill, edge == 0xFFFFFFFFu ? fill : edge))
        ->setZOrder(kMeterZoneZ);
}

void AngularMeterImpl::addRingSector(int startRadius, int endRadius, double a1, double a2, uint32_t fill,
                                     uint32_t edge) {
    addDrawObj(new MeterRingSector(this, startRadius, endRadius, a1, a2, fill, edge == 0xFFFFFFFFu ? fill : edge))
        ->setZOrder(kMeterZoneZ);
}

void AngularMeterImpl::setCap(int r, uint32_t fill, uint32_t edge) {
    capRadius = r;
    capFillColor = fill;
    capEdgeColor = edge;
}

void AngularMeterImpl::setMeter(int cx, int cy, int r, double start, double end) {
    centerX = cx;
    centerY = cy;
    radius = r;
    startAngle = start;
    endAngle = end;
}

void AngularMeterImpl::addZone2(double startValue, double endValue, uint32_t fill, uint32_t edge) {
    // Radius 100 with a major tick length of -10 gives a band between 100 and 90, which later
    // changes to either leave alone.
    addZone(startValue, endValue, radius, addPx(radius, tickLength[kMajorTick]), fill, edge);
}

void AngularMeterImpl::addZone(double startValue, double endValue, int startRadius, int endRadius, uint32_t fill,
                               uint32_t edge) {
    if (edge == 0xFFFFFFFFu || edge == kTransparent) edge = fill;
    addDrawObj(new AngularMeterZone(this, startValue, endValue, startRadius, endRadius, fill, edge))
        ->setZOrder(kMeterZoneZ);
}

// The sign of the sweep is dropped, so a dial running from 180 down to -180 counts too; the
// tolerance absorbs rounding in the angles.
bool AngularMeterImpl::isFullCircle() { return std::fabs(std::fabs(endAngle - startAngle) - 360) < 0.1; }

MeterPointerImpl* AngularMeterImpl::createPointer(double value, uint32_t fill, uint32_t edge) {
    return new AngularPointer(this, value, fill, edge);
}

double AngularMeterImpl::valueToPosition(double v) {
    // With angles -90 to 90 and limits 0 to 100, 25 gives -45. Nothing is clamped: 110 gives 108.
    // The limits must differ, as their difference is the divisor.
    return startAngle + (v - lowerLimit) / (upperLimit - lowerLimit) * (endAngle - startAngle);
}

// Angle 0 points up and y grows downwards, hence sine for x and a subtracted cosine for y:
// distance 100 at 90 degrees lies 100 pixels right of the centre.
double AngularMeterImpl::pointX(double d, double a) const { return centerX + d * std::sin(degreesToRadians(a)); }
double AngularMeterImpl::pointY(double d, double a) const { return centerY - d * std::cos(degreesToRadians(a)); }

void AngularMeterImpl::drawChart() {
    // A negative radius, or transparency in either colour, leaves the cap out; radius 0 does not.
    if (capRadius >= 0 && capFillColor != kTransparent && capEdgeColor != kTransparent)
        addDrawObj(new MeterRing(this, 0, capRadius, capFillColor, capEdgeColor));
    BaseMeterImpl::drawChart();
}

void AngularMeterImpl::drawMeterLine(DrawArea* surface, uint32_t color, int width) {
    if (color == kTransparent || width < 1) return;
    // The line thickens inwards from the scale circle: width 3 at radius 100 covers 98 to 100.
    const int inner = addPx(radius, 1 - int64_t{width});
    if (std::fabs(endAngle - startAngle) > 359.9) {
        if (width == 1)
            surface->circle(centerX, centerY, radius, radius, color, kTransparent);
        else
            surface->ring(centerX, centerY, radius, radius, inner, inner, color, color);
        return;
    }
    const double lo = std::min(startAngle, endAngle), hi = std::max(startAngle, endAngle);
    if (width == 1)
        surface->arc(centerX, centerY, radius, radius, lo, hi, color);
    else
        surface->ringSector(centerX, centerY, radius, radius, inner, inner, lo, hi, color, color);
}

void AngularMeterImpl::drawTick(DrawArea* surface, double v, int length, int width, uint32_t color) {
    if (length == 0 || width <= 0 || color == kTransparent) return;
    const double a = valueToPosition(v);
    const double x0 = pointX(radius, a), y0 = pointY(radius, a);
    if (width == 1) {
        const double r = static_cast<double>(radius) + length;
        surface->line(x0, y0, pointX(r, a), pointY(r, a), color, 1);
        return;
    }
    // A bar width - 1 pixels wide, half scale: the shape's units are halves.
    const int w = width - 1;
    // Doubled to match the 0.5 scale: width 4 and length 10 give corners at -3 to 3 and 0 to 20,
    // drawn 3 wide and 10 long.
    const int len2 = clampPixel(2.0 * length);
    const int bar[8] = {-w, 0, w, 0, w, len2, -w, len2};
    surface->transformedPolygon(8, bar, x0, y0, a, 0.5, 0.5, color, color);
}

void AngularMeterImpl::placeLabel(DrawArea* surface, TextBoxImpl& box, double v) {
    const int major = tickLength[kMajorTick];
    // Only a major tick on the labels' own side pushes them away: inside, radius 100 and offset 5
    // give 85 for a tick of -10 but 95 for one of 10.
    double d = radius + (labelsInside ? std::min(major, 0) - static_cast<double>(labelOffset)
                                      : static_cast<double>(labelOffset) + std::max(major, 0));
    const double f = std::max(labelStyle.getFontHeight(), labelStyle.getFontWidth());
    d += labelsInside ? std::trunc(-f) : std::trunc(f);
    const double a = positiveFmod(valueToPosition(v), 360);
    const double rad = degreesToRadians(a);
    // The box's current left and top act as an offset from the label point: a point at x 150 with
    // left -8 puts the box at 142.
    box.setPos(addPx(roundPx(std::sin(rad) * d + centerX), box.getLeftX()),
               addPx(roundPx(centerY - std::cos(rad) * d), box.getTopY()));
    box.paint(surface);
}

}  // namespace pv

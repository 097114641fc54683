/*
 * Lays out and draws a bar gauge from a rectangle, an axis side and a direction flag. The setters
 * store only geometry and style; pixel places are worked out when asked for, through
 * valueToPosition, which ticks and labels share. The base class walks the label table and calls
 * drawMeterLine, drawTick and placeLabel here, and those switch on the axis side, with an unknown
 * side treated as left. Tick lengths and label distances are signed: negative reaches into the
 * bar, positive away from it.
 */
#include "chartlib/charttypes/LinearMeterImpl.h"

#include <new>

#include "chartlib/charttypes/ChartTypeMath.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

using namespace charttypes;

LinearMeter* createLinearMeter(int width, int height, uint32_t bgColor, uint32_t edgeColor, int raisedEffect) {
    return new (std::nothrow) LinearMeterImpl(width, height, bgColor, edgeColor, raisedEffect);
}

LinearMeterImpl::LinearMeterImpl(int width, int height, uint32_t bgColor, uint32_t edgeColor, int raisedEffect)
    : BaseMeterImpl(width, height, bgColor, edgeColor, raisedEffect) {
    setLabelStyle("bold", 8, kTextColor, 0);
    // Chosen per label by the side of the axis (placeLabel).
    labelStyle.setAlignment(-1);
    // These are codes, not pixels: resolveTickLength turns them into a share of the bar's depth at
    // drawing time, so the ticks follow a later setMeter.
    setTickLength(kFullDepthTick, kSixTenthsDepthTick, kThreeTenthsDepthTick);
    setLabelPos(false, 0);
    setLineWidth(2, 2, 1, 1);
    setMeterColors(kTransparent, kTextColor, kLineColor);
}

// Nothing is computed here, so the scale may be set before or after. A getCoor result holds only
// until the geometry or the scale changes.
void LinearMeterImpl::setMeter(int leftX, int topY, int width, int height, int axisPos, bool isReversed) {
    left = leftX;
    top = topY;
    meterWidth = width;
    meterHeight = height;
    axisPosition = axisPos;
    reversed = isReversed;
}

void LinearMeterImpl::setRail(uint32_t color, int width, int offset) {
    railColor = color;
    railWidth = width;
    railOffset = offset;
}

TextBox* LinearMeterImpl::addZone(double startValue, double endValue, uint32_t color, const char* label) {
    auto* zone = new LinearMeterZone(this, startValue, endValue);
    zone->setBackground(color, 0xFFFFFFFFu, 0);
    zone->setText(label);
    zone->setFontStyle("bold");
    addDrawObj(zone)->setZOrder(kMeterZoneZ);
    return zone;
}

MeterPointerImpl* LinearMeterImpl::createPointer(double value, uint32_t fill, uint32_t edge) {
    return new LinearPointer(this, value, fill, edge);
}

double LinearMeterImpl::valueToPosition(double v) {
    double f = (v - lowerLimit) / (upperLimit - lowerLimit);
    // Pixels grow downward, so an upright bar is flipped unless reversed, and a level one only
    // when reversed. With top 20, height 200 and a scale of 0 to 100, the value 25 on an upright
    // bar gives f = 0.25, then 0.75, and lands at 170. Values beyond the limits are not clamped
    // and fall outside the bar.
    if (isHorizontal() == reversed) f = 1 - f;
    return isHorizontal() ? left + f * meterWidth : top + f * meterHeight;
}

int LinearMeterImpl::resolveTickLength(int length) const {
    // Depth is the side across the scale, negated so that the tick points into the bar: a width of
    // 70 gives -70, -42 or -21. The 64-bit type keeps the negation and the product by 6 from
    // overflowing.
    const int64_t depth = isHorizontal() ? -int64_t{meterHeight} : -int64_t{meterWidth};
    switch (length) {
        case kFullDepthTick: return clampPixel(static_cast<double>(depth));
        case kSixTenthsDepthTick: return clampPixel(static_cast<double>(depth * 6 / 10));
        case kThreeTenthsDepthTick: return clampPixel(static_cast<double>(depth * 3 / 10));
        default: return length;
    }
}

void LinearMeterImpl::drawMeterLine(DrawArea* surface, uint32_t color, int width) {
    // Widened to double before adding, so that large sizes cannot overflow an int. The rail lies
    // railOffset beyond the side facing the axis and runs 3 pixels past both ends.
    const double l = left, t = top, r = double(left) + meterWidth, b = double(top) + meterHeight;
    const double off = railOffset;
    switch (axisPosition) {
        case kMeterBottom:
            surface->line(l, b, r, b, color, width);
            surface->line(l - 3, t - off, r + 3, t - off, railColor, railWidth);
            break;
        case kMeterRight:
            surface->line(r, t, r, b, color, width);
            surface->line(l - off, t - 3, l - off, b + 3, railColor, railWidth);
            break;
        case kMeterTop:
            surface->line(l, t, r, t, color, width);
            surface->line(l - 3, b + off, r + 3, b + off, railColor, railWidth);
            break;
        default:
            surface->line(l, t, l, b, color, width);
            surface->line(r + off, t - 3, r + off, b + 3, railColor, railWidth);
            break;
    }
}

void LinearMeterImpl::drawTick(DrawArea* surface, double v, int length, int width, uint32_t color) {
    const double d = resolveTickLength(length);
    if (d == 0 || width <= 0 || color == kTransparent) return;
    const double p = valueToPosition(v);
    const double l = left, t = top, r = double(left) + meterWidth, b = double(top) + meterHeight;
    switch (axisPosition) {
        case kMeterBottom: surface->line(p, b, p, b + d, color, width); break;
        case kMeterRight: surface->line(r, p, r + d, p, color, width); break;
        case kMeterTop: surface->line(p, t, p, t - d, color, width); break;
        default: surface->line(l, p, l - d, p, color, width); break;
    }
}

void LinearMeterImpl::placeLabel(DrawArea* surface, TextBoxImpl& box, double v) {
    // The major length is used for minor and micro entries too, so that all labels line up.
    const int64_t e = resolveTickLength(tickLength[kMajorTick]);
    // Distance from the axis, positive away from the bar. The tick counts only when it points to
    // the labels' side: inside labels with a tick of -10 and an offset of 5 give -15, while
    // outside labels with that tick give just 5.
    const int64_t b = labelsInside ? (e < 0 ? e - labelOffset : -int64_t{labelOffset})
                                   : (e > 0 ? labelOffset + e : int64_t{labelOffset});
    const int64_t p = getCoor(v);
    const int64_t bx = box.getLeftX(), by = box.getTopY();
    int64_t x, y;
    int outside, inside;
    switch (axisPosition) {
        case kMeterBottom:
            x = p + bx, y = int64_t{top} + meterHeight + by + b, outside = 8, inside = 2;
            break;
        case kMeterRight:
            x = int64_t{left} + meterWidth + bx + b, y = p + by, outside = 4, inside = 6;
            break;
        case kMeterTop:
            x = p + bx, y = top + by - b, outside = 2, inside = 8;
            break;
        default:
            x = left + bx - b, y = p + by, outside = 6, inside = 4;
            break;
    }
    box.setPos(clampPixel(static_cast<double>(x)), clampPixel(static_cast<double>(y)));
    // Only the -1 set in the constructor is replaced; an alignment the caller chose on the label
    // style stays. The box is a per-label copy, so the style itself keeps its -1.
    if (box.alignment() == -1) box.setAlignment(labelsInside ? inside : outside);
    box.paint(surface);
}

}  // namespace pv

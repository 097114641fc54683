/*
 * Draws an arrow as a stem polygon starting at the anchor and a head polygon at the stem's end,
 * and works out the space such an arrow takes. Polygons are flat x, y lists, with x across the
 * arrow and y along its direction; the head is scaled by its width and length over 10, the stem by
 * its current length over 100. The setters change the polygons or head size and refresh the cached
 * unit boxes. Drawing, extents, outline and icon all read those boxes to place the head so that
 * its tip meets the requested length.
 */
#include "chartlib/layers/ArrowStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/VectorShape.h"
#include "chartlib/text/TTFText.h"

namespace pv {

namespace {

// The default head: a 10 x 10 unit arrowhead whose tip is 5 units ahead.
const std::vector<int> kDefaultHead = {-5, -5, 0, 0, 5, -5, 0, 5};
// The default stem: 10 units across, 100 along (scaled to the stem length).
constexpr int kDefaultStem[] = {-5, 0, -5, 100, 5, 100, 5, 0};
constexpr int kDefaultHeadSize = 8;

// Polygons need at least 3 points.
bool isPolygon(const std::vector<int>& p) { return p.size() > 5; }

// Needs at least one point. Starting from that point rather than from 0 keeps the origin out of
// the box when the polygon lies to one side of it.
ArrowStyle::Bounds boundsOf(const std::vector<int>& p)
{
    ArrowStyle::Bounds b{p[0], p[0], p[1], p[1]};
    for (std::size_t i = 2; i + 1 < p.size(); i += 2) {
        b.maxX = std::max(b.maxX, p[i]);
        b.minX = std::min(b.minX, p[i]);
        b.maxY = std::max(b.maxY, p[i + 1]);
        b.minY = std::min(b.minY, p[i + 1]);
    }
    return b;
}

// Held to the pixel range: huge heads and lengths put corners far off.
int roundToInt(double v) { return clampPixel(roundHalfUp(v)); }

// Anti-aliased edges reach a pixel beyond a polygon, and the head's
// position is rounded to whole pixels.
constexpr double kPad = 2;

ArrowStyle::Extent padded(const ArrowStyle::Extent& e)
{
    return {e.alongMin - kPad, e.alongMax + kPad, e.acrossMin - kPad, e.acrossMax + kPad};
}

}  // namespace

// Fills the boxes for the default head and stem, so measuring works before any setter has run.
ArrowStyle::ArrowStyle() { computeBoxes(); }

const std::vector<int>& ArrowStyle::headInUse() const { return isPolygon(headPolygon_) ? headPolygon_ : kDefaultHead; }

void ArrowStyle::computeBoxes()
{
    headBox_ = boundsOf(headInUse());
    // In polygon units, not pixels. Without a stem polygon the box has no width, so in the outline
    // and the icon the head alone decides the extent across.
    stemBox_ = stemPolygon_.empty() ? Bounds{0, 0, 100, 0} : boundsOf(stemPolygon_);
}

void ArrowStyle::setHeadPolygon(int count, const int* points)
{
    headPolygon_.clear();
    // count is the number of coordinates, two per point, not the number of points.
    if (points && count > 4) {
        headPolygon_.assign(points, points + count);
        // At size 1 a polygon unit is a tenth of a pixel, so a coordinate of 50 lies 5 pixels out.
        // This overwrites any earlier size, so setHeadSize() has to come after this call to take
        // effect.
        headWidth_ = headLength_ = 1;
    } else {
        headWidth_ = headLength_ = kDefaultHeadSize;
    }
    computeBoxes();
}

void ArrowStyle::setStemPolygon(int count, const int* points)
{
    stemPolygon_.clear();
    if (points && count > 4) stemPolygon_.assign(points, points + count);
    computeBoxes();
}

void ArrowStyle::setHeadSize(int width, int length)
{
    headWidth_ = width;
    headLength_ = length;
    computeBoxes();
}

void ArrowStyle::drawArrow(DrawArea* drawArea, int x, int y, double direction, double length, int stemWidth,
                           uint32_t headFill, uint32_t headEdge, uint32_t stemFill, uint32_t stemEdge) const
{
    drawArrowScaled(drawArea, x, y, direction, length, headWidth_, headLength_, stemWidth, headFill, headEdge,
                    stemFill, stemEdge);
}

void ArrowStyle::drawArrowScaled(DrawArea* drawArea, int x, int y, double direction, double length, int headWidth,
                                 int headLength, int stemWidth, uint32_t headFill, uint32_t headEdge,
                                 uint32_t stemFill, uint32_t stemEdge) const
{
    // Uses the head length passed in, not the stored one. With the default head at length 8, the
    // tip is 8 * 5 / 10 = 4 pixels ahead of the head's origin, so an arrow of length 100 gets a
    // stem of 96. An arrow shorter than 4 gets no stem, and its tip passes the length.
    if (!drawArea) return;
    // The stem stops where the head begins, so the tip lands at the length.
    const double stem = std::max(0.0, length - headLength * double(headBox_.maxY) / 10.0);
    const double a = direction * kDegrees;
    // Direction 0 points up and grows clockwise, as y runs down the picture.
    const int ex = roundToInt(x + std::sin(a) * stem), ey = roundToInt(y - std::cos(a) * stem);
    if (stem > 0) {
        if (isPolygon(stemPolygon_)) {
            // A custom stem is a fixed tenth of a pixel per unit across, whatever stemWidth says;
            // only its length stretches.
            drawArea->transformedPolygon(static_cast<int>(stemPolygon_.size()), stemPolygon_.data(), x, y,
                                         direction, 0.1, stem / 100, stemEdge, stemFill);
        } else if (stemWidth == 1) {
            // A one pixel stem is a plain line in the fill color; the edge color is not used.
            drawArea->line(x, y, ex, ey, stemFill, 1);
        } else {
            drawArea->transformedPolygon(8, kDefaultStem, x, y, direction, stemWidth * 0.1, stem / 100, stemEdge,
                                         stemFill);
        }
    }
    if (headWidth >= 1 && headLength >= 1) {
        const std::vector<int>& head = headInUse();
        drawArea->transformedPolygon(static_cast<int>(head.size()), head.data(), ex, ey, direction,
                                     headWidth * 0.1, headLength * 0.1, headEdge, headFill);
    }
}

double ArrowStyle::stemLength(double length) const
{
    // The stem stops where the head begins, so the tip lands at the length.
    return std::max(0.0, length - headLength_ * double(headBox_.maxY) / 10.0);
}

// The head's reach before padding, measured from the arrow's start. For a stem of 96 and the
// default 8 by 8 head it is 92 to 100 along and -4 to 4 across. With no head to draw it returns
// false and leaves e untouched.
bool ArrowStyle::headSpan(double stem, Extent& e) const
{
    if (headWidth_ < 1 || headLength_ < 1) return false;
    const double w = headWidth_ / 10.0, l = headLength_ / 10.0;
    e = {stem + l * headBox_.minY, stem + l * headBox_.maxY, w * headBox_.minX, w * headBox_.maxX};
    return true;
}

bool ArrowStyle::headExtent(double length, Extent& e) const
{
    if (!headSpan(stemLength(length), e)) return false;
    e = padded(e);
    return true;
}

// The reach of stem and head together, along and across the arrow, before any rotation. It merges
// the unpadded head span so that the padding is added just once, at the end.
ArrowStyle::Extent ArrowStyle::extent(double length, int stemWidth) const
{
    const double stem = stemLength(length);
    Extent e{0, stem, 0, 0};
    if (isPolygon(stemPolygon_)) {
        e = {std::min(0.0, stem * stemBox_.minY / 100.0), std::max(stem, stem * stemBox_.maxY / 100.0),
             stemBox_.minX / 10.0, stemBox_.maxX / 10.0};
    } else if (stemWidth != 1) {
        // Drawn as the default stem polygon, whatever the width's sign.
        const double half = std::fabs(double(stemWidth)) / 2;
        e.acrossMin = -half;
        e.acrossMax = half;
    }
    Extent head;
    if (headSpan(stem, head)) {
        e.alongMin = std::min(e.alongMin, head.alongMin);
        e.alongMax = std::max(e.alongMax, head.alongMax);
        e.acrossMin = std::min(e.acrossMin, head.acrossMin);
        e.acrossMax = std::max(e.acrossMax, head.acrossMax);
    }
    return padded(e);
}

void ArrowStyle::getOutline(int scratch[8], int x, int y, double length, double direction) const
{
    // In doubles: head sizes may be anything up to the int limit.
    const double headLength = headLength_, headWidth = headWidth_;
    // Not held at 0 as in stemLength(), so on an arrow shorter than its head the box reaches back
    // behind the start.
    const double s = length - headLength * headBox_.maxY / 10.0;
    const double r = std::min(s + headLength * headBox_.minY / 10.0, s * stemBox_.minY / 100.0);
    const double q = std::max(s * stemBox_.maxY / 100.0, length);
    const double lo = std::min<double>(stemBox_.minX, headWidth * headBox_.minX) / 10.0;
    const double hi = std::max<double>(stemBox_.maxX, headWidth * headBox_.maxX) / 10.0;
    const double a = direction * kDegrees;
    // Corners run around the rectangle in order. For length 100 and the default 8 by 8 head they
    // span -4 to 4 across and 0 to 100 along, and are then turned by the direction about (x, y).
    const double corners[4][2] = {{lo, r}, {lo, q}, {hi, q}, {hi, r}};
    for (int i = 0; i < 4; ++i) {
        const double across = corners[i][0], along = corners[i][1];
        scratch[2 * i] = roundToInt(x + std::cos(a) * across + std::sin(a) * along);
        scratch[2 * i + 1] = roundToInt(y + std::sin(a) * across - std::cos(a) * along);
    }
}

// Lays out a horizontal legend icon. With no icon size set, the default 8 by 8 head gives length 8
// * 10 / 4 = 20, stem 20 - 4 = 16, height 8 and offsetY 4.
VectorShape* ArrowStyle::makeIcon(int stemWidth, uint32_t headFill, uint32_t headEdge, uint32_t stemFill,
                                  uint32_t stemEdge) const
{
    // In 64 bits, each result held to the pixel range: sizes may be anything
    // up to the int limit, and their products far beyond it.
    const auto pixel = [](int64_t v) { return clampPixel(static_cast<double>(v)); };
    const int64_t w = iconHeight_ > 0 ? iconHeight_ : headWidth_;
    // Keeps the head's proportions at the icon's height: an 8 by 12 head in an icon 16 high
    // becomes 24 long. A zero head width would divide by zero, so the length is then 0.
    const int64_t l = pixel(headWidth_ != 0 ? w * headLength_ / headWidth_ : 0);
    const int64_t length = pixel(iconWidth_ > 0 ? iconWidth_ : l * (headBox_.maxY - headBox_.minY) / 4);
    const int64_t stem = pixel(std::max<int64_t>(0, length - l * headBox_.maxY / 10));
    const int64_t back = pixel(std::min(stem + headBox_.minY * l / 10, stem * stemBox_.minY / 100));
    // Still in tenths of a pixel, like the stem box; the division by 10 comes below.
    const int64_t lo = std::min<int64_t>(stemBox_.minX, w * headBox_.minX);
    const int64_t hi = std::max<int64_t>(stemBox_.maxX, w * headBox_.maxX);
    auto* shape = new VectorShape();
    // The shape refers back to this style, which therefore has to outlive the shape's use of it.
    // The new shape is handed to the caller and not kept here.
    shape->style = this;
    shape->offsetX = pixel(-back);
    shape->offsetY = pixel(-lo / 10);
    shape->height = pixel(hi / 10 - lo / 10);
    shape->length = static_cast<int>(length);
    shape->headWidth = static_cast<int>(w);
    shape->headLength = static_cast<int>(l);
    shape->stemWidth = stemWidth;
    shape->headFillColor = headFill;
    shape->headEdgeColor = headEdge;
    shape->stemFillColor = stemFill;
    shape->stemEdgeColor = stemEdge;
    return shape;
}

}  // namespace pv

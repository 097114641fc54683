/*
 * Collects the shape of one area item from the filled segments on its two sides and turns it into
 * a polygon. A segment gives its end item a left half and its start item a right half, both cut at
 * the segment's middle. Records of several data sets can be merged before the polygon is made. An
 * x of -1 marks a missing cut, whose top and bottom then mean nothing.
 */
#include "chartlib/layers/AreaHotSpot.h"

#include <algorithm>
#include <utility>

namespace pv {

namespace {

void ordered(int a, int b, int& top, int& bottom)
{
    top = std::min(a, b);
    bottom = std::max(a, b);
}

void widen(int& top, int& bottom, int otherTop, int otherBottom)
{
    top = std::min(top, otherTop);
    bottom = std::max(bottom, otherBottom);
}

}  // namespace

void AreaHotSpot::setLeftHalf(int px, int py, int pbase, int x, int y, int base)
{
    // The left half rounds the middle up and the right half rounds it down: between x 10 and 15
    // the earlier item ends at 12 and the later one starts at 13.
    leftX = (px + x + 1) / 2;
    ordered((py + y + 1) / 2, (pbase + base + 1) / 2, leftTop, leftBottom);
    middleX = x;
    ordered(y, base, middleTop, middleBottom);
}

void AreaHotSpot::setRightHalf(int px, int py, int pbase, int x, int y, int base)
{
    // Only an item without a left half, such as the first after a break, still needs its middle
    // cut here.
    if (middleX == -1) {
        middleX = px;
        ordered(py, pbase, middleTop, middleBottom);
    }
    rightX = (px + x) / 2;
    ordered((py + y) / 2, (pbase + base) / 2, rightTop, rightBottom);
}

void AreaHotSpot::merge(const AreaHotSpot& o)
{
    if (o.leftX != -1) {
        if (leftX == -1) {
            leftX = o.leftX;
            leftTop = o.leftTop;
            leftBottom = o.leftBottom;
        } else {
            leftX = std::min(leftX, o.leftX);
            widen(leftTop, leftBottom, o.leftTop, o.leftBottom);
        }
    }
    if (o.middleX != -1) {
        if (middleX == -1) {
            middleX = o.middleX;
            middleTop = o.middleTop;
            middleBottom = o.middleBottom;
        } else {
            // The middle cut keeps its x and grows only in height, while the outer cuts also move
            // outwards.
            widen(middleTop, middleBottom, o.middleTop, o.middleBottom);
        }
    }
    if (o.rightX != -1) {
        if (rightX == -1) {
            rightX = o.rightX;
            rightTop = o.rightTop;
            rightBottom = o.rightBottom;
        } else {
            rightX = std::max(rightX, o.rightX);
            widen(rightTop, rightBottom, o.rightTop, o.rightBottom);
        }
    }
}

AreaOutline AreaHotSpot::toPolygon(int* s) const
{
    if (middleX == -1) return {};
    if (leftX == -1 && rightX == -1) return {};  // one painted point alone has no area
    int n = 0;
    auto put = [&](int x, int y) {
        s[n++] = x;
        s[n++] = y;
    };
    if (leftX == -1) {
        put(middleX, middleTop);
        put(middleX, middleBottom);
        put(rightX, rightBottom);
        put(rightX, rightTop);
    } else if (rightX == -1) {
        put(leftX, leftTop);
        put(leftX, leftBottom);
        put(middleX, middleBottom);
        put(middleX, middleTop);
    } else {
        // The points go down the left side, along the bottom and back along the top, so the
        // outline does not cross itself.
        put(leftX, leftTop);
        put(leftX, leftBottom);
        put(middleX, middleBottom);
        put(rightX, rightBottom);
        put(rightX, rightTop);
        put(middleX, middleTop);
    }
    // The outline points into the caller's storage, and n counts integers: 8 or 12.
    return {n, s};
}

}  // namespace pv

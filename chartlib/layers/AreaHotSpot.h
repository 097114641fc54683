#pragma once
// AreaHotSpot: the hot spot of one item of an area layer as up to three
// vertical cuts through the area (left, middle, right), each with its top
// and bottom, filled in halves as the segments on either side are painted.

#include "chartlib/imagemap/HotSpotOutline.h"

namespace pv {

struct AreaHotSpot {
    // x of the cuts; -1 when absent.
    int leftX = -1, middleX = -1, rightX = -1;
    int leftTop = 0, leftBottom = 0, middleTop = 0, middleBottom = 0, rightTop = 0, rightBottom = 0;

    // The halves a filled segment from (px, py, pbase) to (x, y, base) gives
    // the item at its end and the item at its start.
    void setLeftHalf(int px, int py, int pbase, int x, int y, int base);
    void setRightHalf(int px, int py, int pbase, int x, int y, int base);
    // Widens this record by another item's record (the union of data sets).
    void merge(const AreaHotSpot& other);
    // The polygon of 4 or 6 points into storage (12 integers); empty
    // without a middle cut.
    AreaOutline toPolygon(int* storage) const;
};

}  // namespace pv

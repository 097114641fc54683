/*
 * Stores a pointer's shape and ratios and picks the polygon that the meter kind's paint will
 * scale.
 */
#include "chartlib/charttypes/MeterPointerImpl.h"

#include "chartlib/engine/EngineMath.h"

namespace pv {

// A ratio of kNoValue keeps the current one.
void MeterPointerImpl::setRatios(double length, double width) {
    if (length != kNoValue) lengthRatio = length;
    if (width != kNoValue) widthRatio = width;
}

void MeterPointerImpl::setShape2(const int* coords, int count, double length, double width) {
    customShape.assign(coords && count > 0 ? coords : nullptr, coords && count > 0 ? coords + count : nullptr);
    setRatios(length, width);
}

void MeterPointerImpl::setShape(int type, double length, double width) {
    // Must be emptied, as shapeOf prefers a custom shape over the code.
    customShape.clear();
    shape = type;
    setRatios(length, width);
}

const std::vector<int>& MeterPointerImpl::shapeOf(const std::vector<int> (&table)[6]) const {
    if (!customShape.empty()) return customShape;
    // Codes outside 0 to 5 fall back to the diamond.
    return table[shape >= 0 && shape < 6 ? shape : kDiamondPointer];
}

}  // namespace pv

/*
 * Colours a pixel by going from position to value to colour; the gradient queries ask the same
 * axis directly.
 */
#include "chartlib/chart/ZColor.h"

#include "chartlib/chart/ColorAxisImpl.h"

namespace pv {

uint32_t ZColor::getColor(int x, int y)
{
    // Pixel y grows downwards, so a vertical axis subtracts: start 200, y 150 gives 50.
    const int position = horizontal_ ? x - start_ : start_ - y;
    return axis_.getColor(axis_.getValueAtCoor(position));
}

void ZColor::levels(LevelList& out)
{
    // Kept in a member because out.values points into it; the next call replaces it.
    levels_ = axis_.getLevels();
    out.count = static_cast<int>(levels_.size());
    out.values = levels_.data();
}

double ZColor::coordinateOf(double value) { return axis_.getExactCoor(value); }
double ZColor::valueAt(double coordinate) { return axis_.getValueAtCoor(coordinate); }
uint32_t ZColor::colorOf(double value) { return axis_.getColor(value); }
bool ZColor::isContinuous() { return axis_.isContinuousScale(); }

}  // namespace pv

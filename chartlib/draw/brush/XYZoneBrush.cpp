/*
 * Reads the split's direction and position once, then compares each pixel with them.
 */
#include "chartlib/draw/brush/XYZoneBrush.h"

#include <cmath>
#include <utility>

namespace pv {

uint32_t XYZoneBrush::getColor(int x, int y)
{
    if (!initialised_) {
        initialised_ = true;
        vertical_ = boundary_->isVertical();
        if (!boundary_->keepsOrder()) std::swap(colorA_, colorB_);
        // A split at 10.7 becomes 10: pixel 10 takes colorB_, pixel 11 colorA_.
        coordinate_ = std::floor(boundary_->splitPosition());
    }
    return coordinate_ < (vertical_ ? y : x) ? colorA_ : colorB_;
}

}  // namespace pv

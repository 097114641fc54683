#include "chartlib/charttypes/PolarOutlinePixels.h"

#include <algorithm>
#include <cmath>

#include "chartlib/draw/raster/SegmentClip.h"

namespace pv {

namespace {

// The whole pixel a plain polygon puts a coordinate on.
double wholePixel(double v) { return std::clamp(std::floor(v + 0.5), -kSafeCoordinate, kSafeCoordinate); }

}  // namespace

bool PolarOutlinePixels::samePixel(std::size_t i, std::size_t j) const
{
    return wholePixel(x_[i]) == wholePixel(x_[j]) && wholePixel(y_[i]) == wholePixel(y_[j]);
}

void PolarOutlinePixels::add(double x, double y)
{
    if (!exact_) return;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        exact_ = false;
        x_ = {};
        y_ = {};
        return;
    }
    x_.push_back(x);
    y_.push_back(y);
    const std::size_t n = x_.size();
    if (n >= 2 && samePixel(n - 2, n - 1)) {
        x_.pop_back();
        y_.pop_back();
        return;
    }
    // A, B, A, B: the last B stays, after the first A.
    if (n >= 4 && samePixel(n - 4, n - 2) && samePixel(n - 3, n - 1)) {
        x_[n - 3] = x;
        y_[n - 3] = y;
        x_.resize(n - 2);
        y_.resize(n - 2);
    }
}

}  // namespace pv

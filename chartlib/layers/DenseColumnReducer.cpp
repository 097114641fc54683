#include "chartlib/layers/DenseColumnReducer.h"

#include <algorithm>
#include <cmath>

#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {

// A run shorter than this keeps every point: reducing it saves nothing.
constexpr int kFewestReducedPoints = 4;

}  // namespace

DenseColumnReducer::DenseColumnReducer(LinePath& path, int maxRunPoints)
    : path_(path), maxRunPoints_(static_cast<std::size_t>(std::max(maxRunPoints, kFewestReducedPoints)))
{
    held_.reserve(maxRunPoints_);
}

void DenseColumnReducer::add(double x, double y)
{
    if (x == kNoValue || y == kNoValue || !std::isfinite(x) || !std::isfinite(y)) {
        // A gap or a coordinate off every column: the run ends here and the
        // point goes to the path as it is.
        flush();
        path_.addPoint(x, y);
        return;
    }
    const double column = std::floor(x);
    if (runLength_ > 0 && column != column_) flush();
    const LinePath::Point p{x, y, false};
    if (runLength_ == 0) {
        column_ = column;
        lowest_ = highest_ = {p, 0};
    } else {
        if (y < lowest_.point.y) lowest_ = {p, runLength_};
        if (y > highest_.point.y) highest_ = {p, runLength_};
    }
    // The first point stays in held_[0] once the run grows too long.
    if (held_.size() < maxRunPoints_) held_.push_back(p);
    last_ = p;
    ++runLength_;
}

void DenseColumnReducer::flush()
{
    if (runLength_ == 0) return;
    if (static_cast<std::size_t>(runLength_) <= maxRunPoints_) {
        for (const LinePath::Point& p : held_) emit(p);
    } else {
        const std::int64_t lastIndex = runLength_ - 1;
        emit(held_.front());
        const Ranked& early = lowest_.index <= highest_.index ? lowest_ : highest_;
        const Ranked& late = lowest_.index <= highest_.index ? highest_ : lowest_;
        if (early.index > 0 && early.index < lastIndex) emit(early.point);
        if (late.index > early.index && late.index > 0 && late.index < lastIndex) emit(late.point);
        emit(last_);
    }
    held_.clear();
    runLength_ = 0;
}

}  // namespace pv

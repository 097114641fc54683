#include "chartlib/charttypes/DensePolyline.h"

#include <cmath>

namespace pv {

namespace {

// Points within this distance of a run's line (in pixels) join the run.
constexpr double kTolerance = 1.0 / 9;

}  // namespace

void DensePolyline::clear()
{
    out_.clear();
    strokes_.clear();
    inRun_ = false;
}

void DensePolyline::add(double x, double y)
{
    const Point p{x, y};
    if (out_.empty()) {
        out_.push_back(p);
        start_ = last_ = p;
        return;
    }
    if (!inRun_) {
        const double dx = x - start_.x, dy = y - start_.y;
        const double squared = dx * dx + dy * dy;
        // A repeated point adds nothing to the stroke.
        if (!(squared > 0)) return;
        inRun_ = true;
        direction_ = {dx, dy};
        squaredLength_ = squared;
        crossLimit_ = kTolerance * std::sqrt(squared);
        forward_ = squared;
        backward_ = 0;
        forwardPoint_ = last_ = p;
        return;
    }
    // Distances along and across the run's line, both times the length of
    // its first step.
    const double tx = x - start_.x, ty = y - start_.y;
    const double along = tx * direction_.x + ty * direction_.y;
    const double across = tx * direction_.y - ty * direction_.x;
    if (std::fabs(across) < crossLimit_) {
        if (along > forward_) {
            forward_ = along;
            forwardPoint_ = p;
        } else if (along < backward_) {
            backward_ = along;
            backwardPoint_ = p;
        }
        last_ = p;
        return;
    }
    flush();
    // The next run starts where the stroke now ends, toward this point.
    add(x, y);
}

void DensePolyline::flush()
{
    if (!inRun_) return;
    // The stroke goes to the far end, back to the near end, and on to
    // where the run really stopped, so that it goes on from there.
    // The stroke runs along the run's line itself, over the extent of its
    // points, so that each of them lies within the tolerance of it.
    const double back = backward_ / squaredLength_, ahead = forward_ / squaredLength_;
    strokes_.push_back({{start_.x + direction_.x * back, start_.y + direction_.y * back},
                        {start_.x + direction_.x * ahead, start_.y + direction_.y * ahead}});
    out_.push_back(forwardPoint_);
    if (backward_ < 0) out_.push_back(backwardPoint_);
    if (last_.x != out_.back().x || last_.y != out_.back().y) out_.push_back(last_);
    start_ = last_;
    inRun_ = false;
}

void DensePolyline::finish()
{
    flush();
    // A single point: a stroke of no length, as the unthinned line draws it.
    if (out_.size() == 1 && strokes_.empty()) strokes_.push_back({out_[0], out_[0]});
}

}  // namespace pv

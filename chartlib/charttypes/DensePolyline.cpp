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

void DensePolyline::addOffRun(double x, double y)
{
    const Point p{x, y};
    if (out_.empty()) {
        out_.push_back(p);
        run_.start = run_.last = p;
        return;
    }
    if (!inRun_) {
        const double dx = x - run_.start.x, dy = y - run_.start.y;
        const double squared = dx * dx + dy * dy;
        // A repeated point adds nothing to the stroke.
        if (!(squared > 0)) return;
        inRun_ = true;
        run_.direction = {dx, dy};
        run_.squaredLength = squared;
        run_.crossLimit = kTolerance * std::sqrt(squared);
        run_.forward = squared;
        run_.backward = 0;
        run_.forwardPoint = run_.last = p;
        return;
    }
    // Here only when the point leaves the run (add keeps the others).
    flush();
    // The next run starts where the stroke now ends, toward this point.
    add(x, y);
}

void DensePolyline::flush()
{
    if (!inRun_) return;
    // The stroke runs along the run's line itself, over the extent of its
    // points, so that each of them lies within the tolerance of it.
    const Run& r = run_;
    const double back = r.backward / r.squaredLength, ahead = r.forward / r.squaredLength;
    strokes_.push_back({{r.start.x + r.direction.x * back, r.start.y + r.direction.y * back},
                        {r.start.x + r.direction.x * ahead, r.start.y + r.direction.y * ahead}});
    // The polyline goes to the far end, back to the near end, and on to
    // where the run really stopped, so that it goes on from there.
    out_.push_back(r.forwardPoint);
    if (r.backward < 0) out_.push_back(r.backwardPoint);
    if (r.last.x != out_.back().x || r.last.y != out_.back().y) out_.push_back(r.last);
    run_.start = run_.last;
    inRun_ = false;
}

void DensePolyline::finish()
{
    flush();
    // A single point: a stroke of no length, as the unthinned line draws it.
    if (out_.size() == 1 && strokes_.empty()) strokes_.push_back({out_[0], out_[0]});
}

}  // namespace pv

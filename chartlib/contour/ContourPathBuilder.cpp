/*
 * Joins loose segments, given in any order and direction, into long polylines and draws them.
 * addSegment snaps both ends to a fine grid and looks them up in ends_, which maps an open end to
 * its path; the segment then starts a path, extends one, closes a loop or merges two. The drawing
 * methods convert one path at a time into the shared buffers xs_ and ys_ and adjust it there, so
 * the stored paths stay unchanged.
 */
#include "chartlib/contour/ContourPathBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "chartlib/draw/raster/SimplifyPolyline.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

namespace {
constexpr int kInitialPoints = 100;

// Positions far off any surface are held at +-2^30 sixteenths, so that
// snapping never overflows; such segments are not drawn anyway.
int32_t snap(double v)
{
    double s = std::floor(v * kContourScale + 0.5);
    constexpr double kLimit = 1 << 30;
    return static_cast<int32_t>(std::clamp(s, -kLimit, kLimit));
}
}  // namespace

// The points occupy first_ up to but not including last_, starting in the middle to leave room at
// both ends.
ContourPath::ContourPath() : points_(kInitialPoints), first_(kInitialPoints / 2), last_(kInitialPoints / 2) {}

void ContourPath::grow()
{
    int capacity = static_cast<int>(points_.size()) * 2;
    // Centres the points in the doubled buffer: with 50 to 100 of 100 used, they move to 75 to 125
    // of 200.
    int first = (first_ + capacity - last_) / 2;
    std::vector<ContourPoint> bigger(capacity);
    std::copy(points_.begin() + first_, points_.begin() + last_, bigger.begin() + first);
    points_.swap(bigger);
    last_ = last_ + first - first_;
    first_ = first;
}

void ContourPath::prepend(ContourPoint p)
{
    if (first_ == 0) grow();
    points_[--first_] = p;
}

void ContourPath::append(ContourPoint p)
{
    if (last_ == static_cast<int>(points_.size())) grow();
    points_[last_++] = p;
}

ContourPath* ContourPathBuilder::create()
{
    paths_.push_back(std::make_unique<ContourPath>());
    paths_.back()->slot_ = static_cast<int>(paths_.size()) - 1;
    return paths_.back().get();
}

// The slot is emptied, not erased, so that the slot_ of later paths stays right; loops over paths_
// skip the null.
void ContourPathBuilder::remove(ContourPath* p) { paths_[p->slot_].reset(); }

void ContourPathBuilder::clear()
{
    paths_.clear();
    ends_.clear();
}

std::vector<const ContourPath*> ContourPathBuilder::paths() const
{
    std::vector<const ContourPath*> out;
    for (const auto& p : paths_)
        if (p) out.push_back(p.get());
    return out;
}

void ContourPathBuilder::addSegment(double x1, double y1, double x2, double y2)
{
    // NaN would pass through the clamp in snap, and its cast to an integer is undefined.
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
    ContourPoint p{snap(x1), snap(y1)}, q{snap(x2), snap(y2)};
    auto lookUp = [this](ContourPoint at) -> ContourPath* {
        auto it = ends_.find(at);
        return it == ends_.end() ? nullptr : it->second;
    };
    ContourPath* o = lookUp(p);
    ContourPath* u = lookUp(q);
    // A joined point is no longer an open end, so a third segment meeting there starts a path of
    // its own. The cases below put back the ends that stay open.
    if (o) ends_.erase(p);
    if (u && !(p == q)) ends_.erase(q);
    // The path found is o; when both ends meet paths, the longer absorbs
    // the shorter.
    if (u && (!o || o->count() < u->count())) {
        std::swap(p, q);
        std::swap(o, u);
    }
    if (!o) {
        ContourPath* path = create();
        path->append(p);
        ends_[p] = path;
        if (!(p == q)) {
            path->append(q);
            ends_[q] = path;
        }
    } else if (p == q) {
        // After snapping the segment has no length: a path ending here
        // stays as it is (a new one-point path is never drawn).
        ends_[p] = o;
    } else if (!u) {
        ends_[q] = o;
        if (o->front() == p)
            o->prepend(q);
        else
            o->append(q);
        // The path had been the single point p, which remains its other end and needs its entry
        // back.
        if (o->count() == 2) ends_[p] = o;
    } else if (o == u) {
        // Both ends of one path: the loop closes and no end stays open.
        if (o->front() == p)
            o->prepend(q);
        else
            o->append(q);
    } else {
        if (o->count() == 1) ends_[p] = o;
        int n = u->count();
        // u is read from q outwards to keep neighbours adjacent: if u runs q, a, b and p is o's
        // front, o becomes b, a, q, p and so on.
        bool uStartsAtQ = u->front() == q;
        if (o->front() == p) {
            for (int i = 0; i < n; ++i) o->prepend(u->at(uStartsAtQ ? i : n - 1 - i));
            // The far end of u still mapped to u, which is about to be removed; it now leads to o.
            ends_[o->front()] = o;
        } else {
            for (int i = 0; i < n; ++i) o->append(u->at(uStartsAtQ ? i : n - 1 - i));
            ends_[o->back()] = o;
        }
        remove(u);
    }
}

// The buffers only grow, so entries from n on may be left over from a longer path; callers must
// keep to the returned count.
int ContourPathBuilder::convert(const ContourPath& p)
{
    int n = p.count();
    if (static_cast<int>(xs_.size()) < n) {
        xs_.resize(n);
        ys_.resize(n);
    }
    for (int i = 0; i < n; ++i) {
        xs_[i] = static_cast<double>(p.at(i).x) / kContourScale;
        ys_[i] = static_cast<double>(p.at(i).y) / kContourScale;
    }
    return n;
}

// A closed path starts with the join of its closing segment, so that the
// loop has no notch where it began.
void ContourPathBuilder::drawConverted(DrawArea* d, int n, uint32_t colour, int width)
{
    // A closed path repeats its first point at the end, so the segment before the join starts at n
    // - 2.
    if (n >= 3 && xs_[n - 1] == xs_[0] && ys_[n - 1] == ys_[0])
        d->setLineJoinState(xs_[n - 2], ys_[n - 2], xs_[0], ys_[0], width);
    else
        d->clearLineJoinState();
    for (int k = 1; k < n; ++k) d->joinedLine(xs_[k - 1], ys_[k - 1], xs_[k], ys_[k], colour, width);
}

void ContourPathBuilder::draw(DrawArea* d, double offsetX, double offsetY, uint32_t colour, int width,
                              double tolerance, bool swap, bool reverse)
{
    for (const auto& path : paths_) {
        if (!path || path->count() < 2) continue;
        int n = convert(*path);
        for (int i = 0; i < n; ++i) {
            double x = xs_[i] + offsetX, y = ys_[i] + offsetY;
            // Offsets apply before the swap: (3, 5) with offsets 10 and 20 becomes (25, 13).
            xs_[i] = swap ? y : x;
            ys_[i] = swap ? x : y;
        }
        if (reverse) {
            std::reverse(xs_.begin(), xs_.begin() + n);
            std::reverse(ys_.begin(), ys_.begin() + n);
        }
        if (tolerance > 0) n = simplifyPolyline(xs_.data(), ys_.data(), 0, n - 1, tolerance);
        drawConverted(d, n, colour, width);
    }
}

void ContourPathBuilder::drawSplit(DrawArea* d, uint32_t colour, uint32_t colour2, int width, int threshold,
                                   int shift)
{
    for (const auto& path : paths_) {
        if (!path || path->count() < 2) continue;
        int n = convert(*path);
        uint32_t c = colour;
        // The first point alone decides for the whole path: with threshold 100 and shift 30, a
        // path starting at x = 100 is drawn 30 further left in colour2, even where it crosses the
        // threshold.
        if (threshold <= xs_[0]) {
            for (int i = 0; i < n; ++i) xs_[i] -= shift;
            c = colour2;
        }
        drawConverted(d, n, c, width);
    }
}

}  // namespace pv

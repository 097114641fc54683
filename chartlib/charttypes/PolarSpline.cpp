#include "chartlib/charttypes/PolarSpline.h"

#include <algorithm>
#include <cmath>

namespace pv {

namespace {

// Inner points of all sections together stay below this, so that millions
// of far-flung points cannot exhaust memory; charts of any real size stay
// far below it and are not affected.
constexpr double kMaxInnerPoints = 4.0e6;
// A section longer than the largest image (16384 pixels) lies mostly off
// it: it gets no more steps than a section across the whole image.
constexpr double kMaxSectionSteps = 8192;

using Point = PolarLayerImpl::PlottedPoint;

// One coordinate of the section B -> C with neighbours A and D: the
// cardinal matrix times (A, B, C, D), evaluated by Horner's rule.
struct Cubic {
    double c1, c2, c3, c4;
    Cubic(double s, double a, double b, double c, double d)
        : c1(-s * a + (2 - s) * b + (s - 2) * c + s * d),
          c2(2 * s * a + (s - 3) * b + (3 - 2 * s) * c - s * d),
          c3(-s * a + s * c),
          c4(b)
    {
    }
    double at(double u) const { return ((c1 * u + c2) * u + c3) * u + c4; }
};

// Spline points are handed on this many at a time.
constexpr std::size_t kBatch = 1024;

// Gathers spline points into batches for the sink; flush() hands on the
// last one.
class Batcher {
public:
    explicit Batcher(const SplineBatchSink& take) : take_(take) {}

    void push_back(const SplinePoint& p)
    {
        batch_[count_++] = p;
        if (count_ == kBatch) flush();
    }
    void flush()
    {
        if (count_ > 0) take_(batch_, count_);
        count_ = 0;
    }

private:
    const SplineBatchSink& take_;
    SplinePoint batch_[kBatch];
    std::size_t count_ = 0;
};

void appendSection(Batcher& out, double s, const Point& a, const Point& b, const Point& c, const Point& d, bool gap,
                   double budget)
{
    out.push_back({b.x, b.y, gap});
    // One step per two pixels of the larger extent; one step is straight.
    const double steps = std::ceil(std::max(std::fabs(b.x - c.x), std::fabs(b.y - c.y)) * 0.5);
    if (!(steps > 1)) return;
    const int n = static_cast<int>(std::min({steps, kMaxSectionSteps, std::max(2.0, budget)}));
    const Cubic x(s, a.x, b.x, c.x, d.x), y(s, a.y, b.y, c.y, d.y);
    for (int i = 1; i < n; ++i) {
        const double u = static_cast<double>(i) / n;
        out.push_back({x.at(u), y.at(u), gap});
    }
}

}  // namespace

void polarSplineBatches(const std::vector<Point>& p, const std::vector<int>& items, double tension, bool closeLoop,
                        bool withEndPoint, int lastItem, const SplineBatchSink& take)
{
    const std::size_t n = p.size();
    if (n < 3) return;
    Batcher out(take);
    const auto item = [&](std::size_t k) { return items.empty() ? static_cast<int>(k) : items[k]; };
    // Point k is followed by its next item.
    const auto consecutive = [&](std::size_t k) { return item(k + 1) == item(k) + 1; };
    const double s = (1 - tension) / 2;
    const double budget = kMaxInnerPoints / static_cast<double>(n + 1);
    appendSection(out, s, p[n - 1], p[0], p[1], p[2], !consecutive(0), budget);
    for (std::size_t k = 1; k + 2 < n; ++k)
        appendSection(out, s, p[k - 1], p[k], p[k + 1], p[k + 2], !consecutive(k), budget);
    appendSection(out, s, p[n - 3], p[n - 2], p[n - 1], p[0], !consecutive(n - 2), budget);
    if (closeLoop) {
        const bool joined = item(0) == 0 && item(n - 1) == lastItem;
        appendSection(out, s, p[n - 2], p[n - 1], p[0], p[1], !joined, budget);
        if (withEndPoint) out.push_back({p[0].x, p[0].y, false});
    } else if (withEndPoint) {
        out.push_back({p[n - 1].x, p[n - 1].y, false});
    }
    out.flush();
}

std::vector<SplinePoint> polarSplinePoints(const std::vector<Point>& points, const std::vector<int>& items,
                                           double tension, bool closeLoop, bool withEndPoint, int lastItem)
{
    std::vector<SplinePoint> out;
    polarSplineBatches(points, items, tension, closeLoop, withEndPoint, lastItem,
                       [&](const SplinePoint* batch, std::size_t count) { out.insert(out.end(), batch, batch + count); });
    return out;
}

}  // namespace pv

#include "chartlib/layers/DenseColumnReducer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/DenseColumnReducerScan.h"

namespace pv {

namespace {

// First, lowest, highest, last and the two around the centre line.
constexpr int kKeptPerRun = 6;

}  // namespace

DenseColumnReducer::DenseColumnReducer(LinePath& path, int maxRunPoints)
    : path_(path), maxRunPoints_(static_cast<std::size_t>(std::max(maxRunPoints, kKeptPerRun)))
{
    held_.reserve(maxRunPoints_);
}

void DenseColumnReducer::start(double x, double y)
{
    if (x == kNoValue || y == kNoValue || !std::isfinite(x) || !std::isfinite(y)) {
        // A gap or a coordinate off every column: the run ends here and the
        // point goes to the path as it is.
        flush();
        path_.addPoint(x, y);
        return;
    }
    // A new column. Pixels are centred on whole coordinates: the column of
    // pixel c runs from c - 0.5 up to c + 0.5.
    flush();
    column_ = std::floor(x + 0.5);
    const Ranked p{{x, y, false}, 0};
    first_ = lowest_ = highest_ = last_ = p;
    beforeCentre_ = afterCentre_ = {};
    held_.push_back(p.point);
    runLength_ = 1;
}

void DenseColumnReducer::addMany(const double* xs, const double* ys, int count)
{
    int k = 0;
    while (k < count) {
        // Once a run holds all it may hold, its further points on the column
        // only move its lowest, highest and last point (and, once, the two
        // around the centre line): found here by position in the block.
        if (runLength_ > 0 && static_cast<std::size_t>(runLength_) >= maxRunPoints_) {
            const int j = extendMany(xs, ys, k, count);
            if (j > k) {
                k = j;
                if (k == count) break;
            }
        }
        add(xs[k], ys[k]);
        ++k;
    }
}

int DenseColumnReducer::extendMany(const double* xs, const double* ys, int k, int count)
{
    denserun::Scan scan;
    scan.lo = column_ - 0.5;
    scan.hi = column_ + 0.5;
    scan.centre = column_;
    scan.previousX = last_.point.x;
    scan.lowest = lowest_.point.y;
    scan.highest = highest_.point.y;
    scan.seekCentre = afterCentre_.index < 0;
    const int j = denserun::extend(xs, ys, k, count, scan);
    if (j == k) return k;
    const std::int64_t base = runLength_ - k;  // run index of block item 0
    const auto ranked = [&](int i) { return Ranked{{xs[i], ys[i], false}, base + i}; };
    if (scan.lowAt >= 0) lowest_ = ranked(scan.lowAt);
    if (scan.highAt >= 0) highest_ = ranked(scan.highAt);
    if (scan.centreAt >= 0) {
        beforeCentre_ = scan.centreAt > k ? ranked(scan.centreAt - 1) : last_;
        afterCentre_ = ranked(scan.centreAt);
    }
    last_ = ranked(j - 1);
    runLength_ += j - k;
    return j;
}

void DenseColumnReducer::flush()
{
    if (runLength_ == 0) return;
    if (static_cast<std::size_t>(runLength_) <= maxRunPoints_) {
        for (const LinePath::Point& p : held_) path_.addPoint(p.x, p.y);
    } else {
        std::array<Ranked, kKeptPerRun> kept = {first_, lowest_, highest_, beforeCentre_, afterCentre_, last_};
        std::sort(kept.begin(), kept.end(), [](const Ranked& a, const Ranked& b) { return a.index < b.index; });
        std::int64_t previous = -1;
        for (const Ranked& k : kept) {
            if (k.index <= previous) continue;  // none, or the same point again
            path_.addPoint(k.point.x, k.point.y);
            previous = k.index;
        }
    }
    held_.clear();
    runLength_ = 0;
}

}  // namespace pv

#include "chartlib/layers/DenseColumnReducer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {

// First, lowest, highest, last and the two around the centre line.
constexpr int kKeptPerRun = 6;

// Two points at a time (the width every x86-64 has), in the compiler's
// portable vector types: each lane takes the same comparisons, in the same
// order, as a single point.
constexpr int kLanes = 2;
typedef double Lanes __attribute__((vector_size(kLanes * sizeof(double))));
typedef std::int64_t LaneMasks __attribute__((vector_size(kLanes * sizeof(double))));

Lanes loadLanes(const double* p)
{
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

bool allLanes(LaneMasks m) { return (m[0] & m[1]) != 0; }
bool anyLane(LaneMasks m) { return (m[0] | m[1]) != 0; }

// The lowest (or highest) value found so far in each lane and its position
// in the block (-1 while the run's own one stands).
struct Extremes {
    Lanes y;
    LaneMasks at;

    explicit Extremes(double start) : y(Lanes{} + start), at(LaneMasks{} - 1) {}
    // The first position of the best value over all lanes; each lane keeps
    // its first, so between lanes the earlier position wins a tie.
    template <typename Better>
    int best(Better better) const
    {
        int lane = 0;
        for (int l = 1; l < kLanes; ++l)
            if (better(y[l], y[lane]) || (y[l] == y[lane] && at[l] < at[lane])) lane = l;
        return static_cast<int>(at[lane]);
    }
};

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
    // The points a run takes as they are (add() decides on the rest, such
    // as kNoValue and the infinities); |y| < kNoValue is the one test for
    // them, made without branches.
    const double lo = column_ - 0.5, hi = column_ + 0.5, centre = column_;
    const auto takes = [&](int i) { return (xs[i] >= lo) & (xs[i] < hi) & (std::fabs(ys[i]) < kNoValue); };
    Extremes lows(lowest_.point.y), highs(highest_.point.y);
    bool seekCentre = afterCentre_.index < 0;
    int centreK = -1;
    const auto crosses = [&](int i) { return (xs[i] >= centre) != ((i > k ? xs[i - 1] : last_.point.x) >= centre); };
    const auto findCentre = [&](int from, int end) {
        for (int i = from; i < end; ++i)
            if (crosses(i)) {
                centreK = i;
                seekCentre = false;
                return;
            }
    };
    int j = k;
    // A group of points at a time while the whole group is on the column.
    const LaneMasks offsets = {0, 1};
    for (; j + kLanes <= count; j += kLanes) {
        const Lanes x = loadLanes(xs + j), y = loadLanes(ys + j);
        if (!allLanes((x >= lo) & (x < hi) & (y < kNoValue) & (y > -kNoValue))) break;
        const LaneMasks at = offsets + j;
        const LaneMasks below = y < lows.y, above = y > highs.y;
        lows.y = below ? y : lows.y;
        lows.at = below ? at : lows.at;
        highs.y = above ? y : highs.y;
        highs.at = above ? at : highs.at;
        if (seekCentre) {
            const Lanes before = j > k ? loadLanes(xs + j - 1) : Lanes{last_.point.x, x[0]};
            if (anyLane((x >= centre) ^ (before >= centre))) findCentre(j, j + kLanes);
        }
    }
    for (; j < count && takes(j); ++j) {
        if (ys[j] < lows.y[0]) {
            lows.y[0] = ys[j];
            lows.at[0] = j;
        }
        if (ys[j] > highs.y[0]) {
            highs.y[0] = ys[j];
            highs.at[0] = j;
        }
        if (seekCentre) findCentre(j, j + 1);
    }
    if (j == k) return k;
    const std::int64_t base = runLength_ - k;  // run index of block item 0
    const auto ranked = [&](int i) { return Ranked{{xs[i], ys[i], false}, base + i}; };
    if (const int i = lows.best([](double a, double b) { return a < b; }); i >= 0) lowest_ = ranked(i);
    if (const int i = highs.best([](double a, double b) { return a > b; }); i >= 0) highest_ = ranked(i);
    if (centreK >= 0) {
        beforeCentre_ = centreK > k ? ranked(centreK - 1) : last_;
        afterCentre_ = ranked(centreK);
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

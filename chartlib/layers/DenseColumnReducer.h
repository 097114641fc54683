#pragma once
// DenseColumnReducer: feeds a line path and keeps it small when the data
// are much denser than the pixels. Of each run of consecutive points that
// fall on one pixel column (along the x axis) and is longer than a
// threshold, only the first, the lowest, the highest and the last point
// reach the path, with the two points around the column's centre line, in
// their order in the series. A stroke through them covers the pixels that a
// stroke through every point covers, at a fraction of the cost and memory,
// and the path still reads the same at every whole pixel (inter-line fills
// and curves read it there). Shorter runs pass unchanged, so ordinary charts
// draw exactly as before.
//
//   1. construct on an empty path with the threshold;
//   2. add() each point in path order (kNoValue for a missing coordinate),
//      or addMany() a block of them;
//   3. finish() once the series ends (the last run reaches the path).
//
// A missing value ends a run and marks its last point as followed by a gap,
// as LinePath::addPoint does; points out of x order fall on different
// columns one after the other and so are never merged.

#include <cmath>
#include <cstdint>
#include <vector>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/LinePath.h"

namespace pv {

class DenseColumnReducer {
public:
    // Runs of more than maxRunPoints points on one column are reduced;
    // a threshold below six is taken as six (fewer points save nothing).
    DenseColumnReducer(LinePath& path, int maxRunPoints);

    void add(double x, double y)
    {
        // Most points of a dense series fall on the current run's column:
        // that path stays inline in the caller's loop. (NaN fails the
        // comparisons and kNoValue lies beyond any column.)
        if (runLength_ > 0 && x >= column_ - 0.5 && x < column_ + 0.5 && y != kNoValue && std::isfinite(y))
            extend({{x, y, false}, runLength_});
        else
            start(x, y);
    }
    // The same as add() for each of count points in turn: a long run on
    // one column is scanned in a tight loop, with no copy per point.
    void addMany(const double* xs, const double* ys, int count);
    void finish() { flush(); }

private:
    struct Ranked {
        LinePath::Point point;
        std::int64_t index = -1;  // position within the run; -1 = none
    };
    // Adds a point on the current run's column.
    void extend(const Ranked& p)
    {
        const double y = p.point.y;
        if (y < lowest_.point.y) lowest_ = p;
        if (y > highest_.point.y) highest_ = p;
        // Where the run first crosses the column's centre line: a path read
        // at the whole pixel finds these two, as it would in the full path.
        if (afterCentre_.index < 0 && (p.point.x >= column_) != (last_.point.x >= column_)) {
            beforeCentre_ = last_;
            afterCentre_ = p;
        }
        if (held_.size() < maxRunPoints_) held_.push_back(p.point);
        last_ = p;
        ++runLength_;
    }
    // Takes the points of a block from position k into a run that holds
    // all it may hold, up to the first point not on its column: their
    // lowest, highest and last point (and the two around the centre line)
    // found by position. Returns the position where the run stopped.
    int extendMany(const double* xs, const double* ys, int k, int count);
    // A point that starts a new run, or a gap.
    void start(double x, double y);
    void flush();

    LinePath& path_;
    std::size_t maxRunPoints_;
    double column_ = 0;                  // the pixel column of the current run
    std::int64_t runLength_ = 0;         // points in the current run
    std::vector<LinePath::Point> held_;  // the run while it is still short
    Ranked first_, lowest_, highest_, beforeCentre_, afterCentre_, last_;
};

}  // namespace pv

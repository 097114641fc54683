#pragma once
// DensePolyline: thins a polyline that is far denser than the pixels it is
// drawn on. Consecutive points that stay within a ninth of a pixel of the
// line through the first step of a run make one run. A radial zigzag of
// thousands of tiny steps, as noisy data round a polar chart draws it,
// shrinks to a few strokes.
//
// Two results: points(), a polyline through each run's extreme points
// along its line (the farthest forward, the farthest backward) and the
// point where it ended, which goes on from the same points (for wide
// lines, whose corners are filled); and strokes(), one segment per run
// along its line over the extent of its points, which covers every point
// to a ninth of a pixel without going over a run twice (for lines one pixel
// wide).
//
//   1. construct (or clear() one used before: its storage is kept), then
//      add() each point in drawing order;
//   2. finish() once the polyline ends; then read points() or strokes().
//
// The polyline moves no point and keeps the first and the last.

#include <vector>

namespace pv {

class DensePolyline {
public:
    struct Point {
        double x, y;
    };
    struct Stroke {
        Point from, to;
    };

    void clear();
    void add(double x, double y);
    void finish();
    const std::vector<Point>& points() const { return out_; }
    const std::vector<Stroke>& strokes() const { return strokes_; }

private:
    // Ends the run: its extremes and its last point are written.
    void flush();

    std::vector<Point> out_;
    std::vector<Stroke> strokes_;
    bool inRun_ = false;
    Point start_{};      // where the run's line begins (the last point written)
    Point direction_{};  // the run's first step
    double squaredLength_ = 0;  // of that step
    double crossLimit_ = 0;  // the tolerance times its length
    double forward_ = 0, backward_ = 0;  // extreme distances along the line, times that length
    Point forwardPoint_{}, backwardPoint_{};
    Point last_{};
};

}  // namespace pv

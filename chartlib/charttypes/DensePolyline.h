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

#include <cstddef>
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
    void add(double x, double y)
    {
        if (!inRun_ || !run_.keeps(x, y)) addOffRun(x, y);
    }
    // add() for each of count points (anything with x and y), the run kept
    // in local state while the points stay on it.
    template <typename P>
    void addEach(const P* points, std::size_t count)
    {
        std::size_t i = 0;
        while (i < count) {
            if (inRun_) {
                Run run = run_;
                while (i < count && run.keeps(points[i].x, points[i].y)) ++i;
                run_ = run;
                if (i == count) break;
            }
            addOffRun(points[i].x, points[i].y);
            ++i;
        }
    }
    void finish();
    const std::vector<Point>& points() const { return out_; }
    const std::vector<Stroke>& strokes() const { return strokes_; }

private:
    // The run being drawn: its line from start along its first step, and
    // the extremes of its points along that line.
    struct Run {
        Point start{};              // where the line begins (the last point written)
        Point direction{};          // the run's first step
        double squaredLength = 0;   // of that step
        double crossLimit = 0;      // the tolerance times its length
        double forward = 0, backward = 0;  // extreme distances along the line, times that length
        Point forwardPoint{}, backwardPoint{};
        Point last{};

        // Takes the point into the run when it stays within the tolerance
        // of the line; false when it leaves it.
        bool keeps(double x, double y)
        {
            // Distances along and across the line, both times the length
            // of its first step.
            const double tx = x - start.x, ty = y - start.y;
            const double across = tx * direction.y - ty * direction.x;
            if (!(across < crossLimit && -across < crossLimit)) return false;
            // New extremes are chosen without branches: along a zigzag
            // they come and go at random.
            const double along = tx * direction.x + ty * direction.y;
            const bool ahead = along > forward, behind = along < backward;
            forward = ahead ? along : forward;
            forwardPoint.x = ahead ? x : forwardPoint.x;
            forwardPoint.y = ahead ? y : forwardPoint.y;
            backward = behind ? along : backward;
            backwardPoint.x = behind ? x : backwardPoint.x;
            backwardPoint.y = behind ? y : backwardPoint.y;
            last = {x, y};
            return true;
        }
    };

    // A point that starts the polyline or a run, or leaves the run.
    void addOffRun(double x, double y);
    // Ends the run: its extremes and its last point are written.
    void flush();

    std::vector<Point> out_;
    std::vector<Stroke> strokes_;
    bool inRun_ = false;
    Run run_;
};

}  // namespace pv

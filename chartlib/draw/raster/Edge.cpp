/*
 * Works out which whole pixels a straight or elliptical edge occupies on a row, and paints
 * outlines from the same runs. A line normalises its end points once in the constructor, so rows
 * can then be asked for in any order. An ellipse piece looks its rows up in a shared run table of
 * offsets from the centre and mirrors them to the side it lies on.
 */
#include "chartlib/draw/raster/Edge.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {

// Rounds up by negating around a floor: 7 / 2 becomes -floorDiv(-7, 2) = 4.
int64_t ceilDiv(int64_t a, int64_t b)
{
    return -floorDiv(-a, b);
}

}  // namespace

LineEdge::LineEdge(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t colour)
    : colour_(colour),
      maxY_(std::max(y1, y2)),
      minY_(std::min(y1, y2)),
      x2_(x2),
      y2_(y2),
      dx_(std::abs(x2 - x1)),
      dy_(std::abs(y2 - y1))
{
    // An exact diagonal counts as shallow, so a steep line has dy_ > 0 and its division in spanAt
    // is defined.
    steep_ = dx_ < dy_;
    // Starting from the smaller major coordinate makes the runs the same whichever way round the
    // end points are given.
    const bool firstIsStart = steep_ ? y1 <= y2 : x1 <= x2;
    startX_ = firstIsStart ? x1 : x2;
    startY_ = firstIsStart ? y1 : y2;
    const int64_t otherMinor = steep_ ? (firstIsStart ? x2 : x1) : (firstIsStart ? y2 : y1);
    minorStep_ = otherMinor >= (steep_ ? startX_ : startY_) ? 1 : -1;
}

int64_t LineEdge::firstStepOfRow(int64_t j) const
{
    // Rows past the last one answer dx_ + 1, so that spanAt, which ends a run one step before the
    // next row's first, closes the last run at dx_. With dx = 5 and dy = 2 the rows start at steps
    // 0, 2 and 4, giving runs 0..1, 2..3 and 4..5.
    if (j <= 0) return 0;
    if (j > dy_) return dx_ + 1;
    // Smallest k with 2 dy k + dx >= 2 dx j.
    return std::max<int64_t>(0, ceilDiv(2 * dx_ * j - dx_, 2 * dy_));
}

PixelRun LineEdge::spanAt(int row) const
{
    if (steep_) {
        const int64_t j = row - startY_;
        // Rounds dx * j / dy to the nearest column, halves going toward the other end: dx = 2, dy
        // = 5, j = 2 gives 13 / 10, so one column over.
        const int64_t x = startX_ + minorStep_ * floorDiv(2 * dx_ * j + dy_, 2 * dy_);
        return {static_cast<int>(x), static_cast<int>(x)};
    }
    const int64_t j = (row - startY_) * minorStep_;
    const int64_t first = dy_ == 0 ? 0 : firstStepOfRow(j);
    const int64_t last = dy_ == 0 ? dx_ : std::min(dx_, firstStepOfRow(j + 1) - 1);
    return {static_cast<int>(startX_ + first), static_cast<int>(startX_ + last)};
}

void LineEdge::drawOutline(DrawAreaImpl& surface) const
{
    if (colour_ == kTransparent) return;
    const ClipRect clip = surface.getClipRect();
    // Rows and columns are cut to the clip before the loops, so a very long line costs no more
    // than its visible part.
    const int64_t rowFrom = std::max<int64_t>(minY_, clip.top);
    const int64_t rowTo = std::min<int64_t>(maxY_, clip.bottom);
    for (int64_t y = rowFrom; y <= rowTo; ++y) {
        const PixelRun run = spanAt(static_cast<int>(y));
        const int from = std::max(run.first, clip.left);
        const int to = std::min(run.last, clip.right);
        for (int x = from; x <= to; ++x) {
            if (x == x2_ && y == y2_) continue;
            surface.pixel(x, static_cast<int>(y), colour_);
        }
    }
}

// The x offsets are stored without sign and left_ remembers the side. When both are 0 the piece
// joins the two apexes, and clockwise travel decides: going up means the left half.
EllipseEdge::EllipseEdge(int cx, int cy, std::shared_ptr<const EllipseRunTable> runs, int x1,
                         int y1, int x2, int y2, uint32_t colour, bool reversed)
    : colour_(colour),
      cx_(cx),
      cy_(cy),
      x1_(std::abs(x1)),
      y1_(y1),
      x2_(std::abs(x2)),
      y2_(y2),
      runs_(std::move(runs)),
      left_(x1 < 0 || x2 < 0 || (x1 == 0 && x2 == 0 && y1 < y2)),
      top_(cy - std::max(y1, y2)),
      bottom_(cy - std::min(y1, y2)),
      reversed_(reversed)
{
}

const EllipseRun& EllipseEdge::runAt(int offsetY) const
{
    // The table holds one half, so the sign is dropped; rows beyond it use the outermost entry.
    return runs_->at(std::min(std::abs(offsetY), runs_->size() - 1));
}

PixelRun EllipseEdge::spanAt(int row) const
{
    const EllipseRun& run = runAt(cy_ - row);
    if (left_) return {cx_ - run.outer, cx_ - run.inner};
    return {cx_ + run.inner, cx_ + run.outer};
}

void EllipseEdge::paintOffsets(DrawAreaImpl& surface, int a, int b, int y) const
{
    const int step = a <= b ? 1 : -1;
    for (int o = a;; o += step) {
        surface.pixel(left_ ? cx_ - o : cx_ + o, cy_ - y, colour_);
        // Testing after painting makes b inclusive and lets a == b paint one pixel.
        if (o == b) break;
    }
}

void EllipseEdge::drawOutline(DrawAreaImpl& surface) const
{
    if (colour_ == kTransparent) return;
    const int toEnd = x2_ >= x1_ ? 1 : -1;
    if (y1_ == y2_) {
        if (x1_ == x2_) return;
        if (reversed_)
            paintOffsets(surface, x1_ + toEnd, x2_, y1_);
        else
            paintOffsets(surface, x1_, x2_ - toEnd, y1_);
        return;
    }
    const bool right = !left_;

    // Start row: from the start point on in the direction of travel.
    const EllipseRun& first = runAt(y1_);
    // Clockwise travel goes down on the right and up on the left. A start at or past the side apex
    // therefore heads for the inner end of its row, an earlier one for the outer end.
    const bool inwardAtStart = (right && y1_ <= 0) || (left_ && y1_ >= 0);
    const int startEnd = inwardAtStart ? first.inner : first.outer;
    const int startStep = startEnd >= x1_ ? 1 : -1;
    if (!reversed_)
        paintOffsets(surface, x1_, startEnd, y1_);
    else if (x1_ != startEnd)
        paintOffsets(surface, x1_ + startStep, startEnd, y1_);

    // Rows strictly between: their whole runs.
    const int rowStep = y2_ > y1_ ? 1 : -1;
    for (int y = y1_ + rowStep; y != y2_; y += rowStep) {
        const EllipseRun& run = runAt(y);
        paintOffsets(surface, run.inner, run.outer, y);
    }

    // End row: from where the piece arrives up to the end point.
    const EllipseRun& last = runAt(y2_);
    // An end point past the side apex is reached from the outer end of its row, an earlier one
    // from the inner end.
    const bool inwardAtEnd = (right && y2_ < 0) || (left_ && y2_ > 0);
    const int arrival = inwardAtEnd ? last.outer : last.inner;
    const int endStep = x2_ >= arrival ? 1 : -1;
    if (reversed_)
        paintOffsets(surface, arrival, x2_, y2_);
    else if (arrival != x2_)
        paintOffsets(surface, arrival, x2_ - endStep, y2_);
}

}  // namespace pv

#pragma once
// What an edge of a shape reports about one row (or column) it crosses.

#include <algorithm>
#include <cmath>

#include "chartlib/engine/EngineMath.h"

namespace pv {

// Anti-aliased crossing: where the edge's centre line crosses the row, the
// cosine of its angle to the vertical, and the extent within which its partial
// coverage may fall.
struct EdgeSpan {
    double x = 0;
    double cosine = 1;
    double minX = 0;
    double maxX = 0;
};

// Where the two fringes of an anti-aliased span start and how far they may
// run, worked out from its crossings ahead of painting. Rows are planned in
// batches so that this arithmetic overlaps with painting earlier rows instead
// of holding up every fringe loop behind it.
// Only planEdgeSpan fills one in: batches of them are set aside unwritten.
struct EdgeSpanPlan {
    double first, last;    // the fringes' innermost pixels
    double lo, hi;         // their outermost possible pixels
    double kL, kR;         // the edges' cosines
    double leftL, leftR;   // coverage terms at first
    double rightR, rightL; // coverage terms at last
};

// A planned span and the row it lies on.
struct PlannedEdgeSpan {
    int row;
    EdgeSpanPlan plan;
};

// What planning a span needs of a crossing besides its position. It is the
// same on every row of a straight edge, which works it out once.
struct EdgeSpanReach {
    double halfWidth;   // 0.5 / cosine: how far a fringe reaches past the centre line
    double firstPixel;  // floor(minX + 0.5) and floor(maxX + 0.5): the pixels
    double lastPixel;   // the edge's extent reaches
};

inline EdgeSpanReach reachOf(const EdgeSpan& s)
{
    return {0.5 / s.cosine, std::floor(s.minX + 0.5), std::floor(s.maxX + 0.5)};
}

// The plan of the span between crossings l and r of a shape (with their
// reaches), fringes kept within clip positions clipStart..clipEnd along the
// row (or column).
inline EdgeSpanPlan planEdgeSpan(const EdgeSpan& l, const EdgeSpanReach& lReach, const EdgeSpan& r,
                                 const EdgeSpanReach& rReach, bool inset, int clipStart, int clipEnd)
{
    const double f = inset ? 0.5 : 0;
    const double kL = l.cosine, kR = r.cosine;
    const double leftA = l.minX, leftB = l.maxX + f, leftC = l.x + lReach.halfWidth;
    const double leftLimit = *median3(&leftA, &leftB, &leftC);
    const double rightA = r.x - rReach.halfWidth, rightB = r.minX - f, rightC = r.maxX;
    const double rightLimit = *median3(&rightA, &rightB, &rightC) - f;

    // Fringes stay within the pixels the edges' extents reach. (Bounding them
    // by ceil(minX) and floor(maxX) would drop the pixel an edge at a
    // fractional x crosses, and with it a sub-pixel sliver altogether.)
    const double lo = std::max<double>(clipStart, lReach.firstPixel);
    const double hi = std::min<double>(clipEnd, rReach.lastPixel);
    double i0 = std::floor(leftLimit + f);
    double i1 = std::ceil(rightLimit);
    if (i1 <= i0) i1 = i0 + 1;
    // Far-away ends are held just outside the clip range: every pixel they
    // could paint beyond it would be dropped anyway.
    i0 = std::clamp(i0, clipStart - 2.0, clipEnd + 2.0);
    i1 = std::clamp(i1, clipStart - 2.0, clipEnd + 2.0);
    return {i0,
            i1,
            lo,
            hi,
            kL,
            kR,
            (i0 - l.x - f) * kL + 0.5,
            (i0 - r.x + f) * kR + 0.5,
            (r.x - f - i1) * kR + 0.5,
            (l.x + f - i1) * kL + 0.5};
}

inline EdgeSpanPlan planEdgeSpan(const EdgeSpan& l, const EdgeSpan& r, bool inset, int clipStart, int clipEnd)
{
    return planEdgeSpan(l, reachOf(l), r, reachOf(r), inset, clipStart, clipEnd);
}

// Plain crossing: the first and last pixel column of the edge on the row.
struct PixelRun {
    int first = 0;
    int last = 0;
};

}  // namespace pv

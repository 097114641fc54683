#pragma once
// What an edge of a shape reports about one row (or column) it crosses.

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
struct EdgeSpanPlan {
    double first = 0, last = 0;  // the fringes' innermost pixels
    double lo = 0, hi = 0;       // their outermost possible pixels
    double kL = 1, kR = 1;       // the edges' cosines
    double leftL = 0, leftR = 0;    // coverage terms at first
    double rightR = 0, rightL = 0;  // coverage terms at last
};

// Plain crossing: the first and last pixel column of the edge on the row.
struct PixelRun {
    int first = 0;
    int last = 0;
};

}  // namespace pv

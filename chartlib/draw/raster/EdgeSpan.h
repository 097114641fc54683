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

// Plain crossing: the first and last pixel column of the edge on the row.
struct PixelRun {
    int first = 0;
    int last = 0;
};

}  // namespace pv

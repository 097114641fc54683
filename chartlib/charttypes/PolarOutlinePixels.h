#pragma once
// PolarOutlinePixels: the corners of a polar area's outline that a plain
// surface needs to draw it to the pixel. A plain polygon puts each corner
// on its nearest whole pixel, fills each row between its edges' own pixels
// and then sets those pixels in the edge colour. With an opaque edge colour
// two kinds of corner change nothing and are left out:
//   - a corner on the same pixel as the one before: its edge has no rows
//     and no pixels of its own;
//   - the middle two of A, B, A, B: the edges A-B and B-A have the pixels
//     of the A-B that stays (and of the edge that leaves B), and they add
//     the same pixel run twice to each row they cross, which leaves every
//     pixel of the fill outside that run as it was.
// A radial zigzag of thousands of readings round a dense chart mostly goes
// back and forth over the same few pixels.
//
// add() each point in order; exact() is false once a point cannot be
// placed (the polygon leaves out its edges, which the rule above does not
// follow), and then nothing is kept.

#include <vector>

namespace pv {

class PolarOutlinePixels {
public:
    void add(double x, double y);
    bool exact() const { return exact_; }
    const std::vector<double>& x() const { return x_; }
    const std::vector<double>& y() const { return y_; }

private:
    // Whether the kept corners at i and j fall on the same pixel.
    bool samePixel(std::size_t i, std::size_t j) const;

    std::vector<double> x_, y_;
    bool exact_ = true;
};

}  // namespace pv

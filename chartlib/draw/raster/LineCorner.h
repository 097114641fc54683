#pragma once
// The wedge the pixels fill in the outer corner where a thick segment joins
// the one before it: rows of pixels stepping outward from the corner's
// pixel, each one shorter than the last, so that the wedge's outer edge runs
// at 45 degrees between the two segments' outer edges.

namespace pv {

struct LineCorner {
    int cx, cy;  // the corner's pixel
    int tx, ty;  // the outward step along x and along y (+1 or -1)
    int rows;    // rows of the wedge after its first, the outer side's half width
    double e;    // how far the corner point lies outward of its pixel's centre

    // Row i, counted outward from the corner's row, paints floor(reach) + 1
    // cells along tx in full and the fraction of reach of the next; none
    // below 0.
    double reach(int i) const { return rows - i + e; }
    // The wedge's outline in pixel coordinates (pixel centres on whole
    // numbers), four corners round it, as the rows cover it: from the
    // corner's pixel's inner edges to the last row's outer edge, cut
    // diagonally through the ends of the rows.
    void outline(double xs[4], double ys[4]) const;
};

// The wedge at (px2, py2) where the segment from (px1, py1) is followed by
// one to (x2, y2), both width pixels wide; false where the pixels fill none.
bool lineCorner(double px1, double py1, double px2, double py2, double x2, double y2, int width,
                LineCorner& corner);

}  // namespace pv

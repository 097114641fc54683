// Triangles with a brightness factor at each vertex. Anti-aliased, their edge
// pixels get 4 x 4 sub-sample masks in the coverage records, so that triangles
// sharing an edge leave no seam once the surface is resolved.

#include <algorithm>
#include <cmath>
#include <utility>

#include "chartlib/draw/raster/CoverageMask.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {

namespace {

// A corner with its brightness factor w, where 1 becomes 1024 in the plane below.
struct Vertex {
    double x, y, w;
};

// The brightness plane through (xi, yi, 1024 wi), rounded and held within the
// vertices' range.
class BrightnessPlane {
public:
    // Solves for the plane by determinants. d is twice the signed area, and shadedTriangle has
    // already turned away triangles where it is near zero. For (0, 0), (10, 0), (0, 10) with w =
    // 1, 0.5, 1 the slope a_ is -51.2, so at(5, 0) gives 768.
    BrightnessPlane(const Vertex& p0, const Vertex& p1, const Vertex& p2)
    {
        const double w0 = 1024 * p0.w, w1 = 1024 * p1.w, w2 = 1024 * p2.w;
        const double d = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
        a_ = ((w1 - w0) * (p2.y - p0.y) - (w2 - w0) * (p1.y - p0.y)) / d;
        b_ = ((w2 - w0) * (p1.x - p0.x) - (w1 - w0) * (p2.x - p0.x)) / d;
        c_ = w0 - a_ * p0.x - b_ * p0.y;
        low_ = rounded(1024 * std::min({p0.w, p1.w, p2.w}));
        high_ = rounded(1024 * std::max({p0.w, p1.w, p2.w}));
    }
    // Edge pixels can have their centre outside the triangle, where the plane runs past the vertex
    // values, hence the clamp.
    int at(int x, int y) const { return std::clamp(rounded(a_ * x + b_ * y + c_), low_, high_); }

private:
    static int rounded(double v)
    {
        // A brightness without a value (NaN) leaves the colour dark.
        if (std::isnan(v)) return 0;
        // Converting a double outside the int range is undefined, so the value is clamped before
        // the cast.
        return static_cast<int>(std::clamp(v + 0.5, -2147483648.0, 2147483647.0));
    }
    double a_, b_, c_;
    int low_, high_;
};

double edgeSlope(const Vertex& a, const Vertex& b)
{
    // Vertices come sorted by y, so dy is not negative. The floor keeps a level edge finite: 4
    // pixels across gives a slope of 4e6.
    double dy = b.y - a.y;
    if (dy < 1e-6) dy = 1e-6;
    return (b.x - a.x) / dy;
}

double plainSlope(const Vertex& a, const Vertex& b)
{
    const double dy = b.y - a.y;
    const double slope = dy == 0 ? (b.x - a.x) * 1000 : (b.x - a.x) / dy;
    return std::clamp(slope, -1e7, 1e7);
}

// Column range clamped to the clip before it becomes an int.
int clampedColumn(double v, int lo, int hi)
{
    // One column beyond the clip is allowed on each side, so a range wholly outside it comes out
    // empty.
    return static_cast<int>(std::clamp(v, lo - 1.0, hi + 1.0));
}

// Sub-sample masks along the edges, full coverage between them.
void paintTriangleAA(DrawAreaImpl& s, const Vertex p[3], bool middleOnRight, uint32_t color,
                     const BrightnessPlane& brightness)
{
    // p[0] to p[2] is the long edge spanning all rows. The two short edges meet at p[1] on the
    // other side.
    const double slopeLong = edgeSlope(p[0], p[2]);
    const double slope12 = edgeSlope(p[1], p[2]);
    double slopeShort = edgeSlope(p[0], p[1]);
    const ClipRect clip = s.getClipRect();
    const double firstRow = std::max<double>(clip.top, std::floor(p[0].y + 0.5));
    const double lastRow = std::min<double>(clip.bottom, std::floor(p[2].y + 0.5));
    if (!(firstRow <= lastRow)) return;
    const double minX = std::min({p[0].x, p[1].x, p[2].x}),
                 maxX = std::max({p[0].x, p[1].x, p[2].x});
    const int colMin =
        clampedColumn(std::max<double>(clip.left, std::floor(minX + 0.5)), clip.left, clip.right);
    const int colMax =
        clampedColumn(std::min<double>(clip.right, std::floor(maxX + 0.5)), clip.left, clip.right);
    // If the clip starts below the middle vertex, this is the first painted row, so the switch to
    // the lower short edge still happens.
    const double middleRow = std::max<double>(clip.top, std::floor(p[1].y + 0.5));

    double longX = p[0].x + (firstRow - p[0].y) * slopeLong;
    double shortX = p[0].x + (firstRow - p[0].y) * slopeShort;
    for (int y = static_cast<int>(firstRow); y <= static_cast<int>(lastRow); ++y) {
        const double xL = middleOnRight ? longX : shortX,
                     sL = middleOnRight ? slopeLong : slopeShort;
        const double xR = middleOnRight ? shortX : longX,
                     sR = middleOnRight ? slopeShort : slopeLong;
        // Half the width of the band of columns that an edge cuts. With xL = 10 and sL = 4 it is
        // 1.38, so columns 9 to 11 get sub-sample masks and full coverage starts at 12.
        const double bL = 0.376 * std::fabs(sL) - 0.124, bR = 0.376 * std::fabs(sR) - 0.124;
        const int from =
            std::max(colMin, clampedColumn(std::floor(xL - bL + 0.5), clip.left, clip.right));
        const int to =
            std::min(colMax, clampedColumn(std::floor(xR + bR + 0.5), clip.left, clip.right));
        const double leftBand = std::floor(xL + bL + 0.5), rightBand = std::floor(xR - bR + 0.5);
        const bool middle = y == middleRow;
        const double x12 = p[1].x + (y - p[1].y) * slope12;
        uint32_t* cells = s.row(y);
        for (int x = from; x <= to; ++x) {
            // Left edges use the mask itself and right edges its complement, so neighbouring
            // triangles share out the samples of a common edge.
            uint32_t mask = x <= leftBand ? edgeCoverageMask(x - xL, sL) : kFullCoverageMask;
            if (x >= rightBand) mask &= ~edgeCoverageMask(x - xR, sR) & kFullCoverageMask;
            // Both short edges cross this row, so the samples must also lie on the inner side of
            // the lower one.
            if (middle) {
                const uint32_t m = edgeCoverageMask(x - x12, slope12);
                mask &= middleOnRight ? ~m & kFullCoverageMask : m;
            }
            if (mask == 0) continue;
            const uint32_t c = scaleBrightness(s.resolveColorAt(color, x, y), brightness.at(x, y));
            s.paintCoverage(cells[x], c, mask);
        }
        // The switch must come before the step below, which then carries the new edge on to the
        // next row.
        if (middle) {
            shortX = x12;
            slopeShort = slope12;
        }
        longX += slopeLong;
        shortX += slopeShort;
    }
}

// Whole pixels: column x of a row is painted for round(xLeft) <= x < round(xRight).
void paintTrianglePlain(DrawAreaImpl& s, const Vertex p[3], bool middleOnRight, uint32_t color,
                        const BrightnessPlane& brightness)
{
    const double slopeLong = plainSlope(p[0], p[2]);
    const double slope01 = plainSlope(p[0], p[1]);
    const double slope12 = plainSlope(p[1], p[2]);
    const ClipRect clip = s.getClipRect();
    // This can start a row above the top vertex, where the edges have changed sides and the column
    // range is empty.
    const double firstRow = std::max<double>(clip.top, std::floor(p[0].y));
    double lastRow = std::min<double>(clip.bottom, std::ceil(p[2].y));
    // A bottom vertex on a whole row leaves that row out: 20 ends at row 19, so a triangle
    // starting there does not paint it twice.
    if (lastRow == p[2].y) lastRow -= 1;
    const double switchRow = std::max<double>(clip.top, std::ceil(p[1].y));
    auto column = [&](double x) {
        // Rounding to a millionth before truncating keeps tiny errors from moving a column:
        // 4.4999999999 still gives 5.
        const double v = std::floor((x + 0.5) * 1e6 + 0.5) / 1e6;
        return std::clamp(std::trunc(v), clip.left - 1.0, clip.right + 1.0);
    };
    for (double y = firstRow; y <= lastRow && y <= p[2].y; ++y) {
        const double longX = p[0].x + (y - p[0].y) * slopeLong;
        const double shortX =
            y < switchRow ? p[0].x + (y - p[0].y) * slope01 : p[1].x + (y - p[1].y) * slope12;
        const double xs = column(middleOnRight ? longX : shortX);
        const double xe = column(middleOnRight ? shortX : longX);
        const int from = std::max(clip.left, static_cast<int>(xs));
        const int to = std::min(clip.right, static_cast<int>(xe) - 1);
        const int row = static_cast<int>(y);
        for (int x = from; x <= to; ++x)
            s.pixel(x, row,
                    scaleBrightness(s.resolveColorAt(color, x, row), brightness.at(x, row)));
    }
}

}  // namespace

void DrawAreaImpl::shadedTriangle(double x0, double y0, double w0, double x1, double y1, double w1,
                                  double x2, double y2, double w2, uint32_t color)
{
    for (double v : {x0, y0, w0, x1, y1, w1, x2, y2, w2})
        if (!std::isfinite(v)) return;
    // Twice the signed area over 1024. Slivers are dropped, which also protects the division in
    // BrightnessPlane. The plain painter's limit is a doubled area of about 0.01.
    const double det = ((y2 - y0) * (x1 - x0) - (x2 - x0) * (y1 - y0)) / 1024;
    if (std::fabs(det) < (antiAlias_ ? 1e-10 : 1e-5)) return;
    Vertex p[3] = {{x0, y0, w0}, {x1, y1, w1}, {x2, y2, w2}};
    // Equal heights are ordered by x, so a level top edge starts at its left end. Both painters
    // and the slope helpers rely on this order.
    std::sort(p, p + 3,
              [](const Vertex& a, const Vertex& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    const BrightnessPlane brightness(p[0], p[1], p[2]);
    // The sign tells on which side of the long edge the middle vertex lies. For (0, 0), (10, 5),
    // (0, 10) it is -100, so the vertex is on the right.
    const double side =
        (p[2].x - p[0].x) * (p[1].y - p[0].y) - (p[1].x - p[0].x) * (p[2].y - p[0].y);
    const bool middleOnRight = side < 0;
    if (antiAlias_)
        paintTriangleAA(*this, p, middleOnRight, color, brightness);
    else
        paintTrianglePlain(*this, p, middleOnRight, color, brightness);
}

}  // namespace pv

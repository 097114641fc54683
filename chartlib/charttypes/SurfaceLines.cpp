// Lines on the surface: contours at the z axis's grid values, lines of
// constant x or depth at the x and y grid values, and marks drawn on top.
// Each line is cut into one piece per triangle it crosses, and a piece is
// drawn only where no triangle painted later covers it (the face-id
// buffers of the mesh). Pieces on back-facing triangles take colours from
// the back-side settings.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "chartlib/chart/ColorAxis.h"
#include "chartlib/chart/Mark.h"
#include "chartlib/charttypes/SurfaceChartImpl.h"
#include "chartlib/contour/ContourPathBuilder.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

namespace {

// Contour pieces on back-facing triangles are moved this far right, so
// that the builder keeps them apart and draws them in the back colour.
constexpr int kBackShift = 5000000;
constexpr int kBackThreshold = 3000000;

Point3D lerp(const Point3D& a, const Point3D& b, double t)
{
    return {(1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y, (1 - t) * a.z + t * b.z};
}

// floor(v) held inside the int range.
int64_t floorClamped(double v)
{
    // Written as a negated test so that NaN lands here too and gives 0; converting NaN or a value
    // outside the integer's range would be undefined.
    if (!(v > -1e15)) return v != v ? 0 : INT64_C(-1000000000000000);
    return v > 1e15 ? INT64_C(1000000000000000) : static_cast<int64_t>(std::floor(v));
}

}  // namespace

bool facesViewer(const Point3D& a, const Point3D& b, const Point3D& c)
{
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) >= 0;
}

// Works row by row: the corners are sorted by y, a left and a right edge advance by their slopes,
// and the edge through the middle corner changes slope there. A later call overwrites earlier ids,
// so a cell keeps the last one written to it.
void rasterizeFaceId(double x1, double y1, double x2, double y2, double x3, double y3, std::vector<int32_t>& buffer,
                     int width, int id)
{
    if (width < 1) return;
    const int64_t rows = static_cast<int64_t>(buffer.size() / static_cast<size_t>(width));
    struct P {
        double x, y;
    } v[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
    std::sort(v, v + 3, [](const P& a, const P& b) { return a.y < b.y; });
    const P A = v[0], B = v[1], C = v[2];
    if (!std::isfinite(A.y) || !std::isfinite(C.y) || !std::isfinite(A.x) || !std::isfinite(B.x) ||
        !std::isfinite(C.x))
        return;
    auto slope = [](const P& from, const P& to) {
        // Change of x per row. A level edge has no such slope, so its width times 1000 stands in
        // and avoids a division by zero.
        const double s = to.y == from.y ? (to.x - from.x) * 1000 : (to.x - from.x) / (to.y - from.y);
        return std::clamp(s, -10000000.0, 10000000.0);
    };
    const double sAB = slope(A, B), sAC = slope(A, C), sBC = slope(B, C);
    // Compares the slopes of AB and AC without dividing: with A = (0, 0), B = (-4, 5) and C = (0,
    // 10), -40 <= 0 puts B on the left.
    const bool bLeft = (B.x - A.x) * (C.y - A.y) <= (C.x - A.x) * (B.y - A.y);
    const int64_t first = std::max<int64_t>(floorClamped(A.y), 0);
    // The double negation rounds up, and end is exclusive: corners from y = 2.3 to 6.1 walk rows 2
    // to 6.
    const int64_t end = std::min<int64_t>(-floorClamped(-C.y), rows);
    const int64_t switchRow = std::max<int64_t>(-floorClamped(-B.y), 0);
    double sl = bLeft ? sAB : sAC, sr = bLeft ? sAC : sAB;
    // Half a cell is added so that cut() rounds: an edge at x = 3.2 starts at cell 3, one at 3.6
    // at cell 4.
    double left = A.x + 0.5 + (first - A.y) * sl, right = A.x + 0.5 + (first - A.y) * sr;
    bool switched = false;
    // Positions within a millionth of a pixel centre count as on it.
    auto cut = [](double x) { return floorClamped(std::trunc(std::floor(x * 1000000 + 0.5) / 1000000)); };
    for (int64_t y = first; y < end; ++y) {
        if (!switched && y >= switchRow) {
            switched = true;
            // Restarting from B rather than stepping on drops the summed rounding of the first
            // edge. It also holds when B lies above row 0: the switch then happens in the first
            // row walked.
            const double restart = B.x + 0.5 + sBC * (y - B.y);
            if (bLeft) {
                sl = sBC;
                left = restart;
            } else {
                sr = sBC;
                right = restart;
            }
        }
        const int64_t from = std::max<int64_t>(cut(left), 0), to = std::min<int64_t>(cut(right), width);
        int32_t* row = buffer.data() + y * width;
        for (int64_t x = from; x < to; ++x) row[x] = id;
        left += sl;
        right += sr;
    }
}

// Without an ambient value one fixed back colour replaces the line's own, and without a diffuse
// value the ambient is a plain brightness factor. With both, the line is scaled by the ratio of
// back light to front light.
uint32_t SurfaceChartImpl::backSideLineColor(uint32_t color)
{
    if (backAmbient == kNoValue) return backColor();
    if (backDiffuse == kNoValue) return drawArea->adjustBrightness(color, backAmbient);
    const double f = ambientIntensity + 0.7 * diffuseIntensity;
    // Both sides are weighed alike: front 0.5 + 0.7 * 0.5 = 0.85 and back 0.3 + 0.7 * 0.3 = 0.51
    // scale the colour by 0.6.
    const double b = backAmbient + 0.7 * backDiffuse;
    if (b == 0) return 0;
    if (f == 0 || b == f) return color;
    return drawArea->adjustBrightness(color, b / f);
}

bool SurfaceChartImpl::isHiddenPoint(const std::vector<int32_t>& buffer, int width, int height, double x, double y,
                                     int id) const
{
    const int64_t px = floorClamped(x + 0.5), py = floorClamped(y + 0.5);
    if (px < 0 || py < 0 || px >= width || py >= height) return true;
    auto above = [&](int64_t cx, int64_t cy) {
        return cx >= 0 && cy >= 0 && cx < width && cy < height && buffer[size_t(cy) * width + size_t(cx)] > id;
    };
    // A greater id means a triangle painted later. The four neighbours are tested as well, so a
    // line is already hidden one pixel short of a covering triangle's edge.
    return above(px, py) || above(px, py - 1) || above(px, py + 1) || above(px - 1, py) || above(px + 1, py);
}

// Walks the segment pixel by pixel along its longer direction, groups the visible positions into
// runs and emits one line per run. With a builder, colorOrShift is the amount added to x and
// lineWidth is unused; without one it is the colour of a line drawn at once.
void SurfaceChartImpl::drawVisibleSegment(double x1, double y1, double x2, double y2,
                                          const std::vector<int32_t>& buffer, int width, int id, uint32_t colorOrShift,
                                          int lineWidth, ContourPathBuilder* builder)
{
    if (width < 1 || buffer.size() / static_cast<size_t>(width) < 1) return;
    const int height = static_cast<int>(std::min<size_t>(buffer.size() / static_cast<size_t>(width), INT32_MAX));
    const double ax = projection->toPixelX(x1), ay = projection->toPixelY(y1);
    const double bx = projection->toPixelX(x2), by = projection->toPixelY(y2);
    // With equal ends gone, the longer direction has a length above zero and minorAt can divide by
    // it.
    if (ax == bx && ay == by) return;
    auto emit = [&](double sx, double sy, double ex, double ey) {
        if (builder) builder->addSegment(sx + colorOrShift, sy, ex + colorOrShift, ey);
        else drawArea->joinedLine(sx, sy, ex, ey, colorOrShift, lineWidth);
    };
    // Wires carry no face ids: their lines are drawn whole.
    if (shadingMode == kTriangularFrame || shadingMode == kRectangularFrame) {
        emit(ax, ay, bx, by);
        return;
    }
    const bool alongY = std::fabs(by - ay) > std::fabs(bx - ax);
    // Major coordinate m, minor n, of the given start (s) and end (e).
    const double ms = alongY ? ay : ax, ns = alongY ? ax : ay, me = alongY ? by : bx, ne = alongY ? bx : by;
    const double lo = std::min(ms, me), hi = std::max(ms, me);
    const int64_t limit = alongY ? height : width;
    // Rounding outwards makes the tested positions enclose both ends; piece() cuts the runs back.
    // From 2.4 to 5.7 with 4 hidden, positions 2 to 6 are tested and the pieces 2.4 to 3 and 5 to
    // 5.7 remain.
    const int64_t from = std::max<int64_t>(floorClamped(lo), 0), to = std::min<int64_t>(-floorClamped(-hi), limit - 1);
    auto minorAt = [&](double m) { return ns + (ne - ns) * (m - ms) / (me - ms); };
    auto hidden = [&](int64_t m) {
        const double n = minorAt(double(m));
        return alongY ? isHiddenPoint(buffer, width, height, n, double(m), id)
                      : isHiddenPoint(buffer, width, height, double(m), n, id);
    };
    auto piece = [&](int64_t a, int64_t b) {
        double p = std::max(double(a), lo), q = std::min(double(b), hi);
        if (me < ms) std::swap(p, q);
        const double np = minorAt(p), nq = minorAt(q);
        if (alongY) emit(np, p, nq, q);
        else emit(p, np, q, nq);
    };
    int64_t runStart = -1;
    for (int64_t m = from; m <= to; ++m) {
        if (!hidden(m)) {
            if (runStart < 0) runStart = m;
            continue;
        }
        if (runStart >= 0) piece(runStart, m - 1);
        runStart = -1;
    }
    if (runStart >= 0) piece(runStart, to);
}

// Draws where a level cuts one triangle. The values are heights above the level, and 0 counts as
// above; with all three on one side there is nothing to draw. Otherwise one corner stands alone,
// and the line joins the cuts on the two edges that leave it.
void SurfaceChartImpl::drawContourSegment(ContourPathBuilder& builder, const Point3D& a, double av, const Point3D& b,
                                          double bv, const Point3D& c, double cv, int shift,
                                          const std::vector<int32_t>& buffer, int id)
{
    const bool pa = av >= 0, pb = bv >= 0, pc = cv >= 0;
    if (pa == pb && pb == pc) return;
    const Point3D *o, *p, *q;
    double vo, vp, vq;
    if (pb == pc) {
        o = &a, p = &b, q = &c, vo = av, vp = bv, vq = cv;
    } else if (pa == pc) {
        o = &b, p = &a, q = &c, vo = bv, vp = av, vq = cv;
    } else {
        o = &c, p = &b, q = &a, vo = cv, vp = bv, vq = av;
    }
    // The lone corner and the others lie on opposite sides, so neither difference is zero. Values
    // 3 and -1 cut the edge at 3 / 4 of its length. A lone corner exactly on the level gives s = t
    // = 0, a segment without length that drawVisibleSegment drops.
    const double s = vo / (vo - vp), t = vo / (vo - vq);
    drawVisibleSegment(o->x + (p->x - o->x) * s, o->y + (p->y - o->y) * s, o->x + (q->x - o->x) * t,
                       o->y + (q->y - o->y) * t, buffer, drawArea->getWidth(), id, static_cast<uint32_t>(shift), 1,
                       &builder);
}

// Refills the builder with one level's pieces. Each cell is split along the diagonal P00 to P11
// into triangle A (P00, P01, P11) and triangle B (P00, P11, P10); a cell with a missing corner is
// left out.
void SurfaceChartImpl::traceContourLevel(ContourPathBuilder& builder, double level, double topLevel)
{
    builder.clear();
    const int nx = gridNx, ny = gridNy;
    for (int i = 0; i < nx - 1; ++i)
        for (int j = 0; j < ny - 1; ++j) {
            const Point3D* P00 = point(i, j);
            const Point3D* P01 = point(i, j + 1);
            const Point3D* P11 = point(i + 1, j + 1);
            const Point3D* P10 = point(i + 1, j);
            if (!P00 || !P01 || !P11 || !P10) continue;
            // The signs decide whether an edge is cut. On the top level a zero is made slightly
            // negative, so a surface that merely touches that level gets no contour there.
            double G = z(i, j) - level, I = z(i, j + 1) - level, J = z(i + 1, j) - level, H = z(i + 1, j + 1) - level;
            // A value on the top level counts as just below it.
            if (level == topLevel)
                for (double* v : {&G, &I, &J, &H})
                    if (*v == 0) *v = -1e-100;
            const int K = cellIds.empty() ? -1 : cellIds[i + size_t(j) * (nx - 1)];
            // An edge lying on the level is traced by the neighbouring cell,
            // unless it is the surface's outer edge.
            const bool skipA = (I == 0 && G == 0 && (i == 0 || !point(i - 1, j))) ||
                               (I == 0 && H == 0 && (j + 2 >= ny || !point(i, j + 2)));
            if (!skipA) {
                const bool front = facesViewer(*P00, *P01, *P11);
                drawContourSegment(builder, *P00, G, *P01, I, *P11, H, front ? 0 : kBackShift,
                                   front ? backIds : frontIds, K);
            }
            const bool skipB = (J == 0 && G == 0 && (j == 0 || !point(i, j - 1))) ||
                               (J == 0 && H == 0 && (i + 2 >= nx || !point(i + 2, j)));
            if (!skipB) {
                const bool front = facesViewer(*P00, *P11, *P10);
                // A and B have neighbouring ids, the odd one first: 7 and 8 belong together,
                // whichever of them the table holds.
                drawContourSegment(builder, *P00, G, *P11, H, *P10, J, front ? 0 : kBackShift,
                                   front ? backIds : frontIds, otherTriangleId(K));
            }
        }
}

// Draws one line of constant x, or of constant depth when isY is set, across the surface. The
// position is searched in own, which must ascend; of other just the size is used, to step through
// the cells. Positions outside own draw nothing.
void SurfaceChartImpl::drawSurfaceGridLine(bool isY, double position, const std::vector<double>& own,
                                           const std::vector<double>& other, bool ownDescending, uint32_t color,
                                           uint32_t backColour, int lineWidth)
{
    const size_t n = own.size();
    if (n < 2) return;
    size_t f = static_cast<size_t>(std::lower_bound(own.begin(), own.end(), position) - own.begin());
    if (f == n) return;
    // The search gives the node at or after the position, so the cell starts one node earlier. A
    // position on the very first node has no earlier one and uses cell 0.
    if (f > 0) --f;
    else if (position < own[0]) return;
    if (f + 1 >= n) return;
    double t = own[f + 1] == own[f] ? 0 : (position - own[f]) / (own[f + 1] - own[f]);
    // Positions that run downwards were searched in their ascending copy.
    if (ownDescending) {
        // The same cell counted from the other end: with n = 5, cell 1 at t = 0.25 becomes cell 2
        // at t = 0.75.
        f = n - 2 - f;
        t = 1 - t;
    }
    const int width = drawArea->getWidth();
    for (size_t v = 0; v + 1 < other.size(); ++v) {
        const int i = static_cast<int>(isY ? v : f), j = static_cast<int>(isY ? f : v);
        if (i + 1 >= gridNx || j + 1 >= gridNy) continue;
        const Point3D* P00 = point(i, j);
        const Point3D* P01 = point(i, j + 1);
        const Point3D* P11 = point(i + 1, j + 1);
        const Point3D* P10 = point(i + 1, j);
        if (!P00 || !P01 || !P11 || !P10) continue;
        const int idA = cellIds.empty() ? -1 : cellIds[i + size_t(j) * (gridNx - 1)];
        const int idB = otherTriangleId(idA);
        const bool frontA = facesViewer(*P00, *P01, *P11), frontB = facesViewer(*P00, *P11, *P10);
        auto draw = [&](const Point3D& s, const Point3D& e, bool front, int id) {
            const std::vector<int32_t>& buffer = front ? backIds : frontIds;
            if (buffer.empty()) return;
            drawVisibleSegment(s.x, s.y, e.x, e.y, buffer, width, id, front ? color : backColour, lineWidth, nullptr);
        };
        // The line can bend where it crosses the diagonal, so a cell gives two pieces, each with
        // the facing and id of the triangle it lies on.
        const Point3D mid = lerp(*P00, *P11, t);
        if (!isY) {
            draw(lerp(*P00, *P10, t), mid, frontB, idB);
            draw(mid, lerp(*P01, *P11, t), frontA, idA);
        } else {
            draw(lerp(*P00, *P01, t), mid, frontA, idA);
            draw(mid, lerp(*P10, *P11, t), frontB, idB);
        }
    }
}

void SurfaceChartImpl::drawSurfaceAxisGrid(bool isY, Axis* axis, const std::vector<double>& own,
                                           const std::vector<double>& other, bool ownDescending,
                                           const std::vector<double>& values, const std::vector<bool>& minorFlags,
                                           uint32_t majorColor, int majorWidth, uint32_t minorColor, int minorWidth)
{
    const bool majorShown = majorColor != kTransparent && majorWidth > 0;
    const bool minorShown = minorColor != kTransparent && minorWidth > 0;
    if (!majorShown && !minorShown) return;
    const uint32_t majorBack = backSideLineColor(majorColor), minorBack = backSideLineColor(minorColor);
    for (size_t k = 0; k < values.size(); ++k) {
        double position = axis->getExactCoor(values[k]);
        // The layout stores depth as yDepth minus the y coordinate, so the same mirroring is
        // needed to find the cell.
        if (isY) position = axis->getLength() - position;
        const bool minor = k < minorFlags.size() && minorFlags[k];
        drawSurfaceGridLine(isY, position, own, other, ownDescending, minor ? minorColor : majorColor,
                            minor ? minorBack : majorBack, minor ? minorWidth : majorWidth);
    }
}

void SurfaceChartImpl::drawSurfaceMarks(bool isY, Axis* axis, const std::vector<double>& own,
                                        const std::vector<double>& other, bool ownDescending)
{
    for (int i = 0; Mark* mark = axis->getMark(i); ++i) {
        if (!mark->isDrawOnTop() || !mark->markInRange() || !mark->isLineVisible()) continue;
        double position = axis->getExactCoor(mark->getValue());
        if (isY) position = axis->getLength() - position;
        drawSurfaceGridLine(isY, position, own, other, ownDescending, mark->getMarkColor(),
                            backSideLineColor(mark->getMarkColor()), mark->getLineWidth());
    }
}

// Later lines cover earlier ones, so the order matters: contours, marks of the z axis, x and y
// grid lines, then x and y marks. One builder serves all levels because each trace clears it
// first.
void SurfaceChartImpl::drawSurfaceLines()
{
    ContourPathBuilder builder;
    const uint32_t contour = surfaceGridColors[0][2], minorContour = surfaceGridColors[1][2];
    if ((contour != kTransparent || minorContour != kTransparent) && !zLevels.empty()) {
        const uint32_t back = backSideLineColor(contour), minorBack = backSideLineColor(minorContour);
        const double top = std::max(zLevels.front(), zLevels.back());
        for (size_t k = 0; k < zLevels.size(); ++k) {
            traceContourLevel(builder, zLevels[k], top);
            const bool minor = zMinor[k];
            // kSameAsMainColor draws each level in the surface colour of that level.
            const uint32_t levelColour = colorAxisObj->getColor(zLevels[k]);
            drawArea->setColorTable(&levelColour, 1, kSameAsMainColor);
            builder.drawSplit(drawArea, minor ? minorContour : contour, minor ? minorBack : back, 1, kBackThreshold,
                              kBackShift);
        }
    }
    for (int i = 0; Mark* mark = zAxisObj->getMark(i); ++i) {
        if (!mark->isDrawOnTop() || !mark->markInRange() || !mark->isLineVisible()) continue;
        // Passing kNoValue as top level switches off the top level rule, so a mark there is traced
        // like other levels.
        traceContourLevel(builder, mark->getValue(), kNoValue);
        builder.drawSplit(drawArea, mark->getMarkColor(), backSideLineColor(mark->getMarkColor()),
                          mark->getLineWidth(), kBackThreshold, kBackShift);
    }
    if (xCoors.empty() || yCoors.empty()) return;
    const bool xDown = xCoors.back() < xCoors.front(), yDown = yCoors.back() < yCoors.front();
    // drawSurfaceGridLine searches with lower_bound, which needs ascending positions; the flags
    // tell it to turn the found cell back to the stored order.
    std::vector<double> xAsc = xCoors, yAsc = yCoors;
    if (xDown) std::reverse(xAsc.begin(), xAsc.end());
    if (yDown) std::reverse(yAsc.begin(), yAsc.end());
    drawSurfaceAxisGrid(false, xAxisObj, xAsc, yAsc, xDown, xGridValues, xGridMinor, surfaceGridColors[0][0], 1,
                        surfaceGridColors[1][0], 1);
    drawSurfaceAxisGrid(true, yAxisObj, yAsc, xAsc, yDown, yGridValues, yGridMinor, surfaceGridColors[0][1], 1,
                        surfaceGridColors[1][1], 1);
    drawSurfaceMarks(false, xAxisObj, xAsc, yAsc, xDown);
    drawSurfaceMarks(true, yAxisObj, yAsc, xAsc, yDown);
}

}  // namespace pv

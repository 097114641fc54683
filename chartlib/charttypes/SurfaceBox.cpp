// The surface chart's drawing pass: the box with its three walls (plates
// with thickness, fill, grid lines and outline), the axes, the mesh, the
// lines on the surface and the colour axis. The walls stand on the planes
// through the far corner, so they are always behind the surface.
#include <cmath>
#include <new>

#include "chartlib/chart/ColorAxis.h"
#include "chartlib/chart/Mark.h"
#include "chartlib/chart/AxisProjection.h"
#include "chartlib/charttypes/SurfaceChartImpl.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/text/TTFText.h"

namespace pv {

namespace {

// These values index wallVisible, wallThickness and wallColors, which the setters fill as xy, yz,
// zx; the orders must stay the same.
enum Wall { kXY = 0, kYZ = 1, kZX = 2 };

Point3D sum(const Point3D& a, const Point3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// A zero vector stands for a plate that is not drawn: its wall is hidden or its thickness is 0.
bool present(const Point3D& t) { return t.x != 0 || t.y != 0 || t.z != 0; }

bool isVisibleLine(uint32_t color, int width) { return color != kTransparent && width > 0; }

// The chart's scene as the view through which its axes draw themselves.
class SceneAxisView : public AxisProjection {
public:
    // Keeps a reference, so the projection must outlive the view.
    explicit SceneAxisView(const Projection3D& scene) : scene_(scene) {}
    ScenePoint project(ScenePoint p) const override
    {
        Point3D q{p.x, p.y, p.z};
        scene_.project(q);
        return {q.x, q.y, q.z};
    }
    ScenePoint rotate(ScenePoint v) const override
    {
        Point3D q{v.x, v.y, v.z};
        scene_.rotate(q);
        return {q.x, q.y, q.z};
    }
    double toPixelX(double x) const override { return scene_.toPixelX(x); }
    double toPixelY(double y) const override { return scene_.toPixelY(y); }

private:
    const Projection3D& scene_;
};

}  // namespace

// Projects copies, because project changes its argument and the callers use the box corners again.
void SurfaceChartImpl::fillPolygon3D(const Point3D* points, int n, uint32_t edgeColor, uint32_t fillColor)
{
    std::vector<double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Point3D p = points[i];
        projection->project(p);
        xs[i] = projection->toPixelX(p.x);
        ys[i] = projection->toPixelY(p.y);
    }
    drawArea->polygon(n, xs.data(), n, ys.data(), edgeColor, fillColor);
}

void SurfaceChartImpl::drawLine3D(const Point3D& p, const Point3D& q, uint32_t color, int width)
{
    Point3D a = p, b = q;
    projection->drawLine(drawArea, projection->project(a), projection->project(b), color, width);
}

void SurfaceChartImpl::drawPolyline3D(const Point3D* points, int n, uint32_t color, int width)
{
    if (n == 0 || !isVisibleLine(color, width)) return;
    for (int i = 1; i < n; ++i) drawLine3D(points[i - 1], points[i], color, width);
}

void SurfaceChartImpl::drawProjectedLine(const Point3D& p, const Point3D& q, uint32_t color, int width)
{
    projection->drawLine(drawArea, p, q, color, width);
}

// Paints the edge strips of two plates that meet at b: t1 thickens the edge a-b, t2 the edge b-c.
// Plates of equal colour merge into one hexagon without a seam; otherwise each is a quad with its
// own border.
void SurfaceChartImpl::drawWallEdges(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& t1,
                                     const Point3D& t2, uint32_t color1, uint32_t color2, double brightness)
{
    const bool has1 = present(t1), has2 = present(t2);
    if (!has1 && !has2) return;
    uint32_t c1 = color1, c2 = color2;
    if (color1 == color2) {
        c1 = c2 = drawArea->adjustBrightness(color1, brightness);
    } else {
        if (has1) c1 = drawArea->adjustBrightness(color1, brightness);
        if (has2) c2 = drawArea->adjustBrightness(color2, brightness);
    }
    // The outer corner, pushed out by both thicknesses. With b at the origin, t1 (0, -5, 0) and t2
    // (0, 0, 8) it is (0, -5, 8). An absent plate adds zero.
    const Point3D bt = sum(sum(b, t1), t2);
    if (has1 && has2 && c1 == c2) {
        const Point3D hexagon[6] = {a, sum(a, t1), bt, sum(c, t2), c, b};
        fillPolygon3D(hexagon, 6, kTransparent, c1);
        // Four points trace the outer side only; a-b and b-c are part of the box outline that
        // drawBox paints later.
        drawPolyline3D(hexagon, 4, wallBorderColor, 1);
        return;
    }
    if (has1) {
        const Point3D plate[4] = {a, sum(a, t1), sum(b, t1), b};
        fillPolygon3D(plate, 4, wallBorderColor, c1);
    }
    if (has2) {
        // With both plates the second one starts where the first one's
        // thickness ends.
        const Point3D plate[4] = {c, sum(c, t2), has1 ? bt : sum(b, t2), has1 ? sum(b, t1) : b};
        fillPolygon3D(plate, 4, wallBorderColor, c2);
    }
}

// Draws the line on a wall where dimension dim has the value at. dim must differ from the wall's
// plane dimension, or no single third dimension is left to run along.
void SurfaceChartImpl::drawWallLine(int dim, double at, int wall, uint32_t color, int width)
{
    if (!wallVisible[wall]) return;
    // Model dimensions: 0 x, 1 height, 2 depth, each with its size and the
    // far corner's bit; a wall is the plane of one dimension through the
    // far corner.
    const double size[3] = {double(xWidth), double(zHeight), double(yDepth)};
    const int bit[3] = {4, 1, 2};
    const int plane = wall == kXY ? 1 : wall == kZX ? 2 : 0;
    // The dimension numbers add up to 3, so this is the remaining one: an x line on the floor has
    // dim 0 and plane 1 and runs along 2, the depth.
    const int across = 3 - dim - plane;
    double from[3], to[3];
    from[dim] = to[dim] = at;
    from[plane] = to[plane] = (farCorner & bit[plane]) ? size[plane] : 0;
    from[across] = 0;
    to[across] = size[across];
    drawLine3D({from[0], from[1], from[2]}, {to[0], to[1], to[2]}, color, width);
}

// Shows one axis value on the two walls that contain the axis's direction. drawBox also calls this
// and its y and z counterparts through member pointers, so the three signatures must match.
void SurfaceChartImpl::drawXWallGridLine(double value, uint32_t color, int width)
{
    const double c = xAxisObj->getExactCoor(value);
    drawWallLine(0, c, kXY, color, width);
    drawWallLine(0, c, kZX, color, width);
}

void SurfaceChartImpl::drawZWallGridLine(double value, uint32_t color, int width)
{
    const double c = zAxisObj->getExactCoor(value);
    drawWallLine(1, c, kYZ, color, width);
    drawWallLine(1, c, kZX, color, width);
}

// With an axis length of 200, a coordinate of 50 lies at depth 150.
void SurfaceChartImpl::drawYWallGridLine(double value, uint32_t color, int width)
{
    // The depth runs against the y axis.
    const double c = yAxisObj->getLength() - yAxisObj->getExactCoor(value);
    drawWallLine(2, c, kYZ, color, width);
    drawWallLine(2, c, kXY, color, width);
}

void SurfaceChartImpl::drawBox(bool& surfaceLines)
{
    // Corner numbers are bits: 4 for x, 1 for height, 2 for depth, set where that coordinate has
    // its full size. XOR with a bit steps from the far corner along that dimension, so f ^ 4 is
    // its neighbour in x.
    const int f = farCorner;
    const Point3D* k = corners;
    auto thicknessVector = [&](int from, int to, Wall wall) {
        if (!wallVisible[wall]) return Point3D{};
        Point3D t{k[from].x - k[to].x, k[from].y - k[to].y, k[from].z - k[to].z};
        return t.normalize().scale(wallThickness[wall]);
    };
    // Each vector points out of the box through its wall. With the far corner on the floor of a
    // box 100 high, f ^ 4 minus f ^ 5 is (0, -100, 0), and thickness 5 makes it (0, -5, 0).
    const Point3D tXY = thicknessVector(f ^ 4, f ^ 5, kXY);
    const Point3D tZX = thicknessVector(f ^ 4, f ^ 6, kZX);
    const Point3D tYZ = thicknessVector(f ^ 2, f ^ 6, kYZ);

    // The top strips of the zx and yz walls: seen from above they lie
    // behind the floor's strips and labels, from the side in front.
    const int m = clampPixel(positiveFmod(elevation, 360));
    // Elevation 30 paints these strips before the axes, as does -30, which wraps to 330; elevation
    // 60 paints them after.
    const bool capsFirst = m < 45 || m > 315 || (elevation >= 135 && elevation <= 225);
    auto caps = [&] {
        drawWallEdges(k[f ^ 5], k[f ^ 1], k[f ^ 3], tZX, tYZ, wallColors[kZX], wallColors[kYZ],
                      wallEdgeBrightness[0]);
    };
    if (capsFirst) caps();
    auto floorZX = [&] {
        drawWallEdges(k[f ^ 6], k[f ^ 4], k[f ^ 5], tXY, tZX, wallColors[kXY], wallColors[kZX],
                      wallEdgeBrightness[1]);
    };
    auto floorYZ = [&] {
        drawWallEdges(k[f ^ 6], k[f ^ 2], k[f ^ 3], tXY, tYZ, wallColors[kXY], wallColors[kYZ],
                      wallEdgeBrightness[2]);
    };
    // The pair painted later covers the other where they overlap, so the projected z of the far
    // corner's two neighbours on the xy wall picks the order.
    if (projCorners[f ^ 2]->z >= projCorners[f ^ 4]->z) {
        floorZX();
        floorYZ();
    } else {
        floorYZ();
        floorZX();
    }

    const SceneAxisView view(*projection);
    if (wallVisible[kXY]) {
        xAxisObj->drawAxis3D(view, wallThickness[kXY]);
        yAxisObj->drawAxis3D(view, wallThickness[kXY]);
    }
    if (zOnZxWall ? wallVisible[kZX] : wallVisible[kYZ])
        zAxisObj->drawAxis3D(view, wallThickness[zOnZxWall ? kZX : kYZ]);
    if (!capsFirst) caps();

    auto face = [&](Wall wall, int a, int b, int c, int d) {
        if (!wallVisible[wall]) return;
        const Point3D quad[4] = {k[a], k[b], k[c], k[d]};
        fillPolygon3D(quad, 4, kTransparent, wallColors[wall]);
    };
    // Successive corners differ by one bit, so the outline goes round the face; f, f ^ 2, f ^ 4, f
    // ^ 6 would cross itself.
    face(kXY, f, f ^ 2, f ^ 6, f ^ 4);
    face(kZX, f, f ^ 1, f ^ 5, f ^ 4);
    face(kYZ, f, f ^ 1, f ^ 3, f ^ 2);

    // Each call fills a list of values and a parallel list of minor flags. In wallGridColors the
    // flag picks the row (0 major, 1 minor) and the axis the column (0 x, 1 y, 2 z).
    xAxisObj->getTickValues(xGridValues, xGridMinor);
    zAxisObj->getTickValues(zLevels, zMinor);
    yAxisObj->getTickValues(yGridValues, yGridMinor);
    for (size_t i = 0; i < xGridValues.size(); ++i)
        drawXWallGridLine(xGridValues[i], wallGridColors[xGridMinor[i] ? 1 : 0][0], 1);
    for (size_t i = 0; i < zLevels.size(); ++i)
        drawZWallGridLine(zLevels[i], wallGridColors[zMinor[i] ? 1 : 0][2], 1);
    for (size_t i = 0; i < yGridValues.size(); ++i)
        drawYWallGridLine(yGridValues[i], wallGridColors[yGridMinor[i] ? 1 : 0][1], 1);

    // Tells drawChart whether the surface needs lines: one visible grid or contour colour is
    // enough, or one visible mark drawn on top.
    surfaceLines = false;
    for (const auto& row : surfaceGridColors)
        for (uint32_t c : row) surfaceLines = surfaceLines || c != kTransparent;

    // Marks lie on the walls unless drawn on top: those go across the surface.
    const struct {
        Axis* axis;
        void (SurfaceChartImpl::*draw)(double, uint32_t, int);
    } markAxes[3] = {{xAxisObj, &SurfaceChartImpl::drawXWallGridLine},
                     {zAxisObj, &SurfaceChartImpl::drawZWallGridLine},
                     {yAxisObj, &SurfaceChartImpl::drawYWallGridLine}};
    // getMark returns null past the last mark, which ends the inner loop.
    for (const auto& a : markAxes)
        for (int i = 0; Mark* mark = a.axis->getMark(i); ++i) {
            if (!mark->markInRange() || !mark->isLineVisible()) continue;
            if (mark->isDrawOnTop()) surfaceLines = true;
            else (this->*a.draw)(mark->getValue(), mark->getMarkColor(), mark->getLineWidth());
        }

    const bool xy = wallVisible[kXY], yz = wallVisible[kYZ], zx = wallVisible[kZX];
    auto edge = [&](bool shown, int a, int b) {
        if (shown) drawProjectedLine(*projCorners[a], *projCorners[b], wallBorderColor, 1);
    };
    // The outline follows the faces and grid lines so that they cannot cover it. An edge shared by
    // two walls is drawn once, if either is visible.
    edge(xy || zx, f, f ^ 4);
    edge(xy, f ^ 4, f ^ 6);
    edge(xy, f ^ 6, f ^ 2);
    edge(xy || yz, f, f ^ 2);
    edge(yz, f ^ 2, f ^ 3);
    edge(yz, f ^ 3, f ^ 1);
    edge(yz || zx, f, f ^ 1);
    edge(zx, f ^ 1, f ^ 5);
    edge(zx, f ^ 5, f ^ 4);

    if (xy) {
        xAxisObj->drawAxisLine3D(view);
        yAxisObj->drawAxisLine3D(view);
    }
    if (zOnZxWall ? zx : yz) zAxisObj->drawAxisLine3D(view);
}

void SurfaceChartImpl::drawChart()
{
    if (!drawArea) return;
    if (!projection) projection = std::make_unique<Projection3D>();
    setupView();
    bool surfaceLines = false;
    // Must come before drawMesh: it paints what lies behind the surface and sets surfaceLines,
    // which drawMesh takes.
    drawBox(surfaceLines);
    if (!pointGrid.empty()) {
        try {
            drawMesh(surfaceLines);
            if (surfaceLines) drawSurfaceLines();
        } catch (const std::bad_alloc&) {
            // Face-id buffers of a huge image that memory cannot hold: the
            // mesh stays as far as it was drawn, without lines.
        }
        // Assigning an empty vector gives the memory back, where clear() would keep the capacity.
        // This runs after a failed allocation too.
        frontIds = std::vector<int32_t>();
        backIds = std::vector<int32_t>();
        cellIds = std::vector<int32_t>();
    }
    // Drawn even without data or after the mesh ran out of memory.
    colorAxisObj->drawAxis();
}

}  // namespace pv

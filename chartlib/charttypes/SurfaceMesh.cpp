// The surface chart's mesh: every grid cell as two triangles, far cells
// first, filled with the colour the colour axis gives z and the brightness
// of a lighting model that treats front and back side apart; or, in the
// frame modes, the cell edges as shaded wires. While painting, each
// triangle's pixels are recorded in a face-id buffer for the hidden-line
// tests of the lines on the surface.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "chartlib/chart/ColorAxis.h"
#include "chartlib/charttypes/SurfaceChartImpl.h"
#include "chartlib/charttypes/SurfaceColor.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/text/TTFText.h"

namespace pv {

namespace {

double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Which data-grid edges have been drawn (or are to be drawn at their
// first cell): an inner edge is drawn by the second of its two cells.
struct EdgeBits {
    std::vector<bool> bits;
    // Draws the edge when its bit is set already, else sets it.
    void edge(DrawArea* d, size_t index, double x1, double y1, double x2, double y2, uint32_t colour)
    {
        if (bits.empty()) return;
        if (bits[index]) d->line(x1, y1, x2, y2, colour, 1);
        else bits[index] = true;
    }
};

// A cell to paint: its distance key and its grid indices, compared as the
// pair (i, j) so that any grid the surface accepts has distinct ids.
struct Cell {
    int32_t key;
    int32_t i, j;
};

}  // namespace

int viewerSide(const std::vector<double>& p, double v)
{
    if (p.size() < 2) return 0;
    size_t k = 0;
    while (k + 1 < p.size() && std::fabs(v - p[k + 1]) <= std::fabs(v - p[k])) ++k;
    const bool e = v >= p[k];
    return (p.front() > p.back() ? e : !e) ? 1 : 0;
}

double SurfaceChartImpl::faceIntensity(const Point3D& n, bool backSide) const
{
    if (!backSide)
        return projection->lightIntensity(n, 2 * ambientIntensity, 2 * diffuseIntensity, 2 * specularIntensity,
                                          shininess);
    if (backAmbient == kNoValue) return kNoValue;
    if (backDiffuse == kNoValue) {
        const double b = backAmbient;
        return projection->lightIntensity(n, 2 * b * ambientIntensity, -2 * b * diffuseIntensity,
                                          2 * b * specularIntensity, shininess);
    }
    // A negative diffuse coefficient lights the side facing away.
    return projection->lightIntensity(n, 2 * backAmbient, -2 * backDiffuse, 2 * backSpecular, backShininess);
}

uint32_t SurfaceChartImpl::backColor() const
{
    return std::fabs(backDiffuse) <= 4294967295.0 ? static_cast<uint32_t>(static_cast<int64_t>(backDiffuse)) : 0;
}

SurfaceColor* SurfaceChartImpl::getSurfaceColor()
{
    if (!surfaceColor) {
        surfaceColor = new SurfaceColor(colorAxisObj);
        // The drawing surface owns the brush from here on.
        surfaceColorCode = drawArea->transformedZColor(surfaceColor);
    }
    return surfaceColor;
}

uint32_t SurfaceChartImpl::fitTriangleColor(double x1, double y1, double z1, double x2, double y2, double z2,
                                            double x3, double y3, double z3)
{
    double f = x2 - x1, h = y2 - y1, l = x3 - x1, g = y3 - y1;
    double m = f * g - h * l;
    if (std::fabs(m) < 1e-9) {
        // A triangle without area is widened a fraction of a pixel.
        if (std::fabs(g) + std::fabs(h) < std::fabs(l) + std::fabs(f)) {
            h += sign(l) * 0.2;
            g -= sign(f) * 0.2;
        } else {
            f += sign(g) * 0.2;
            l -= sign(h) * 0.2;
        }
        m = f * g - h * l;
        if (std::fabs(m) < 1e-9) {
            z1 = z2 = z3 = (z1 + z2 + z3) / 3;
            m = 1;
        }
    }
    const double zMin = std::min({z1, z2, z3}), zMax = std::max({z1, z2, z3});
    const double dzdx = (g * (z2 - z1) - h * (z3 - z1)) / m;
    const double dzdy = (f * (z3 - z1) - l * (z2 - z1)) / m;
    const double c = z1 - dzdx * x1 - dzdy * y1;
    if (dzdx == 0 && dzdy == 0) return colorAxisObj->getColor(c);
    getSurfaceColor()->setPlane(dzdx, dzdy, c, zMin, zMax, 1);
    return surfaceColorCode;
}

uint32_t SurfaceChartImpl::lineColor(double x1, double y1, double z1, double x2, double y2, double z2,
                                     double brightness)
{
    const double zLow = std::min(z1, z2), zHigh = std::max(z1, z2);
    if (colorAxisObj->getColor(zLow) == colorAxisObj->getColor(zHigh) ||
        (std::fabs(x2 - x1) < 0.01 && std::fabs(y2 - y1) < 0.01)) {
        const uint32_t c = colorAxisObj->getColor(zLow);
        if (brightness == 1) return c;
        const double steps = std::floor(brightness * 1024 + 0.5);
        return scaleBrightness(c, std::max(clampPixel(steps), 0));
    }
    if (std::fabs(x2 - x1) >= std::fabs(y2 - y1)) {
        const double s = (z2 - z1) / (x2 - x1);
        getSurfaceColor()->setPlane(s, 0, z1 - s * x1, zLow, zHigh, brightness);
    } else {
        const double s = (z2 - z1) / (y2 - y1);
        getSurfaceColor()->setPlane(0, s, z1 - s * y1, zLow, zHigh, brightness);
    }
    return surfaceColorCode;
}

void SurfaceChartImpl::drawShadedTriangle(double x1, double y1, double z1, double b1, double x2, double y2,
                                          double z2, double b2, double x3, double y3, double z3, double b3)
{
    if (b1 == kNoValue) drawArea->triangle(x1, y1, 1, x2, y2, 1, x3, y3, 1, backColor());
    else drawArea->triangle(x1, y1, b1, x2, y2, b2, x3, y3, b3, fitTriangleColor(x1, y1, z1, x2, y2, z2, x3, y3, z3));
}

void SurfaceChartImpl::drawShadedLine(double x1, double y1, double z1, double x2, double y2, double z2,
                                      double brightness, int width)
{
    drawArea->line(x1, y1, x2, y2, lineColor(x1, y1, z1, x2, y2, z2, brightness), width);
}

void SurfaceChartImpl::drawMesh(bool surfaceLines)
{
    const int nx = gridNx, ny = gridNy;
    if (nx < 2 || ny < 2) return;
    const Projection3D& proj = *projection;

    // The viewer's position over the floor, in model coordinates.
    double distance = perspectiveDistance();
    if (distance == 0) distance = yDepth * 100.0;
    const Point3D up{view[1], view[4], view[7]};
    Point3D eye{-view[7] * up.x * distance, -view[7] * up.y * distance, (1 - view[7] * up.z) * distance};
    double inverse[9];
    std::copy(view, view + 9, inverse);
    invertMatrix3(inverse);
    Matrix3 back;
    back.set(inverse).transform(eye);
    const double vx = eye.x + xWidth / 2.0, vz = eye.z + yDepth / 2.0;
    const double bx = std::clamp(vx, 0.0, double(std::max(xWidth, 0)));
    const double bz = std::clamp(vz, 0.0, double(std::max(yDepth, 0)));
    const int wx = viewerSide(xCoors, bx), wy = viewerSide(yCoors, bz);

    auto exists = [&](int i, int j) {
        return point(i, j) && point(i, j + 1) && point(i + 1, j) && point(i + 1, j + 1);
    };
    std::vector<Cell> cells;
    for (int i = 0; i < nx - 1; ++i)
        for (int j = 0; j < ny - 1; ++j) {
            if (!exists(i, j)) continue;
            const double dz = bz - yCoors[j + wy], dx = bx - xCoors[i + wx];
            const double key = std::floor(dz * dz + dx * dx + 0.5);
            cells.push_back({clampPixel(std::min(key, 2147483647.0)), i, j});
        }
    // Far first; of two equally far, the larger x index, then y index.
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        if (a.key != b.key) return a.key > b.key;
        return a.i != b.i ? a.i > b.i : a.j > b.j;
    });

    const int width = drawArea->getWidth(), height = drawArea->getHeight();
    if (surfaceLines) {
        frontIds.assign(static_cast<size_t>(width) * height, 0);
        backIds.assign(static_cast<size_t>(width) * height, 0);
        cellIds.assign(static_cast<size_t>(nx - 1) * (ny - 1), -1);
    }

    EdgeBits xBits, yBits;  // edges P[i][j]-P[i][j+1] and P[i][j]-P[i+1][j]
    const uint32_t xGrid = drawArea->getARGBColor(dataGridColors[0]);
    const uint32_t yGrid = drawArea->getARGBColor(dataGridColors[1]);
    if (yGrid != kTransparent) {
        yBits.bits.assign(static_cast<size_t>(nx - 1) * ny, false);
        for (int i = 0; i < nx - 1; ++i) {
            auto both = [&](int j) { return point(i, j) && point(i + 1, j); };
            for (int j = 0; j <= ny - 2; ++j)
                if (both(j)) {
                    yBits.bits[i + size_t(j) * (nx - 1)] = true;
                    break;
                }
            for (int j = ny - 1; j >= 1; --j)
                if (both(j)) {
                    yBits.bits[i + size_t(j) * (nx - 1)] = true;
                    break;
                }
        }
    }
    if (xGrid != kTransparent) {
        xBits.bits.assign(static_cast<size_t>(nx) * (ny - 1), false);
        for (int j = 0; j < ny - 1; ++j) {
            auto both = [&](int i) { return point(i, j) && point(i, j + 1); };
            for (int i = 0; i <= nx - 2; ++i)
                if (both(i)) {
                    xBits.bits[i + size_t(j) * nx] = true;
                    break;
                }
            for (int i = nx - 1; i >= 1; --i)
                if (both(i)) {
                    xBits.bits[i + size_t(j) * nx] = true;
                    break;
                }
        }
    }

    const bool frame = shadingMode == kTriangularFrame || shadingMode == kRectangularFrame;
    DrawSVG* svg = frame ? nullptr : DrawAreaImpl::vectorTwinOf(drawArea);
    // The grid's sides on the surface's outline on screen, for the vector
    // output: a side one face alone holds, or one whose two faces lie on
    // the same side of it where the surface folds back behind it and
    // nothing of it lies beyond. Sides from (i, j) to (i, j + 1), from
    // (i, j) to (i + 1, j), and cell (i, j)'s diagonal to (i + 1, j + 1).
    std::vector<bool> outlineSides[3];
    auto screen = [&](int a, int b) {
        const Point3D* p = point(a, b);
        return std::pair{proj.toPixelX(p->x), proj.toPixelY(p->y)};
    };
    if (svg) {
        auto cell = [&](int a, int b) { return a >= 0 && b >= 0 && a < nx - 1 && b < ny - 1 && exists(a, b); };
        // The pixels whose centres the surface covers.
        std::vector<int32_t> covered(static_cast<size_t>(width) * height, 0);
        for (const Cell& c : cells) {
            const auto [x00, y00] = screen(c.i, c.j);
            const auto [x01, y01] = screen(c.i, c.j + 1);
            const auto [x11, y11] = screen(c.i + 1, c.j + 1);
            const auto [x10, y10] = screen(c.i + 1, c.j);
            rasterizeFaceId(x00, y00, x01, y01, x11, y11, covered, width, 1);
            rasterizeFaceId(x00, y00, x11, y11, x10, y10, covered, width, 1);
        }
        // The side from corner (a, b) to (c, d), held by a face with third
        // corner t where inT and by one with third corner o where inO.
        auto outline = [&](int a, int b, int c, int d, bool inT, int ta, int tb, bool inO, int oa, int ob) {
            if (inT != inO) return true;
            if (!inT) return false;
            const auto [ux, uy] = screen(a, b);
            const auto [vx, vy] = screen(c, d);
            const auto [tx, ty] = screen(ta, tb);
            const auto [ox, oy] = screen(oa, ob);
            const double ex = vx - ux, ey = vy - uy, side = ex * (ty - uy) - ey * (tx - ux);
            if (side * (ex * (oy - uy) - ey * (ox - ux)) <= 0) return false;
            // A pixel beyond the side's middle, away from its faces.
            const double length = std::hypot(ex, ey);
            if (!(length > 0)) return false;
            const double px = (ux + vx) / 2 + (side > 0 ? ey : -ey) / length;
            const double py = (uy + vy) / 2 + (side > 0 ? -ex : ex) / length;
            const double col = std::floor(px + 0.5), row = std::floor(py + 0.5);
            return !(col >= 0 && row >= 0 && col < width && row < height) ||
                   covered[static_cast<size_t>(row) * width + static_cast<size_t>(col)] == 0;
        };
        for (auto& sides : outlineSides) sides.assign(static_cast<size_t>(nx) * ny, false);
        for (int a = 0; a < nx; ++a)
            for (int b = 0; b < ny; ++b) {
                const size_t at = static_cast<size_t>(a) * ny + b;
                if (b + 1 < ny)
                    outlineSides[0][at] = outline(a, b, a, b + 1, cell(a - 1, b), a - 1, b, cell(a, b), a + 1, b + 1);
                if (a + 1 < nx)
                    outlineSides[1][at] = outline(a, b, a + 1, b, cell(a, b - 1), a, b - 1, cell(a, b), a + 1, b + 1);
                if (cell(a, b))
                    outlineSides[2][at] = outline(a, b, a + 1, b + 1, true, a, b + 1, true, a + 1, b);
            }
    }
    // The outline's sides that meet a corner of a face: those within a
    // pixel of it that the face can border.
    std::vector<double> nearOutline;
    auto outlineNear = [&](const int (&corners)[3][2]) {
        nearOutline.clear();
        struct Side {
            int kind, a, b;
        };
        Side found[18];
        int count = 0;
        for (const auto& c : corners) {
            const int a = c[0], b = c[1];
            const Side sides[6] = {{0, a, b}, {0, a, b - 1}, {1, a, b}, {1, a - 1, b}, {2, a, b}, {2, a - 1, b - 1}};
            for (const Side& s : sides) {
                if (s.a < 0 || s.b < 0 || !outlineSides[s.kind][static_cast<size_t>(s.a) * ny + s.b]) continue;
                if (std::none_of(found, found + count, [&](const Side& f) {
                        return f.kind == s.kind && f.a == s.a && f.b == s.b;
                    }))
                    found[count++] = s;
            }
        }
        for (int k = 0; k < count; ++k) {
            const Side& s = found[k];
            const auto [ux, uy] = screen(s.a, s.b);
            const auto [vx, vy] = screen(s.a + (s.kind != 0), s.b + (s.kind != 1));
            nearOutline.insert(nearOutline.end(), {ux, uy, vx, vy});
        }
        svg->setMeshOutline(static_cast<int>(nearOutline.size() / 4), nearOutline.data());
    };
    if (svg) svg->beginMesh();
    for (size_t k = 0; k < cells.size(); ++k) {
        const int i = cells[k].i, j = cells[k].j;
        const Point3D* P00 = point(i, j);
        const Point3D* P01 = point(i, j + 1);
        const Point3D* P11 = point(i + 1, j + 1);
        const Point3D* P10 = point(i + 1, j);
        struct Vertex {
            double x, y, z;
        };
        auto vertex = [&](const Point3D* p, int a, int b) {
            return Vertex{proj.toPixelX(p->x), proj.toPixelY(p->y), z(a, b)};
        };
        const Vertex v00 = vertex(P00, i, j), v01 = vertex(P01, i, j + 1), v11 = vertex(P11, i + 1, j + 1),
                     v10 = vertex(P10, i + 1, j);

        if (frame) {
            const bool triangular = shadingMode == kTriangularFrame;
            double q = faceIntensity(triangular ? triangleNormal(*P00, *P01, *P11) : quadNormal(*P00, *P01, *P11, *P10),
                                     false);
            auto wire = [&](const Vertex& a, const Vertex& b) {
                drawShadedLine(a.x, a.y, a.z, b.x, b.y, b.z, q, wireWidth);
            };
            wire(v00, v01);
            if (triangular) {
                wire(v00, v11);
                q = faceIntensity(triangleNormal(*P00, *P11, *P10), false);
            }
            wire(v00, v10);
            if (!(j + 1 < ny - 1 && exists(i, j + 1))) wire(v01, v11);
            if (!(i + 1 < nx - 1 && exists(i + 1, j))) wire(v10, v11);
            continue;
        }

        const Point3D nA = triangleNormal(*P00, *P01, *P11), nB = triangleNormal(*P00, *P11, *P10);
        const bool backA = nA.z < 0, backB = nB.z < 0;
        // Intensities of A (P00, P01, P11) and B (P00, P11, P10).
        double a[3], b[3];
        if (shadingMode == kTriangularShading ||
            (shadingMode == kRectangularShading && backA != backB)) {
            std::fill(a, a + 3, faceIntensity(nA, backA));
            std::fill(b, b + 3, faceIntensity(nB, backB));
        } else if (shadingMode == kRectangularShading) {
            const double q = faceIntensity(quadNormal(*P00, *P01, *P11, *P10), backA);
            std::fill(a, a + 3, q);
            std::fill(b, b + 3, q);
        } else {
            const double n00A = faceIntensity(vertexNormal(i, j), backA);
            const double n11A = faceIntensity(vertexNormal(i + 1, j + 1), backA);
            a[0] = n00A;
            a[1] = faceIntensity(vertexNormal(i, j + 1), backA);
            a[2] = n11A;
            b[0] = backB == backA ? n00A : faceIntensity(vertexNormal(i, j), backB);
            b[1] = backB == backA ? n11A : faceIntensity(vertexNormal(i + 1, j + 1), backB);
            b[2] = faceIntensity(vertexNormal(i + 1, j), backB);
        }

        auto drawA = [&] {
            if (svg) outlineNear({{i, j}, {i, j + 1}, {i + 1, j + 1}});
            drawShadedTriangle(v00.x, v00.y, v00.z, a[0], v01.x, v01.y, v01.z, a[1], v11.x, v11.y, v11.z, a[2]);
            xBits.edge(drawArea, i + size_t(j) * nx, v00.x, v00.y, v01.x, v01.y, xGrid);
            yBits.edge(drawArea, i + size_t(j + 1) * (nx - 1), v01.x, v01.y, v11.x, v11.y, yGrid);
        };
        auto drawB = [&] {
            if (svg) outlineNear({{i, j}, {i + 1, j + 1}, {i + 1, j}});
            drawShadedTriangle(v00.x, v00.y, v00.z, b[0], v11.x, v11.y, v11.z, b[1], v10.x, v10.y, v10.z, b[2]);
            xBits.edge(drawArea, i + 1 + size_t(j) * nx, v11.x, v11.y, v10.x, v10.y, xGrid);
            yBits.edge(drawArea, i + size_t(j) * (nx - 1), v00.x, v00.y, v10.x, v10.y, yGrid);
        };
        auto idsA = [&](int id) {
            rasterizeFaceId(v00.x, v00.y, v01.x, v01.y, v11.x, v11.y, backA ? backIds : frontIds, width, id);
        };
        auto idsB = [&](int id) {
            rasterizeFaceId(v00.x, v00.y, v11.x, v11.y, v10.x, v10.y, backB ? backIds : frontIds, width, id);
        };
        // The corner off the diagonal farther from the viewer goes first.
        const double d01 = (xCoors[i] - vx) * (xCoors[i] - vx) + (yCoors[j + 1] - vz) * (yCoors[j + 1] - vz);
        const double d10 = (xCoors[i + 1] - vx) * (xCoors[i + 1] - vx) + (yCoors[j] - vz) * (yCoors[j] - vz);
        const bool aFirst = d01 >= d10;
        const int first = static_cast<int>(std::min<size_t>(2 * k + 1, INT32_MAX - 1));
        if (aFirst) {
            drawA();
            if (surfaceLines) idsA(first);
            drawB();
            if (surfaceLines) idsB(first + 1);
        } else {
            drawB();
            if (surfaceLines) idsB(first);
            drawA();
            if (surfaceLines) idsA(first + 1);
        }
        if (surfaceLines) cellIds[i + size_t(j) * (nx - 1)] = aFirst ? first : first + 1;
    }
    if (svg) svg->endMesh();
    drawArea->resolvePixels();
}

}  // namespace pv

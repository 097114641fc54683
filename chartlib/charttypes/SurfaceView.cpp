// The surface chart's view: the box corners, the rotation from elevation,
// rotation and twist, the perspective, the far corner (the walls stand on
// the planes through it) and where the three axes go.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "chartlib/chart/Axis.h"
#include "chartlib/charttypes/SurfaceChartImpl.h"
#include "chartlib/text/TTFText.h"
#include "chartlib/charttypes/ChartTypeMath.h"

namespace pv {

namespace {

using charttypes::kPi;

Point3D minus(const Point3D& a, const Point3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

}  // namespace

Point3D triangleNormal(const Point3D& a, const Point3D& b, const Point3D& c)
{
    Point3D u = minus(b, a);
    const Point3D v = minus(c, b);
    return u.cross(v.x, v.y, v.z).normalize();
}

Point3D quadNormal(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3)
{
    const Point3D* p[4] = {&p0, &p1, &p2, &p3};
    Point3D n;
    for (int i = 0; i < 4; ++i) {
        const Point3D& a = *p[i];
        const Point3D& b = *p[(i + 1) % 4];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n.normalize();
}

double SurfaceChartImpl::perspectiveDistance() const
{
    // Only a positive strength has a viewer in front of the box; anything
    // else is drawn in parallel.
    if (!(perspective > 0) || !std::isfinite(perspective)) return 0;
    const double e = perspective / 100 + 1;
    // Summed in 64 bits: a box wider than 32767 pixels would overflow 32.
    const int64_t squares = int64_t(xWidth) * xWidth + int64_t(yDepth) * yDepth;
    const double distance = std::sqrt(static_cast<double>(squares)) * 0.5 * e / (e - 1);
    // A viewer inside (or touching) the box would see parts of it behind
    // him, turned inside out and without bound in size: the viewer is kept
    // a little outside the sphere round the box.
    const double radius = 0.5 * std::sqrt(static_cast<double>(squares) + double(zHeight) * zHeight);
    return std::max(distance, 1.1 * radius);
}

Point3D SurfaceChartImpl::vertexNormal(int i, int j) const
{
    const Point3D* self = point(i, j);
    auto at = [&](int a, int b) {
        const Point3D* p = point(a, b);
        return p ? p : self;
    };
    const Point3D* A = i < gridNx - 1 ? at(i + 1, j) : self;
    const Point3D* B = i > 0 ? at(i - 1, j) : self;
    const Point3D* C = j > 0 ? at(i, j - 1) : self;
    const Point3D* D = j < gridNy - 1 ? at(i, j + 1) : self;
    Point3D u = minus(*B, *A);
    const Point3D v = minus(*D, *C);
    return u.cross(v.x, v.y, v.z).normalize();
}

void SurfaceChartImpl::setupView()
{
    const double W = xWidth, H = zHeight, D = yDepth;
    // Registered in this order; each kept under its corner code.
    const struct {
        int code;
        double x, y, z;
    } order[8] = {{0, 0, 0, 0}, {4, W, 0, 0}, {1, 0, H, 0}, {2, 0, 0, D},
                  {6, W, 0, D}, {5, W, H, 0}, {3, 0, H, D}, {7, W, H, D}};
    for (const auto& c : order) {
        corners[c.code] = {c.x, c.y, c.z};
        projCorners[c.code] = projection->addPoint(c.x, c.y, c.z);
    }
    projection->setOffset(-W * 0.5, -H * 0.5, -D * 0.5);

    // Straight up or down the rotation would leave the walls edge-on.
    if (elevation == 90) elevation = 89.999;
    else if (elevation == 270) elevation = 269.999;
    Matrix3 m;
    m.rotateZ(-twist * kPi / 180).rotateX(-elevation * kPi / 180).rotateY(-rotationAngle * kPi / 180);
    for (int i = 0; i < 9; ++i) view[i] = m.m[i];
    projection->setRotation(view);
    const double d = perspectiveDistance();
    if (d != 0) projection->setViewDistance(d);
    projection->setPixelMapping(1, -1, cx, cy);
    projection->transformAll();

    farCorner = 0;
    for (int k = 1; k < 8; ++k)
        if (projCorners[k]->z < projCorners[farCorner]->z) farCorner = k;
    const int f = farCorner;
    const Point3D& F = *projCorners[f];
    const Point3D& G = *projCorners[f ^ 6];
    const bool flag = G.y == F.y ? projCorners[f ^ 1]->y < F.y : G.y > F.y;
    const bool parity = ((f >> 2) ^ (f >> 1) ^ f) & 1;
    const bool s = parity != flag;

    const int h = (f & 1) ? zHeight : 0;
    xAxisObj->setPosition(0, h, (f & 2) ? 0 : yDepth);
    xAxisObj->setSide(s ? 1 : -1);
    yAxisObj->setPosition((f & 4) ? 0 : xWidth, h, yDepth);
    yAxisObj->setSide(s ? -4 : 4);

    // The z axis stands on one of the two vertical edges next to the far
    // corner.
    Point3D e{(f & 2) ? W : 0, 0, (f & 4) ? 0 : D};
    Point3D g{W - e.x, 0, D - e.z};
    const Point3D modelE = e, modelG = g;
    projection->rotate(e);
    projection->rotate(g);
    bool c;
    switch (zAxisPos) {
    case 4: c = !(g.x > e.x); break;
    case 6: c = g.x > e.x; break;
    case 2: c = !(g.z > e.z + 0.000001); break;
    default: c = g.z > e.z + 0.000001; break;
    }
    const Point3D& at = c ? modelG : modelE;
    zAxisObj->setPosition(clampPixel(at.x), 0, clampPixel(at.z));
    zOnZxWall = ((((f >> 2) ^ (f >> 1)) & 1) != 0) != c;
    const bool clear = c ? !(f & 4) : !(f & 2);
    zAxisObj->setSide((clear ? 1 : -1) * (zOnZxWall ? 3 : 2));
}

}  // namespace pv

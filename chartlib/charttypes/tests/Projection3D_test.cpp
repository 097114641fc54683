// The 3-D projection and lighting: matrices and projected points against
// numpy (golden/projection_golden.py), and the worked lighting cases.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chartlib/charttypes/Projection3D.h"

namespace pv {
namespace {

// Checks the projection scene and its vector helpers against numpy results read from a text file
// and against cases small enough to verify by hand. Each golden line starts with a tag followed by
// plain numbers: take reads them in order and expectNear compares them. One scene lives through
// the whole golden loop, so a matrix line sets the rotation that the point and normal lines after
// it are measured with. The other tests build their own scenes and cover defaults, perspective,
// pixel mapping, the three point lists, lighting and vector arithmetic.
std::vector<double> take(std::istringstream& in, int n)
{
    std::vector<double> v(n);
    for (double& x : v) in >> x;
    return v;
}

// The tolerance is relative above magnitude 1 and absolute below it: for a wanted 500, a tol of
// 1e-10 allows 5e-8. The length of want decides how many values are read from got.
void expectNear(const double* got, const std::vector<double>& want, double tol, const std::string& what)
{
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], tol * std::max(1.0, std::fabs(want[i]))) << what << " [" << i << "]";
}

TEST(Projection3D, MatricesAndProjectedPointsMatchNumpy)
{
    std::ifstream in(std::string(PV_SOURCE_DIR) + "/chartlib/charttypes/tests/golden/projection_golden.txt");
    ASSERT_TRUE(in);
    Projection3D scene;
    int matrices = 0, points = 0, normals = 0;
    for (std::string text; std::getline(in, text);) {
        std::istringstream line(text);
        std::string tag;
        line >> tag;
        if (tag == "M") {
            const auto angles = take(line, 3), m = take(line, 9), normal = take(line, 9);
            Matrix3 r;
            // The order of the three turns matters, since rotations about different axes do not
            // commute.
            r.rotateZ(angles[0]).rotateX(angles[1]).rotateY(angles[2]);
            const double rowScale[3] = {1.0, 2.0, 0.5};
            // Index i / 3 is the row, so entries 3 to 5 are doubled. Unequal row scales make this
            // more than a rotation; with a pure rotation, normals and directions would transform
            // alike and a mix-up would go unnoticed.
            for (int i = 0; i < 9; ++i) r.m[i] *= rowScale[i / 3];
            expectNear(r.m, m, 1e-12, "rotation");
            scene.setRotation(r.m);
            expectNear(scene.rotation(), m, 1e-12, "stored rotation");
            expectNear(scene.normalMatrix(), normal, 1e-10, "normal matrix");
            ++matrices;
        } else if (tag == "P") {
            const auto d = take(line, 1), off = take(line, 3), p = take(line, 3), want = take(line, 3);
            scene.setViewDistance(d[0]);
            scene.setOffset(off[0], off[1], off[2]);
            Point3D q{p[0], p[1], p[2]};
            scene.project(q);
            // Reads three doubles starting at x, which relies on x, y and z lying next to each
            // other in that order.
            expectNear(&q.x, want, 1e-10, "projected point");
            ++points;
        } else if (tag == "T") {
            const auto v = take(line, 3), want = take(line, 3);
            Point3D n{v[0], v[1], v[2]};
            scene.transformNormal(n);
            expectNear(&n.x, want, 1e-10, "normal");
            ++normals;
        }
    }
    // Lines with another tag are skipped silently, so these counts catch a shortened or mistagged
    // golden file. They must change along with it.
    EXPECT_EQ(matrices, 6);
    EXPECT_EQ(points, 12);
    EXPECT_EQ(normals, 6);
}

TEST(Projection3D, DefaultsPerspectiveAndPixelMapping)
{
    Projection3D scene;
    Point3D p{3, -4, 5};
    // The exact comparisons show that a new scene applies no rotation, offset or perspective: any
    // scaling for z = 5 would move x off 3.
    scene.project(p);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, -4);
    EXPECT_EQ(p.z, 5);
    EXPECT_EQ(scene.toPixelX(7.25), 7.25);
    EXPECT_EQ(scene.toPixelY(-2.5), -2.5);

    struct Case {
        double distance, z, factor;
    } cases[] = {
        {1000, 500, 2.0},  // d / (d - z)
        {1e6, 500, 1.0},   // from 1e6 on the view is parallel
        {500, 500, 100},   // the eye itself: scaled by 100, no division by zero
        {1000, -1000, 0.5},
    };
    for (const Case& c : cases) {
        scene.setViewDistance(c.distance);
        Point3D q{10, -6, c.z};
        scene.project(q);
        EXPECT_DOUBLE_EQ(q.x, 10 * c.factor) << c.distance;
        EXPECT_DOUBLE_EQ(q.y, -6 * c.factor) << c.distance;
        // Depth is left out of the perspective scaling: at distance 1000, (10, -6, 500) becomes
        // (20, -12, 500).
        EXPECT_EQ(q.z, c.z);
    }

    scene.setPixelMapping(2, -1, 100, 50);
    EXPECT_EQ(scene.toPixelX(10), 120);
    // 50 + (-1) * 10 = 40; a negative scale flips the y axis.
    EXPECT_EQ(scene.toPixelY(10), 40);

    // transformAll: points projected, directions rotated only, normals
    // through the normal matrix; a singular rotation keeps the transposed
    // rotation as the normal matrix.
    Projection3D s2;
    // The second row is twice the first, so the determinant is 0 and there is no inverse.
    const double singular[9] = {1, 2, 3, 2, 4, 6, 0, 0, 1};
    s2.setRotation(singular);
    const double transposed[9] = {1, 2, 0, 2, 4, 0, 3, 6, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s2.normalMatrix()[i], transposed[i]);
}

TEST(Projection3D, TransformAllTreatsEachListItsOwnWay)
{
    Projection3D scene;
    // Maps (x, y) to (-y, x).
    const double turn[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};  // 90 degrees about z
    scene.setRotation(turn);
    scene.setOffset(1, 0, 0);
    Point3D* p = scene.addPoint(1, 0, 0);
    Point3D* v = scene.addDirection(1, 0, 0);
    Point3D* n = scene.addNormal(0, 3, 0);
    // Results are written in place, so the pointers from the add calls show them. The point goes
    // (1, 0) to (2, 0) to (0, 2), the normal (0, 3) to (-3, 0) to (-1, 0).
    scene.transformAll();
    EXPECT_NEAR(p->x, 0, 1e-15);
    EXPECT_NEAR(p->y, 2, 1e-15);  // offset added before the rotation
    EXPECT_NEAR(v->x, 0, 1e-15);
    EXPECT_NEAR(v->y, 1, 1e-15);  // no offset for a direction
    EXPECT_NEAR(n->x, -1, 1e-15);
    EXPECT_NEAR(n->y, 0, 1e-15);  // rotated and normalised
}

TEST(Projection3D, LightIntensityWorkedCases)
{
    Projection3D scene;
    const Point3D towards{0, 0, 1}, away{0, 0, -1};
    struct Case {
        const char* name;
        Point3D normal;
        double ka, kd, ks, n, want;
    } cases[] = {
        {"facing the light", towards, 1, 1, 0, 0, 1.0},
        {"away, positive diffuse: ambient only", away, 1, 1, 0, 0, 0.5},
        {"away, negative diffuse lights the back", away, 1, -1, 0, 0, 1.0},
        {"towards, negative diffuse: ambient only", towards, 1, -1, 0, 0, 0.5},
        // Mirrored light straight at the viewer: r = 1, adds ks * 0.5.
        {"specular", towards, 0, 0, 1, 8, 0.5},
    };
    // The wanted values add half of ka to half of kd times the cosine, the latter only when
    // positive: facing away with kd = -1 gives 0.5 + 0.5.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(scene.lightIntensity(c.normal, c.ka, c.kd, c.ks, c.n), c.want) << c.name;

    // r <= 0 adds nothing, also with shininess 0 (0^0 would be 1).
    scene.setViewDirection(1, 0, 0);
    EXPECT_DOUBLE_EQ(scene.lightIntensity(towards, 0, 0, 1, 0), 0.0);
    scene.setViewDirection(0, 0, -1);
    // Here r is -1, so only the diffuse half remains.
    EXPECT_DOUBLE_EQ(scene.lightIntensity(towards, 0, 1, 1, 0), 0.5);

    scene.setLightDirection(0, 0, 5);
    // The direction is stored at unit length; a zero vector stays zero instead of becoming NaN.
    EXPECT_EQ(scene.lightDirection().z, 1);
    scene.setLightDirection(0, 0, 0);
    EXPECT_EQ(scene.lightDirection().x, 0);
    EXPECT_EQ(scene.lightDirection().y, 0);
    EXPECT_EQ(scene.lightDirection().z, 0);
    // A zero light direction leaves the ambient term alone.
    EXPECT_DOUBLE_EQ(scene.lightIntensity(towards, 0.6, 1, 0, 0), 0.3);
}

TEST(Point3D, VectorOperations)
{
    Point3D v{1, 2, 3};
    // The product replaces v itself: x = 2 * 6 - 3 * 5 = -3.
    v.cross(4, 5, 6);
    EXPECT_EQ(v.x, -3);
    EXPECT_EQ(v.y, 6);
    EXPECT_EQ(v.z, -3);
    EXPECT_EQ(v.dot(1, 1, 1), 0);
    Point3D zero;
    zero.normalize();
    EXPECT_EQ(zero.length(), 0);
    Point3D w{3, 0, 4};
    EXPECT_EQ(w.length(), 5);
    w.normalize();
    EXPECT_DOUBLE_EQ(w.x, 0.6);
    EXPECT_DOUBLE_EQ(w.z, 0.8);

    double m[9] = {2, 0, 0, 0, 4, 0, 0, 0, 0.5};
    invertMatrix3(m);
    // Powers of two invert without rounding, so exact comparison works.
    EXPECT_EQ(m[0], 0.5);
    EXPECT_EQ(m[4], 0.25);
    EXPECT_EQ(m[8], 2);
}

}  // namespace
}  // namespace pv

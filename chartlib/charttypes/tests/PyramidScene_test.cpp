// The pyramid chart's 3-D scene: projection, perspective, light, face
// normals and facing, shared borders and the outline of visible faces.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/charttypes/PyramidSceneFaces.h"
#include "chartlib/contour/ContourPathBuilder.h"
#include "chartlib/draw/surface/ColorCodes.h"

namespace pv::pyramid {
namespace {

TEST(PyramidScene, ProjectionAndPerspective) {
    Projection3D scene;
    Point3D p{3, -4, 5};
    scene.project(p);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, -4);
    EXPECT_EQ(p.z, 5);
    EXPECT_EQ(scene.toPixelX(7.5), 7.5);
    scene.setViewDistance(1000);
    Point3D q{10, 20, 500};
    scene.project(q);
    EXPECT_EQ(q.x, 20);
    EXPECT_EQ(q.y, 40);
    EXPECT_EQ(q.z, 500);
    scene.setViewDistance(1e6);
    Point3D r{10, 20, 500};
    scene.project(r);
    EXPECT_EQ(r.x, 10);
    // A quarter turn about z: x goes to y; the normal matrix of a rotation is the rotation.
    const double turn[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    scene.setRotation(turn);
    scene.setOffset(1, 0, 0);
    Point3D s{0, 0, 0};
    scene.project(s);
    EXPECT_NEAR(s.x, 0, 1e-15);
    EXPECT_NEAR(s.y, 1, 1e-15);
    Point3D n{2, 0, 0};
    scene.transformNormal(n);
    EXPECT_NEAR(n.y, 1, 1e-15);
}

TEST(PyramidScene, LightIntensity) {
    Projection3D scene;
    const Point3D towards{0, 0, 1}, away{0, 0, -1};
    EXPECT_DOUBLE_EQ(scene.lightIntensity(towards, 1, 1, 0, 0), 1.0);
    EXPECT_DOUBLE_EQ(scene.lightIntensity(away, 1, 1, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(scene.lightIntensity(away, 1, -1, 0, 0), 1.0);
    // Specular: the mirrored light meets the view straight on.
    EXPECT_DOUBLE_EQ(scene.lightIntensity(towards, 0, 0, 1, 8), 0.5);
    scene.setViewDirection(1, 0, 0);
    EXPECT_DOUBLE_EQ(scene.lightIntensity(towards, 0, 0, 1, 0), 0.0);
    scene.setLightDirection(0, 0, 5);
    EXPECT_DOUBLE_EQ(scene.lightIntensity(towards, 0, 1, 0, 0), 0.5);
    scene.setLightDirection(0, 0, 0);
    EXPECT_DOUBLE_EQ(scene.lightIntensity(towards, 1, 1, 0, 0), 0.5);
}

// A unit square in x-y at height z, its corners anticlockwise.
struct Square {
    Point3D* p[4];
    Edge3D* e[4];
};
Square square(Projection3D& scene, double z, uint32_t color = 0x000000) {
    Square s;
    const double xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) s.p[i] = scene.addPoint(xy[i][0], xy[i][1], z);
    for (int i = 0; i < 4; ++i) s.e[i] = scene.addEdge(s.p[i], s.p[(i + 1) % 4], color);
    return s;
}

TEST(PyramidScene, FaceNormalsAndFacing) {
    Projection3D scene;
    Square s = square(scene, 0);
    Face3D* face = scene.addFace(s.e, nullptr, 4, 0x808080);
    scene.transformAll();
    EXPECT_EQ(face->normal().z, 1);
    EXPECT_TRUE(face->isFrontFacing());
    EXPECT_FALSE(face->isBackFacing());
    face->setLighting(-1, 0.3, -1, -1);
    EXPECT_EQ(face->ambient, 1);
    EXPECT_EQ(face->diffuse, 0.3);
    EXPECT_EQ(face->specular, 0);

    // A face tilted until its normal's z is exactly 0.001 is neither.
    Projection3D tilted;
    const double z = 0.001;
    const double h = std::sqrt(1 - z * z);
    Point3D* a = tilted.addPoint(0, 0, 0);
    Point3D* b = tilted.addPoint(1, 0, 0);
    Point3D* c = tilted.addPoint(1, z, h);
    Edge3D* edges[3] = {tilted.addEdge(a, b, 0), tilted.addEdge(b, c, 0), tilted.addEdge(c, a, 0)};
    Face3D* f = tilted.addFace(edges, nullptr, 3, 0);
    EXPECT_NEAR(f->normal().z, 0.001, 1e-12);
}

TEST(PyramidScene, SharedEdgesAreDrawnOnceByTheFrontFace) {
    Projection3D scene;
    // Two triangles on the edge (0,0)-(1,1): one facing away, one facing the viewer.
    Point3D* a = scene.addPoint(0, 0, 0);
    Point3D* b = scene.addPoint(1, 1, 0);
    Point3D* c = scene.addPoint(1, 0, 0);
    Point3D* d = scene.addPoint(0, 1, 0);
    Edge3D* shared = scene.addEdge(a, b, 0x000000);
    Edge3D* hidden = scene.addEdge(b, c, kTransparent);
    Edge3D* e2 = scene.addEdge(c, a, 0x000000);
    Edge3D* e3 = scene.addEdge(a, d, 0x000000);
    Edge3D* e4 = scene.addEdge(d, b, 0x000000);
    // a, d, b: clockwise in x-y, so facing away.
    Edge3D* backEdges[3] = {e3, e4, shared};
    Edge3D* frontEdges[3] = {e2, hidden, shared};
    Face3D* back = scene.addFace(backEdges, nullptr, 3, 0);
    Face3D* front = scene.addFace(frontEdges, nullptr, 3, 0);
    scene.transformAll();
    ASSERT_TRUE(back->isBackFacing());
    ASSERT_TRUE(front->isFrontFacing());
    ContourPathBuilder builder;
    back->drawn = true;
    back->drawEdges(builder, scene);
    EXPECT_FALSE(shared->drawn);
    EXPECT_TRUE(e3->drawn && e4->drawn);
    front->drawn = true;
    front->drawEdges(builder, scene);
    EXPECT_TRUE(shared->drawn);
    EXPECT_FALSE(hidden->drawn);
}

TEST(PyramidScene, OutlineOfVisibleFaces) {
    // A unit cube seen along (1, 1, 1) from outside shows three faces, each
    // edge of them shared in opposite directions: an outline of six edges.
    Projection3D scene;
    Point3D* v[8];
    for (int i = 0; i < 8; ++i) v[i] = scene.addPoint(i & 1, (i >> 1) & 1, (i >> 2) & 1);
    auto edge = [&](int i, int j) { return scene.addEdge(v[i], v[j], 0); };
    // Faces as corner cycles, anticlockwise seen from outside.
    const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    std::vector<Face3D*> faces;
    std::vector<std::vector<Edge3D*>> made;
    std::vector<std::pair<std::pair<int, int>, Edge3D*>> known;
    for (const auto& q : quads) {
        std::vector<Edge3D*> edges;
        for (int k = 0; k < 4; ++k) {
            const int i = q[k], j = q[(k + 1) % 4];
            Edge3D* found = nullptr;
            for (auto& [key, e] : known)
                if ((key.first == i && key.second == j) || (key.first == j && key.second == i)) found = e;
            if (!found) {
                found = edge(i, j);
                known.push_back({{i, j}, found});
            }
            edges.push_back(found);
        }
        faces.push_back(scene.addFace(edges, 0));
    }
    // Look along (1, 1, 1): a proper rotation that takes it onto z.
    const double s2 = std::sqrt(2.0), s6 = std::sqrt(6.0), s3 = std::sqrt(3.0);
    const double m[9] = {-1 / s2, 1 / s2, 0, -1 / s6, -1 / s6, 2 / s6, 1 / s3, 1 / s3, 1 / s3};
    scene.setRotation(m);
    scene.transformAll();
    int front = 0;
    for (Face3D* f : faces) front += f->isFrontFacing() ? 1 : 0;
    ASSERT_EQ(front, 3);
    EXPECT_EQ(scene.visibleOutline(faces).size(), 6u);
    EXPECT_EQ(scene.visibleOutline({faces[1]}).size(), 4u);
    EXPECT_TRUE(scene.visibleOutline({faces[0]}).empty());
}

}  // namespace
}  // namespace pv::pyramid

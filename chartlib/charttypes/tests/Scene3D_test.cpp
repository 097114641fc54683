// Faces and edges of a 3-D scene: Newell normals against numpy on random
// planar polygons (golden/projection_golden.py), facing tests, fills,
// shared borders and the visible outline of a cube.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chartlib/charttypes/Scene3D.h"
#include "chartlib/contour/ContourPathBuilder.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {
namespace {

// A polygon face through the points in order.
Face3D* polygonFace(Projection3D& scene, const std::vector<Point3D*>& pts, uint32_t colour = 0x808080)
{
    // The remainder closes the loop: with four points the last edge runs from point 3 back to
    // point 0. New edges are made on every call, so two faces built here from the same points
    // share those points but no edge.
    std::vector<Edge3D*> edges;
    for (size_t i = 0; i < pts.size(); ++i) edges.push_back(scene.addEdge(pts[i], pts[(i + 1) % pts.size()], 0));
    return scene.addFace(edges, colour);
}

// An N row holds the number of corners, their coordinates and then the expected normal. The
// polygon must be read in full before the normal, since the row has no other separator.
TEST(Face3D, NewellNormalsMatchNumpyOnPlanarPolygons)
{
    std::ifstream in(std::string(PV_SOURCE_DIR) + "/chartlib/charttypes/tests/golden/projection_golden.txt");
    ASSERT_TRUE(in);
    int faces = 0;
    for (std::string text; std::getline(in, text);) {
        std::istringstream line(text);
        std::string tag;
        line >> tag;
        // Rows with other tags share the golden file and are passed over.
        if (tag != "N") continue;
        int n = 0;
        line >> n;
        Projection3D scene;
        std::vector<Point3D*> pts;
        for (int i = 0; i < n; ++i) {
            double x, y, z;
            line >> x >> y >> z;
            pts.push_back(scene.addPoint(x, y, z));
        }
        double want[3];
        line >> want[0] >> want[1] >> want[2];
        scene.transformAll();
        // The face is added only after transformAll has run, so its normal cannot come from that
        // pass.
        const Point3D& got = polygonFace(scene, pts)->normal();
        EXPECT_NEAR(got.x, want[0], 1e-9) << text;
        EXPECT_NEAR(got.y, want[1], 1e-9);
        EXPECT_NEAR(got.z, want[2], 1e-9);
        ++faces;
    }
    // Without this count a golden file that had lost its N rows would pass with nothing compared.
    EXPECT_EQ(faces, 12);
}

TEST(Face3D, FacingThresholdAndLightingCoefficients)
{
    Projection3D scene;
    Point3D* a = scene.addPoint(0, 0, 0);
    Point3D* b = scene.addPoint(1, 0, 0);
    Point3D* c = scene.addPoint(1, 1, 0);
    Point3D* d = scene.addPoint(0, 1, 0);
    Face3D* ccw = polygonFace(scene, {a, b, c, d});
    // The same four corners in reverse order, so the normal is the opposite of the first face's.
    Face3D* cw = polygonFace(scene, {a, d, c, b});
    scene.transformAll();
    EXPECT_TRUE(ccw->isFrontFacing());
    EXPECT_FALSE(ccw->isBackFacing());
    EXPECT_EQ(ccw->normal().z, 1);
    EXPECT_TRUE(cw->isBackFacing());

    // Exactly at the threshold: neither; just inside it: back-facing.
    cw->cachedNormal = {0, std::sqrt(1 - 1e-6), 0.001};
    EXPECT_FALSE(cw->isFrontFacing());
    EXPECT_FALSE(cw->isBackFacing());
    // The test is on z alone against 0.001, not on its sign: a face seen almost edge-on, with z =
    // 0.0005, already counts as back-facing.
    cw->cachedNormal = {0, 1, 0.0005};
    EXPECT_TRUE(cw->isBackFacing());

    // A negative coefficient selects a fixed value, here ambient 1, specular 0 and shininess 0,
    // while the 0.3 is stored as given.
    ccw->setLighting(-1, 0.3, -1, -1);
    EXPECT_EQ(ccw->ambient, 1.0);
    EXPECT_EQ(ccw->diffuse, 0.3);
    EXPECT_EQ(ccw->specular, 0);
    EXPECT_EQ(ccw->shininess, 0);
}

TEST(Face3D, SharedEdgeIsDrawnOnceByTheFrontFace)
{
    Projection3D scene;
    Point3D* a = scene.addPoint(0, 0, 0);
    Point3D* b = scene.addPoint(10, 0, 0);
    Point3D* c = scene.addPoint(10, 10, 0);
    Point3D* d = scene.addPoint(0, 10, 0);
    Point3D* e = scene.addPoint(20, 0, 0);
    Point3D* f = scene.addPoint(20, 10, 0);
    Edge3D* ab = scene.addEdge(a, b, 0);
    Edge3D* bc = scene.addEdge(b, c, 0);
    Edge3D* cd = scene.addEdge(c, d, 0);
    Edge3D* da = scene.addEdge(d, a, kHiddenEdge);
    Edge3D* be = scene.addEdge(b, e, 0);
    Edge3D* ef = scene.addEdge(e, f, 0);
    Edge3D* fc = scene.addEdge(f, c, 0);
    // The left square runs clockwise (back-facing), the right one
    // counter-clockwise; they share b-c.
    Face3D* back = scene.addFace({da, cd, bc, ab}, 0x808080);
    // The corners follow from the order of the list, not from each edge's own direction: bc was
    // made from b to c, yet this face runs b, e, f, c and returns along it from c to b.
    Face3D* front = scene.addFace({be, ef, fc, bc}, 0x808080);
    scene.transformAll();
    ASSERT_TRUE(back->isBackFacing());
    ASSERT_TRUE(front->isFrontFacing());

    ContourPathBuilder builder;
    // Set by hand because drawEdges is called here without draw, which would otherwise set it.
    back->drawn = true;
    back->drawEdges(builder, scene);
    EXPECT_FALSE(bc->drawn) << "left to the front face";
    EXPECT_FALSE(da->drawn) << "a hidden edge never reaches the builder";
    EXPECT_TRUE(ab->drawn && cd->drawn);
    // The back face has to go first: only then does the test show that the shared edge was left
    // undrawn for this one.
    front->drawn = true;
    front->drawEdges(builder, scene);
    EXPECT_TRUE(bc->drawn && be->drawn && ef->drawn && fc->drawn);
    // Six segments reach the builder, b-c once.
    int segments = 0;
    // A path of k points has k - 1 segments, so the sum does not depend on how the builder joins
    // edges into paths. Seven edges less the hidden one make 6; drawing b-c twice would make 7.
    for (const ContourPath* path : builder.paths()) segments += path->count() - 1;
    EXPECT_EQ(segments, 6);
}

TEST(Face3D, FlatAndSmoothFillsFollowTheLighting)
{
    DrawAreaImpl surface;
    surface.setSize(40, 20, 0xFFFFFF);
    Projection3D scene;
    auto square = [&](double x0, uint32_t colour) {
        return polygonFace(scene, {scene.addPoint(x0, 0, 0), scene.addPoint(x0 + 20, 0, 0),
                                   scene.addPoint(x0 + 20, 20, 0), scene.addPoint(x0, 20, 0)},
                           colour);
    };
    Face3D* lit = square(0, 0x4080C0);     // ambient 0.5 + diffuse 0.5: unchanged
    Face3D* dim = square(20, 0x4080C0);
    // With ambient 1 and diffuse 0 the weights differ from the default halves, and the result is
    // half of each channel: 40, 80, C0 become 20, 40, 60 in hex.
    dim->setLighting(1, 0, 0, 0);          // ambient only: half brightness
    scene.transformAll();
    lit->draw(scene, &surface);
    dim->draw(scene, &surface);
    // Pixels are resolved before they are read back. The two points sampled are the middles of the
    // squares, well away from the border at x = 20, and the mask drops the top byte.
    surface.resolvePixels();
    EXPECT_EQ(surface.getPixel(10, 10) & 0xFFFFFF, 0x4080C0u);
    EXPECT_EQ(surface.getPixel(30, 10) & 0xFFFFFF, 0x204060u);
    EXPECT_TRUE(lit->drawn);

    // Smooth shading from vertex normals: every normal facing away from
    // the light leaves the ambient half at every pixel.
    DrawAreaImpl s2;
    s2.setSize(20, 20, 0xFFFFFF);
    Projection3D scene2;
    std::vector<Point3D*> pts = {scene2.addPoint(0, 0, 0), scene2.addPoint(20, 0, 0), scene2.addPoint(20, 20, 0),
                                 scene2.addPoint(0, 20, 0)};
    std::vector<Edge3D*> edges;
    std::vector<Point3D*> normals;
    for (int i = 0; i < 4; ++i) {
        edges.push_back(scene2.addEdge(pts[i], pts[(i + 1) % 4], 0));
        normals.push_back(scene2.addNormal(0, 0, -1));
    }
    // The face itself runs counter-clockwise and faces the viewer, so its own normal would give
    // full brightness. Half brightness therefore shows that the corner normals were used instead.
    Face3D* smooth = scene2.addFace(edges, normals, 0x4080C0);
    scene2.transformAll();
    smooth->draw(scene2, &s2);
    s2.resolvePixels();
    EXPECT_EQ(s2.getPixel(10, 10) & 0xFFFFFF, 0x204060u);
}

// The cube's faces, each running counter-clockwise seen from outside.
struct Cube {
    // The pointers in faces and edges come from this scene and nothing here deletes them, so use
    // them only while the Cube exists.
    Projection3D scene;
    std::vector<Face3D*> faces;
    std::vector<Edge3D*> edges;

    explicit Cube(const double rotation[9])
    {
        Point3D* p[2][2][2];
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 2; ++y)
                for (int z = 0; z < 2; ++z) p[x][y][z] = scene.addPoint(x, y, z);
        // Keyed by the unordered pair of ends, so two neighbouring faces that run along an edge in
        // opposite directions get the same Edge3D. The 24 sides of the six faces thus make 12
        // edges. With separate edges visibleOutline could not tell inner borders from outer ones.
        std::map<std::set<Point3D*>, Edge3D*> byEnds;
        auto edge = [&](Point3D* a, Point3D* b) {
            Edge3D*& e = byEnds[{a, b}];
            // The map creates a null entry for a new pair, and the reference fills that entry in
            // place.
            if (!e) edges.push_back(e = scene.addEdge(a, b, 0));
            return e;
        };
        // The tests rely on this order: face 0 is the one at z = 1, which faces the viewer when
        // unrotated, and face 1 is the opposite one at z = 0.
        const int corners[6][4][3] = {
            {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
            {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}, {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}},
            {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
        };
        for (const auto& f : corners) {
            std::vector<Edge3D*> fe;
            for (int i = 0; i < 4; ++i) {
                const int* a = f[i];
                const int* b = f[(i + 1) % 4];
                fe.push_back(edge(p[a[0]][a[1]][a[2]], p[b[0]][b[1]][b[2]]));
            }
            faces.push_back(scene.addFace(fe, 0x808080));
        }
        // Moves the cube's centre to the origin. The offset applies before the rotation, so the
        // cube turns about its own middle; transformAll comes last because it uses both.
        scene.setOffset(-0.5, -0.5, -0.5);
        scene.setRotation(rotation);
        scene.transformAll();
    }
};

TEST(Projection3D, VisibleOutlineOfACube)
{
    Matrix3 oblique;
    oblique.rotateX(0.5).rotateY(0.6);
    Cube cube(oblique.m);
    int front = 0;
    for (Face3D* f : cube.faces) front += f->isFrontFacing();
    ASSERT_EQ(front, 3);
    const auto outline = cube.scene.visibleOutline(cube.faces);
    // Three visible faces have 12 sides; the three edges between them are counted twice, which
    // leaves 12 - 2 * 3 = 6.
    ASSERT_EQ(outline.size(), 6u);
    // A closed loop: consecutive edges share a point, and none is an inner
    // edge between two visible faces.
    for (size_t i = 0; i < outline.size(); ++i) {
        const Edge3D* a = outline[i];
        const Edge3D* b = outline[(i + 1) % outline.size()];
        // Edges keep the direction they were made in, so neighbours in the loop may meet at either
        // end of each.
        EXPECT_TRUE(a->start == b->start || a->start == b->end || a->end == b->start || a->end == b->end) << i;
        EXPECT_FALSE(a->firstFace->isFrontFacing() && a->secondFace->isFrontFacing()) << i;
    }

    // Seen straight on, one face: its own four edges.
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Unrotated, the four side faces have normals with z = 0, below the facing threshold, so only
    // face 0 is visible.
    Cube straight(identity);
    const auto one = straight.scene.visibleOutline(straight.faces);
    ASSERT_EQ(one.size(), 4u);
    for (Edge3D* e : one) EXPECT_TRUE(e->firstFace == straight.faces[0] || e->secondFace == straight.faces[0]);

    // No visible face: empty.
    std::vector<Face3D*> backOnly = {straight.faces[1]};
    EXPECT_TRUE(straight.scene.visibleOutline(backOnly).empty());
}

// Records the gradient end points a face brush asks for.
class GradientProbe : public DrawAreaImpl {
public:
    int sx = 0, sy = 0, ex = 0, ey = 0;
    // Notes the end points and passes the call on, so drawing goes on as usual. Only the latest
    // call is kept.
    uint32_t linearLightingColor(const int profile[], int count, const int whiteness[], int count2, uint32_t base,
                                 int startX, int startY, int endX, int endY) override
    {
        sx = startX, sy = startY, ex = endX, ey = endY;
        return DrawAreaImpl::linearLightingColor(profile, count, whiteness, count2, base, startX, startY, endX, endY);
    }
};

TEST(Lighting3D, GradientRunsAlongTheAxisOnAFaceSeenStraightOn)
{
    GradientProbe surface;
    surface.setSize(40, 40, 0xFFFFFF);
    Projection3D scene;
    // Pixel x is x + 5 and pixel y is 30 - y, so the axis from (0,0) to (10,0) runs from pixel
    // (5,30) to (15,30).
    scene.setPixelMapping(1, -1, 5, 30);
    Point3D* p0 = scene.addPoint(0, 0, 0);
    Point3D* p1 = scene.addPoint(10, 0, 0);
    // It differs from p0 only in depth, so both land on pixel (5,30). Like the rest it is added
    // before transformAll, although it is not used until the second brush.
    Point3D* eye = scene.addPoint(0, 0, 7);  // an axis seen end-on
    Face3D* face = polygonFace(scene, {scene.addPoint(0, 0, 0), scene.addPoint(20, 0, 0), scene.addPoint(20, 20, 0),
                                       scene.addPoint(0, 20, 0)});
    const int profile[4] = {0, 512, 256, 1024};
    face->setBrush(std::make_unique<Lighting3D>(p0, p1, 4, profile));
    scene.transformAll();
    face->draw(scene, &surface);
    EXPECT_EQ(surface.sx, 5);
    EXPECT_EQ(surface.sy, 30);
    EXPECT_EQ(surface.ex, 15);
    EXPECT_EQ(surface.ey, 30);

    // Degenerate axis: no division by zero, the gradient ends at the end point.
    Lighting3D endOn(p0, eye, 4, profile);
    // The earlier draw left ex at 15, so reading 5 afterwards proves that this call set it anew.
    endOn.drawFace(scene, &surface, *face);
    EXPECT_EQ(surface.ex, 5);
    EXPECT_EQ(surface.ey, 30);
}

}  // namespace
}  // namespace pv

// The triangulation against scipy's Delaunay triangles and linear
// interpolation (golden/triangulation_golden.py), smooth interpolation
// against scipy's Clough-Tocher interpolant (golden/smooth_golden.py),
// hand-worked small cases, and bad input.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chartlib/contour/TriangulationImpl.h"
#include "chartlib/contour/tests/ContourTestSupport.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {
namespace {

using testing::kUntouched;

using Triangle = std::array<int32_t, 6>;  // corners sorted by x, then y

struct ScatteredPoints {
    std::vector<int32_t> x, y;
    std::vector<double> z;
    void add(int32_t px, int32_t py, double pz)
    {
        x.push_back(px);
        y.push_back(py);
        z.push_back(pz);
    }
    int count() const { return static_cast<int>(x.size()); }
};

struct Deleter {
    void operator()(Triangulation* t) const { t->destroy(); }
};
using Owned = std::unique_ptr<Triangulation, Deleter>;

Owned build(const ScatteredPoints& p)
{
    return Owned(createTriangulation(p.count(), p.x.data(), p.count(), p.y.data(), p.count(), p.z.data()));
}

std::set<Triangle> trianglesOf(const Triangulation* t)
{
    std::set<Triangle> out;
    static_cast<const TriangulationImpl*>(t)->forEachTriangle(
        [&](const TriangulationVertex& a, const TriangulationVertex& b, const TriangulationVertex& c) {
            std::array<std::pair<int32_t, int32_t>, 3> v{{{a.x, a.y}, {b.x, b.y}, {c.x, c.y}}};
            std::sort(v.begin(), v.end());
            out.insert({v[0].first, v[0].second, v[1].first, v[1].second, v[2].first, v[2].second});
        });
    return out;
}

std::vector<double> interpolated(Triangulation* t, int columns, int rows, int step, bool smooth)
{
    std::vector<double> raster(static_cast<size_t>(columns) * rows, kUntouched);
    t->interpolateGrid(static_cast<int>(raster.size()), raster.data(), columns, step, smooth);
    return raster;
}

struct TriangulationCase {
    std::string name;
    int columns = 0, rows = 0, step = 0;
    ScatteredPoints points;
    std::set<Triangle> triangles;
    std::vector<double> values;
};

std::vector<TriangulationCase> readTriangulationGolden()
{
    std::vector<TriangulationCase> cases;
    testing::forEachGoldenLine("triangulation_golden.txt", [&](const std::string& tag, std::istringstream& line) {
        if (tag == "case") {
            cases.emplace_back();
            line >> cases.back().name >> cases.back().columns >> cases.back().rows >> cases.back().step;
        } else if (tag == "points") {
            int32_t x, y;
            double z;
            while (line >> x >> y >> z) cases.back().points.add(x, y, z);
        } else if (tag == "triangle") {
            Triangle t;
            for (int32_t& v : t) line >> v;
            cases.back().triangles.insert(t);
        } else if (tag == "values") {
            cases.back().values = testing::goldenValues(line);
        }
    });
    return cases;
}

TEST(Triangulation, MatchesScipyDelaunayAndLinearInterpolation)
{
    auto cases = readTriangulationGolden();
    ASSERT_EQ(cases.size(), 4u);
    for (const TriangulationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The point order must not matter: build from the points reversed too.
        ScatteredPoints reversed = c.points;
        std::reverse(reversed.x.begin(), reversed.x.end());
        std::reverse(reversed.y.begin(), reversed.y.end());
        std::reverse(reversed.z.begin(), reversed.z.end());
        for (const ScatteredPoints* p : {&c.points, static_cast<const ScatteredPoints*>(&reversed)}) {
            Owned t = build(*p);
            ASSERT_TRUE(t);
            EXPECT_EQ(trianglesOf(t.get()), c.triangles);
            testing::expectRasterMatches(interpolated(t.get(), c.columns, c.rows, c.step, false), c.values,
                                         kUntouched);
        }
    }
}

TEST(Triangulation, SmallCases)
{
    // One triangle: the three samples on its corners, the fourth outside.
    ScatteredPoints three;
    three.add(0, 0, 0);
    three.add(16, 0, 16);
    three.add(0, 16, 32);
    Owned t = build(three);
    EXPECT_EQ(interpolated(t.get(), 2, 2, 16, false), (std::vector<double>{0, 16, 32, kUntouched}));
    EXPECT_EQ(interpolated(t.get(), 2, 2, 16, true), (std::vector<double>{0, 16, 32, kUntouched}));

    // Points at one position are one vertex with the mean of their z,
    // whatever their order; the mean of two huge z is not infinite.
    for (double second : {99.0, 1.5e308}) {
        ScatteredPoints twice = three;
        twice.add(16, 0, second);
        twice.add(16, 0, second);
        twice.add(16, 0, 16);
        for (bool reversed : {false, true}) {
            if (reversed) {
                std::reverse(twice.x.begin(), twice.x.end());
                std::reverse(twice.y.begin(), twice.y.end());
                std::reverse(twice.z.begin(), twice.z.end());
            }
            Owned merged = build(twice);
            const auto& vertices = static_cast<TriangulationImpl*>(merged.get())->vertices();
            ASSERT_EQ(vertices.size(), 3u);
            // (16 + 99 + 99 + 16) / 4, and half of 1.5e308
            EXPECT_DOUBLE_EQ(vertices[2].z, second == 99.0 ? 57.5 : 7.5e307);
        }
    }
    // A pair at one position too: z 0 and 2 make the corner's 1.
    ScatteredPoints pair = three;
    pair.add(0, 0, 2);
    Owned paired = build(pair);
    for (bool smooth : {false, true}) EXPECT_EQ(interpolated(paired.get(), 2, 2, 16, smooth)[0], 1) << smooth;

    // Four points on a circle: one diagonal, two triangles covering the square.
    ScatteredPoints square;
    square.add(0, 0, 1);
    square.add(32, 0, 1);
    square.add(32, 32, 1);
    square.add(0, 32, 1);
    Owned sq = build(square);
    EXPECT_EQ(static_cast<TriangulationImpl*>(sq.get())->edgeCount(), 5u);
    EXPECT_EQ(trianglesOf(sq.get()).size(), 2u);
    auto filled = interpolated(sq.get(), 3, 3, 16, false);
    EXPECT_EQ(std::count(filled.begin(), filled.end(), 1.0), 9);

    // Collinear points: a chain of edges, nothing written.
    ScatteredPoints line;
    for (int i = 0; i < 5; ++i) line.add(i * 16, i * 8, i);
    Owned chain = build(line);
    EXPECT_EQ(static_cast<TriangulationImpl*>(chain.get())->edgeCount(), 4u);
    auto none = interpolated(chain.get(), 6, 6, 16, false);
    EXPECT_EQ(std::count(none.begin(), none.end(), kUntouched), 36);
}

TEST(Triangulation, SmoothSurfaceKeepsVertexValuesAndAgreesAlongEdges)
{
    // A bumpy surface sampled at scattered lattice points.
    ScatteredPoints p;
    for (int i = 0; i < 30; ++i) {
        int32_t x = (i * 37) % 160, y = (i * 53 + 7) % 160;
        p.add(x, y, std::sin(x / 30.0) * std::cos(y / 25.0) * 10);
    }
    Owned t = build(p);
    auto raster = interpolated(t.get(), 161, 161, 1, true);
    for (int i = 0; i < p.count(); ++i)
        EXPECT_DOUBLE_EQ(raster[static_cast<size_t>(p.y[i]) * 161 + p.x[i]], p.z[i]) << i;
    // Along an edge the surface is the cubic through its two ends with their
    // slopes, whichever triangle is drawn: at the middle of every edge with
    // a sample there, (za + zb) / 2 + (d . (ga - gb)) / 8.
    auto* impl = static_cast<TriangulationImpl*>(t.get());
    int checked = 0;
    impl->forEachTriangle([&](const TriangulationVertex& a, const TriangulationVertex& b, const TriangulationVertex&) {
        if ((a.x + b.x) % 2 || (a.y + b.y) % 2) return;
        double want = (a.z + b.z) / 2 + ((b.x - a.x) * (a.gx - b.gx) + (b.y - a.y) * (a.gy - b.gy)) / 8.0;
        double got = raster[static_cast<size_t>((a.y + b.y) / 2) * 161 + (a.x + b.x) / 2];
        EXPECT_NEAR(got, want, 1e-9 * (1 + std::fabs(want)));
        ++checked;
    });
    EXPECT_GT(checked, 5);
}

TEST(Triangulation, SmoothSurfaceHasNoKinkAcrossEdges)
{
    // The cubic pieces of neighbouring triangles meet with one slope, so
    // across an edge the surface bends no more than inside a triangle. The
    // bumpy surface of the test above, 100 times as large (z from -10 to
    // 10): at the middle of every inner edge that is not horizontal, the
    // second difference along the row over one unit stays below 2e-5, which
    // the curvature of the cubic pieces reaches to within a factor 3; a kink
    // makes it the jump in slope, 1e-4 and more.
    ScatteredPoints p;
    for (int i = 0; i < 30; ++i) {
        int32_t x = (i * 37) % 160 * 100, y = (i * 53 + 7) % 160 * 100;
        p.add(x, y, std::sin(x / 3000.0) * std::cos(y / 2500.0) * 10);
    }
    std::set<std::pair<int32_t, int32_t>> middles;
    {
        Owned t = build(p);
        std::map<std::pair<const TriangulationVertex*, const TriangulationVertex*>, int> sides;
        static_cast<TriangulationImpl*>(t.get())->forEachTriangle(
            [&](const TriangulationVertex& a, const TriangulationVertex& b, const TriangulationVertex& c) {
                for (auto [u, v] : {std::pair{&a, &b}, {&b, &c}, {&c, &a}})
                    if (u->y != v->y) ++sides[{std::min(u, v), std::max(u, v)}];
            });
        for (auto [edge, count] : sides)
            if (count == 2)
                middles.insert({(edge.first->x + edge.second->x) / 2, (edge.first->y + edge.second->y) / 2});
    }
    ASSERT_GT(middles.size(), 30u);
    double worst = 0;
    for (auto [mx, my] : middles) {
        // Moved so that the middle is sample 1 of a raster of one row.
        ScatteredPoints moved = p;
        for (int i = 0; i < moved.count(); ++i) {
            moved.x[i] -= mx - 1;
            moved.y[i] -= my;
        }
        auto row = interpolated(build(moved).get(), 3, 1, 1, true);
        worst = std::max(worst, std::fabs(row[0] - 2 * row[1] + row[2]));
    }
    EXPECT_LT(worst, 2e-5);
}

TEST(Triangulation, BadInput)
{
    double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> raster(16, kUntouched);
    auto fill = [&](Triangulation* t) {
        ASSERT_TRUE(t);
        t->interpolateGrid(16, raster.data(), 4, 16, true);
        t->interpolateGrid(16, raster.data(), 0, 16, false);
        t->interpolateGrid(16, raster.data(), 4, 0, false);
        t->interpolateGrid(0, nullptr, 4, 16, false);
        t->destroy();
    };
    int32_t xs[] = {0, 16, 0, 16}, ys[] = {0, 0, 16, 16};
    double zs[] = {1, 2, 3, 4}, nans[] = {nan, nan, nan, nan};
    fill(createTriangulation(0, nullptr, 0, nullptr, 0, nullptr));
    fill(createTriangulation(1, xs, 1, ys, 1, zs));
    fill(createTriangulation(4, xs, 4, nullptr, 4, zs));
    // A short y or z array limits the points read.
    Owned two(createTriangulation(4, xs, 2, ys, 4, zs));
    EXPECT_EQ(static_cast<TriangulationImpl*>(two.get())->vertices().size(), 2u);
    // Points without a value are left out.
    fill(createTriangulation(4, xs, 4, ys, 4, nans));
    EXPECT_EQ(std::count(raster.begin(), raster.end(), kUntouched), 16);
    // All at one place; all on one vertical line; extreme coordinates.
    int32_t same[] = {5, 5, 5, 5}, column[] = {0, 10, 20, 30};
    fill(createTriangulation(4, same, 4, same, 4, zs));
    fill(createTriangulation(4, same, 4, column, 4, zs));
    int32_t big[] = {INT32_MIN, INT32_MAX, 0, INT32_MAX}, bigY[] = {INT32_MAX, INT32_MIN, 0, INT32_MAX};
    fill(createTriangulation(4, big, 4, bigY, 4, zs));
}

TEST(Triangulation, HugeValuesInterpolateSmoothlyToNumbers)
{
    // Slope fits over differences of z near the largest double overflow;
    // the vertices then keep the slopes they had, and every sample is a
    // number. On a grid one unit apart z rises along x alone: the fit's x
    // slope overflows while its y slope stays a number.
    std::mt19937_64 engine(1);
    ScatteredPoints scattered, grid;
    for (int i = 0; i < 12; ++i) {
        const auto x = static_cast<int32_t>(engine() % 4801);
        scattered.add(x, static_cast<int32_t>(engine() % 4801), i % 2 ? 1e306 : -1e306);
    }
    for (int32_t x = 0; x < 5; ++x)
        for (int32_t y = 0; y < 5; ++y) grid.add(x, y, (x - 2) * 6e307);
    for (const ScatteredPoints* p : {&scattered, &grid}) {
        Owned t = build(*p);
        const bool g = p == &grid;
        const auto raster = interpolated(t.get(), g ? 5 : 301, g ? 5 : 301, g ? 1 : 16, true);
        int written = 0, numbers = 0;
        for (double v : raster)
            if (v != kUntouched) {
                ++written;
                numbers += std::isfinite(v);
            }
        EXPECT_GT(written, g ? 24 : 1000);
        EXPECT_EQ(numbers, written) << (g ? "grid" : "scattered");
    }
}

TEST(Triangulation, ManyRepeatedAndCollinearPoints)
{
    // A lattice has four cocircular points in every square, rows of
    // collinear points, and every point given three times.
    ScatteredPoints p;
    for (int r = 0; r < 3; ++r)
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) p.add(x * 16, y * 16, x + 2.0 * y);
    Owned t = build(p);
    auto* impl = static_cast<TriangulationImpl*>(t.get());
    EXPECT_EQ(impl->vertices().size(), 144u);
    // Euler: a triangulated 12 x 12 lattice has 2 * 11 * 11 triangles.
    EXPECT_EQ(trianglesOf(t.get()).size(), 242u);
    // A plane is reproduced exactly by linear interpolation.
    auto raster = interpolated(t.get(), 12, 12, 16, false);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) EXPECT_NEAR(raster[y * 12 + x], x + 2.0 * y, 1e-12);
}


TEST(Triangulation, SmoothSurfaceFollowsCurvedDataCloserThanStraightPieces)
{
    // Smooth interpolation is there to follow a curved surface between the
    // points better than the triangles' planes do. Over 400 points scattered
    // on a square of 4800 units (positions whole, z exact there), in the
    // middle three fifths away from the hull's long thin triangles, the root
    // mean square error against the true surface, over six point sets, is at
    // most 1 / 4.5 of linear interpolation's: 6.0 to 11.1 times smaller as
    // gradients are estimated, 3.6 to 4.8 with the plane fitted at each
    // vertex left unrefined. The same holds over 200 points each with a
    // partner a sixteenth of a pixel away, positions rounded as a layer
    // rounds them and z of the unrounded point: 6.0 to 12.0 times smaller,
    // where slopes fitted to each point's own side of its partner left it
    // 2.2 to 2.9.
    constexpr int kExtent = 4800, kStep = 16, kSide = kExtent / kStep + 1;
    constexpr double kAtLeast = 4.5;
    const struct {
        const char* name;
        double (*at)(double u, double v);
    } surfaces[] = {
        {"paraboloid", [](double u, double v) { return u * u + v * v; }},
        {"cubic", [](double u, double v) { return u * u * u - 2 * u * v * v + v; }},
        {"waves", [](double u, double v) { return std::sin(3 * u) * std::cos(2 * v); }},
    };
    const struct {
        const char* name;
        int points;
        bool partners;
        unsigned sets;
    } kinds[] = {{"points", 400, false, 6}, {"pairs", 200, true, 3}};
    for (const auto& kind : kinds)
        for (const auto& surface : surfaces) {
            SCOPED_TRACE(std::string(kind.name) + ", " + surface.name);
            const auto truth = [&](double x, double y) { return surface.at(x / kExtent, y / kExtent); };
            double smoothSquares = 0, linearSquares = 0;
            int probes = 0;
            for (unsigned seed = 1; seed <= kind.sets; ++seed) {
                std::mt19937_64 engine(seed);
                ScatteredPoints p;
                const auto add = [&](double x, double y) {
                    p.add(static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y)), truth(x, y));
                };
                for (int32_t x : {0, kExtent})
                    for (int32_t y : {0, kExtent}) add(x, y);
                for (int i = 0; i < kind.points; ++i) {
                    const double x = static_cast<double>(engine() % (kExtent + 1));
                    const double y = static_cast<double>(engine() % (kExtent + 1));
                    add(x, y);
                    if (!kind.partners) continue;
                    const double angle = static_cast<double>(engine() % 6284) / 1000;
                    add(std::clamp(x + std::cos(angle), 0.0, double{kExtent}),
                        std::clamp(y + std::sin(angle), 0.0, double{kExtent}));
                }
                Owned t = build(p);
                const auto smooth = interpolated(t.get(), kSide, kSide, kStep, true);
                const auto linear = interpolated(t.get(), kSide, kSide, kStep, false);
                for (int row = kSide / 5; row <= kSide * 4 / 5; ++row)
                    for (int column = kSide / 5; column <= kSide * 4 / 5; ++column) {
                        const size_t at = static_cast<size_t>(row) * kSide + column;
                        const double want = truth(column * kStep, row * kStep);
                        ASSERT_NE(smooth[at], kUntouched);
                        smoothSquares += (smooth[at] - want) * (smooth[at] - want);
                        linearSquares += (linear[at] - want) * (linear[at] - want);
                        ++probes;
                    }
            }
            ASSERT_GT(probes, 0);
            const double smoothError = std::sqrt(smoothSquares / probes);
            const double linearError = std::sqrt(linearSquares / probes);
            std::printf("%-6s %-10s smooth %.6f, linear %.6f: %.2f times closer\n", kind.name, surface.name,
                        smoothError, linearError, linearError / smoothError);
            EXPECT_LE(smoothError * kAtLeast, linearError);
        }
}

TEST(Triangulation, SmoothSurfaceIsAsCloseAsAnIndependentC1Interpolant)
{
    // Point sets spread evenly, with points near the hull's edge, along
    // transects, and with pairs a sixteenth of a pixel apart; positions
    // whole, z exact there. In the middle three fifths of the plot, smooth
    // interpolation of each surface must come within 1.5 times the largest
    // error of scipy's Clough-Tocher interpolant, and wherever that one is
    // clearly closer than the triangles' planes, so must it be. A pair that
    // close says nothing of the slope once positions are rounded, so a set
    // with pairs is held to Clough-Tocher's error on its points without the
    // partners: the pairs must not spoil the slopes around them.
    constexpr int kSide = 151, kStep = 32, kFrom = kSide / 5, kTo = kSide * 4 / 5;
    constexpr double kExtent = 4800, kWithin = 1.5, kClearly = 0.8;
    const std::map<std::string, double (*)(double u, double v)> surfaces = {
        {"saddle", [](double u, double v) { return (2 * u - 1) * (2 * u - 1) - (2 * v - 1) * (2 * v - 1); }},
        {"bump",
         [](double u, double v) { return std::exp(-((u - 0.45) * (u - 0.45) + (v - 0.55) * (v - 0.55)) / 0.08); }},
        {"plane", [](double u, double v) { return 3 * u - 2 * v + 1; }},
    };
    struct Reference {
        std::string set, surface;
        std::vector<std::pair<int32_t, int32_t>> points;
        double error = 0;
    };
    std::vector<Reference> references;
    std::string set;
    std::vector<std::pair<int32_t, int32_t>> points;
    testing::forEachGoldenLine("smooth_golden.txt", [&](const std::string& tag, std::istringstream& line) {
        if (tag == "set") {
            std::string kind, number;
            line >> kind >> number;
            set = kind + " " + number;
            points.clear();
        } else if (tag == "points") {
            for (int32_t x, y; line >> x >> y;) points.emplace_back(x, y);
        } else if (tag == "reference" || tag == "alone") {
            Reference r{set, "", points};
            line >> r.surface >> r.error;
            // The error without partners replaces the one with them.
            if (tag == "alone" && !references.empty()) references.pop_back();
            references.push_back(r);
        }
    });
    ASSERT_EQ(references.size(), 45u);
    for (const Reference& r : references) {
        SCOPED_TRACE(r.set + ", " + r.surface);
        const auto at = surfaces.at(r.surface);
        ScatteredPoints p;
        for (auto [x, y] : r.points) p.add(x, y, at(x / kExtent, y / kExtent));
        Owned t = build(p);
        const auto smooth = interpolated(t.get(), kSide, kSide, kStep, true);
        const auto linear = interpolated(t.get(), kSide, kSide, kStep, false);
        double smoothError = 0, linearError = 0;
        for (int row = kFrom; row <= kTo; ++row)
            for (int column = kFrom; column <= kTo; ++column) {
                const size_t i = static_cast<size_t>(row) * kSide + column;
                const double want = at(column * kStep / kExtent, row * kStep / kExtent);
                ASSERT_NE(smooth[i], kUntouched);
                smoothError = std::max(smoothError, std::fabs(smooth[i] - want));
                linearError = std::max(linearError, std::fabs(linear[i] - want));
            }
        EXPECT_LE(smoothError, kWithin * r.error) << "linear " << linearError;
        if (r.error <= kClearly * linearError) {
            EXPECT_LE(smoothError, kClearly * linearError);
        }
    }
}


TEST(Triangulation, SmoothSurfaceKeepsACrestBetweenTwoHullPoints)
{
    // z = u³ - 2uv² + v (u, v the position over the plot) rises along the
    // side u = 1 from 1 to a crest of 1.125 at v = 1/4 and falls to 0. Points
    // on a lattice 10 pixels apart and a column a pixel inside that side
    // show the crest (up to 1.115); on the side itself lie the corners and
    // points at v = 0.1 and 0.7, so the crest lies between two hull points
    // whose z are 1.08 and 0.72. Along that side the smooth surface stays
    // within 0.015 of the true one (straight pieces miss by 0.135; a slope
    // held to the rise between the two points flattens the crest by 0.02).
    // The same set turned four ways, and upside down for a trough.
    constexpr int kExtent = 4800, kStep = 16, kSide = kExtent / kStep + 1;
    const auto truth = [](double u, double v) { return u * u * u - 2 * u * v * v + v; };
    for (int turn = 0; turn < 4; ++turn)
        for (double sign : {1.0, -1.0}) {
            SCOPED_TRACE("turn " + std::to_string(turn) + (sign > 0 ? ", crest" : ", trough"));
            const auto place = [turn](int32_t x, int32_t y) -> std::pair<int32_t, int32_t> {
                switch (turn) {
                case 0: return {x, y};
                case 1: return {kExtent - x, y};
                case 2: return {y, x};
                default: return {y, kExtent - x};
                }
            };
            ScatteredPoints p;
            const auto add = [&](int32_t x, int32_t y) {
                const auto [px, py] = place(x, y);
                p.add(px, py, sign * truth(static_cast<double>(x) / kExtent, static_cast<double>(y) / kExtent));
            };
            for (int32_t y = 0; y <= kExtent; y += 160) {
                for (int32_t x = 0; x < kExtent; x += 160) add(x, y);
                add(kExtent - kStep, y);
            }
            for (int32_t y : {0, 480, 3360, kExtent}) add(kExtent, y);
            Owned t = build(p);
            const auto smooth = interpolated(t.get(), kSide, kSide, kStep, true);
            double worst = 0;
            for (int along = 0; along < kSide; ++along) {
                const auto [x, y] = place(kExtent, along * kStep);
                const double got = smooth[static_cast<size_t>(y / kStep) * kSide + static_cast<size_t>(x / kStep)];
                ASSERT_NE(got, kUntouched);
                worst = std::max(worst, std::fabs(got - sign * truth(1, static_cast<double>(along) / (kSide - 1))));
            }
            EXPECT_LE(worst, 0.015);
        }
}


TEST(Triangulation, SmoothSurfaceHeldAtTheHullsEdgeKeepsItsShapeElsewhere)
{
    // z = u³ - 2uv² + v over points in 40 clusters that leave the plot's
    // sides bare but for its corners: the surface dips 0.089 below the
    // lowest point along the side v = 1, so the slopes along that edge are
    // held back there. A corner held back for one edge keeps what its other
    // edge and the triangles beside it need, so the largest error against
    // the true surface over the whole plot, in the mean over six sets, stays
    // within 0.19: 0.179 (0.174 with no holding back at all; 0.204 with
    // every hull point held within bounds of its own, 0.219 with a held
    // corner's slope moved towards none).
    constexpr int kExtent = 4800, kStep = 16, kSide = kExtent / kStep + 1;
    const auto truth = [](double u, double v) { return u * u * u - 2 * u * v * v + v; };
    double sum = 0;
    constexpr int kSets = 6;
    for (unsigned seed = 1; seed <= kSets; ++seed) {
        std::mt19937_64 engine(seed);
        const auto between = [&](double from, double to) {
            return from + (to - from) * static_cast<double>(engine() >> 11) * 0x1.0p-53;
        };
        ScatteredPoints p;
        const auto add = [&](double x, double y) {
            p.add(static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y)),
                  truth(x / kExtent, y / kExtent));
        };
        for (int32_t x : {0, kExtent})
            for (int32_t y : {0, kExtent}) add(x, y);
        for (int cluster = 0; cluster < 40; ++cluster) {
            const double cx = between(0.05, 0.95) * kExtent, cy = between(0.05, 0.95) * kExtent;
            const double half = between(2, 15) * kStep;
            for (int k = 0; k < 40; ++k)
                add(std::clamp(cx + between(-half, half), 0.0, double{kExtent}),
                    std::clamp(cy + between(-half, half), 0.0, double{kExtent}));
        }
        Owned t = build(p);
        const auto smooth = interpolated(t.get(), kSide, kSide, kStep, true);
        double worst = 0;
        for (int row = 0; row < kSide; ++row)
            for (int column = 0; column < kSide; ++column) {
                const double got = smooth[static_cast<size_t>(row) * kSide + column];
                ASSERT_NE(got, kUntouched);
                worst = std::max(worst, std::fabs(got - truth(column / (kSide - 1.0), row / (kSide - 1.0))));
            }
        sum += worst;
    }
    EXPECT_LE(sum / kSets, 0.19);
}


TEST(Triangulation, SmoothSurfaceAlongTheHullsSidesStaysWithinTwoPercentOfItsData)
{
    // A steep front, z = tanh(20 (u + v - 1)) in four turns, over points
    // spread evenly with the plot's corners: the cubic along each hull edge
    // is held to the data's range and 2 % of it beyond, at the turns where
    // it swings furthest. Every sample of the outermost rows and columns
    // stays there (0.0191 at most; 0.0213 when a turn is looked for three
    // quarters of the way to where it is).
    constexpr int kExtent = 4800, kStep = 16, kSide = kExtent / kStep + 1;
    static double (*const fronts[])(double, double) = {
        [](double u, double v) { return std::tanh(20 * (u + v - 1)); },
        [](double u, double v) { return std::tanh(20 * (v - u)); },
        [](double u, double v) { return -std::tanh(20 * (u + v - 1)); },
        [](double u, double v) { return std::tanh(20 * (u - v)); },
    };
    for (int count : {400, 1600})
        for (unsigned seed = 1; seed <= 4; ++seed)
            for (size_t turn = 0; turn < std::size(fronts); ++turn) {
                SCOPED_TRACE(std::to_string(count) + " points, set " + std::to_string(seed) + ", front " +
                             std::to_string(turn));
                const auto front = fronts[turn];
                std::mt19937_64 engine(seed);
                ScatteredPoints p;
                const auto add = [&](int32_t x, int32_t y) {
                    p.add(x, y, front(static_cast<double>(x) / kExtent, static_cast<double>(y) / kExtent));
                };
                for (int32_t x : {0, kExtent})
                    for (int32_t y : {0, kExtent}) add(x, y);
                for (int i = 0; i < count; ++i) {
                    const auto x = static_cast<int32_t>(engine() % (kExtent + 1));
                    add(x, static_cast<int32_t>(engine() % (kExtent + 1)));
                }
                Owned t = build(p);
                const auto smooth = interpolated(t.get(), kSide, kSide, kStep, true);
                const auto [low, high] = std::minmax_element(p.z.begin(), p.z.end());
                double worst = 0;
                for (int row = 0; row < kSide; ++row)
                    for (int column = 0; column < kSide; ++column) {
                        if (row % (kSide - 1) && column % (kSide - 1)) continue;
                        const double got = smooth[static_cast<size_t>(row) * kSide + column];
                        ASSERT_NE(got, kUntouched);
                        worst = std::max({worst, got - *high, *low - got});
                    }
                EXPECT_LE(worst / (*high - *low), 0.02);
            }
}

}  // namespace
}  // namespace pv

// What every triangulation must be, over generated point sets: no triangle's
// circumcircle holds another point, the triangles tile the convex hull
// (their areas add up to the hull's, and there are 2n - 2 - h of them for n
// points with h on the hull's boundary), and linear and smooth
// interpolation of a plane give the plane at every raster sample inside the
// hull, smooth interpolation also when the points' positions were rounded
// and their z were not. The hull,
// the areas and the in-circle answers are worked out here, in exact integer
// arithmetic of their own, not with the triangulation's predicates.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "chartlib/contour/TriangulationImpl.h"
#include "chartlib/contour/tests/ContourTestSupport.h"

namespace pv {
namespace {

using Wide = __int128;
using Position = std::pair<int64_t, int64_t>;

// The positions the surface chart's raster gives: 1023 steps of 256.
constexpr int64_t kSurfaceExtent = 1023 * 256;

struct PointSet {
    explicit PointSet(std::string label, std::vector<Position> at = {})
        : name(std::move(label)), points(std::move(at))
    {
    }
    std::string name;
    std::vector<Position> points;
};

// The plane every set samples.
double planeAt(double x, double y) { return 3 + x / 4 - y / 8; }

Wide crossOf(Position o, Position a, Position b)
{
    return Wide(a.first - o.first) * (b.second - o.second) - Wide(a.second - o.second) * (b.first - o.first);
}

// 1 when d lies inside the circle through a, b, c (counter-clockwise), 0 on
// it, -1 outside: the lifted determinant about d. Exact for sets whose
// extent is below 2^30.
int circleSide(Position a, Position b, Position c, Position d)
{
    const Wide ax = a.first - d.first, ay = a.second - d.second, bx = b.first - d.first, by = b.second - d.second,
               cx = c.first - d.first, cy = c.second - d.second;
    const Wide s = (ax * ax + ay * ay) * (bx * cy - by * cx) - (bx * bx + by * by) * (ax * cy - ay * cx) +
                   (cx * cx + cy * cy) * (ax * by - ay * bx);
    return (s > 0) - (s < 0);
}

// The hull's corners, counter-clockwise, without points inside its edges.
std::vector<Position> hullCorners(std::vector<Position> p)
{
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return p;
    std::vector<Position> lower, upper;
    for (Position q : p) {
        while (lower.size() >= 2 && crossOf(lower[lower.size() - 2], lower.back(), q) <= 0) lower.pop_back();
        lower.push_back(q);
    }
    for (auto it = p.rbegin(); it != p.rend(); ++it) {
        while (upper.size() >= 2 && crossOf(upper[upper.size() - 2], upper.back(), *it) <= 0) upper.pop_back();
        upper.push_back(*it);
    }
    lower.pop_back();
    upper.pop_back();
    lower.insert(lower.end(), upper.begin(), upper.end());
    return lower;
}

// -1 strictly inside the hull, 0 on its boundary, 1 outside.
int hullSide(const std::vector<Position>& hull, Position q)
{
    int side = -1;
    for (size_t i = 0; i < hull.size(); ++i) {
        const Position a = hull[i], b = hull[(i + 1) % hull.size()];
        const Wide c = crossOf(a, b, q);
        if (c < 0) return 1;
        if (c == 0) {
            const bool within = std::min(a.first, b.first) <= q.first && q.first <= std::max(a.first, b.first) &&
                                std::min(a.second, b.second) <= q.second && q.second <= std::max(a.second, b.second);
            if (!within) return 1;
            side = 0;
        }
    }
    return side;
}

struct ScatteredDeleter {
    void operator()(Triangulation* t) const { t->destroy(); }
};

// Builds the set's triangulation (the points given twice, the second time
// reversed, so every position is repeated) and checks it.
void expectSoundTriangulation(const PointSet& set)
{
    SCOPED_TRACE(set.name);
    std::vector<int32_t> xs, ys;
    std::vector<double> zs;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t k = 0; k < set.points.size(); ++k) {
            const Position p = set.points[pass == 0 ? k : set.points.size() - 1 - k];
            xs.push_back(static_cast<int32_t>(p.first));
            ys.push_back(static_cast<int32_t>(p.second));
            zs.push_back(planeAt(static_cast<double>(p.first), static_cast<double>(p.second)));
        }
    const int n = static_cast<int>(xs.size());
    std::unique_ptr<Triangulation, ScatteredDeleter> t(createTriangulation(n, xs.data(), n, ys.data(), n, zs.data()));
    ASSERT_TRUE(t);

    std::vector<Position> distinct = set.points;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const std::vector<Position> hull = hullCorners(distinct);
    Wide hullArea = 0;
    for (size_t i = 0; hull.size() >= 3 && i < hull.size(); ++i)
        hullArea += crossOf({0, 0}, hull[i], hull[(i + 1) % hull.size()]);

    Wide area = 0;
    int triangles = 0, flat = 0, notEmpty = 0;
    static_cast<const TriangulationImpl*>(t.get())->forEachTriangle(
        [&](const TriangulationVertex& a, const TriangulationVertex& b, const TriangulationVertex& c) {
            ++triangles;
            Position pa{a.x, a.y}, pb{b.x, b.y}, pc{c.x, c.y};
            Wide twice = crossOf(pa, pb, pc);
            if (twice == 0) ++flat;
            if (twice < 0) std::swap(pb, pc);
            area += twice < 0 ? -twice : twice;
            for (Position d : distinct)
                if (d != pa && d != pb && d != pc && circleSide(pa, pb, pc, d) > 0) ++notEmpty;
        });
    EXPECT_EQ(flat, 0);
    EXPECT_EQ(notEmpty, 0) << "points inside circumcircles";
    EXPECT_TRUE(area == hullArea) << "the triangles do not tile the hull";
    int onBoundary = 0;
    for (Position d : distinct) onBoundary += hullSide(hull, d) == 0;
    const int expected = hullArea == 0 ? 0 : 2 * static_cast<int>(distinct.size()) - 2 - onBoundary;
    EXPECT_EQ(triangles, expected);

    // A raster of about 40 x 40 samples over the points, where it can reach
    // them (its samples start at 0).
    int64_t maxX = 0, maxY = 0;
    for (Position d : distinct) {
        if (d.first < 0 || d.second < 0 || d.first > kSurfaceExtent || d.second > kSurfaceExtent) return;
        maxX = std::max(maxX, d.first);
        maxY = std::max(maxY, d.second);
    }
    const int step = static_cast<int>(std::max<int64_t>(1, std::max(maxX, maxY) / 40));
    const int columns = static_cast<int>(maxX / step) + 2, rows = static_cast<int>(maxY / step) + 2;
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smooth" : "linear");
        std::vector<double> raster(static_cast<size_t>(columns) * rows, testing::kUntouched);
        t->interpolateGrid(static_cast<int>(raster.size()), raster.data(), columns, step, smooth);
        int wrong = 0, missing = 0;
        double worst = 0;
        for (int j = 0; j < rows; ++j)
            for (int k = 0; k < columns; ++k) {
                const double got = raster[static_cast<size_t>(j) * columns + k];
                const double want = planeAt(static_cast<double>(k) * step, static_cast<double>(j) * step);
                if (got == testing::kUntouched) {
                    missing += hullSide(hull, {int64_t{k} * step, int64_t{j} * step}) < 0;
                } else if (!(std::fabs(got - want) <= 1e-9 * (1 + std::fabs(want)))) {
                    ++wrong;
                    worst = std::max(worst, std::fabs(got - want));
                }
            }
        EXPECT_EQ(wrong, 0) << "samples off the plane, by up to " << worst;
        EXPECT_EQ(missing, 0) << "samples inside the hull left unwritten";
    }
}

// Point sets drawn from a generator whose sequence the standard fixes.
class PointSource {
public:
    explicit PointSource(unsigned seed) : engine_(seed) {}
    int64_t below(int64_t limit) { return static_cast<int64_t>(engine_() % static_cast<uint64_t>(limit)); }
    // Uniform in [from, to), from the generator's top 53 bits.
    double between(double from, double to) { return from + (to - from) * std::ldexp(double(engine_() >> 11), -53); }

private:
    std::mt19937_64 engine_;
};

TEST(TriangulationProperties, RowsOfCollinearPointsOfUnequalExtentAndOffset)
{
    // Two rows as two transects give them: every row of 3 to 9 points beside
    // one of 4 to 12 shifted by 0 to 3, at a contour layer's scale, at the
    // scale of a surface over 300 x 220 pixels, and across the surface's
    // whole raster (where rounded in-circle products once made an edge twice).
    const std::pair<double, int64_t> scales[] = {
        {16, 16}, {5376.0 / 9, 5376}, {kSurfaceExtent / 14.0, kSurfaceExtent}};
    for (const auto& scale : scales) {
        const double spacing = scale.first;
        const int64_t apart = scale.second;
        for (int upper = 3; upper <= 9; ++upper)
            for (int lower = 4; lower <= 12; ++lower)
                for (int shift = 0; shift <= 3; ++shift) {
                    PointSet set("rows " + std::to_string(upper) + "/" + std::to_string(lower) + " shifted " +
                                 std::to_string(shift) + " spacing " + std::to_string(spacing));
                    auto at = [&](int i) { return static_cast<int64_t>(std::floor(i * spacing + 0.5)); };
                    for (int i = 0; i < upper; ++i) set.points.push_back({at(i), apart});
                    for (int i = 0; i < lower; ++i) set.points.push_back({at(i + shift), 0});
                    expectSoundTriangulation(set);
                }
    }
    // The chart of two transects with a gap in each, as a surface maps it.
    PointSet transects("two transects with gaps");
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9}) transects.points.push_back({(i * 5376 + 4) / 9, 5376});
    for (int i : {2, 3, 4, 5, 6, 8, 9}) transects.points.push_back({(i * 5376 + 4) / 9, 0});
    expectSoundTriangulation(transects);
    // Three to six rows of random length, offset and spacing.
    PointSource source(77);
    for (int set = 0; set < 60; ++set) {
        PointSet rows("rows, set " + std::to_string(set));
        const int64_t unitX = 1 + source.below(30000), unitY = 1 + source.below(60000);
        for (int64_t r = 0, count = 3 + source.below(4); r < count; ++r) {
            const int64_t first = source.below(4), length = 1 + source.below(12), gap = 1 + source.below(2);
            for (int64_t i = 0; i < length; ++i) rows.points.push_back({(first + i * gap) * unitX, r * unitY});
        }
        expectSoundTriangulation(rows);
    }
}

TEST(TriangulationProperties, LatticesWithHoles)
{
    // Every cell of a lattice is a cocircular square, and every row and
    // column a line; about one node in five is missing. Spacings of 0 are
    // drawn anew for each set, up to the surface raster's extent.
    PointSource source(5);
    const std::pair<int64_t, int64_t> spacings[] = {{16, 16}, {1, 7}, {4096, 4096}, {0, 0}};
    for (const auto& [fixedX, fixedY] : spacings)
        for (int set = 0; set < 15; ++set) {
            const int64_t columns = 2 + source.below(11), rows = 2 + source.below(11);
            const int64_t sx = fixedX ? fixedX : 1 + source.below(kSurfaceExtent / (columns - 1)),
                          sy = fixedY ? fixedY : 1 + source.below(kSurfaceExtent / (rows - 1));
            PointSet lattice(std::to_string(columns) + " x " + std::to_string(rows) + " lattice, spacing " +
                             std::to_string(sx) + " x " + std::to_string(sy));
            for (int64_t c = 0; c < columns; ++c)
                for (int64_t r = 0; r < rows; ++r)
                    if (source.below(5) != 0) lattice.points.push_back({c * sx, r * sy});
            expectSoundTriangulation(lattice);
        }
}

TEST(TriangulationProperties, CocircularPoints)
{
    // 5525^2 is a sum of two squares in many ways: dozens of lattice points
    // lie on that one circle, and four of them make each square.
    std::vector<Position> circle;
    for (int64_t x = -5525; x <= 5525; ++x) {
        const int64_t rest = 5525 * 5525 - x * x;
        const auto y = static_cast<int64_t>(std::llround(std::sqrt(static_cast<double>(rest))));
        if (y * y == rest) {
            circle.push_back({x + 6000, y + 6000});
            if (y != 0) circle.push_back({x + 6000, 6000 - y});
        }
    }
    ASSERT_GT(circle.size(), 50u);
    expectSoundTriangulation(PointSet("all points of the circle", circle));
    PointSource source(9);
    for (int set = 0; set < 20; ++set) {
        PointSet part("part of the circle, set " + std::to_string(set));
        for (Position p : circle)
            if (source.below(3) != 0) part.points.push_back(p);
        if (set % 2) part.points.push_back({6000, 6000});  // and its centre
        expectSoundTriangulation(part);
    }
    // Squares of one centre turned against each other, and squares side by
    // side sharing their corners.
    PointSet turned("turned squares"), sideBySide("squares side by side");
    for (auto [a, b] : {std::pair<int64_t, int64_t>{5, 0}, {0, 5}, {3, 4}, {4, 3}})
        for (int64_t sa : {-1, 1})
            for (int64_t sb : {-1, 1}) turned.points.push_back({10 + sa * a, 10 + sb * b});
    for (int64_t i = 0; i < 6; ++i)
        for (int64_t j = 0; j < 2; ++j) sideBySide.points.push_back({i * 3, j * 3});
    expectSoundTriangulation(turned);
    expectSoundTriangulation(sideBySide);
}

TEST(TriangulationProperties, PointsOnOneLineMakeNoTriangles)
{
    const std::pair<int64_t, int64_t> directions[] = {{1, 0}, {0, 1}, {1, 1}, {3, -2}, {-7, 5}, {1, 1000}};
    for (const auto& [dx, dy] : directions)
        for (int count : {2, 3, 4, 7, 16}) {
            PointSet line(std::to_string(count) + " points along (" + std::to_string(dx) + ", " +
                          std::to_string(dy) + ")");
            for (int64_t i = 0; i < count; ++i) line.points.push_back({500 + i * dx, 9000 + i * dy});
            expectSoundTriangulation(line);
        }
}

TEST(TriangulationProperties, PointsNearTheCoordinateLimits)
{
    // Pixel positions are held within +-2e9, so points past a chart's edge
    // pile up on those lines; their positions have ten digits, whose
    // in-circle products no 64-bit mantissa holds. Each set is a lattice with
    // holes and a few points between its nodes, in a corner of the range.
    PointSource source(2);
    const Position corners[] = {{-2000000000, -2000000000}, {2000000000, 2000000000}, {-2000000000, 2000000000},
                                {INT32_MAX, INT32_MIN}};
    for (const auto& [cx, cy] : corners)
        for (int set = 0; set < 6; ++set) {
            PointSet cluster("corner " + std::to_string(cx) + ", " + std::to_string(cy) + ", set " +
                             std::to_string(set));
            const int64_t inX = cx > 0 ? -1 : 1, inY = cy > 0 ? -1 : 1, unit = 1 + source.below(40);
            for (int64_t c = 0; c < 12; ++c)
                for (int64_t r = 0; r < 10; ++r)
                    if (source.below(4) != 0) cluster.points.push_back({cx + inX * c * unit, cy + inY * r * unit});
            for (int i = 0; i < 10; ++i)
                cluster.points.push_back({cx + inX * source.below(11 * unit), cy + inY * source.below(9 * unit)});
            expectSoundTriangulation(cluster);
        }
    // Positions across the surface's whole raster have six digits.
    for (int set = 0; set < 20; ++set) {
        PointSet spread("across the surface raster, set " + std::to_string(set));
        for (int i = 0; i < 60; ++i)
            spread.points.push_back({source.below(kSurfaceExtent + 1), source.below(kSurfaceExtent + 1)});
        spread.points.push_back({0, 0});
        spread.points.push_back({kSurfaceExtent, kSurfaceExtent});
        expectSoundTriangulation(spread);
    }
}

TEST(TriangulationProperties, RandomSets)
{
    // Few distinct coordinates (many repeats, lines and circles) and many.
    PointSource source(1);
    for (int64_t range : {4, 10, 100, 100000})
        for (int set = 0; set < 15; ++set) {
            PointSet random("random in " + std::to_string(range) + ", set " + std::to_string(set));
            for (int64_t i = 0, count = 3 + source.below(80); i < count; ++i)
                random.points.push_back({source.below(range), source.below(range)});
            expectSoundTriangulation(random);
        }
}

// A contour layer's plot of 300 x 300 pixels, in 1/16 pixel, over which
// z = 3x - 2y + 1 for x and y from 0 to 1.
constexpr double kPlot = 300 * 16;
double sloped(double x, double y) { return 3 * x / kPlot - 2 * y / kPlot + 1; }

struct FieldPoint {
    double x, y;
};

// Sets of 1,600 or 6,400 points over the plot and its four corners, the
// kinds field data come in at that size: spread evenly, in clusters, along
// meandering transects, in pairs 0.05 to 0.5 pixel apart, in pairs closer than the
// rounding, and half of them within 4 pixels of the plot's edge. The hull
// is the plot's square, whose sides are single long edges or runs of short
// ones between the points nearest the edge.
struct LargeKind {
    const char* name;
    std::vector<FieldPoint> (*make)(PointSource& source, int count);
};

// The point in from one of the plot's four sides, drawn at random, and
// along it.
FieldPoint onASide(PointSource& source, double along, double in)
{
    switch (source.below(4)) {
    case 0: return {in, along};
    case 1: return {kPlot - in, along};
    case 2: return {along, in};
    default: return {along, kPlot - in};
    }
}

std::vector<FieldPoint> withCorners() { return {{0, 0}, {kPlot, 0}, {0, kPlot}, {kPlot, kPlot}}; }

// A point and its partner, nearest to farthest pixels apart, within the plot.
void addPair(std::vector<FieldPoint>& p, PointSource& source, double nearest, double farthest)
{
    const double x = source.between(0, kPlot), y = source.between(0, kPlot);
    const double apart = source.between(nearest, farthest) * 16, angle = source.between(0, 6.2832);
    p.push_back({x, y});
    p.push_back({std::clamp(x + apart * std::cos(angle), 0.0, kPlot),
                 std::clamp(y + apart * std::sin(angle), 0.0, kPlot)});
}

// Transects along x, 6 of them (10 past 2,000 points), each drifting
// across the plot by up to 2 % of its width and moved across by the wobble
// that wobbleOf(source) makes for it at each x.
template <typename WobbleOf>
std::vector<FieldPoint> driftingTransects(PointSource& source, int count, WobbleOf wobbleOf)
{
    std::vector<FieldPoint> p;
    const int transects = count > 2000 ? 10 : 6, along = count / transects;
    for (int r = 0; r < transects; ++r) {
        const double y = kPlot * r / (transects - 1), drift = source.between(-0.02, 0.02);
        const auto wobble = wobbleOf(source);
        for (int i = 0; i < along; ++i) {
            const double x = kPlot * i / (along - 1);
            p.push_back({x, std::clamp(y + drift * (x - kPlot / 2) + wobble(x), 0.0, kPlot)});
        }
    }
    return p;
}

const LargeKind kLargeKinds[] = {
    {"uniform",
     [](PointSource& source, int count) {
         std::vector<FieldPoint> p = withCorners();
         for (int i = 0; i < count; ++i) p.push_back({source.between(0, kPlot), source.between(0, kPlot)});
         return p;
     }},
    {"clustered",
     [](PointSource& source, int count) {
         std::vector<FieldPoint> p = withCorners();
         for (int i = 0; i < count; i += 40) {
             const double cx = source.between(0.05, 0.95) * kPlot, cy = source.between(0.05, 0.95) * kPlot;
             const double half = source.between(2, 15) * 16;
             for (int k = 0; k < 40; ++k)
                 p.push_back({std::clamp(cx + source.between(-half, half), 0.0, kPlot),
                              std::clamp(cy + source.between(-half, half), 0.0, kPlot)});
         }
         return p;
     }},
    {"transects",
     [](PointSource& source, int count) {
         // Each meanders by up to half a pixel, as a boat's track.
         return driftingTransects(source, count, [](PointSource& own) {
             const double wave = own.between(20, 60) * 16, phase = own.between(0, 6.2832);
             return [=](double x) { return 8 * std::sin(x / wave * 6.2832 + phase); };
         });
     }},
    {"pairs 0.05 to 0.5 pixel apart",
     [](PointSource& source, int count) {
         std::vector<FieldPoint> p = withCorners();
         for (int i = 0; i < count / 2; ++i) addPair(p, source, 0.05, 0.5);
         return p;
     }},
    {"near-duplicates",
     [](PointSource& source, int count) {
         std::vector<FieldPoint> p = withCorners();
         for (int i = 0; i < count / 2; ++i) addPair(p, source, 0.001, 0.05);
         return p;
     }},
    {"half within 4 pixels of the edge",
     [](PointSource& source, int count) {
         std::vector<FieldPoint> p = withCorners();
         for (int i = 0; i < count; ++i) {
             const double along = source.between(0, kPlot);
             const double in = i % 2 ? source.between(0, 4 * 16) : source.between(0, kPlot);
             p.push_back(onASide(source, along, in));
         }
         return p;
     }},
    {"transects zigzagging by a pixel",
     [](PointSource& source, int count) {
         // Points closer than half a pixel along each, every one up to half
         // a pixel to either side, as a sensor's fixes jitter.
         return driftingTransects(source, count, [](PointSource& own) {
             return [&own](double) { return own.between(-8, 8); };
         });
     }},
};

// The raster of a contour layer's plot (301 x 301 samples, a pixel apart)
// interpolated smoothly from the points, positions rounded as the layer
// rounds them; samples outside the hull keep kUntouched.
std::vector<double> smoothRaster(const std::vector<FieldPoint>& field, double (*at)(double x, double y),
                                 std::vector<double>& zs)
{
    std::vector<int32_t> xs, ys;
    zs.clear();
    for (FieldPoint p : field) {
        xs.push_back(static_cast<int32_t>(std::lround(p.x)));
        ys.push_back(static_cast<int32_t>(std::lround(p.y)));
        zs.push_back(at(p.x, p.y));
    }
    const int n = static_cast<int>(xs.size());
    std::unique_ptr<Triangulation, ScatteredDeleter> t(createTriangulation(n, xs.data(), n, ys.data(), n, zs.data()));
    std::vector<double> raster(301 * 301, testing::kUntouched);
    t->interpolateGrid(static_cast<int>(raster.size()), raster.data(), 301, 16, true);
    return raster;
}

// Calls back with each sample (k, j) of a 301 x 301 raster that the
// interpolation wrote (outside the hull samples keep kUntouched); at least
// one must be written.
template <typename Visit>
void forEachWrittenSample(const std::vector<double>& raster, Visit visit)
{
    int written = 0;
    for (int j = 0; j < 301; ++j)
        for (int k = 0; k < 301; ++k) {
            const double v = raster[static_cast<size_t>(j) * 301 + k];
            if (v == testing::kUntouched) continue;
            ++written;
            visit(k, j, v);
        }
    EXPECT_GT(written, 0);
}

// Rounds the positions as the contour layer does, keeps z of the unrounded
// point, interpolates smoothly and returns the largest error in pixels'
// worth of z (the plane rises sqrt(13) over the plot's 300 pixels). Samples
// left untouched are outside the hull; at least one must be written.
double smoothErrorInPixels(const std::vector<FieldPoint>& field)
{
    std::vector<double> zs;
    double worst = 0;
    forEachWrittenSample(smoothRaster(field, sloped, zs), [&](int k, int j, double got) {
        worst = std::max(worst, std::fabs(got - sloped(k * 16.0, j * 16.0)));
    });
    return worst / (std::sqrt(13.0) / 300);
}

// How far the outermost rows and columns of a 301 x 301 raster pass the
// range of zs, as a fraction of it.
double edgeOvershoot(const std::vector<double>& raster, const std::vector<double>& zs)
{
    const auto extremes = std::minmax_element(zs.begin(), zs.end());
    const double low = *extremes.first, high = *extremes.second;
    double worst = 0;
    forEachWrittenSample(raster, [&](int k, int j, double v) {
        if (j % 300 == 0 || k % 300 == 0) worst = std::max({worst, v - high, low - v});
    });
    return worst / (high - low);
}

TEST(TriangulationProperties, SmoothSurfaceStaysWithinItsDataAtTheHullsEdge)
{
    // A steep front, z = tanh(20 (u + v - 1)) from -1 to 1 (u, v the
    // position over the plot), meets two corners of the plot. Along the
    // hull's sides the surface is the cubic of the long edges there, and
    // slopes as steep as the front's swung it past the data by half their
    // range and more. Every sample of the outermost rows and columns stays
    // within 2.5 % of the range beyond the data's z (inside, a cubic across
    // a front wider than the points' spacing swings as any does). The front
    // in its four turns by turns, as plots of every orientation show it.
    static double (*const fronts[])(double, double) = {
        [](double x, double y) { return std::tanh(20 * ((x + y) / kPlot - 1)); },
        [](double x, double y) { return std::tanh(20 * (y - x) / kPlot); },
        [](double x, double y) { return -std::tanh(20 * ((x + y) / kPlot - 1)); },
        [](double x, double y) { return std::tanh(20 * (x - y) / kPlot); },
    };
    constexpr double kBound = 0.025;
    PointSource source(94);
    size_t f = 0;
    std::vector<double> zs;
    for (const LargeKind& kind : kLargeKinds)
        for (int count : {1600, 6400}) {
            f = (f + 1) % std::size(fronts);
            SCOPED_TRACE(std::string(kind.name) + ", " + std::to_string(count) + " points, front " +
                         std::to_string(f));
            EXPECT_LE(edgeOvershoot(smoothRaster(kind.make(source, count), fronts[f], zs), zs), kBound);
        }
    // Points along the plot's four sides alone, 50 pixels apart: every
    // point is on the hull, and the front meets the corner the hull's walk
    // starts from.
    std::vector<FieldPoint> sides;
    for (int t = 0; t < 300; t += 50)
        for (FieldPoint p : {FieldPoint{t * 16.0, 0}, FieldPoint{kPlot, t * 16.0}, FieldPoint{kPlot - t * 16.0, kPlot},
                             FieldPoint{0, kPlot - t * 16.0}})
            sides.push_back(p);
    for (size_t turn = 0; turn < std::size(fronts); ++turn) {
        SCOPED_TRACE("points on the sides, front " + std::to_string(turn));
        EXPECT_LE(edgeOvershoot(smoothRaster(sides, fronts[turn], zs), zs), kBound);
    }
}

TEST(TriangulationProperties, SmoothPlaneStaysFlatWhereRoundedPointsLieClose)
{
    // How field data come: repeated casts at one station, pairs taken a
    // moment apart, transects of close points, a survey grid with stations
    // missing, points spread evenly, a few points near the hull's edge among
    // long thin triangles. The rounding alone moves a point's z by up to
    // 0.045 pixel's worth, which linear interpolation keeps; smooth
    // interpolation carries it on through the slopes, within a quarter pixel.
    constexpr double kBound = 1.0 / 4;
    PointSource source(82);
    const std::vector<FieldPoint> corners = {{0, 0}, {kPlot, 0}, {0, kPlot}, {kPlot, kPlot}};
    struct Kind {
        std::string name;
        std::function<std::vector<FieldPoint>()> make;
        int sets = 12;
    };
    const Kind kinds[] = {
        {"20 points 0.9 pixel apart at (0.3, 0.4)",
         [&] {
             std::vector<FieldPoint> p = corners;
             for (int i = 0; i < 20; ++i)
                 p.push_back({kPlot * (0.3 + source.between(-0.0015, 0.0015)),
                              kPlot * (0.4 + source.between(-0.0015, 0.0015))});
             return p;
         }},
        {"clusters 0.5 to 3 pixels wide",
         [&] {
             std::vector<FieldPoint> p = corners;
             for (int c = 0, count = 1 + static_cast<int>(source.below(4)); c < count; ++c) {
                 const double cx = source.between(0.05, 0.95) * kPlot, cy = source.between(0.05, 0.95) * kPlot;
                 const double half = source.between(4, 24);
                 for (int i = 0, size = 5 + static_cast<int>(source.below(20)); i < size; ++i)
                     p.push_back({cx + source.between(-half, half), cy + source.between(-half, half)});
             }
             return p;
         }},
        {"pairs 1e-4 to 1e-3 of the plot apart",
         [&] {
             std::vector<FieldPoint> p = corners;
             for (int i = 0; i < 30; ++i) {
                 const double x = source.between(0.01, 0.99) * kPlot, y = source.between(0.01, 0.99) * kPlot;
                 const double apart = source.between(1e-4, 1e-3) * kPlot, angle = source.between(0, 6.28);
                 p.push_back({x, y});
                 p.push_back({x + apart * std::cos(angle), y + apart * std::sin(angle)});
             }
             return p;
         }},
        {"3 or 4 transects of close points",
         [&] {
             std::vector<FieldPoint> p;
             const int transects = 3 + static_cast<int>(source.below(2));
             for (int r = 0; r < transects; ++r) {
                 const double y = kPlot * r / (transects - 1), start = source.between(0, 0.1) * kPlot;
                 const double drift = source.between(-0.02, 0.02);
                 for (int i = 0, count = 20 + static_cast<int>(source.below(200)); i < count; ++i) {
                     const double x = start + (kPlot - start) * i / (count - 1);
                     p.push_back({x, std::clamp(y + drift * (x - kPlot / 2), 0.0, kPlot)});
                 }
             }
             return p;
         }},
        {"lattice with holes",
         [&] {
             std::vector<FieldPoint> p;
             const int columns = 3 + static_cast<int>(source.below(12)), rows = 3 + static_cast<int>(source.below(12));
             for (int c = 0; c < columns; ++c)
                 for (int r = 0; r < rows; ++r)
                     if (source.below(5) != 0 || (c % (columns - 1) == 0 && r % (rows - 1) == 0))
                         p.push_back({kPlot * c / (columns - 1), kPlot * r / (rows - 1)});
             return p;
         }},
        {"1,600 points uniform over the plot",
         [&] {
             std::vector<FieldPoint> p;
             for (int i = 0; i < 1600; ++i) p.push_back({source.between(0, kPlot), source.between(0, kPlot)});
             return p;
         },
         4},
        {"a few points within 12 pixels of the hull's edge",
         [&] {
             // Thin triangles between them and the far corners.
             std::vector<FieldPoint> p = corners;
             for (int i = 0, count = 1 + static_cast<int>(source.below(4)); i < count; ++i) {
                 const double along = source.between(0, kPlot), in = source.between(0, 12 * 16);
                 p.push_back(onASide(source, along, in));
             }
             return p;
         },
         4},
        {"transects wobbling by half a pixel",
         [&] {
             std::vector<FieldPoint> p;
             const int transects = 3 + static_cast<int>(source.below(3));
             for (int r = 0; r < transects; ++r)
                 for (int i = 0, count = 20 + static_cast<int>(source.below(100)); i < count; ++i)
                     p.push_back({kPlot * i / (count - 1),
                                  std::clamp(kPlot * r / (transects - 1) + source.between(-8, 8), 0.0, kPlot)});
             return p;
         },
         4},
        {"pairs 0.03 to 0.1 pixel apart",
         [&] {
             std::vector<FieldPoint> p = corners;
             for (int i = 0; i < 30; ++i) {
                 const double x = source.between(0.01, 0.99) * kPlot, y = source.between(0.01, 0.99) * kPlot;
                 const double apart = source.between(0.5, 1.6), angle = source.between(0, 6.28);
                 p.push_back({x, y});
                 p.push_back({x + apart * std::cos(angle), y + apart * std::sin(angle)});
             }
             return p;
         },
         4},
    };
    for (const Kind& kind : kinds)
        for (int set = 0; set < kind.sets; ++set) {
            SCOPED_TRACE(kind.name + ", set " + std::to_string(set));
            EXPECT_LE(smoothErrorInPixels(kind.make()), kBound);
        }
    // Two points close to the left edge make slivers with the corners.
    EXPECT_LE(smoothErrorInPixels({{0, 0}, {kPlot, 0}, {0, kPlot}, {kPlot, kPlot}, {3.71 * 16, 257.54 * 16},
                                   {9.62 * 16, 277.34 * 16}}),
              kBound)
        << "two points near the hull's edge";
    // 30,000 points along four transects.
    std::vector<FieldPoint> dense;
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 7500; ++i)
            dense.push_back({kPlot * i / 7499, kPlot * r / 3 + (r % 3 ? source.between(-3, 3) : 0)});
    EXPECT_LE(smoothErrorInPixels(dense), kBound) << "30,000 points on transects";
    // Thousands of points, where the corners' slopes, fitted to their near
    // neighbours, carry the rounding along the plot's sides. Then sets whose
    // corners took their slopes from near-duplicates around them, up to 1.1
    // pixels off along the plot's side, and sets where a point's own
    // rounding, with its nearest points to one side of it, bent its slope:
    // at a cluster's edge, and across zigzagging transects, 0.3 to 0.42
    // pixel off (kind, points, seed).
    for (const LargeKind& kind : kLargeKinds)
        for (int count : {1600, 6400}) {
            SCOPED_TRACE(std::string(kind.name) + ", " + std::to_string(count) + " points");
            EXPECT_LE(smoothErrorInPixels(kind.make(source, count)), kBound);
        }
    const struct {
        int kind, count;
        unsigned seed;
    } onceOff[] = {{3, 1600, 33}, {3, 6400, 47}, {4, 1600, 38}, {4, 6400, 38},
                   {1, 1600, 34}, {1, 6400, 46}, {6, 6400, 30}, {6, 6400, 54}};
    for (const auto& set : onceOff) {
        SCOPED_TRACE(std::string(kLargeKinds[set.kind].name) + ", " + std::to_string(set.count) + " points, seed " +
                     std::to_string(set.seed));
        PointSource own(set.seed);
        EXPECT_LE(smoothErrorInPixels(kLargeKinds[set.kind].make(own, set.count)), kBound);
    }
}


TEST(TriangulationProperties, SmoothCurvedSurfaceInClustersKeepsItsCurvature)
{
    // Points in clusters, where a vertex's points leave a plane by more than
    // the rounding: its slope is the plane's through the vertex, which
    // follows the curve. A plane with an offset of its own takes the curve
    // for an offset and tilts, to 0.047 and 0.0196 off in the plot's middle.
    static double (*const surfaces[])(double, double) = {
        [](double x, double y) { return std::pow(2 * x / kPlot - 1, 2) - std::pow(2 * y / kPlot - 1, 2); },
        [](double x, double y) {
            const double u = x / kPlot, v = y / kPlot;
            return u * u * u - 2 * u * v * v + v;
        },
    };
    const double bounds[] = {0.040, 0.0165};
    std::vector<double> zs;
    for (size_t f = 0; f < std::size(surfaces); ++f) {
        PointSource source(1);
        const std::vector<double> raster = smoothRaster(kLargeKinds[1].make(source, 1600), surfaces[f], zs);
        double worst = 0;
        for (size_t j = 60; j <= 240; ++j)
            for (size_t k = 60; k <= 240; ++k)
                worst = std::max(worst, std::fabs(raster[j * 301 + k] - surfaces[f](k * 16.0, j * 16.0)));
        EXPECT_LE(worst, bounds[f]) << "surface " << f;
    }
}

TEST(TriangulationProperties, SmoothSurfaceStaysWithinItsDataBetweenTransects)
{
    // Transects across the plot, points 1.1 or 0.47 pixel apart, each half
    // a pixel off its line at random, and fronts steeper than the gap
    // between two transects: the diagonal one of the hull's test, and one
    // that runs along the transects, between two of them. A point's close
    // neighbours along its transect lead its slope to the next transect's
    // points past the front, while its own edges reach only the transect on
    // the front's other side: the slope swung them past the data by a tenth
    // of the range and more. No sample of the plot passes the data's z by
    // more than 3 % of their range.
    static double (*const fronts[])(double, double) = {
        [](double x, double y) { return std::tanh(20 * (x + y - kPlot) / kPlot); },
        [](double x, double y) { return std::tanh(30 * (y / kPlot - 0.5 - 0.05 * x / kPlot)); },
    };
    PointSource source(1994);
    std::vector<double> zs;
    for (int transects : {6, 10})
        for (size_t f = 0; f < std::size(fronts); ++f)
            for (int set = 0; set < 3; ++set) {
                SCOPED_TRACE(std::to_string(transects) + " transects, front " + std::to_string(f) + ", set " +
                             std::to_string(set));
                std::vector<FieldPoint> field;
                const int along = (transects == 6 ? 1600 : 6400) / transects;
                for (int r = 0; r < transects; ++r)
                    for (int i = 0; i < along; ++i)
                        field.push_back({kPlot * i / (along - 1),
                                         std::clamp(kPlot * r / (transects - 1) + source.between(-8, 8), 0.0, kPlot)});
                const std::vector<double> raster = smoothRaster(field, fronts[f], zs);
                const auto extremes = std::minmax_element(zs.begin(), zs.end());
                double worst = 0;
                forEachWrittenSample(raster, [&](int, int, double v) {
                    worst = std::max({worst, v - *extremes.second, *extremes.first - v});
                });
                EXPECT_LE(worst / (*extremes.second - *extremes.first), 0.03);
            }
}


TEST(TriangulationProperties, SmoothSurfaceOfATurnedSetIsTheTurnedSurface)
{
    // A plot mirrored, turned half round or with its axes swapped shows the
    // same surface turned: no vertex's slope may depend on where its point
    // comes in the order the triangulation keeps (by x, then y), nor on
    // which way round the hull is walked. Sets whose rounded positions put
    // no four points on one circle (there either diagonal is Delaunay, and
    // the turned set may take the other, giving its points other
    // neighbours), on a smooth wave and on a steep front, whose slopes are
    // held along their edges and the hull's. Sweeps that took the points in
    // order, and bounds laid on one after another, moved the surface by up
    // to 1.3 % of the data's range; now only the order of adding up moves
    // it, and the gates a sum decides, by up to 2e-5.
    const auto turned = [](int32_t x, int32_t y, int turn) -> std::pair<int32_t, int32_t> {
        constexpr auto extent = static_cast<int32_t>(kPlot);
        switch (turn) {
        case 1: return {extent - x, y};
        case 2: return {extent - x, extent - y};
        case 3: return {y, x};
        default: return {x, y};
        }
    };
    static double (*const surfaces[])(double, double) = {
        [](double x, double y) { return std::sin(3 * x / kPlot) * std::cos(2 * y / kPlot); },
        [](double x, double y) { return std::tanh(20 * ((x + y) / kPlot - 1)); },
    };
    PointSource source(2026);
    const struct {
        size_t kind;
        int count;
    } sets[] = {{0, 1600}, {0, 6400}, {3, 1600}, {5, 1600}};
    for (const auto [kind, count] : sets)
        for (size_t f = 0; f < std::size(surfaces); ++f) {
            std::vector<int32_t> xs, ys;
            std::vector<double> zs;
            for (FieldPoint p : kLargeKinds[kind].make(source, count)) {
                xs.push_back(static_cast<int32_t>(std::lround(p.x)));
                ys.push_back(static_cast<int32_t>(std::lround(p.y)));
                zs.push_back(surfaces[f](p.x, p.y));
            }
            const auto extremes = std::minmax_element(zs.begin(), zs.end());
            const int n = static_cast<int>(xs.size());
            std::vector<double> rasters[4];
            for (int turn = 0; turn < 4; ++turn) {
                std::vector<int32_t> tx(xs.size()), ty(ys.size());
                for (size_t i = 0; i < xs.size(); ++i) std::tie(tx[i], ty[i]) = turned(xs[i], ys[i], turn);
                std::unique_ptr<Triangulation, ScatteredDeleter> t(
                    createTriangulation(n, tx.data(), n, ty.data(), n, zs.data()));
                ASSERT_TRUE(t);
                rasters[turn].assign(301 * 301, testing::kUntouched);
                t->interpolateGrid(301 * 301, rasters[turn].data(), 301, 16, true);
            }
            for (int turn = 1; turn < 4; ++turn) {
                SCOPED_TRACE(std::string(kLargeKinds[kind].name) + ", " + std::to_string(count) +
                             " points, surface " + std::to_string(f) + ", turn " + std::to_string(turn));
                double worst = 0;
                for (int j = 0; j < 301; ++j)
                    for (int k = 0; k < 301; ++k) {
                        const auto [tk, tj] = turned(k * 16, j * 16, turn);
                        const double got = rasters[turn][static_cast<size_t>(tj / 16) * 301 + tk / 16];
                        worst = std::max(worst, std::fabs(got - rasters[0][static_cast<size_t>(j) * 301 + k]));
                    }
                EXPECT_LE(worst / (*extremes.second - *extremes.first), 1e-4);
            }
        }
}

}  // namespace
}  // namespace pv

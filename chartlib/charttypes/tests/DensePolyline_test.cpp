// Thinning of dense polylines: what is left covers every point to a ninth
// of a pixel, keeps the ends, moves no point, and is much smaller for the
// zigzags of noisy data.
#include <gtest/gtest.h>

#include "chartlib/charttypes/DensePolyline.h"

#include <cmath>
#include <random>
#include <vector>

namespace pv {
namespace {

using Point = DensePolyline::Point;

double distanceToSegment(Point p, Point a, Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Every input point lies within a ninth of a pixel of some stroke (and
// within two ninths of the thinned polyline, whose corners may lie on
// either side of a run's line), the polyline keeps the ends, and every
// point it keeps is one of the input's.
void expectCovers(const std::vector<Point>& in, const DensePolyline& thin)
{
    const auto& strokes = thin.strokes();
    const auto& path = thin.points();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front().x, in.front().x);
    EXPECT_EQ(path.front().y, in.front().y);
    EXPECT_EQ(path.back().x, in.back().x);
    EXPECT_EQ(path.back().y, in.back().y);
    for (const Point& q : path) {
        bool found = false;
        for (const Point& p : in) found = found || (p.x == q.x && p.y == q.y);
        EXPECT_TRUE(found);
    }
    for (const Point& p : in) {
        double nearStroke = 1e9, nearPath = 1e9;
        for (const auto& s : strokes) nearStroke = std::min(nearStroke, distanceToSegment(p, s.from, s.to));
        for (std::size_t k = 0; k + 1 < path.size(); ++k)
            nearPath = std::min(nearPath, distanceToSegment(p, path[k], path[k + 1]));
        if (path.size() == 1) nearPath = std::hypot(p.x - path[0].x, p.y - path[0].y);
        EXPECT_LT(nearStroke, 1.0 / 9 + 1e-9);
        EXPECT_LT(nearPath, 2.0 / 9 + 1e-9);
    }
}

DensePolyline thinned(const std::vector<Point>& in)
{
    DensePolyline thin;
    for (const Point& p : in) thin.add(p.x, p.y);
    thin.finish();
    return thin;
}

TEST(DensePolyline, StraightRunsAndRepeatsBecomeOneStroke)
{
    std::vector<Point> in;
    for (int i = 0; i <= 1000; ++i) in.push_back({10 + 0.05 * i, 20 + 0.02 * i});
    in.push_back(in.back());
    const DensePolyline thin = thinned(in);
    EXPECT_EQ(thin.strokes().size(), 1u);
    EXPECT_EQ(thin.points().size(), 2u);
    expectCovers(in, thin);

    const DensePolyline single = thinned({{5, 5}});
    EXPECT_EQ(single.points().size(), 1u);
    EXPECT_EQ(single.strokes().size(), 1u);
}

// A zigzag drifting a hundredth of a pixel a step sideways: runs of about
// eleven steps, each one stroke.
TEST(DensePolyline, ZigzagsShrinkToTheirExtents)
{
    std::vector<Point> in;
    for (int i = 0; i < 2000; ++i) in.push_back({100 + 0.01 * i, 100 + (i % 2 ? 12.0 : 0.0) + 0.3 * (i % 5)});
    const DensePolyline thin = thinned(in);
    EXPECT_LT(thin.strokes().size(), in.size() / 8);
    expectCovers(in, thin);
}

TEST(DensePolyline, NoisyWalksStayCovered)
{
    std::mt19937_64 rng(7);
    std::normal_distribution<double> step(0, 0.5);
    std::vector<Point> in;
    double r = 50;
    for (int i = 0; i < 1500; ++i) {
        r += 0.01 * (50 - r) + step(rng);
        const double a = 0.0002 * i;  // a hundredth of a pixel a step round
        in.push_back({200 + r * std::sin(a), 200 - r * std::cos(a)});
    }
    const DensePolyline thin = thinned(in);
    EXPECT_LT(thin.points().size(), in.size() / 2);
    expectCovers(in, thin);
}

}  // namespace
}  // namespace pv

// Anti-aliased line segments and filled polygons on an 800 x 600 surface,
// timed beside cairo drawing the same geometry on an image surface.
//
//   bench_raster [segments] [polygons]

#include <cairo.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr int kPolygonPoints = 20;
constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x, y;
};

// A long data series: a random walk kept on the surface.
std::vector<Point> randomWalk(int segments)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> step(-6, 6);
    std::vector<Point> walk{{kWidth / 2.0, kHeight / 2.0}};
    for (int i = 0; i < segments; ++i) {
        Point p = walk.back();
        p.x += step(random);
        p.y += step(random);
        if (p.x < 0 || p.x > kWidth - 1) p.x = walk.back().x - (p.x - walk.back().x);
        if (p.y < 0 || p.y > kHeight - 1) p.y = walk.back().y - (p.y - walk.back().y);
        walk.push_back(p);
    }
    return walk;
}

// Star-shaped polygons of 20 points, 10 to 60 pixels across.
std::vector<Point> randomPolygons(int count)
{
    std::mt19937 random(2);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Point> points;
    for (int n = 0; n < count; ++n) {
        const double cx = 40 + (kWidth - 80) * unit(random),
                     cy = 40 + (kHeight - 80) * unit(random);
        const double size = 5 + 25 * unit(random);
        for (int i = 0; i < kPolygonPoints; ++i) {
            const double a = 2 * kPi * (i + 0.7 * unit(random)) / kPolygonPoints;
            const double r = size * (0.5 + 0.5 * unit(random));
            points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
    }
    return points;
}

template <class F>
double seconds(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double engineLines(const std::vector<Point>& walk)
{
    pv::DrawAreaImpl s;
    s.setSize(kWidth, kHeight, 0x00FFFFFF);
    return seconds([&] {
        for (size_t i = 1; i < walk.size(); ++i)
            s.line(walk[i - 1].x, walk[i - 1].y, walk[i].x, walk[i].y, 0x00203060, 1);
    });
}

double enginePolygons(const std::vector<Point>& points)
{
    pv::DrawAreaImpl s;
    s.setSize(kWidth, kHeight, 0x00FFFFFF);
    double xs[kPolygonPoints], ys[kPolygonPoints];
    return seconds([&] {
        for (size_t p = 0; p < points.size(); p += kPolygonPoints) {
            for (int i = 0; i < kPolygonPoints; ++i) {
                xs[i] = points[p + i].x;
                ys[i] = points[p + i].y;
            }
            s.polygon(kPolygonPoints, xs, kPolygonPoints, ys, pv::kTransparent, 0x00208080);
        }
    });
}

struct Cairo {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    Cairo()
    {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    }
    ~Cairo()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

// Separate segments, stroked every strokeEvery segments (1: each on its own,
// as the engine draws them).
double cairoLines(const std::vector<Point>& walk, size_t strokeEvery)
{
    Cairo c;
    cairo_set_source_rgb(c.cr, 0.125, 0.19, 0.375);
    cairo_set_line_width(c.cr, 1);
    return seconds([&] {
        for (size_t i = 1; i < walk.size(); ++i) {
            cairo_move_to(c.cr, walk[i - 1].x, walk[i - 1].y);
            cairo_line_to(c.cr, walk[i].x, walk[i].y);
            if (i % strokeEvery == 0) cairo_stroke(c.cr);
        }
        cairo_stroke(c.cr);
        cairo_surface_flush(c.surface);
    });
}

double cairoPolygons(const std::vector<Point>& points)
{
    Cairo c;
    cairo_set_source_rgb(c.cr, 0.125, 0.5, 0.5);
    cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
    return seconds([&] {
        for (size_t p = 0; p < points.size(); p += kPolygonPoints) {
            cairo_move_to(c.cr, points[p].x, points[p].y);
            for (int i = 1; i < kPolygonPoints; ++i)
                cairo_line_to(c.cr, points[p + i].x, points[p + i].y);
            cairo_close_path(c.cr);
            cairo_fill(c.cr);
        }
        cairo_surface_flush(c.surface);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const int segments = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int polygons = argc > 2 ? std::atoi(argv[2]) : 10000;
    const auto walk = randomWalk(segments);
    const auto shapes = randomPolygons(polygons);

    const double lines = engineLines(walk);
    const double cairoEach = cairoLines(walk, 1);
    const double cairoBatch = cairoLines(walk, 1000);
    const double fills = enginePolygons(shapes);
    const double cairoFills = cairoPolygons(shapes);

    std::printf("%-44s %10s %14s %10s\n", "", "seconds", "per second", "vs cairo");
    std::printf("%-44s %10.3f %14.0f %10.2f\n", "engine: AA segments, width 1", lines,
                segments / lines, lines / cairoEach);
    std::printf("%-44s %10.3f %14.0f\n", "cairo: segments, one stroke each", cairoEach,
                segments / cairoEach);
    std::printf("%-44s %10.3f %14.0f\n", "cairo: segments, stroked 1000 at a time", cairoBatch,
                segments / cairoBatch);
    std::printf("%-44s %10.3f %14.0f %10.2f\n", "engine: AA filled polygons, 20 points", fills,
                polygons / fills, fills / cairoFills);
    std::printf("%-44s %10.3f %14.0f\n", "cairo: filled polygons, 20 points", cairoFills,
                polygons / cairoFills);
    return 0;
}

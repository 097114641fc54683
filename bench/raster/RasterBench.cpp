// Anti-aliased line segments and filled polygons on an 800 x 600 surface,
// timed beside cairo and AGG drawing exactly the same geometry on an image
// surface (AGG: its scanline rasterizer with a width-1 stroke per segment,
// as cairo strokes; AGG's outline renderer for thin lines merges vertices
// closer than a pixel and so leaves these segments out altogether).
//
//   bench_raster [segments] [polygons] [folder]
//
// Segments: a random walk with x = i * 800 / N and y moving by uniform(-1, 1)
// each step, kept within 0..599; colour (0, 0, 0.8), width 1, each segment
// drawn (stroked) on its own. Polygons: regular 20-gons at random centres,
// radius 5 to 44, a new colour for each. The polygons are convex, so the
// engine's even-odd fill and the peers' non-zero winding fill the same area.
// Times are the thread's CPU seconds; the sides take turns for five rounds,
// and the table gives each side's best round and the min and median of the
// rounds' ratios. With a folder, the pictures are written there as PNG for a
// look.

#include <agg_conv_stroke.h>
#include <agg_path_storage.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_p.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr int kPolygonPoints = 20;
constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kLineColour = 0x000000CC;  // (0, 0, 0.8)

struct Point {
    double x, y;
};

std::vector<Point> randomWalk(int segments)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> step(-1, 1);
    std::vector<Point> walk;
    double y = kHeight / 2.0;
    for (int i = 0; i <= segments; ++i) {
        walk.push_back({static_cast<double>(i) * kWidth / segments, y});
        y = std::fmin(std::fmax(y + step(random), 0), kHeight - 1);
    }
    return walk;
}

struct Polygon {
    Point points[kPolygonPoints];
    uint32_t colour;
};

std::vector<Polygon> randomPolygons(int count)
{
    std::mt19937 random(2);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Polygon> polygons(static_cast<size_t>(count));
    for (int n = 0; n < count; ++n) {
        Polygon& p = polygons[static_cast<size_t>(n)];
        const double cx = kWidth * unit(random), cy = kHeight * unit(random);
        const double radius = 5 + 39 * unit(random);
        for (int i = 0; i < kPolygonPoints; ++i) {
            const double a = 2 * kPi * i / kPolygonPoints;
            p.points[i] = {cx + radius * std::cos(a), cy + radius * std::sin(a)};
        }
        p.colour = static_cast<uint32_t>((n * 37) % 256) << 16 | static_cast<uint32_t>((n * 91) % 256) << 8 |
                   static_cast<uint32_t>((n * 53) % 256);
    }
    return polygons;
}

double channel(uint32_t c, int shift) { return static_cast<double>(c >> shift & 0xFF) / 255; }

struct Engine {
    pv::DrawAreaImpl s;
    Engine() { s.setSize(kWidth, kHeight, 0x00FFFFFF); }
    void save(const std::string& folder, const char* name)
    {
        if (!folder.empty()) s.outPNG((folder + "/" + name).c_str());
    }
};

double engineLines(const std::vector<Point>& walk, const std::string& folder)
{
    Engine e;
    const double t = bench::threadCpuSecondsOf([&] {
        for (size_t i = 1; i < walk.size(); ++i)
            e.s.line(walk[i - 1].x, walk[i - 1].y, walk[i].x, walk[i].y, kLineColour, 1);
    });
    e.save(folder, "engine_lines.png");
    return t;
}

double enginePolygons(const std::vector<Polygon>& polygons, const std::string& folder)
{
    Engine e;
    double xs[kPolygonPoints], ys[kPolygonPoints];
    const double t = bench::threadCpuSecondsOf([&] {
        for (const Polygon& p : polygons) {
            for (int i = 0; i < kPolygonPoints; ++i) {
                xs[i] = p.points[i].x;
                ys[i] = p.points[i].y;
            }
            e.s.polygon(kPolygonPoints, xs, kPolygonPoints, ys, pv::kTransparent, p.colour);
        }
    });
    e.save(folder, "engine_polygons.png");
    return t;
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
    void save(const std::string& folder, const char* name)
    {
        if (!folder.empty()) cairo_surface_write_to_png(surface, (folder + "/" + name).c_str());
    }
    ~Cairo()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

double cairoLines(const std::vector<Point>& walk, const std::string& folder)
{
    Cairo c;
    cairo_set_source_rgb(c.cr, channel(kLineColour, 16), channel(kLineColour, 8), channel(kLineColour, 0));
    cairo_set_line_width(c.cr, 1);
    const double t = bench::threadCpuSecondsOf([&] {
        for (size_t i = 1; i < walk.size(); ++i) {
            cairo_move_to(c.cr, walk[i - 1].x, walk[i - 1].y);
            cairo_line_to(c.cr, walk[i].x, walk[i].y);
            cairo_stroke(c.cr);
        }
        cairo_surface_flush(c.surface);
    });
    c.save(folder, "cairo_lines.png");
    return t;
}

double cairoPolygons(const std::vector<Polygon>& polygons, const std::string& folder)
{
    Cairo c;
    cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_WINDING);
    const double t = bench::threadCpuSecondsOf([&] {
        for (const Polygon& p : polygons) {
            cairo_set_source_rgb(c.cr, channel(p.colour, 16), channel(p.colour, 8), channel(p.colour, 0));
            cairo_move_to(c.cr, p.points[0].x, p.points[0].y);
            for (int i = 1; i < kPolygonPoints; ++i) cairo_line_to(c.cr, p.points[i].x, p.points[i].y);
            cairo_close_path(c.cr);
            cairo_fill(c.cr);
        }
        cairo_surface_flush(c.surface);
    });
    c.save(folder, "cairo_polygons.png");
    return t;
}

// AGG on a buffer of the same size and layout as cairo's (BGRA bytes).
struct Agg {
    using PixelFormat = agg::pixfmt_bgra32;
    using Base = agg::renderer_base<PixelFormat>;
    std::vector<unsigned char> pixels = std::vector<unsigned char>(size_t{kWidth} * kHeight * 4);
    agg::rendering_buffer buffer{pixels.data(), kWidth, kHeight, kWidth * 4};
    PixelFormat format{buffer};
    Base base{format};
    Agg() { base.clear(agg::rgba8(255, 255, 255)); }
    static agg::rgba8 colour(uint32_t c) { return agg::rgba8(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF); }
    void save(const std::string& folder, const char* name)
    {
        if (folder.empty()) return;
        cairo_surface_t* view = cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, kWidth,
                                                                    kHeight, kWidth * 4);
        cairo_surface_write_to_png(view, (folder + "/" + name).c_str());
        cairo_surface_destroy(view);
    }
};

double aggLines(const std::vector<Point>& walk, const std::string& folder)
{
    Agg a;
    agg::renderer_scanline_aa_solid<Agg::Base> solid(a.base);
    solid.color(Agg::colour(kLineColour));
    agg::rasterizer_scanline_aa<> rasterizer;
    agg::scanline_p8 scanline;
    agg::path_storage path;
    agg::conv_stroke<agg::path_storage> stroke(path);
    stroke.width(1);
    const double t = bench::threadCpuSecondsOf([&] {
        for (size_t i = 1; i < walk.size(); ++i) {
            path.remove_all();
            path.move_to(walk[i - 1].x, walk[i - 1].y);
            path.line_to(walk[i].x, walk[i].y);
            rasterizer.reset();
            rasterizer.add_path(stroke);
            agg::render_scanlines(rasterizer, scanline, solid);
        }
    });
    a.save(folder, "agg_lines.png");
    return t;
}

double aggPolygons(const std::vector<Polygon>& polygons, const std::string& folder)
{
    Agg a;
    agg::renderer_scanline_aa_solid<Agg::Base> solid(a.base);
    agg::rasterizer_scanline_aa<> rasterizer;
    agg::scanline_p8 scanline;
    const double t = bench::threadCpuSecondsOf([&] {
        for (const Polygon& p : polygons) {
            rasterizer.reset();
            rasterizer.move_to_d(p.points[0].x, p.points[0].y);
            for (int i = 1; i < kPolygonPoints; ++i) rasterizer.line_to_d(p.points[i].x, p.points[i].y);
            solid.color(Agg::colour(p.colour));
            agg::render_scanlines(rasterizer, scanline, solid);
        }
    });
    a.save(folder, "agg_polygons.png");
    return t;
}

// One kind of work: each side's times by round.
struct Work {
    const char* name;
    double count;
    std::vector<double> engine, cairo, agg;
};

void report(const Work& w)
{
    auto best = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    const bench::Spread toCairo = bench::spreadOf(bench::ratios(w.engine, w.cairo));
    const bench::Spread toAgg = bench::spreadOf(bench::ratios(w.engine, w.agg));
    std::printf("%-26s %9.4f %9.4f %9.4f %7.3f %7.3f %7.3f %7.3f %12.0f\n", w.name, best(w.engine), best(w.cairo),
                best(w.agg), toCairo.min, toCairo.median, toAgg.min, toAgg.median, w.count / best(w.engine));
}

}  // namespace

int main(int argc, char** argv)
{
    const int segments = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int count = argc > 2 ? std::atoi(argv[2]) : 10000;
    const std::string folder = argc > 3 ? argv[3] : "";
    if (segments < 1 || count < 1) {
        std::fprintf(stderr, "usage: bench_raster [segments] [polygons] [folder]\n");
        return 2;
    }
    const auto walk = randomWalk(segments);
    const auto polygons = randomPolygons(count);

    // The sides take turns, the engine first in even rounds and last in odd
    // ones, so that a load that drifts over the run weighs on all alike.
    constexpr int kRounds = 5;
    Work lines{"AA segments, width 1", static_cast<double>(segments), {}, {}, {}};
    Work fills{"AA regular 20-gons", static_cast<double>(count), {}, {}, {}};
    for (int round = 0; round < kRounds; ++round) {
        const std::string out = round == 0 ? folder : "";
        auto engineSide = [&] {
            lines.engine.push_back(engineLines(walk, out));
            fills.engine.push_back(enginePolygons(polygons, out));
        };
        auto peerSides = [&] {
            lines.cairo.push_back(cairoLines(walk, out));
            lines.agg.push_back(aggLines(walk, out));
            fills.cairo.push_back(cairoPolygons(polygons, out));
            fills.agg.push_back(aggPolygons(polygons, out));
        };
        if (round % 2 == 0) {
            engineSide();
            peerSides();
        } else {
            peerSides();
            engineSide();
        }
    }

    std::printf("%d rounds, sides taking turns; best CPU seconds of each side, ratios engine / peer by round\n",
                kRounds);
    std::printf("%-26s %9s %9s %9s %7s %7s %7s %7s %12s\n", "", "engine", "cairo", "AGG", "cairo", "median", "AGG",
                "median", "engine /s");
    std::printf("%-26s %9s %9s %9s %7s %7s %7s %7s\n", "", "", "", "", "min", "", "min", "");
    report(lines);
    report(fills);
    return 0;
}

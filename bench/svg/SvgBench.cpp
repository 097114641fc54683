// An 800 x 600 scene of anti-aliased line segments and filled polygons
// written as SVG and as SVGZ, timed and measured beside cairo's SVG surface
// drawing the same scene into memory; then text labels alone, the engine's
// surface text beside cairo_show_text, both with Liberation Sans at 13 px.
//
//   bench_svg [segments] [polygons] [runs] [labels]
//
// Engine figures: the SVG writer alone (what cairo's SVG surface does), the
// drawing surface with vector output on (which paints its pixels as well),
// and, for reference, the writer given the walk as joined lines. Labels are
// laid out by the text layer, so they are timed through the surface only.

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/engine/Gzip.h"
#include "chartlib/engine/OStrStream.h"
#include "chartlib/svg/DrawSVGImpl.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr int kPolygonPoints = 20;
constexpr int kSvgzLevel = 6;
constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kLineColour = 0x00203060, kFillColour = 0x00208080, kWhite = 0x00FFFFFF;

struct Point {
    double x, y;
};

struct Scene {
    std::vector<Point> walk;      // segments between consecutive points
    std::vector<Point> polygons;  // kPolygonPoints per polygon
};

// Axis-style labels ("pH 7.013", "12.5 m" ...) spread over the canvas.
struct Label {
    int x, y;
    std::string text;
};

std::vector<Label> makeLabels(int count)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(0, kWidth - 80), y(0, kHeight - 20), value(0, 9999);
    std::vector<Label> labels;
    for (int i = 0; i < count; ++i) {
        char text[32];
        const int v = value(random);
        if (i % 2)
            std::snprintf(text, sizeof text, "%d.%d m", v / 100, v % 10);
        else
            std::snprintf(text, sizeof text, "pH %d.%03d", 6 + v % 3, v % 1000);
        labels.push_back({x(random), y(random), text});
    }
    return labels;
}

// A long data series (a random walk kept on the canvas) and star-shaped
// polygons 10 to 60 pixels across.
Scene makeScene(int segments, int polygons)
{
    Scene scene;
    std::mt19937 random(1);
    std::uniform_real_distribution<double> step(-6, 6), unit(0, 1);
    scene.walk.push_back({kWidth / 2.0, kHeight / 2.0});
    for (int i = 0; i < segments; ++i) {
        Point p = scene.walk.back();
        p.x += step(random);
        p.y += step(random);
        if (p.x < 0 || p.x > kWidth - 1) p.x = scene.walk.back().x - (p.x - scene.walk.back().x);
        if (p.y < 0 || p.y > kHeight - 1) p.y = scene.walk.back().y - (p.y - scene.walk.back().y);
        scene.walk.push_back(p);
    }
    for (int n = 0; n < polygons; ++n) {
        const double cx = 40 + (kWidth - 80) * unit(random), cy = 40 + (kHeight - 80) * unit(random);
        const double size = 5 + 25 * unit(random);
        for (int i = 0; i < kPolygonPoints; ++i) {
            const double a = 2 * kPi * (i + 0.7 * unit(random)) / kPolygonPoints;
            const double r = size * (0.5 + 0.5 * unit(random));
            scene.polygons.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
    }
    return scene;
}

// Calls draw(xs, ys) once per polygon of the scene.
template <class Draw>
void forEachPolygon(const Scene& scene, Draw draw)
{
    double xs[kPolygonPoints], ys[kPolygonPoints];
    for (std::size_t p = 0; p < scene.polygons.size(); p += kPolygonPoints) {
        for (int i = 0; i < kPolygonPoints; ++i) {
            xs[i] = scene.polygons[p + i].x;
            ys[i] = scene.polygons[p + i].y;
        }
        draw(xs, ys);
    }
}

struct Result {
    double seconds = 1e300;
    long long bytes = 0;
};

template <class F>
Result best(int runs, F&& f)
{
    Result r;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const long long bytes = f();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        r.seconds = std::min(r.seconds, s);
        r.bytes = bytes;
    }
    return r;
}

long long gzipSize(const unsigned char* data, int n)
{
    std::vector<unsigned char> packed(static_cast<std::size_t>(pv::gzipBound(n)));
    return pv::gzipCompress(packed.data(), static_cast<int>(packed.size()), data, n, kSvgzLevel);
}

// The SVG writer alone, as the surface hands it the scene: each segment
// on its own, or (joined) the walk as joined lines, the way a chart's data
// line reaches the writer (one polyline per run).
long long engineWriter(const Scene& scene, bool compress, bool joined)
{
    pv::DrawAreaImpl surface;
    surface.setSize(kWidth, kHeight, kWhite);
    pv::DrawSVGImpl svg(surface);
    svg.setSize(kWidth, kHeight, kWhite);
    for (std::size_t i = 1; i < scene.walk.size(); ++i) {
        const Point a = scene.walk[i - 1], b = scene.walk[i];
        if (joined)
            svg.joinedLine(a.x, a.y, b.x, b.y, kLineColour, 1);
        else
            svg.line(a.x, a.y, b.x, b.y, kLineColour, 1);
    }
    forEachPolygon(scene, [&](const double* xs, const double* ys) {
        svg.fillPolygon(kPolygonPoints, xs, kPolygonPoints, ys, pv::kTransparent, kFillColour);
    });
    qtz::ostrstream out;
    svg.writeSvgDocument(out);
    return compress ? gzipSize(out.data(), out.size()) : out.size();
}

// The drawing surface with vector output: pixels and SVG.
long long engineSurface(const Scene& scene, bool compress)
{
    pv::DrawAreaImpl surface;
    surface.enableVectorOutput();
    surface.setSize(kWidth, kHeight, kWhite);
    for (std::size_t i = 1; i < scene.walk.size(); ++i)
        surface.line(scene.walk[i - 1].x, scene.walk[i - 1].y, scene.walk[i].x, scene.walk[i].y, kLineColour, 1);
    forEachPolygon(scene, [&](const double* xs, const double* ys) {
        surface.polygon(kPolygonPoints, xs, kPolygonPoints, ys, pv::kTransparent, kFillColour);
    });
    const pv::MemBlock block = surface.outSVG2(compress ? "compress" : nullptr);
    return block.length;
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// cairo's SVG surface into memory; each segment stroked on its own, as the
// engine hands them over.
long long cairoSvg(const Scene& scene, bool compress)
{
    std::string out;
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(appendBytes, &out, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0x20 / 255.0, 0x30 / 255.0, 0x60 / 255.0);
    cairo_set_line_width(cr, 1);
    for (std::size_t i = 1; i < scene.walk.size(); ++i) {
        cairo_move_to(cr, scene.walk[i - 1].x + 0.5, scene.walk[i - 1].y + 0.5);
        cairo_line_to(cr, scene.walk[i].x + 0.5, scene.walk[i].y + 0.5);
        cairo_stroke(cr);
    }
    cairo_set_source_rgb(cr, 0x20 / 255.0, 0x80 / 255.0, 0x80 / 255.0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (std::size_t p = 0; p < scene.polygons.size(); p += kPolygonPoints) {
        cairo_move_to(cr, scene.polygons[p].x + 0.5, scene.polygons[p].y + 0.5);
        for (int i = 1; i < kPolygonPoints; ++i)
            cairo_line_to(cr, scene.polygons[p + i].x + 0.5, scene.polygons[p + i].y + 0.5);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    const auto* data = reinterpret_cast<const unsigned char*>(out.data());
    return compress ? gzipSize(data, static_cast<int>(out.size())) : static_cast<long long>(out.size());
}

// The labels as surface text at 10 points (13 px): laid out, painted and
// recorded as SVG text.
long long engineLabels(const std::vector<Label>& labels, bool compress)
{
    pv::DrawAreaImpl surface;
    surface.enableVectorOutput();
    surface.setSize(kWidth, kHeight, kWhite);
    for (const Label& l : labels) surface.text(l.text.c_str(), "arial.ttf", 10, l.x, l.y, kLineColour);
    const pv::MemBlock block = surface.outSVG2(compress ? "compress" : nullptr);
    return block.length;
}

// The same labels with cairo's text call at 13 px, the baseline placed as
// the engine's (top + the font's 12 px ascent).
long long cairoLabels(const std::vector<Label>& labels, bool compress)
{
    std::string out;
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(appendBytes, &out, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0x20 / 255.0, 0x30 / 255.0, 0x60 / 255.0);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13);
    for (const Label& l : labels) {
        cairo_move_to(cr, l.x, l.y + 12);
        cairo_show_text(cr, l.text.c_str());
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    const auto* data = reinterpret_cast<const unsigned char*>(out.data());
    return compress ? gzipSize(data, static_cast<int>(out.size())) : static_cast<long long>(out.size());
}

void row(const char* name, const Result& r, const Result& peer)
{
    std::printf("%-40s %9.3f %12lld %10.2f %10.2f\n", name, r.seconds, r.bytes, r.seconds / peer.seconds,
                double(r.bytes) / double(peer.bytes));
}

}  // namespace

int main(int argc, char** argv)
{
    const int segments = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int polygons = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 5;
    const int labelCount = argc > 4 ? std::atoi(argv[4]) : 1000;
    if (!std::getenv("FONTPATH")) setenv("FONTPATH", PV_FONT_DIR, 1);
    const Scene scene = makeScene(segments, polygons);
    std::printf("%d segments, %d polygons of %d points, 800 x 600, best of %d runs\n", segments, polygons,
                kPolygonPoints, runs);
    std::printf("%-40s %9s %12s %10s %10s\n", "", "seconds", "bytes", "time/cairo", "bytes/cairo");
    for (bool compress : {false, true}) {
        const Result cairo = best(runs, [&] { return cairoSvg(scene, compress); });
        const Result writer = best(runs, [&] { return engineWriter(scene, compress, false); });
        const Result surface = best(runs, [&] { return engineSurface(scene, compress); });
        const Result joined = best(runs, [&] { return engineWriter(scene, compress, true); });
        const char* kind = compress ? "SVGZ" : "SVG";
        std::printf("-- %s\n", kind);
        row("cairo SVG surface", cairo, cairo);
        row("engine SVG writer", writer, cairo);
        row("engine surface, pixels + SVG", surface, cairo);
        row("engine SVG writer, walk as joined lines", joined, cairo);
    }
    const std::vector<Label> labels = makeLabels(labelCount);
    std::printf("%d text labels, 13 px Liberation Sans\n", labelCount);
    for (bool compress : {false, true}) {
        const Result cairo = best(runs, [&] { return cairoLabels(labels, compress); });
        const Result engine = best(runs, [&] { return engineLabels(labels, compress); });
        std::printf("-- %s\n", compress ? "SVGZ" : "SVG");
        row("cairo SVG surface, cairo_show_text", cairo, cairo);
        row("engine surface text, pixels + SVG", engine, cairo);
    }
    return 0;
}

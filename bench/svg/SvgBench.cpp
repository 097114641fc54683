// An 800 x 600 scene of anti-aliased line segments and filled polygons
// written as SVG and as SVGZ, timed and measured beside cairo's SVG surface
// drawing the same scene into memory; then text labels alone, written as SVG
// text elements by the engine's surface and by matplotlib (svg.fonttype
// "none", /usr/bin/python3, svg_labels_peer.py), Liberation Sans at 13 px.
//
//   bench_svg [segments] [polygons] [rounds] [labels]
//
// The headline row of each table is the drawing surface with vector output,
// the path users call (it paints its pixels as well); beside it, the SVG
// writer alone (what cairo's SVG surface does) and, for reference, the writer
// given the walk as joined lines. Labels are laid out by the text layer, so
// they go through the surface only. The sides take turns, round after round
// (at least 5; the label peer stays running, warm as the engine is); the
// tables give median times and the min and median of the rounds' ratios.
// Byte counts are each made in a fresh process, so that they do not depend on
// what ran before (the writer numbers its elements process-wide).

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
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

// The bytes f() makes, made in a fresh process: a child forked before this
// process wrote any SVG.
template <class F>
long long bytesInFreshProcess(F&& f)
{
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const long long bytes = f();
        _exit(write(fds[1], &bytes, sizeof bytes) == sizeof bytes ? 0 : 1);
    }
    close(fds[1]);
    long long bytes = -1;
    if (read(fds[0], &bytes, sizeof bytes) != sizeof bytes) bytes = -1;
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return bytes;
}

template <class F>
double seconds(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
            svg.joinedLine(a.x, a.y, b.x, b.y, kLineColour, 1, nullptr);
        else
            svg.line(a.x, a.y, b.x, b.y, kLineColour, 1);
    }
    forEachPolygon(scene, [&](const double* xs, const double* ys) {
        svg.fillPolygon(kPolygonPoints, xs, kPolygonPoints, ys, pv::kTransparent, kFillColour);
    });
    ::qtz::ostrstream out;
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

// One row: the median time of the rounds, the bytes, and the min and median
// of the rounds' time ratios and the byte ratio against the peer.
void row(const char* name, const std::vector<double>& times, long long bytes, const std::vector<double>& peerTimes,
         long long peerBytes)
{
    const bench::Spread ratio = bench::spreadOf(bench::ratios(times, peerTimes));
    std::printf("%-44s %9.4f %12lld %9.3f %9.3f %10.2f\n", name, bench::spreadOf(times).median, bytes, ratio.min,
                ratio.median, peerBytes > 0 ? double(bytes) / double(peerBytes) : 0.0);
}

void header(const char* title)
{
    std::printf("-- %s\n%-44s %9s %12s %9s %9s %10s\n", title, "", "seconds", "bytes", "time min", "median",
                "bytes/peer");
}

}  // namespace

int main(int argc, char** argv)
{
    const int segments = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int polygons = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int rounds = argc > 3 ? std::max(5, std::atoi(argv[3])) : 5;
    const int labelCount = argc > 4 ? std::atoi(argv[4]) : 1000;
    if (!std::getenv("FONTPATH")) setenv("FONTPATH", PV_FONT_DIR, 1);
    const Scene scene = makeScene(segments, polygons);
    const std::vector<Label> labels = makeLabels(labelCount);

    // Every byte count first, each in a fresh process.
    struct Bytes {
        long long cairo, surface, writer, joined, labels;
    } bytes[2];
    for (bool compress : {false, true}) {
        Bytes& b = bytes[compress];
        b.cairo = cairoSvg(scene, compress);
        b.surface = bytesInFreshProcess([&] { return engineSurface(scene, compress); });
        b.writer = bytesInFreshProcess([&] { return engineWriter(scene, compress, false); });
        b.joined = bytesInFreshProcess([&] { return engineWriter(scene, compress, true); });
        b.labels = bytesInFreshProcess([&] { return engineLabels(labels, compress); });
    }

    std::printf("%d segments, %d polygons of %d points, 800 x 600; %d rounds, sides taking turns\n", segments,
                polygons, kPolygonPoints, rounds);
    for (bool compress : {false, true}) {
        std::vector<double> cairo, surface, writer, joined;
        bench::alternate(
            rounds,
            [&](int) {
                surface.push_back(seconds([&] { engineSurface(scene, compress); }));
                writer.push_back(seconds([&] { engineWriter(scene, compress, false); }));
                joined.push_back(seconds([&] { engineWriter(scene, compress, true); }));
            },
            [&](int) { cairo.push_back(seconds([&] { cairoSvg(scene, compress); })); });
        const Bytes& b = bytes[compress];
        header(compress ? "SVGZ, against cairo's SVG surface" : "SVG, against cairo's SVG surface");
        row("engine drawing surface, pixels + SVG", surface, b.surface, cairo, b.cairo);
        row("engine SVG writer alone", writer, b.writer, cairo, b.cairo);
        row("engine SVG writer, walk as joined lines", joined, b.joined, cairo, b.cairo);
        row("cairo SVG surface", cairo, b.cairo, cairo, b.cairo);
    }

    const bench::ScratchDir scratch;
    const std::string labelFile = scratch.file("labels.txt");
    if (std::FILE* f = std::fopen(labelFile.c_str(), "w")) {
        for (const Label& l : labels) std::fprintf(f, "%d %d %s\n", l.x, l.y, l.text.c_str());
        std::fclose(f);
    }
    bench::PeerProcess peer({"/usr/bin/python3", std::string(PV_SOURCE_DIR) + "/bench/svg/svg_labels_peer.py",
                             labelFile});
    std::printf("%d text labels as SVG text elements, 13 px Liberation Sans\n", labelCount);
    bool peerOk = true;
    for (bool compress : {false, true}) {
        std::vector<double> engine, python;
        long long peerBytes = 0;
        bench::alternate(
            rounds, [&](int) { engine.push_back(seconds([&] { engineLabels(labels, compress); })); },
            [&](int) {
                double s = 0;
                if (std::sscanf(peer.ask(compress ? "svgz" : "svg").c_str(), "%lf %lld", &s, &peerBytes) != 2) {
                    peerOk = false;
                    return;
                }
                python.push_back(s);
            });
        header(compress ? "SVGZ, against matplotlib" : "SVG, against matplotlib");
        row("engine drawing surface text, pixels + SVG", engine, bytes[compress].labels, python, peerBytes);
        row("matplotlib figure text, SVG", python, peerBytes, python, peerBytes);
    }
    if (!peerOk) std::printf("the label peer did not run (it needs matplotlib)\n");
    return peerOk ? 0 : 1;
}

// Anti-aliased lines 1, 5 and 20 pixels wide on an 800 x 600 surface in a
// plain colour, a gradient running down the surface (alike across the steps
// of a steep line), a gradient running across it (changing across them), a
// pattern of stripes and a dash, timed beside cairo stroking the same
// segments in the same kinds of colour, and beside another build of this
// program (the engine as it was) when one is named.
//
//   bench_line_colours [--rounds N] [--before PROGRAM] [--pictures FOLDER]
//   bench_line_colours --serve
//
// Segments: a random walk with x = i * 800 / N and y moving up or down by
// uniform(0.5, 2) each step, kept within 0..599 (steep segments spanning
// the plot), each segment drawn on its own; N is 100,000 for width 1 and 5
// and 20,000 for width 20. With --serve
// the program answers each line "NAME" on its standard input with the
// thread CPU seconds of drawing that case, and "png NAME PATH" by writing
// the case's picture to PATH and answering "ok", so that a build of the
// engine as it was runs as a peer that stays warm. The sides take turns
// for the rounds (5 by default); the table gives each side's median and
// the min and median of the rounds' ratios. With a build before, the
// pictures of both builds are compared byte for byte; with a folder, every
// picture is written there as PNG.
//
// Comparing with an earlier build of the engine (COMMIT):
//   git worktree add --detach ../earlier COMMIT
//   cp -r bench/lines ../earlier/bench/     (its bench folder adds subfolders)
//   (cd ../earlier && cmake --preset release &&
//    cmake --build build/release --target bench_line_colours)
//   bench/lines/compare.sh build/release/bench/lines/bench_line_colours
//       ../earlier/build/release/bench/lines/bench_line_colours   (one line)
// compare.sh runs both on one core, taking turns, and with COUNT=1 also
// counts each case's instructions in line drawing under callgrind, which
// a busy machine does not disturb.

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr uint32_t kRed = 0x00CC2020, kBlue = 0x002040CC;

struct Point {
    double x, y;
};

std::vector<Point> randomWalk(int segments)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> step(0.5, 2);
    std::bernoulli_distribution up(0.5);
    std::vector<Point> walk;
    double y = kHeight / 2.0;
    for (int i = 0; i <= segments; ++i) {
        walk.push_back({static_cast<double>(i) * kWidth / segments, y});
        y = std::fmin(std::fmax(y + (up(random) ? step(random) : -step(random)), 0), kHeight - 1);
    }
    return walk;
}

enum class Colour { Solid, GradientDown, GradientAcross, Pattern, Dash };

struct Case {
    std::string name;
    Colour colour;
    int width;
};

std::vector<Case> cases()
{
    const std::pair<const char*, Colour> colours[] = {{"solid", Colour::Solid},
                                                     {"gradient-down", Colour::GradientDown},
                                                     {"gradient-across", Colour::GradientAcross},
                                                     {"pattern", Colour::Pattern},
                                                     {"dash", Colour::Dash}};
    std::vector<Case> all;
    for (int width : {1, 5, 20})
        for (const auto& [name, colour] : colours) all.push_back({std::string(name) + "-" + std::to_string(width), colour, width});
    return all;
}

int segmentsFor(int width) { return width >= 20 ? 20000 : 100000; }

const std::vector<Point>& walkFor(int width)
{
    static std::map<int, std::vector<Point>> walks;
    auto& w = walks[segmentsFor(width)];
    if (w.empty()) w = randomWalk(segmentsFor(width));
    return w;
}

// Red and blue stripes 3 pixels wide across x, repeated down y.
constexpr uint32_t kStripes[] = {kRed, kRed, kRed, kBlue, kBlue, kBlue};

uint32_t engineColour(pv::DrawAreaImpl& s, Colour colour)
{
    switch (colour) {
    case Colour::Solid: return kBlue;
    case Colour::GradientDown: return s.linearGradientColor(0, 0, 0, kHeight, kRed, kBlue);
    case Colour::GradientAcross: return s.linearGradientColor(0, 0, kWidth, 0, kRed, kBlue);
    case Colour::Pattern: return s.patternColor(kStripes, 6, 1);
    case Colour::Dash: return s.dashLineColor(kBlue, 0x0505);
    }
    return kBlue;
}

// Draws the case on a new surface; its thread CPU seconds, and its
// picture written to path when one is given.
double engineCase(const Case& c, const std::string& path = {})
{
    pv::DrawAreaImpl s;
    s.setSize(kWidth, kHeight, 0x00FFFFFF);
    const uint32_t code = engineColour(s, c.colour);
    const std::vector<Point>& walk = walkFor(c.width);
    const double t = bench::threadCpuSecondsOf([&] {
        for (size_t i = 1; i < walk.size(); ++i) s.line(walk[i - 1].x, walk[i - 1].y, walk[i].x, walk[i].y, code, c.width);
    });
    if (!path.empty()) s.outPNG(path.c_str());
    return t;
}

double channel(uint32_t c, int shift) { return static_cast<double>(c >> shift & 0xFF) / 255; }

void addStop(cairo_pattern_t* p, double at, uint32_t c)
{
    cairo_pattern_add_color_stop_rgb(p, at, channel(c, 16), channel(c, 8), channel(c, 0));
}

double cairoCase(const Case& c, const std::string& path = {})
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_pattern_t* source = nullptr;
    cairo_surface_t* tile = nullptr;
    switch (c.colour) {
    case Colour::Solid:
    case Colour::Dash: cairo_set_source_rgb(cr, channel(kBlue, 16), channel(kBlue, 8), channel(kBlue, 0)); break;
    case Colour::GradientDown:
    case Colour::GradientAcross:
        source = c.colour == Colour::GradientDown ? cairo_pattern_create_linear(0, 0, 0, kHeight)
                                                  : cairo_pattern_create_linear(0, 0, kWidth, 0);
        addStop(source, 0, kRed);
        addStop(source, 1, kBlue);
        break;
    case Colour::Pattern: {
        tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 6, 1);
        auto* cells = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(tile));
        for (int i = 0; i < 6; ++i) cells[i] = kStripes[i];
        cairo_surface_mark_dirty(tile);
        source = cairo_pattern_create_for_surface(tile);
        cairo_pattern_set_extend(source, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(source, CAIRO_FILTER_NEAREST);
        break;
    }
    }
    if (source) cairo_set_source(cr, source);
    const double dashes[] = {5, 5};
    cairo_set_line_width(cr, c.width);
    const std::vector<Point>& walk = walkFor(c.width);
    const double t = bench::threadCpuSecondsOf([&] {
        // The engine's dash runs on from one segment into the next, which
        // starts where the last one ended; cairo's starts again at every
        // stroke unless given the length drawn so far.
        double along = 0;
        for (size_t i = 1; i < walk.size(); ++i) {
            if (c.colour == Colour::Dash) {
                cairo_set_dash(cr, dashes, 2, along);
                along += std::hypot(walk[i].x - walk[i - 1].x, walk[i].y - walk[i - 1].y);
            }
            cairo_move_to(cr, walk[i - 1].x, walk[i - 1].y);
            cairo_line_to(cr, walk[i].x, walk[i].y);
            cairo_stroke(cr);
        }
        cairo_surface_flush(surface);
    });
    if (!path.empty()) cairo_surface_write_to_png(surface, path.c_str());
    if (source) cairo_pattern_destroy(source);
    if (tile) cairo_surface_destroy(tile);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return t;
}

const Case* findCase(const std::vector<Case>& all, const std::string& name)
{
    for (const Case& c : all)
        if (c.name == name) return &c;
    return nullptr;
}

int serve()
{
    const std::vector<Case> all = cases();
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string answer = "?";
        if (line.rfind("png ", 0) == 0) {
            const size_t space = line.find(' ', 4);
            const Case* c = space == std::string::npos ? nullptr : findCase(all, line.substr(4, space - 4));
            if (c) {
                engineCase(*c, line.substr(space + 1));
                answer = "ok";
            }
        } else if (const Case* c = findCase(all, line)) {
            answer = std::to_string(engineCase(*c));
        }
        std::cout << answer << std::endl;
    }
    return 0;
}

std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 5;
    std::string before, folder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--serve") return serve();
        if (a == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--before" && i + 1 < argc) before = argv[++i];
        else if (a == "--pictures" && i + 1 < argc) folder = argv[++i];
    }
    const std::vector<Case> all = cases();
    std::unique_ptr<bench::PeerProcess> peer;
    if (!before.empty()) peer = std::make_unique<bench::PeerProcess>(std::vector<std::string>{before, "--serve"});
    bench::ScratchDir scratch;
    const std::string pictures = folder.empty() ? scratch.file("") : folder + "/";

    std::printf("%-20s %10s %10s %10s %10s %10s %10s %10s  %s\n", "case", "engine s", "before s", "cairo s",
                "/before min", "med", "/cairo min", "med", "picture");
    for (const Case& c : all) {
        std::vector<double> ours, earlier, cairo;
        bench::alternate(
            rounds, [&](int) { ours.push_back(engineCase(c)); },
            [&](int) {
                if (peer) earlier.push_back(std::atof(peer->ask(c.name).c_str()));
                cairo.push_back(cairoCase(c));
            });
        std::string picture = "-";
        const std::string mine = pictures + c.name + ".png";
        engineCase(c, mine);
        if (!folder.empty()) cairoCase(c, pictures + c.name + "-cairo.png");
        if (peer) {
            const std::string theirs = pictures + c.name + "-before.png";
            picture = peer->ask("png " + c.name + " " + theirs) == "ok" && bytesOf(mine) == bytesOf(theirs)
                          ? "identical"
                          : "differs";
        }
        const bench::Spread toBefore = bench::spreadOf(bench::ratios(ours, earlier));
        const bench::Spread toCairo = bench::spreadOf(bench::ratios(ours, cairo));
        std::printf("%-20s %10.4f %10.4f %10.4f %10.3f %10.3f %10.3f %10.3f  %s\n", c.name.c_str(),
                    bench::median(ours), bench::median(earlier), bench::median(cairo), toBefore.min, toBefore.median,
                    toCairo.min, toCairo.median, picture.c_str());
        std::fflush(stdout);
    }
    return 0;
}

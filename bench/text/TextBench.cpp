// Anti-aliased labels of 12 characters at 10 points, at random places and
// turned by 0 or 90 degrees, on an 800 x 600 surface, timed beside cairo's
// cairo_show_text with the same font file at the same pixel size. Also
// reports the glyph cache's hit rate and memory. Times are the thread's CPU
// seconds; nine rounds, the sides taking turns.
//
//   bench_text [labels] [turned share in percent, default 50]

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/engine/Engine.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/FontFace.h"
#include "chartlib/text/LibTTFFontDriver.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr double kPoints = 10;
constexpr int kLabelLength = 12;
constexpr int kRounds = 9;
constexpr double kPi = 3.14159265358979323846;
const std::string kFontFile = std::string(PV_FONT_DIR) + "/arial.ttf";

struct Label {
    std::string text;
    int x, y;
    bool turned;
};

std::vector<Label> randomLabels(int count, int turnedPercent) {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,-";
    std::mt19937 random(3);
    std::uniform_int_distribution<int> pick(0, sizeof kChars - 2), x(0, kWidth - 1), y(0, kHeight - 1), turn(0, 99);
    std::vector<Label> labels;
    for (int i = 0; i < count; ++i) {
        Label l{std::string(kLabelLength, ' '), x(random), y(random), turn(random) < turnedPercent};
        for (char& c : l.text) c = kChars[pick(random)];
        labels.push_back(l);
    }
    return labels;
}

double engineLabels(const std::vector<Label>& labels) {
    pv::DrawAreaImpl s;
    s.setSize(kWidth, kHeight, 0x00FFFFFF);
    s.setAntiAliasText(pv::kAntiAlias);
    return bench::threadCpuSecondsOf([&] {
        for (const Label& l : labels)
            s.text2(l.text.c_str(), "arial.ttf", 0, kPoints, kPoints, l.turned ? 90 : 0, false, l.x, l.y, 0x00203060, 7);
    });
}

double cairoLabels(const std::vector<Label>& labels) {
    FT_Library library;
    FT_Face face;
    FT_Init_FreeType(&library);
    if (FT_New_Face(library, kFontFile.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "cannot open %s\n", kFontFile.c_str());
        std::exit(1);
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    cairo_set_font_face(cr, cairoFace);
    cairo_set_font_size(cr, pv::pointsToPixels(kPoints));  // the engine's pixel size
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_set_source_rgb(cr, 0.125, 0.19, 0.375);
    double ascent = 0;
    {
        cairo_font_extents_t extents;
        cairo_font_extents(cr, &extents);
        ascent = extents.ascent;
    }
    const double t = bench::threadCpuSecondsOf([&] {
        for (const Label& l : labels) {
            // The same anchor as the engine: the box's top-left corner.
            if (l.turned) {
                cairo_save(cr);
                cairo_translate(cr, l.x + ascent, l.y);
                cairo_rotate(cr, -kPi / 2);
                cairo_move_to(cr, 0, 0);
                cairo_show_text(cr, l.text.c_str());
                cairo_restore(cr);
            } else {
                cairo_move_to(cr, l.x, l.y + ascent);
                cairo_show_text(cr, l.text.c_str());
            }
        }
        cairo_surface_flush(surface);
    });
    cairo_font_options_destroy(options);
    cairo_destroy(cr);
    cairo_font_face_destroy(cairoFace);
    cairo_surface_destroy(surface);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int turned = argc > 2 ? std::atoi(argv[2]) : 50;
    setenv("FONTPATH", PV_FONT_DIR, 1);
    const auto labels = randomLabels(count, turned);

    // The sides take turns, each going first in every other round; the best
    // round of each side (a shared machine's noise only adds time) and the
    // min and median of the rounds' ratios.
    engineLabels(randomLabels(200, turned));  // warm-up: driver, file and first glyphs
    std::vector<double> engineRounds, cairoRounds;
    for (int round = 0; round < kRounds; ++round) {
        if (round % 2 == 0) {
            engineRounds.push_back(engineLabels(labels));
            cairoRounds.push_back(cairoLabels(labels));
        } else {
            cairoRounds.push_back(cairoLabels(labels));
            engineRounds.push_back(engineLabels(labels));
        }
    }
    const double engine = *std::min_element(engineRounds.begin(), engineRounds.end());
    const double cairo = *std::min_element(cairoRounds.begin(), cairoRounds.end());
    const bench::Spread ratio = bench::spreadOf(bench::ratios(engineRounds, cairoRounds));

    std::printf("%d labels, %d%% turned by 90 degrees; %d rounds, best CPU seconds of each side\n", count, turned,
                kRounds);
    std::printf("%-48s %10s %14s %10s %10s\n", "", "CPU s", "labels/s", "min", "median");
    std::printf("%-48s %10.3f %14.0f %10.2f %10.2f\n", "engine: text2, 12 chars, 10 pt AA, 0/90 deg", engine,
                count / engine, ratio.min, ratio.median);
    std::printf("%-48s %10.3f %14.0f\n", "cairo: cairo_show_text, same font and size", cairo, count / cairo);

    pv::LockGuard hold(&pv::fontLock());
    if (auto* driver = dynamic_cast<pv::LibTTFFontDriver*>(&pv::fontDriver())) {
        const double lookups = double(driver->glyphLookups());
        std::printf("glyph cache: %llu lookups, %llu rendered, hit rate %.4f%%, %zu glyphs in %zu bytes\n",
                    static_cast<unsigned long long>(driver->glyphLookups()),
                    static_cast<unsigned long long>(driver->glyphRenders()),
                    lookups > 0 ? 100.0 * (lookups - double(driver->glyphRenders())) / lookups : 0.0,
                    driver->cachedGlyphCount(), driver->cachedGlyphBytes());
    }
    return 0;
}

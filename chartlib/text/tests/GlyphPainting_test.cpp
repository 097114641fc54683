// Pixel identity of text painting over a broad random sample: hundreds of
// labels with the real fonts at random places (partly off the surface or
// outside the clip), at right and other angles, in opaque, translucent and
// palette colours, with mark-up (backgrounds, underlines, italics that make
// glyphs overlap), on opaque, half-transparent and clear cells and over
// coverage-record cells of shaded triangles. The expected checksums were
// taken from the straightforward per-pixel painter; any later speed work on
// the glyph painter or the turned-text path must leave every cell as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/testsupport/PixelChecksum.h"
#include "chartlib/text/TTFText.h"
#include "chartlib/text/testsupport/BuildFonts.h"

namespace pv {
namespace {

using pv::testing::kFontPathSet;

using test::Ground;
using test::Lcg;

struct GlyphScene {
    const char* name;
    Ground ground;
    int angleSet;  // 0: upright only, 1: right angles, 2: any angle
    int aaMode;
    uint32_t seed;
    uint64_t expected;
};

std::string randomText(Lcg& r, bool markup) {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,-/\\fjyW|_(){}";
    static const char* kTags[] = {"<*u*>", "<*bgColor=FFFF00*>", "<*i*>", "<*color=80FF0000*>", "<*font=timesi.ttf*>",
                                  "<*size=14*>", "<*advance=-3*>", "<*/*>", "\n", "<*sub*>"};
    std::string t;
    const int n = 1 + r.below(16);
    for (int i = 0; i < n; ++i) {
        if (markup && r.below(6) == 0) t += kTags[r.below(sizeof kTags / sizeof *kTags)];
        t += kChars[r.below(sizeof kChars - 1)];
    }
    return t;
}

void paintGlyphs(DrawAreaImpl& s, const GlyphScene& scene) {
    constexpr int kW = 320, kH = 240;
    test::paintGround(s, scene.ground, kW, kH);
    s.setAntiAliasText(scene.aaMode);
    Lcg r{scene.seed};
    static const char* kFontsUsed[] = {"arial.ttf", "arialbd.ttf", "times.ttf", "ariali.ttf", "cour.ttf"};
    static const double kRight[] = {0, 90, 180, 270, -90, 90.05, 360};
    static const double kAny[] = {0, 90, 30, 45, 135, 200, 300, -60};
    // A palette entry, and a gradient that each pixel resolves for itself.
    const uint32_t kColours[] = {0x00203060, 0x00FF0000, 0x80000080, 0x40208000, 0xE0000000, 0x00000000,
                                 0x00FFFFFF, kLineColor, s.linearGradientColor(0, 0, kW, kH, 0x00FF0000, 0x600000FF)};
    // Every random number is drawn into a named value first, in a fixed
    // order (the one the recorded checksums were made with): the order in
    // which a call's arguments or a sum's terms are evaluated is the
    // compiler's choice.
    for (int i = 0; i < 260; ++i) {
        if (r.below(20) == 0) {
            const int bottom = kH / 2 + r.below(kH), right = kW / 2 + r.below(kW);
            const int top = r.below(kH / 2), left = r.below(kW / 2);
            s.setClipRect(left, top, right, bottom);
        } else if (r.below(20) == 0) {
            s.setClipRect(0, 0, kW - 1, kH - 1);
        }
        const std::string text = randomText(r, r.below(4) == 0);
        const int whole = r.below(15);
        const double size = 6 + whole + (r.below(3) == 0 ? 0.5 : 0);
        double angle = 0;
        if (scene.angleSet == 1) angle = kRight[r.below(sizeof kRight / sizeof *kRight)];
        if (scene.angleSet == 2) angle = kAny[r.below(sizeof kAny / sizeof *kAny)];
        const int x = r.below(kW + 80) - 40, y = r.below(kH + 80) - 40;
        const int alignment = 1 + r.below(9);
        const uint32_t colour = kColours[r.below(sizeof kColours / sizeof *kColours)];
        const bool vertical = r.below(12) == 0;
        const char* font = kFontsUsed[r.below(5)];
        s.text2(text.c_str(), font, 0, size, size, angle, vertical, x, y, colour, alignment);
    }
}

TEST(GlyphPaintingTest, RandomLabelsPaintTheRecordedPixels) {
    ASSERT_TRUE(kFontPathSet);
    const GlyphScene scenes[] = {
        {"upright on white", Ground::Opaque, 0, kAntiAlias, 1, 4737479104729066369ULL},
        {"upright monochrome", Ground::Opaque, 0, kNoAntiAlias, 2, 320061469268764173ULL},
        {"upright automatic", Ground::Opaque, 0, kAutoAntiAlias, 3, 2921784124236898036ULL},
        {"right angles on white", Ground::Opaque, 1, kAntiAlias, 4, 11030458701631042972ULL},
        {"right angles monochrome", Ground::Opaque, 1, kNoAntiAlias, 5, 6822582012479319977ULL},
        {"right angles on half-clear cells", Ground::HalfClear, 1, kAntiAlias, 6, 7350921065631670ULL},
        {"right angles on a clear surface", Ground::Clear, 1, kAntiAlias, 7, 16093594923282805080ULL},
        {"right angles over triangle edges", Ground::Triangles, 1, kAntiAlias, 8, 5672582936826183391ULL},
        {"upright over triangle edges", Ground::Triangles, 0, kAntiAlias, 9, 5070613084714853699ULL},
        {"upright on half-clear cells", Ground::HalfClear, 0, kAntiAlias, 10, 10962506621326736372ULL},
        {"any angle", Ground::Opaque, 2, kAutoAntiAlias, 11, 16460427348793758871ULL},
    };
    for (const GlyphScene& scene : scenes) {
        DrawAreaImpl s;
        paintGlyphs(s, scene);
        EXPECT_EQ(test::pixelChecksum(s), scene.expected) << scene.name;
    }
}

// Turned labels take the glyphs straight to the surface, or a glyph mask
// where glyphs share cells or the label is long; a surface with vector
// output turns every label through a clear layer instead. Both must give
// the same cells.
TEST(GlyphPaintingTest, TurnedLabelsMatchTheTurnedLayer) {
    ASSERT_TRUE(kFontPathSet);
    const std::string longLabel(100, 'W');
    const char* labels[] = {"Axis 12.5", "<*font=ariali.ttf*>ffjj//Wy_fj", "AVAVA,,.;jjj", longLabel.c_str()};
    for (Ground ground : {Ground::Opaque, Ground::HalfClear, Ground::Clear, Ground::Triangles}) {
        DrawAreaImpl direct, layered;
        test::paintGround(direct, ground, 320, 240);
        test::paintGround(layered, ground, 320, 240);
        layered.enableVectorOutput();
        int at = 0;
        for (const char* label : labels)
            for (double angle : {90.0, 180.0, 270.0})
                for (uint32_t colour : {0x00203060u, 0x80000080u}) {
                    for (DrawAreaImpl* s : {&direct, &layered}) {
                        s->setAntiAliasText(kAntiAlias);
                        s->text2(label, "arial.ttf", 0, 10, 10, angle, false, (at * 37) % 300, (at * 53) % 220, colour,
                                 kTopLeft);
                    }
                    ++at;
                }
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                ASSERT_EQ(direct.row(y)[x], layered.row(y)[x]) << "ground " << int(ground) << " at " << x << ", " << y;
    }
}

// Glyph rows blend eight cells at a time and read and write back the cells
// past a glyph's row when those are inside the clip. At the surface's last
// cells the groups must keep to the surface: the labels here end on its
// last rows, a few cells from its right edge or across it. The same labels
// on a larger surface clipped to the small one's size give the cells.
TEST(GlyphPaintingTest, LabelsOnTheLastCellsKeepToTheSurface) {
    ASSERT_TRUE(kFontPathSet);
    constexpr int kW = 41, kH = 29, kMore = 24;
    constexpr int kBottomRight = 3;
    for (Ground ground : {Ground::Opaque, Ground::Clear})
        for (double angle : {0.0, 90.0, 180.0, 270.0}) {
            DrawAreaImpl small, large;
            test::paintGround(small, ground, kW, kH);
            test::paintGround(large, ground, kW + kMore, kH + kMore);
            large.setClipRect(0, 0, kW - 1, kH - 1);
            for (DrawAreaImpl* s : {&small, &large}) {
                s->setAntiAliasText(kAntiAlias);
                for (int d = -3; d <= 9; ++d)
                    s->text2("Wmg", "arial.ttf", 0, 10, 10, angle, false, kW - 1 - d, kH - 1 + (d % 3), 0x00203060,
                             kBottomRight);
            }
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    ASSERT_EQ(small.row(y)[x], large.row(y)[x])
                        << "ground " << int(ground) << ", angle " << angle << " at " << x << ", " << y;
        }
}

}  // namespace
}  // namespace pv

// Turned texts far larger than the surface, mostly off it or outside its
// clip rectangle, in the real fonts: only the part of a text's layer that
// can show is drawn, and it must paint every cell as the whole layer did.
// The checksums were taken from the whole layer. Each text is also drawn on
// a surface with vector output, which must not change a pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/SubDrawArea.h"
#include "chartlib/draw/testsupport/PixelChecksum.h"
#include "chartlib/engine/OStream.h"
#include "chartlib/text/GlyphRunMask.h"
#include "chartlib/text/testsupport/BuildFonts.h"

namespace pv {
namespace {

using pv::testing::kFontPathSet;
using test::Ground;

constexpr int kW = 90, kH = 60;
// Stand for brushes made on each surface: a gradient repeating every few
// cells and a pattern of six cells; each glyph cell resolves them where it
// lies in the text's layer.
constexpr uint32_t kGradient = 1;
constexpr uint32_t kPattern = 2;
constexpr uint32_t kMetal = 0xFF820FE4;

// The surface a text is drawn on, where the usual one will not show a case.
struct Surface {
    int width = kW, height = kH;
    ClipRect clip = {20, 10, 70, 45};  // when clipped
    int textAntiAlias = kAntiAlias;
};

struct OffSurfaceText {
    const char* name;
    const char* text;
    const char* font;
    double size, angle;
    int x, y, alignment;
    uint32_t colour;
    Ground ground;
    bool clipped;
    uint64_t expected;
    Surface surface = {};
};

const OffSurfaceText kTexts[] = {
    {"a fraction of a degree, a corner showing", "5200", "arialbd.ttf", 100, -0.128, -40, 30, 7, 0x000f0000, Ground::Opaque, false, 3878132156161842414ULL},
    {"30 degrees over the top-left corner", "Wg8", "arialbd.ttf", 90, 30, -60, -50, 7, 0x00203060, Ground::Opaque, false, 9606500380411041477ULL},
    {"135 degrees past the bottom-right corner", "Wg8", "arial.ttf", 90, 135, 40, 30, 7, 0x00203060, Ground::Opaque, false, 15777565591998541765ULL},
    {"250 degrees, translucent on clear cells", "AVA", "arial.ttf", 80, 250, -30, -70, 7, 0x80000080, Ground::Clear, false, 15467105876372846843ULL},
    {"200 degrees, over half-clear cells", "jWy", "times.ttf", 80, 200, 10, -20, 5, 0x40208000, Ground::HalfClear, false, 18167796688728610164ULL},
    {"a repeating gradient, resolved where each cell lies", "Wg8", "arialbd.ttf", 90, 200, -20, -40, 7, kGradient, Ground::Opaque, false, 925561745428130333ULL},
    {"45 degrees inside a clip rectangle", "M0M", "arialbd.ttf", 90, 45, 45, 28, 5, 0x00203060, Ground::Opaque, true, 11467408793909610969ULL},
    {"over shaded triangle edges", "Wg8", "arialbd.ttf", 90, 320, -20, -30, 7, 0x00203060, Ground::Triangles, false, 12867865140134610691ULL},
    {"a nested upright block with its background", "<*block,bgcolor=C0C0FF*>Wg<*/*>8", "arialbd.ttf", 90, 60, -50, -60, 7, 0x00203060, Ground::Opaque, false, 11609078941640783059ULL},
    {"character backgrounds at a quarter turn", "<*bgColor=FFFF00*>Wg8", "arialbd.ttf", 90, 90, -20, -70, 7, 0x00203060, Ground::Opaque, false, 10932693997355690862ULL},
    {"character backgrounds at a half turn", "<*bgColor=FFFF00*>Wg8", "arialbd.ttf", 90, 180, -100, -30, 7, 0x80203060, Ground::Opaque, true, 17698752514351135005ULL},
    {"character backgrounds at three quarter turns", "<*bgColor=80FFFF00*>Wg8", "arialbd.ttf", 90, 270, 30, -90, 7, 0x00203060, Ground::HalfClear, false, 2348699415166549359ULL},
    {"glyphs sharing cells at three quarter turns", "<*font=ariali.ttf*>ffjj//Wy_fj", "ariali.ttf", 70, 270, -40, -100, 7, 0x00203060, Ground::Opaque, false, 10105148845977430286ULL},
    {"glyphs sharing cells, translucent, at a quarter turn", "<*font=ariali.ttf*>ffjj//Wy_fj", "ariali.ttf", 70, 90, 20, -200, 7, 0x80203060, Ground::Opaque, true, 11118564642251478433ULL},
    {"a picture in the text", "<*img=@@0*>W", "arialbd.ttf", 40, 37, -5, -45, 7, 0x00203060, Ground::Opaque, false, 10608681033730787587ULL},
    {"underlined", "<*underline=3*>Wg\n8", "arialbd.ttf", 60, 20, -30, -80, 7, 0x00203060, Ground::Opaque, false, 16926774007583794162ULL},
    {"wholly off the surface", "Wg8", "arialbd.ttf", 90, 30, 200, 100, 7, 0x00203060, Ground::Opaque, false, 15521095397698013507ULL},
    {"underlined by one cell at a quarter turn", "<*underline=1*>Wg\n8", "arialbd.ttf", 60, 90, -20, -60, 7, 0x00203060, Ground::Opaque, false, 7880699078749937699ULL},
    {"a nested turned block", "W<*block,angle=30*>g8<*/*>", "arialbd.ttf", 90, 45, -120, -90, 7, 0x00203060, Ground::Opaque, false, 8257783601660919934ULL},
    {"a half turn over the top row", "Wg8", "arialbd.ttf", 90, 180, -40, -60, 7, 0x00203060, Ground::Opaque, false, 12348640500771767892ULL},
    {"a hair short of a whole turn, cell for cell", "Wg8", "arialbd.ttf", 90, 359.95, -30, -40, 7, 0x00203060, Ground::Opaque, false, 13120180552883421533ULL},
    // An underline is a line: held to its layer's size and cut at its
    // layer's edges, not at the clip's, however little of it shows.
    {"an underline thicker than the clip rectangle", "<*underline=25*>5200\n8", "arialbd.ttf", 44, 266.44, 33, -65, 7, 0x00203060, Ground::Opaque, true, 10754829850287035469ULL, {kW, kH, {26, 1, 75, 49}}},
    {"an underline cut by a small clip rectangle", "<*underline=25*>5200\n8", "arialbd.ttf", 44, 266.44, 11, 51, 4, 0x00203060, Ground::HalfClear, true, 5973453330547950153ULL, {kW, kH, {43, 24, 61, 38}}},
    {"an underlined upright block inside", "W<*block*><*underline=35*>jWy<*/*>8", "arialbd.ttf", 70, -0.128, 54, 103, 6, 0x00203060, Ground::Opaque, false, 10966022718190139221ULL, {200, 150}},
    {"an underlined upright block inside, clipped", "W<*block*><*underline=35*>jWy<*/*>8", "arialbd.ttf", 70, -0.128, -117, 31, 1, 0x00203060, Ground::Opaque, true, 7064143856215423651ULL, {200, 150, {31, 13, 96, 26}}},
    // A nested turned block's own layer resolves brushes where its cells lie
    // in that layer, wherever the outer layer's part begins.
    {"a nested turned block in a gradient", "W<*block,angle=30*>g8<*/*>", "arialbd.ttf", 54, 300, 80, -63, 8, kGradient, Ground::Opaque, false, 3707521266667072635ULL},
    {"a nested turned block in a metal colour", "W<*block,angle=30*>g8<*/*>", "arialbd.ttf", 61, 200, -24, -6, 4, kMetal, Ground::Clear, false, 2212981841134241123ULL},
    {"a nested turned block in a pattern", "W<*block,angle=30*>g8<*/*>", "arialbd.ttf", 93, 45, 113, -34, 9, kPattern, Ground::HalfClear, false, 13873186693735614512ULL},
    {"a nested quarter-turned block in a gradient", "W<*block,angle=270*>jg<*/*>8", "arialbd.ttf", 82, 80.67, -27, 107, 4, kGradient, Ground::Opaque, false, 13184781405257785309ULL},
    // Samples at the surface's edge read the layer's cells a cell beyond
    // the ink and beyond the layer's edge.
    {"monochrome glyphs at the surface's left edge", "AVA", "arialbd.ttf", 16, 80.67, -5, 18, 2, 0x00203060, Ground::Opaque, false, 14005328502063622833ULL, {kW, kH, {}, kNoAntiAlias}},
    {"glyphs whose ink begins where the surface does", "AVA", "arialbd.ttf", 16, 80.67, 68, 10, 3, 0x00203060, Ground::Opaque, false, 2300232120671370697ULL},
    // A block of a set height of one pixel shows one row of its glyphs.
    {"a turned block one pixel tall", "W<*block,height=1,angle=30*>Wg8<*/*>", "arialbd.ttf", 40, 0, -30, 5, 7, 0x00203060, Ground::Opaque, false, 6104500116863355981ULL},
};

DrawAreaImpl& prepare(DrawAreaImpl& s, Ground ground, const Surface& surface) {
    test::paintGround(s, ground, surface.width, surface.height);
    s.setAntiAliasText(surface.textAntiAlias);
    return s;
}

uint32_t colourOn(DrawAreaImpl& s, uint32_t colour) {
    const uint32_t tile[] = {0x00FF0000, 0x0000FF00, 0x400000FF, 0x00FFFF00, 0x00FF00FF, 0x80000000};
    if (colour == kGradient) return s.linearGradientColor(0, 0, 23, 17, 0x00FF0000, 0x600000FF, true);
    if (colour == kPattern) return s.patternColor(tile, 6, 2, 0, 0);
    return colour;
}

void drawText(DrawAreaImpl& s, const OffSurfaceText& t) {
    prepare(s, t.ground, t.surface);
    const ClipRect& clip = t.surface.clip;
    if (t.clipped) s.setClipRect(clip.left, clip.top, clip.right, clip.bottom);
    // A picture of four coloured bands for "@@0".
    auto* picture = new DrawAreaImpl;
    picture->setSize(40, 30, 0x00FF8000);
    for (int band = 1; band < 4; ++band)
        picture->rect(10 * band, 0, 10 * band + 9, 29, 0x00008000 * band, 0x00008000 * band, 0);
    s.registerImage(picture);
    s.text2(t.text, t.font, 0, t.size, t.size, t.angle, false, t.x, t.y, colourOn(s, t.colour), t.alignment);
}

// Where two surfaces first differ, "" when they do not.
std::string firstDifference(const DrawAreaImpl& a, const DrawAreaImpl& b) {
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixel(x, y) != b.getPixel(x, y))
                return "at " + std::to_string(x) + ", " + std::to_string(y) + ": " + std::to_string(a.getPixel(x, y)) +
                       " and " + std::to_string(b.getPixel(x, y));
    return "";
}

TEST(TurnedTextOffSurfaceTest, PaintsTheCellsOfTheWholeLayer) {
    ASSERT_TRUE(kFontPathSet);
    for (const OffSurfaceText& t : kTexts) {
        DrawAreaImpl shown, vector;
        vector.enableVectorOutput();
        drawText(shown, t);
        drawText(vector, t);
        EXPECT_EQ(test::pixelChecksum(shown), t.expected) << t.name;
        vector.resolvePixels();
        EXPECT_EQ(firstDifference(shown, vector), "") << t.name << ", with vector output";
    }
}

// A surface that notes the largest layer a text asks it for, whole or as a
// part that keeps only what can show.
class LayerNotingSurface : public DrawAreaImpl {
public:
    long long largestLayer = 0;
    DrawArea* createSubArea(int width, int height) override {
        largestLayer = std::max(largestLayer, static_cast<long long>(width) * height);
        return DrawAreaImpl::createSubArea(width, height);
    }
    SubDrawArea* createVisiblePart(int width, int height, int x, int y, double angle,
                                   std::vector<uint32_t>& room) override {
        SubDrawArea* part = DrawAreaImpl::createVisiblePart(width, height, x, y, angle, room);
        if (part) largestLayer = std::max(largestLayer, part->window().cells());
        return part;
    }
};

// Meter labels of hundreds of points, turned, of which a part lands on the
// surface, underlined or not, with vector output or not: the cells they are
// drawn through are about what the surface shows, turned (no more than a
// square as wide as the surface's width and height together), and they
// paint what the whole layer paints.
TEST(TurnedTextOffSurfaceTest, DrawsThroughAboutWhatTheSurfaceShows) {
    struct LargeLabel {
        const char* text;
        double size, angle;
        int x, y, alignment;
        uint64_t expected;
    };
    // A single turned line is as tall as its ink, so an underline below it
    // falls outside the layer: the meter's underlined label shows as the
    // plain one, and must cost no more.
    const LargeLabel kLabels[] = {{"5200", 1080, -0.128, -40, 30, 7, 13882598591698497486ULL},
                                  {"30000", 600, 40, 60, 20, 5, 13180079313112219160ULL},
                                  {"-0.096", 600, 135, 30, 40, 5, 15580760965003191901ULL},
                                  {"<*underline=1*>5200", 1080, -0.128, -40, 30, 7, 13882598591698497486ULL},
                                  {"<*underline=9*>5200\n8", 600, 215, 203, -119, 5, 15392782303115974707ULL},
                                  {"<*underline=1*>30000", 600, 90, -219, -1073, 5, 9648229217918911982ULL}};
    for (const LargeLabel& t : kLabels)
        for (const bool vector : {false, true}) {
            const std::string name = std::string(t.text) + " at " + std::to_string(t.angle) + " degrees" +
                                     (vector ? ", with vector output" : "");
            LayerNotingSurface s;
            if (vector) s.enableVectorOutput();
            prepare(s, Ground::Opaque, {});
            const uint64_t ground = test::pixelChecksum(s);
            s.text2(t.text, "arialbd.ttf", 0, t.size, t.size, t.angle, false, t.x, t.y, 0x00203060, t.alignment);
            EXPECT_NE(test::pixelChecksum(s), ground) << name << ": the label must show";
            EXPECT_LE(s.largestLayer, static_cast<long long>(kW + kH) * (kW + kH)) << name;
            EXPECT_EQ(test::pixelChecksum(s), t.expected) << name;
        }
}

// Labels turned by a right angle whose glyphs share cells are gathered in a
// glyph mask, which covers the cells that can show, not the label.
TEST(TurnedTextOffSurfaceTest, AQuarterTurnedMaskCoversWhatCanShow) {
    struct Quarter {
        double angle;
        int x, y;
        uint64_t expected;
    };
    const Quarter kQuarters[] = {{90, -699, -1500, 2221157810808922455ULL},
                                 {270, -521, -1500, 5898930639775425264ULL},
                                 {180, -165, -724, 2539162118515647398ULL}};
    for (const Quarter& q : kQuarters) {
        const std::string name = "at " + std::to_string(q.angle) + " degrees";
        DrawAreaImpl s;
        prepare(s, Ground::Opaque, {});
        s.text2("<*font=ariali.ttf*>ffjj//Wy_fj", "ariali.ttf", 0, 600, 600, q.angle, false, q.x, q.y, 0x00203060, 7);
        const GlyphRunMask& mask = quarterTurnMask();
        const long long cells = static_cast<long long>(mask.width()) * mask.height();
        EXPECT_GT(cells, 0) << name << ": drawn through the mask";
        EXPECT_LE(cells, static_cast<long long>(kW) * kH) << name;
        EXPECT_EQ(test::pixelChecksum(s), q.expected) << name;
    }
}

// A dash counts only the pixels it paints on the surface, as it does for
// upright text and lines cut by the surface's edge: what a turned text
// holds beyond the surface never moves its phase. A text turned by a hair
// is drawn cell for cell, so, dashed and cut by the surface's edges, it is
// dashed exactly as the same text upright, with vector output or without.
TEST(TurnedTextOffSurfaceTest, ADashCountsOnlyWhatTheSurfaceShows) {
    struct Dashed {
        const char* text;
        double size, angle;
        int x, y;
        int dash;
    };
    const Dashed kDashed[] = {{"Wg8", 90, 0.05, -37, -21, 0x0303}, {"Wg8", 70, 0.02, -61, 12, 0x0505},
                              {"M0M", 90, 0.05, 20, -45, 0x020103}, {"Wg8", 90, 360.08, -11, 30, 0x0404}};
    for (const Dashed& d : kDashed)
        for (const bool vector : {false, true}) {
            const std::string name = std::string(d.text) + " at " + std::to_string(d.x) + ", " + std::to_string(d.y) +
                                     (vector ? ", with vector output" : "");
            DrawAreaImpl upright, turned;
            for (DrawAreaImpl* s : {&upright, &turned}) {
                if (vector) s->enableVectorOutput();
                prepare(*s, Ground::Opaque, {});
                const uint32_t dashed = s->dashLineColor(0x00203060, d.dash);
                s->text2(d.text, "arialbd.ttf", 0, d.size, d.size, s == &upright ? 0 : d.angle, false, d.x, d.y,
                         dashed, 7);
                s->resolvePixels();
            }
            EXPECT_EQ(firstDifference(upright, turned), "") << name;
            DrawAreaImpl blank;
            prepare(blank, Ground::Opaque, {});
            EXPECT_NE(test::pixelChecksum(upright), test::pixelChecksum(blank)) << name << ": the text must show";
        }
}

// The symbols of an SVG document, ids renumbered in order of appearance
// (ids run on from document to document).
std::string symbolsOf(DrawAreaImpl& s) {
    const MemBlock svg = s.outSVGMem();
    const std::string text(reinterpret_cast<const char*>(svg.data), static_cast<size_t>(svg.length));
    std::string symbols;
    for (size_t at = text.find("<symbol"); at != std::string::npos; at = text.find("<symbol", at + 1))
        symbols += text.substr(at, text.find("</symbol>", at) + 9 - at);
    std::map<std::string, size_t> ids;
    std::string out;
    for (size_t i = 0; i < symbols.size();) {
        const bool mark = symbols[i] == '\'' || symbols[i] == '#';
        size_t j = i + 1;
        if (mark && j < symbols.size() && (symbols[j] == 'b' || symbols[j] == 'g') && j + 1 < symbols.size() &&
            std::isdigit(static_cast<unsigned char>(symbols[j + 1]))) {
            size_t k = j + 1;
            while (k < symbols.size() && std::isdigit(static_cast<unsigned char>(symbols[k]))) ++k;
            const auto found = ids.emplace(symbols.substr(j, k - j), ids.size()).first;
            out += symbols.substr(i, 2) + "#" + std::to_string(found->second);
            i = k;
        } else {
            out += symbols[i++];
        }
    }
    return out;
}

// The SVG's copy of a turned text is the whole text, its layer's size,
// whatever part of it shows, none included: the same as on a surface that
// shows it all.
TEST(TurnedTextOffSurfaceTest, TheVectorCopyIsTheWholeText) {
    struct Copied {
        const char* text;
        double size, angle;
        int x, y;
    };
    const Copied kCopied[] = {{"5200", 300, -0.128, -400, 30},
                              {"<*underline=3*>-0.096\n8", 200, 215, 50, 20},
                              {"W<*block,angle=30*><*underline=4*>g8<*/*>x", 150, 45, -150, -120},
                              {"<*underline=2*>30000", 250, 90, 10, -600},
                              {"<*underline=2*>Wg8", 90, 30, 200, 100}};
    for (const Copied& c : kCopied) {
        DrawAreaImpl small, large;
        for (DrawAreaImpl* s : {&small, &large}) {
            s->enableVectorOutput();
            s->setSize(s == &small ? kW : 1200, s == &small ? kH : 1200, 0x00FFFFFF);
            const int shift = s == &small ? 0 : 600;
            s->text2(c.text, "arialbd.ttf", 0, c.size, c.size, c.angle, false, c.x + shift, c.y + shift, 0x00203060,
                     7);
        }
        const std::string copy = symbolsOf(small);
        EXPECT_NE(copy.find("<tspan"), std::string::npos) << c.text;
        EXPECT_EQ(copy, symbolsOf(large)) << c.text;
    }
    // A block one pixel tall is copied one pixel tall, as its pixels are.
    DrawAreaImpl s;
    s.enableVectorOutput();
    s.setSize(kW, kH, 0x00FFFFFF);
    s.text2("W<*block,height=1,angle=30*>Wg8<*/*>", "arialbd.ttf", 0, 40, 40, 0, false, -30, 5, 0x00203060, 7);
    EXPECT_NE(symbolsOf(s).find("viewBox='0 0 121 1'"), std::string::npos) << symbolsOf(s);
}

}  // namespace
}  // namespace pv

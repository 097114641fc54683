// Turned texts far larger than the surface, mostly off it or outside its
// clip rectangle, in the real fonts: only the part of a text's layer that
// can show is drawn, and it must paint every cell as the whole layer did.
// The checksums were taken from the whole layer; each text is also drawn on
// a surface with vector output, which still turns the whole layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/testsupport/PixelChecksum.h"
#include "chartlib/text/testsupport/BuildFonts.h"

namespace pv {
namespace {

using pv::testing::kFontPathSet;
using test::Ground;

constexpr int kW = 90, kH = 60;
// Stands for a gradient repeating every few cells, made on each surface:
// each glyph cell resolves it where it lies in the text's layer.
constexpr uint32_t kGradient = 1;

struct OffSurfaceText {
    const char* name;
    const char* text;
    const char* font;
    double size, angle;
    int x, y, alignment;
    uint32_t colour;
    Ground ground;
    bool clipped;  // to (20, 10) - (70, 45)
    uint64_t expected;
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
    {"underlined, drawn whole", "<*underline=3*>Wg\n8", "arialbd.ttf", 60, 20, -30, -80, 7, 0x00203060, Ground::Opaque, false, 16926774007583794162ULL},
    {"wholly off the surface", "Wg8", "arialbd.ttf", 90, 30, 200, 100, 7, 0x00203060, Ground::Opaque, false, 15521095397698013507ULL},
    {"underlined by one cell at a quarter turn", "<*underline=1*>Wg\n8", "arialbd.ttf", 60, 90, -20, -60, 7, 0x00203060, Ground::Opaque, false, 7880699078749937699ULL},
    {"a nested turned block", "W<*block,angle=30*>g8<*/*>", "arialbd.ttf", 90, 45, -120, -90, 7, 0x00203060, Ground::Opaque, false, 8257783601660919934ULL},
    {"a half turn over the top row", "Wg8", "arialbd.ttf", 90, 180, -40, -60, 7, 0x00203060, Ground::Opaque, false, 12348640500771767892ULL},
    {"a hair short of a whole turn, cell for cell", "Wg8", "arialbd.ttf", 90, 359.95, -30, -40, 7, 0x00203060, Ground::Opaque, false, 13120180552883421533ULL},
};

void drawText(DrawAreaImpl& s, const OffSurfaceText& t) {
    test::paintGround(s, t.ground, kW, kH);
    s.setAntiAliasText(kAntiAlias);
    if (t.clipped) s.setClipRect(20, 10, 70, 45);
    const uint32_t colour =
        t.colour == kGradient ? s.linearGradientColor(0, 0, 23, 17, 0x00FF0000, 0x600000FF, true) : t.colour;
    // A picture of four coloured bands for "@@0".
    auto* picture = new DrawAreaImpl;
    picture->setSize(40, 30, 0x00FF8000);
    for (int band = 1; band < 4; ++band)
        picture->rect(10 * band, 0, 10 * band + 9, 29, 0x00008000 * band, 0x00008000 * band, 0);
    s.registerImage(picture);
    s.text2(t.text, t.font, 0, t.size, t.size, t.angle, false, t.x, t.y, colour, t.alignment);
}

// Where two surfaces first differ, "" when they do not.
std::string firstDifference(const DrawAreaImpl& a, const DrawAreaImpl& b) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (a.getPixel(x, y) != b.getPixel(x, y))
                return "at " + std::to_string(x) + ", " + std::to_string(y) + ": " + std::to_string(a.getPixel(x, y)) +
                       " and " + std::to_string(b.getPixel(x, y));
    return "";
}

TEST(TurnedTextOffSurfaceTest, PaintsTheCellsOfTheWholeLayer) {
    ASSERT_TRUE(kFontPathSet);
    for (const OffSurfaceText& t : kTexts) {
        DrawAreaImpl shown, whole;
        whole.enableVectorOutput();
        drawText(shown, t);
        drawText(whole, t);
        EXPECT_EQ(test::pixelChecksum(shown), t.expected) << t.name;
        whole.resolvePixels();
        EXPECT_EQ(firstDifference(shown, whole), "") << t.name;
    }
}

// A surface that notes the largest layer a text asks it for.
class LayerNotingSurface : public DrawAreaImpl {
public:
    long long largestLayer = 0;
    DrawArea* createSubArea(int width, int height) override {
        largestLayer = std::max(largestLayer, static_cast<long long>(width) * height);
        return DrawAreaImpl::createSubArea(width, height);
    }
};

// Meter labels of hundreds of points, turned, of which a part lands on the
// surface: the layer they are drawn through is no larger than the surface,
// and they paint what the whole layer paints (on a surface with vector
// output).
TEST(TurnedTextOffSurfaceTest, DrawsThroughNoLayerLargerThanTheSurface) {
    struct LargeLabel {
        const char* text;
        double size, angle;
        int x, y, alignment;
    };
    const LargeLabel kLabels[] = {{"5200", 1080, -0.128, -40, 30, 7},
                                  {"30000", 600, 40, 60, 20, 5},
                                  {"-0.096", 600, 135, 30, 40, 5}};
    for (const LargeLabel& t : kLabels) {
        const std::string name = std::string(t.text) + " at " + std::to_string(t.angle) + " degrees";
        LayerNotingSurface s;
        DrawAreaImpl whole;
        whole.enableVectorOutput();
        for (DrawAreaImpl* surface : {static_cast<DrawAreaImpl*>(&s), &whole}) {
            test::paintGround(*surface, Ground::Opaque, kW, kH);
            surface->setAntiAliasText(kAntiAlias);
        }
        const uint64_t ground = test::pixelChecksum(s);
        for (DrawAreaImpl* surface : {static_cast<DrawAreaImpl*>(&s), &whole})
            surface->text2(t.text, "arialbd.ttf", 0, t.size, t.size, t.angle, false, t.x, t.y, 0x00203060,
                           t.alignment);
        EXPECT_NE(test::pixelChecksum(s), ground) << name << ": the label must show";
        EXPECT_LE(s.largestLayer, static_cast<long long>(kW) * kH) << name;
        whole.resolvePixels();
        EXPECT_EQ(firstDifference(s, whole), "") << name;
    }
}

}  // namespace
}  // namespace pv

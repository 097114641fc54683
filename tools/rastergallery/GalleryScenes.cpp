/*
 * Draws fixed pictures that between them exercise the surface's lines, joins, box effects, arcs,
 * gradients, patterns, curves and triangles. Each picture is a function with hard-coded
 * coordinates and colours, and the table in scenes() pairs it with a name and a size those
 * coordinates must fit. renderScene makes a new surface on every call, so a setting that one scene
 * leaves changed, such as anti-aliasing, cannot reach the next. Nothing drawn depends on outside
 * input, so renderings can be compared pixel by pixel.
 */
#include "tools/rastergallery/GalleryScenes.h"

#include <cmath>
#include <memory>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/EffectCodes.h"
#include "chartlib/draw/raster/LineObj.h"
#include "chartlib/draw/brush/MetalTextureBrush.h"
#include "tools/rastergallery/FixedSplit.h"

namespace gallery {

namespace {

using pv::DrawAreaImpl;
using pv::kTransparent;
constexpr double kPi = 3.14159265358979323846;
// The top byte is transparency, not opacity: 00 is opaque, and the 0x40 used in some scenes lets
// about a quarter of the background through.
constexpr uint32_t kNavy = 0x00203060, kTeal = 0x00208080, kOrange = 0x00E08020;
constexpr uint32_t kBlack = 0x00000000, kWhite = 0x00FFFFFF;

// Stars of lines of widths 1-10, 24 angles each.
void drawLineStars(DrawAreaImpl& s)
{
    for (int w = 1; w <= 10; ++w) {
        // Five stars to a row: width 7 gives column 1 and row 1, so its centre is (60 + 120, 65 +
        // 130) = (180, 195).
        const double cx = 60 + 120 * ((w - 1) % 5), cy = 65 + 130 * ((w - 1) / 5);
        for (int i = 0; i < 24; ++i) {
            // The 7 degree offset keeps every line off the horizontal, the vertical and the
            // diagonals, where the edges would show little of the anti-aliasing.
            const double a = (i * 15 + 7) * kPi / 180;
            const double r0 = 8 + w, r1 = 52;
            s.line(cx + r0 * std::cos(a), cy + r0 * std::sin(a), cx + r1 * std::cos(a),
                   cy + r1 * std::sin(a), i % 2 == 0 ? kNavy : 0x40C02020, w);
        }
    }
}

void linesAntiAliased(DrawAreaImpl& s)
{
    drawLineStars(s);
}

void linesPlain(DrawAreaImpl& s)
{
    // Stays off for the rest of this surface's life, which ends with this scene.
    s.setAntiAlias(false, pv::kAutoAntiAlias);
    drawLineStars(s);
}

// Zigzags and a spiral of joined segments, anti-aliased above, plain below.
void joins(DrawAreaImpl& s)
{
    for (int half = 0; half < 2; ++half) {
        s.setAntiAlias(half == 0, pv::kAutoAntiAlias);
        const double top = 10 + 170 * half;
        for (int w = 1; w <= 8; ++w) {
            // Each zigzag starts away from where the last one ended. Without the reset its first
            // segment could be joined to a line it does not touch.
            s.clearLineJoinState();
            const double x0 = 12 + 50 * (w - 1);
            double px = x0, py = top + 140;
            // Offsets from the zigzag's foot, the second counted upwards. The sharp turns between
            // them are what put the joins to the test.
            const double pts[][2] = {{0, 90}, {20, 30}, {40, 110}, {40, 20}, {10, 0}};
            for (const auto& p : pts) {
                const double nx = x0 + p[0], ny = top + 140 - p[1];
                s.joinedLine(px, py, nx, ny, w % 2 ? kTeal : kNavy, w);
                px = nx;
                py = ny;
            }
        }
        s.clearLineJoinState();
        double px = 500, py = top + 75;
        // 39 segments make nearly three turns, and the radius ends at 2 + 39 * 1.6 = 64.4, which
        // keeps the spiral inside the picture in both halves.
        for (int i = 1; i < 40; ++i) {
            const double a = i * 0.45, r = 2 + i * 1.6;
            const double nx = 500 + r * std::cos(a), ny = top + 75 + r * std::sin(a);
            s.joinedLine(px, py, nx, ny, kOrange, 4);
            px = nx;
            py = ny;
        }
    }
}

// Every box effect in a grid.
void boxes(DrawAreaImpl& s)
{
    // The position in this list decides a box's cell, corners, border and fill, so inserting an
    // entry changes the look of those after it. The loop below counts to 12 by hand.
    const int effects[] = {0,
                           3,
                           -3,
                           0x2000 | 6,
                           static_cast<int>(pv::glassEffect()),
                           static_cast<int>(pv::glassEffect(2, 4)),
                           static_cast<int>(pv::glassEffect(3, 2, -20)),
                           static_cast<int>(pv::softLighting()),
                           static_cast<int>(pv::softLighting(4, 2)),
                           static_cast<int>(pv::cylinderEffect()),
                           static_cast<int>(pv::cylinderEffect(4)),
                           static_cast<int>(pv::cylinderEffect(2))};
    const uint32_t fills[] = {kTeal, 0x00E0E0F0, kNavy, kOrange};
    for (int i = 0; i < 12; ++i) {
        const int x = 10 + 130 * (i % 4), y = 10 + 90 * (i / 4);
        // Boxes 4 to 8, the glass and soft lighting ones, get round corners; the others stay
        // square. Box 6, for example, lies in column 2 of row 1, at (270, 100).
        const int r = i >= 4 && i < 9 ? 12 : 0;
        s.roundRect(x, y, x + 115, y + 75, r, r, r, r, i % 3 == 1 ? kTransparent : kBlack,
                    fills[i % 4], effects[i]);
    }
}

// Rounded frames over a shaded background, and rounded rectangles.
void frames(DrawAreaImpl& s)
{
    // Has to come first, because it covers the whole surface and the shapes below are laid over
    // it.
    s.rect(0, 0, s.getWidth() - 1, s.getHeight() - 1, kTransparent,
           s.linearGradientColor(0, 0, 0, s.getHeight(), 0x0090B0E0, 0x00203060));
    s.roundRect(20, 20, 160, 120, 30, 10, 0, 20, kBlack, kOrange, 0);
    s.roundRect(180, 20, 300, 120, 60, 60, 60, 60, kWhite, kTeal, 0);
    s.roundRect(20, 140, 300, 190, 8, 8, 8, 8, kTransparent, 0x40FFFFFF, 0);
    s.roundedFrame(40, 10, 25, 0, kWhite);
}

// Arcs, sectors, rings and cylinders.
void arcs(DrawAreaImpl& s)
{
    const uint32_t slices[] = {kNavy, kTeal, kOrange, 0x00C04040, 0x0080A040, 0x00A060C0};
    double a = 0;
    // The sweeps add up to 360, so the six sectors close the circle without gap or overlap.
    // Changing one means changing another.
    const double sweeps[] = {80, 40, 70, 55, 65, 50};
    for (int i = 0; i < 6; ++i) {
        s.borderedRingSector(90, 90, 75, 75, 0, 0, a, a + sweeps[i], kWhite, kWhite, kWhite, kWhite,
                             2, slices[i]);
        s.borderedRingSector(260, 90, 75, 60, 30, 24, a, a + sweeps[i], kBlack, kBlack, 0x40000000,
                             kBlack, 5, slices[i]);
        a += sweeps[i];
    }
    s.ring(420, 90, 70, 70, 40, 40, kBlack, kTeal);
    s.borderedRing(420, 90, 30, 30, 0, 0, kNavy, kNavy, 6, kOrange, false);
    for (int i = 0; i < 6; ++i)
        s.arc(90, 260, 20 + 10 * i, 10 + 12 * i, 30 * i, 30 * i + 200, kNavy);
    s.setAntiAlias(false, pv::kAutoAntiAlias);
    // The end angle is smaller than the start, so this sector runs through 0 and spans 120
    // degrees. The circle drawn next shares its centre and hides its tip.
    s.sector(250, 250, 60, 45, 300, 60, kBlack, kOrange);
    s.circle(250, 250, 30, 20, kBlack, kTeal);
    s.setAntiAlias(true, pv::kAutoAntiAlias);
    // The ellipse that follows has the same centre and radii and forms the lid, so it must be
    // drawn after the body.
    s.cylinder(420, 230, 50, 16, 90, 270, 0, 50, kBlack, kTeal);
    s.circle(420, 230, 50, 16, kBlack, 0x0060C0C0);
}

// Linear, periodic, radial and lighting colours.
void gradients(DrawAreaImpl& s)
{
    s.rect(10, 10, 160, 110, kBlack, s.linearGradientColor(10, 10, 160, 110, kNavy, kOrange));
    // Pairs of position and colour, with positions from 0 to 256. Two colours at position 100 make
    // a hard edge from teal to white instead of a blend. The 8 passed below counts the numbers,
    // not the pairs.
    const int stops[] = {0,   static_cast<int>(kNavy),  100, static_cast<int>(kTeal),
                         100, static_cast<int>(kWhite), 256, static_cast<int>(kOrange)};
    s.rect(170, 10, 320, 110, kBlack, s.gradientColor2(stops, 8, 30, 0.4, 170, 10));
    // The gradient is 50 pixels long and repeats, so it runs about three times across the 150
    // pixel box.
    s.rect(330, 10, 480, 110, kBlack, s.linearGradientColor(330, 0, 380, 0, kTeal, kWhite, true));
    s.circle(85, 190, 70, 70, kTransparent, s.radialGradientColor(65, 170, 80, 80, kWhite, kNavy));
    s.rect(170, 120, 320, 260, kBlack,
           s.radialGradientColor(245, 190, 20, 35, kOrange, kNavy, true));
    // Pairs again, here of position and brightness. The factor 150 / 256.0 fits the profile's 256
    // steps to the box's width of 150 pixels.
    const int profile[] = {0, 600, 64, 1400, 128, 1024, 256, 500};
    s.rect(330, 120, 480, 260, kBlack,
           s.lightingColor(profile, 8, nullptr, 0, kTeal, 90, 150 / 256.0, 330, 0));
    const int metal[] = {0, 1024, 48, 2048, 128, 4096, 208, 2048, 256, 1024};
    const uint32_t shade = s.linearLightingColor(metal, 10, nullptr, 0, 0x00808890, 0, 270, 0, 330);
    // The texture is laid over the lighting colour made just before, so shade must exist first;
    // the returned code is then used like a plain colour.
    const uint32_t brushed = s.addDynamicColor(new pv::MetalTextureBrush(&s, shade, 36));
    s.rect(10, 270, 240, 330, kBlack, brushed);
    // Brushed gold as a metal colour code: lighting and texture made by the surface.
    const uint32_t gold = pv::metalColor(0xFFEE44, 0) | 2u << 18;
    s.rect(250, 270, 480, 330, kBlack, gold);
}

// Patterns, dashes, zone colours and sheared 3-D faces.
void patterns(DrawAreaImpl& s)
{
    const uint32_t tile[] = {kNavy, kWhite, kWhite, kWhite, kNavy, kWhite, kWhite, kWhite, kNavy};
    s.rect(10, 10, 160, 110, kBlack, s.patternColor(tile, 9, 3));
    const uint32_t checker[] = {kTeal,  kTeal,  kWhite, kWhite, kTeal,  kTeal,  kWhite, kWhite,
                                kWhite, kWhite, kTeal,  kTeal,  kWhite, kWhite, kTeal,  kTeal};
    s.circle(245, 60, 70, 50, kBlack, s.patternColorGrid(checker, 4, 4, 3, 1));
    const int dashes[] = {0x0505, 0x0A0302, 0x03030A03, 0x0101};
    for (int i = 0; i < 4; ++i) {
        const uint32_t d = s.dashLineColor(i % 2 ? kOrange : kNavy, dashes[i]);
        s.line(330, 15 + 25 * i, 480, 25 + 25 * i, d, 1 + i);
    }
    // Halfway between two whole positions, so no pixel lies on the boundary itself.
    s.rect(10, 130, 240, 250, kBlack, s.zoneColor(new FixedSplit(false, 120.5), kOrange, kTeal));
    // A tile one pixel wide and six high, which repeats as horizontal stripes three pixels thick.
    const uint32_t stripes[] = {kNavy, kNavy, kNavy, kWhite, kWhite, kWhite};
    const uint32_t striped = s.patternColor(stripes, 6, 1);
    for (int i = 0; i < 3; ++i) {
        // The bars are 40, 80 and 120 pixels tall on a common foot at 250. Front, side and top
        // take the same colour code, which shows how the stripes follow the sheared faces.
        const double x = 270 + 70 * i, top = 250 - 40 * (i + 1);
        s.rect(static_cast<int>(x), static_cast<int>(top), static_cast<int>(x) + 40, 250, kBlack,
               striped);
        s.transformedSurface(x + 40, top, x + 40, 250, 16, 12, kBlack, striped, true);
        s.surface(x, top, x + 40, top, 16, 12, kBlack, striped);
    }
}

// A curve source from a function of the sample index.
class FunctionLine : public pv::LineObj {
public:
    FunctionLine(double (*f)(double), bool withGap) : f_(f), withGap_(withGap) {}
    double value(double i) override
    {
        // Two kinds of hole: between 300 and 360 a value is still returned but flagged, between
        // 400 and 420 there is no value at all. The flag belongs to the latest call, so it has to
        // be read before the next one.
        gap_ = withGap_ && i > 300 && i < 360;
        if (withGap_ && i > 400 && i < 420) return pv::kNoValue;
        return f_(i);
    }

private:
    double (*f_)(double);
    bool withGap_;
};

double waveA(double i)
{
    // Runs from 40 to 160 while waveB stays within 80 to 140, so the two cross and the band shows
    // both orders of its edges.
    return 100 + 60 * std::sin(i / 40);
}
double waveB(double i)
{
    return 110 + 30 * std::cos(i / 25);
}
double band(double i)
{
    return 20 + 10 * std::sin(i / 15);
}
double bandTop(double i)
{
    // At most 8, while band never falls below 10: this pair does not cross.
    return 5 + 3 * std::sin(i / 9);
}

// The band between two curves, in both orientations.
void curves(DrawAreaImpl& s)
{
    FunctionLine a(waveA, true), b(waveB, false);
    s.curve(false, &a, &b, 0x00E07070, 0x007070E0, 0x00F0C0C0, 0x00C0C0F0, 10, 20, 470, 200);
    FunctionLine c(band, false), d(bandTop, false);
    s.curve(true, &c, &d, kTeal, kOrange, kTeal, kOrange, 225, 0, 100, 60);
}

// Shaded triangles: a brightness-shaded mesh and a filled fan.
void triangles(DrawAreaImpl& s)
{
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 8; ++col) {
            const double x = 10 + 35 * col, y = 10 + 35 * row;
            // Brightness depends on position alone, so triangles that share a corner agree there
            // and the mesh shows no seams. It ranges from 0.4 to 1.2; at (10, 10) it is about
            // 0.62.
            const auto w = [](double px, double py) {
                return 0.4 + 0.8 * std::fabs(std::sin(px / 60 + py / 90));
            };
            // Each cell is cut from its top right to its bottom left corner, and this is the upper
            // left half.
            s.triangle(x, y, w(x, y), x + 35, y, w(x + 35, y), x, y + 35, w(x, y + 35), kTeal);
            s.triangle(x + 35, y, w(x + 35, y), x + 35, y + 35, w(x + 35, y + 35), x, y + 35,
                       w(x, y + 35), kTeal);
        }
    }
    std::vector<double> xs, ys;
    for (int i = 0; i < 9; ++i) {
        xs.push_back(400 + 70 * std::cos(i * 2 * kPi / 9));
        ys.push_back(110 + 90 * std::sin(i * 2 * kPi / 9));
    }
    // Nine corners 40 degrees apart, the first not repeated at the end. The fill is partly
    // transparent and the outline has no fill of its own, so it goes on top without hiding it.
    s.fillPolygon(9, xs.data(), 9, ys.data(), 0x40E08020);
    s.polygon(9, xs.data(), 9, ys.data(), kBlack, kTransparent);
}

}  // namespace

const std::vector<Scene>& scenes()
{
    // Built on the first call and kept until the program ends, so references to it stay valid.
    // When a scene's drawing grows, its size here must follow: the last box in boxes ends at (515,
    // 265), inside 530 by 280.
    static const std::vector<Scene> all = {
        {"lines", 600, 260, linesAntiAliased},
        {"lines_plain", 600, 260, linesPlain},
        {"joins", 600, 340, joins},
        {"boxes", 530, 280, boxes},
        {"frames", 320, 210, frames},
        {"arcs", 500, 330, arcs},
        {"gradients", 490, 340, gradients},
        {"patterns", 500, 260, patterns},
        {"curves", 500, 330, curves},
        {"triangles", 500, 230, triangles},
    };
    return all;
}

// The caller owns the returned surface and has to release it. Vector output is switched on before
// anything is drawn, so the whole scene is recorded. The pixels come back resolved, and toRgba
// resolves them once more.
pv::DrawAreaImpl* renderScene(const Scene& scene, bool vectorOutput)
{
    auto* surface = new pv::DrawAreaImpl();
    if (vectorOutput) surface->enableVectorOutput();
    surface->setSize(scene.width, scene.height, kWhite);
    scene.draw(*surface);
    surface->resolvePixels();
    return surface;
}

}  // namespace gallery

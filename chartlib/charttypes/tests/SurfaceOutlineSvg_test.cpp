// A surface chart's SVG against its own pixels, rendered by rsvg-convert:
// along the surface's outline the SVG blends the faces with what lies under
// them as the pixels do, and inside the outline no seam between faces lets
// the canvas show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "chartlib/chart/Axis.h"
#include "chartlib/charttypes/SurfaceChartImpl.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"

namespace pv {
namespace {

constexpr uint32_t kNone = 0xFF000000u;

int channelDifference(uint32_t a, uint32_t b)
{
    int d = 0;
    for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
    return d;
}

// How far every channel of a is lighter than b's: how much more of a white
// canvas shows through.
int lighter(uint32_t a, uint32_t b)
{
    int d = 255;
    for (int shift : {0, 8, 16}) d = std::min(d, int(a >> shift & 0xFF) - int(b >> shift & 0xFF));
    return d;
}

struct Surface {
    const char* name;
    int n;
    double range, elevation, rotation;
    double (*z)(double, double);
    int offPerMille;  // of a thousand outline pixels, fewer off by a quarter
};

// A chart on a canvas of colour bg with nothing but the surface in it.
struct Chart {
    SurfaceChartImpl* c;
    Chart(const Surface& s, uint32_t bg);
    ~Chart() { c->destroy(); }
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;
    SurfaceChartImpl* operator->() const { return c; }
};

Chart::Chart(const Surface& s, uint32_t bg) : c(dynamic_cast<SurfaceChartImpl*>(createSurfaceChart(400, 320, bg, kNone, 0)))
{
    c->setPlotRegion(200, 160, 220, 200, 130);
    c->setViewAngle(s.elevation, s.rotation);
    c->setWallVisibility(false, false, false);
    for (Axis* a : {c->xAxis(), c->yAxis(), c->zAxis()}) a->setColors(kNone, kNone, kNone, kNone);
    std::vector<double> x, z;
    for (int i = 0; i < s.n; ++i) x.push_back(-s.range + 2 * s.range * i / (s.n - 1));
    for (double v : x)
        for (double u : x) z.push_back(s.z(u, v));
    c->setData({s.n, x.data()}, {s.n, x.data()}, {s.n * s.n, z.data()});
}

struct Agreement {
    int seam = 0;          // the most a pixel inside the outline lets white through
    int outlineOff = 0;    // pixels on the outline off by more than a quarter (64)
    int outline = 0;       // pixels on the outline
};

// The pixels of the surface drawn on white and on black tell inside (the
// same on both) from the outline (between); rsvg's rendering of the SVG on
// white is held against the pixels on white.
Agreement agreement(const Surface& s)
{
    test::ScratchDir dir;
    Chart white(s, 0xFFFFFF);
    white->enableVectorOutput();
    const std::string svg = dir.file("surface.svg"), rendered = dir.file("rendered.png");
    EXPECT_TRUE(white->makeChart(svg.c_str()));
    DrawArea* pixels = white->makeChart3();
    Chart black(s, 0x000000);
    DrawArea* onBlack = black->makeChart3();
    EXPECT_TRUE(test::run("rsvg-convert -b white -o '" + rendered + "' '" + svg + "'"));
    EXPECT_TRUE(test::run("pngtopam '" + rendered + "' > '" + rendered + ".pam'"));
    const test::DecodedImage image = test::readPnm(rendered + ".pam");
    Agreement a;
    if (image.width != 400 || image.height != 320) {
        ADD_FAILURE() << s.name << ": rendered " << image.width << " x " << image.height;
        return a;
    }
    const auto reach = [&](int x, int y) { return channelDifference(pixels->getPixel(x, y), onBlack->getPixel(x, y)); };
    for (int y = 1; y + 1 < 320; ++y)
        for (int x = 1; x + 1 < 400; ++x) {
            const int off = channelDifference(image.at(x, y), pixels->getPixel(x, y)), r = reach(x, y);
            if (r > 4 && r < 251) {
                ++a.outline;
                a.outlineOff += off > 64;
            } else if (r <= 4) {
                bool inside = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) inside = inside && reach(x + dx, y + dy) <= 4;
                const int l = lighter(image.at(x, y), pixels->getPixel(x, y));
                if (inside) a.seam = std::max(a.seam, l);
            }
        }
    return a;
}

// Painted whole wherever a face's crisp copy holds their centres, a fifth
// to a third of the outline's pixels are off by more than a quarter (183,
// 348 and 245 in a thousand here). Where the surface folds back behind
// itself, two faces anti-aliased one over the other cover more of a pixel
// than the pixels' one blend: there a quarter of the outline stays off.
// The saddle's bound holds its folds to account: left crisp, 75 in a
// thousand.
TEST(SurfaceOutlineSvg, OutlineBlendsAsThePixelsDoAndNoSeamShows)
{
    const Surface surfaces[] = {
        {"tilted plane", 12, 5, 30, 20, [](double x, double y) { return x + 0.5 * y; }, 20},
        {"ripple folding over itself", 30, 6, 25, 35,
         [](double x, double y) { return std::sin(std::hypot(x, y)) / (1 + 0.1 * (x * x + y * y)) * 10; }, 300},
        {"saddle from below", 25, 3, -25, 60, [](double x, double y) { return x * x - y * y; }, 65},
    };
    for (const Surface& s : surfaces) {
        const Agreement a = agreement(s);
        EXPECT_GT(a.outline, 300) << s.name;
        EXPECT_LT(a.outlineOff * 1000, a.outline * s.offPerMille) << s.name << ": " << a.outlineOff << " of " << a.outline;
        EXPECT_LT(a.seam, 40) << s.name;
    }
}

}  // namespace
}  // namespace pv

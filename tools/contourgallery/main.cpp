// Writes contours.png (or the path given): on the left, contour lines of a
// data grid resampled with cubic curves; on the right, of scattered points
// triangulated and interpolated linearly, with the points marked.

#include <cmath>
#include <cstdio>
#include <vector>

#include "chartlib/contour/ContourTracer.h"
#include "chartlib/contour/GridRasterizer.h"
#include "chartlib/contour/Triangulation.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/engine/EngineMath.h"

namespace {

// Samples one formula in two ways and draws the contours of both side by side, so that the two
// interpolations can be compared. The sample positions are integers in fractions of a pixel, with
// the heights in a parallel array. Each route fills its own raster of one value per pixel, and
// both rasters then pass through drawContours with the same levels and colours.
constexpr int kPanel = 320;  // panel width and height in pixels
constexpr int kGap = 20;

// Maps 0 to 320 pixels onto -3 to 3, with a hill near (1, 0), a hollow near (-1.2, 0.8) and a
// slight twist. The panel's centre, (160, 160), becomes (0, 0) and gives about 0.85.
double field(double x, double y)
{
    double u = x / kPanel * 6 - 3, v = y / kPanel * 6 - 3;
    return std::exp(-(u - 1) * (u - 1) - v * v) * 3 - std::exp(-(u + 1.2) * (u + 1.2) - (v - 0.8) * (v - 0.8)) * 2 +
           0.15 * u * v;
}

void drawContours(pv::DrawAreaImpl& d, const std::vector<double>& raster, int width, int left, int top)
{
    // One colour per level, blue for the lowest to red for the highest.
    const uint32_t colours[] = {0x1020A0, 0x2040C0, 0x3070D0, 0x40A0E0, 0x60B060,
                                0xA0B040, 0xE0B030, 0xE09030, 0xD05020, 0xB02020};
    pv::ContourTracer tracer;
    tracer.setRaster(static_cast<int>(raster.size()), raster.data(), width);
    int k = 0;
    // Visits ten levels, -1.75 to 2.75, one for each colour. Steps of 0.5 are exact in binary, so
    // the fifth level equals 0.25 exactly and the == below, which picks the thicker line, can be
    // relied on.
    for (double level = -1.75; level <= 2.8; level += 0.5, ++k) {
        tracer.traceLevel(level, 1e-12);
        tracer.draw(&d, left, top, colours[k % 10], level == 0.25 ? 2 : 1, 0.33, false, false);
    }
    tracer.release();
}

}  // namespace

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "contours.png";
    pv::DrawAreaImpl* d = pv::createDrawArea();
    d->setSize(2 * kPanel + 3 * kGap, kPanel + 2 * kGap, 0xFFFFFF);
    d->setAntiAlias(true, 1);
    // Pixel positions 0 and 320 both count, which makes 321 to a row.
    const int width = kPanel + 1;
    const int scale = pv::kContourScale;

    // A 13 x 11 data grid over the panel, in 1/16 pixel.
    std::vector<int32_t> gx, gy;
    std::vector<double> gz;
    // Multiplying before dividing puts the last column exactly on the panel's edge, while inner
    // ones round down: with 16 steps to a pixel, column 1 is at 426 and column 12 at 5120.
    for (int i = 0; i < 13; ++i) gx.push_back(i * kPanel * scale / 12);
    for (int j = 0; j < 11; ++j) gy.push_back(j * kPanel * scale / 10);
    for (int32_t y : gy)
        for (int32_t x : gx) gz.push_back(field(x / double(scale), y / double(scale)));
    std::vector<double> smooth(static_cast<size_t>(width) * width, pv::kNoValue);
    pv::rasterizeGridSmooth(13, gx.data(), 11, gy.data(), static_cast<int>(gz.size()), gz.data(),
                            static_cast<int>(smooth.size()), smooth.data(), width, scale);
    d->rect(kGap, kGap, kGap + kPanel, kGap + kPanel, 0x808080, pv::kTransparent);
    drawContours(*d, smooth, width, kGap, kGap);

    // 160 scattered points from a fixed sequence.
    std::vector<int32_t> px, py;
    std::vector<double> pz;
    uint32_t seed = 12345;
    // Unsigned arithmetic wraps by definition, so each run gives the same points. The shift drops
    // the low bits, which repeat soonest in such a generator.
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int i = 0; i < 160; ++i) {
        int32_t x = static_cast<int32_t>(next() % (kPanel * scale + 1));
        int32_t y = static_cast<int32_t>(next() % (kPanel * scale + 1));
        px.push_back(x);
        py.push_back(y);
        pz.push_back(field(x / double(scale), y / double(scale)));
    }
    std::vector<double> linear(static_cast<size_t>(width) * width, pv::kNoValue);
    pv::Triangulation* t = pv::createTriangulation(160, px.data(), 160, py.data(), 160, pz.data());
    t->interpolateGrid(static_cast<int>(linear.size()), linear.data(), width, scale, false);
    t->destroy();
    const int left = 2 * kGap + kPanel;
    d->rect(left, kGap, left + kPanel, kGap + kPanel, 0x808080, pv::kTransparent);
    drawContours(*d, linear, width, left, kGap);
    for (int i = 0; i < 160; ++i)
        d->circle(left + px[i] / scale, kGap + py[i] / scale, 1, 1, 0x000000, 0x000000);

    bool ok = d->outPNG(path);
    d->destroy();
    if (!ok) std::fprintf(stderr, "cannot write %s\n", path);
    return ok ? 0 : 1;
}

// Surface charts: a smooth surface with contours and a colour axis,
// scattered data, a surface seen from below with its back side lit, a
// wireframe, and a surface with holes where z is missing.
#include <cmath>
#include <vector>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/ColorAxis.h"
#include "chartlib/charttypes/SurfaceChart.h"
#include "chartlib/engine/EngineMath.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

struct Grid {
    std::vector<double> x, y, z;
};

// z = f(x, y) on an n x n grid over [-range, range].
template <typename F>
Grid grid(int n, double range, F f)
{
    Grid g;
    for (int i = 0; i < n; ++i) g.x.push_back(-range + 2 * range * i / (n - 1));
    g.y = g.x;
    for (double y : g.y)
        for (double x : g.x) g.z.push_back(f(x, y));
    return g;
}

double ripple(double x, double y) { return std::sin(std::hypot(x, y)) / (1 + 0.1 * (x * x + y * y)) * 10; }

pv::SurfaceChart* surfaceChart(pv::gallery::ChartKeeper& keep, const Grid& g, const char* title)
{
    auto* c = keep(pv::createSurfaceChart(560, 440, 0xFFFFFF, 0x888888, 0));
    c->addTitle(title, "bold", 11);
    c->setPlotRegion(255, 215, 280, 240, 160);
    c->setData({static_cast<int>(g.x.size()), g.x.data()}, {static_cast<int>(g.y.size()), g.y.data()},
               {static_cast<int>(g.z.size()), g.z.data()});
    c->xAxis()->setTitle("X (m)");
    c->yAxis()->setTitle("Y (m)");
    c->zAxis()->setTitle("Depth");
    return c;
}

}  // namespace

PV_GALLERY_PAGE(surface_contours) {
    const Grid g = grid(30, 6, ripple);
    auto* c = surfaceChart(keep, g, "Smooth surface with contours");
    c->setColorAxis(515, 230, 4, 200, 6);
    c->setContourColor(0x80000000u);
    c->setInterpolation(60, 60);
    return c;
}

PV_GALLERY_PAGE(surface_scattered) {
    // Points on a spiral, not a grid: interpolated through a triangulation.
    Grid g;
    for (int k = 0; k < 120; ++k) {
        const double r = 0.5 + k * 0.045, a = k * 0.7;
        g.x.push_back(r * std::cos(a));
        g.y.push_back(r * std::sin(a));
        g.z.push_back(std::exp(-(g.x.back() * g.x.back() + g.y.back() * g.y.back()) / 8) * 5);
    }
    auto* c = surfaceChart(keep, g, "Scattered data");
    c->setColorAxis(515, 230, 4, 200, 6);
    c->setViewAngle(35, 30);
    c->setSurfaceAxisGrid(0x40000000u);
    return c;
}

PV_GALLERY_PAGE(surface_from_below) {
    const Grid g = grid(25, 3, [](double x, double y) { return x * x - y * y; });
    auto* c = surfaceChart(keep, g, "Saddle seen from below");
    c->setViewAngle(-25, 60);
    c->setBackSideLighting(0.3, 0.6, 0.2, 10);
    c->setContourColor(0x000000);
    return c;
}

PV_GALLERY_PAGE(surface_wireframe) {
    const Grid g = grid(20, 3, [](double x, double y) { return std::cos(x) * std::cos(y) * 4; });
    auto* c = surfaceChart(keep, g, "Wireframe");
    c->setShadingMode(pv::kRectangularFrame, 1);
    c->setViewAngle(25, 20);
    c->setWallThickness(0);
    return c;
}

PV_GALLERY_PAGE(surface_holes) {
    Grid g = grid(24, 4, [](double x, double y) { return std::exp(-(x * x + y * y) / 6) * 8; });
    // The triangulation fills holes inside the data; a corner cut off the
    // data stays open.
    for (size_t k = 0; k < g.z.size(); ++k) {
        const double x = g.x[k % 24], y = g.y[k / 24];
        if (std::hypot(x - 1.5, y + 1) < 1 || x - y > 4) g.z[k] = std::nan("");
    }
    auto* c = surfaceChart(keep, g, "Holes where z is missing");
    c->setColorAxis(515, 230, 4, 200, 6);
    c->setSurfaceDataGrid(0x60000000u);
    c->setWallColor(0xF4F0E8, -1, -1, 0x666666);
    return c;
}

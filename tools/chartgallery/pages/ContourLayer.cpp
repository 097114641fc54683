// Contour layers: a smooth field on a grid with its colour bar on the right,
// and scattered points interpolated through a triangulation with a mark on
// the colour axis.
#include <cmath>
#include <vector>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/ColorAxis.h"
#include "chartlib/chart/Mark.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/layers/ContourLayer.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

// The wave stays within 50 either side of a slope of 2 per x unit, so for x from 0 to 30 the
// values lie between -50 and 110.
double field(double x, double y) { return std::sin(x / 2.0) * std::cos(y / 3.0) * 50 + x * 2; }

// Passes the three lengths separately, since they differ by use: the grid page gives 31, 21 and
// 651, the scattered page 200 for each.
pv::ContourLayer* addContour(pv::XYChart* c, const std::vector<double>& x, const std::vector<double>& y,
                             const std::vector<double>& z)
{
    return c->addContourLayer(x.data(), static_cast<int>(x.size()), y.data(), static_cast<int>(y.size()), z.data(),
                              static_cast<int>(z.size()));
}

}  // namespace

PV_GALLERY_PAGE(contour_grid) {
    auto* c = keep(pv::createXYChart(520, 360));
    c->setPlotArea(60, 40, 340, 260, 0xFFFFFF, 0xFFFFFFFFu, 0xC0C0C0, 0xFF000000u, 0xFF000000u);
    c->addTitle("Grid of 31 x 21 values", "bold", 10);
    std::vector<double> x, y, z;
    for (int i = 0; i <= 30; ++i) x.push_back(i);
    for (int j = 0; j <= 20; ++j) y.push_back(j);
    // x runs fastest, so the value for (i, j) is at j * 31 + i: x 3, y 2 is entry 65. Swapping the
    // loops would scramble the grid.
    for (int j = 0; j <= 20; ++j)
        for (int i = 0; i <= 30; ++i) z.push_back(field(i, j));
    pv::ContourLayer* layer = addContour(c, x, y, z);
    // The bar starts 20 pixels right of the plot area, which ends at 400, and shares its top and
    // height.
    pv::ColorAxis* axis = layer->setColorAxis(420, 40, 7, 260, 6);
    axis->setTitle("z");
    c->xAxis()->setTitle("x");
    c->yAxis()->setTitle("y");
    return c;
}

PV_GALLERY_PAGE(contour_scattered) {
    auto* c = keep(pv::createXYChart(520, 360));
    c->setPlotArea(60, 40, 340, 260, 0xFFFFFF, 0xFFFFFFFFu, 0xC0C0C0, 0xFF000000u, 0xFF000000u);
    c->addTitle("200 scattered points, continuous colours", "bold", 10);
    std::vector<double> x, y, z;
    // A fixed seed gives the same points on each run. The unsigned product wraps modulo 2^32,
    // which is well defined and part of the generator.
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // Takes the 16 bits above the lowest 8, as the low bits of such a generator repeat
        // quickly. Dividing by 65535 gives 0 to 1, both ends included.
        return static_cast<double>((seed >> 8) & 0xFFFF) / 65535.0;
    };
    for (int k = 0; k < 200; ++k) {
        // x is drawn before y, and z reads both back, so the order of these pushes fixes the
        // picture.
        x.push_back(next() * 30);
        y.push_back(next() * 20);
        z.push_back(field(x.back(), y.back()));
    }
    pv::ContourLayer* layer = addContour(c, x, y, z);
    // The high byte is transparency: 0x80 makes the black contour lines half see-through.
    layer->setContourColor(0x80000000u);
    pv::ColorAxis* axis = layer->setColorAxis(420, 40, 7, 260, 6);
    axis->setColorGradient(true, {});
    axis->addMark(25, 0xCC0000, "25")->setLineWidth(2);
    return c;
}

// Pie charts: a flat pie with labels round its rim and a legend, a 3-D pie
// with side labels and pulled-out sectors, a donut, and the top-face
// shadings of 3-D sectors.
#include "chartlib/chart/LegendBox.h"
#include "chartlib/chart/MultiChart.h"
#include "chartlib/charttypes/PieChart.h"
#include "chartlib/text/TextBox.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

// Draws three single pies and a grid of nine small ones. The first two pages share these seven
// values and names, which are matched by index and must stay equal in number. The values add up to
// 143, not 100, so a sector's share differs from its figure: 25 is about 17.5 percent. The last
// page composes its pies into a multi chart, and that is the chart it returns.
const double kShares[] = {25, 18, 15, 12, 8, 30, 35};
const char* const kRegions[] = {"Labrador", "Irminger", "Iceland", "Norway", "Barents", "Greenland", "Baffin"};

}  // namespace

PV_GALLERY_PAGE(pie_circle_labels) {
    auto* c = keep(pv::createPieChart(360, 280));
    c->addTitle("Samples per basin", "bold", 11);
    c->setPieSize(180, 150, 85);
    c->setData(kShares, 7, kRegions, 7);
    c->setLabelStyle("", 8);
    return c;
}

PV_GALLERY_PAGE(pie_3d_side_labels) {
    auto* c = keep(pv::createPieChart(520, 300, 0xF4F8FF, 0x4060A0, 1));
    c->addTitle("Probe hours by basin", "bold", 11);
    c->setPieSize(260, 160, 95);
    c->set3D(20);
    c->setData(kShares, 7, kRegions, 7);
    c->setLabelLayout(pv::kSideLayout);
    c->setLineColor(0x404040);
    // Sectors are numbered from zero in data order, so 2 and 5 pull out Iceland and Greenland.
    // Reordering the data would pull out others.
    c->setExplode(2, 14);
    c->setExplode(5, 14);
    c->setStartAngle(30);
    return c;
}

PV_GALLERY_PAGE(pie_donut_legend) {
    auto* c = keep(pv::createPieChart(400, 260));
    c->addTitle("Calibration outcome", "bold", 11);
    c->setDonutSize(140, 140, 95, 50);
    // These add up to 100, so each percentage label equals its value. The names appear only in the
    // legend, since the label format leaves them out.
    const double data[] = {61, 22, 11, 6};
    const char* const labels[] = {"Accepted", "Recalibrated", "Drifting", "Rejected"};
    c->setData(data, 4, labels, 4);
    c->setLabelFormat("{percent|0}%");
    // A negative distance puts labels inside the rim: 95 - 25 = 70, close to the middle of the
    // ring between radii 50 and 95.
    c->setLabelPos(-25);
    c->setLabelStyle("bold", 9, 0x202020);
    c->setSectorStyle(pv::kFlatShading, 0xFFFFFF, 2);
    c->addLegend(270, 90)->setBackground(0xFFFFFF, 0x808080);
    return c;
}

PV_GALLERY_PAGE(pie_shadings) {
    // The index of a name is also the shading code passed to setSectorStyle, so this order must
    // follow the codes, and the loop limit of 9 must match the count.
    const char* const names[] = {"default", "flat", "local gradient", "global gradient", "concave",
                                 "rounded edge, no glare", "rounded edge", "radial", "ring"};
    const double data[] = {3, 2, 2, 1.5};
    auto* multi = keep(pv::createMultiChart(600, 540, 0xFFFFFF));
    for (int m = 0; m < 9; ++m) {
        auto* c = keep(pv::createPieChart(200, 180, 0xFFFFFF));
        c->addTitle(names[m], "", 9);
        c->setData(data, 4);
        // A single space leaves the labels blank, which keeps the small pies free for the shading.
        c->setLabelFormat(" ");
        c->setPieSize(100, 95, 70);
        if (m == 4 || m == 8) c->setDonutSize(100, 95, 70, 20);
        // Even codes are drawn with a depth of 14 and odd ones without depth.
        c->set3D(m % 2 == 0 ? 14 : 0);
        c->setSectorStyle(m, m == 1 ? 0x404040 : 0xFFFFFFFFu, m == 1 ? 2 : -1);
        // The operators group from left to right, giving column times 200 and row times 180. For m
        // = 5 that is column 2, row 1, or (400, 180), and nine cells fill the 600 by 540 page
        // exactly.
        multi->addChart(m % 3 * 200, m / 3 * 180, c);
    }
    return multi;
}

// Pie charts: a flat pie with labels round its rim and a legend, a 3-D pie
// with side labels and pulled-out sectors, a donut, and the top-face
// shadings of 3-D sectors.
#include "chartlib/chart/LegendBox.h"
#include "chartlib/charttypes/PieChart.h"
#include "chartlib/text/TextBox.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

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
    auto* c = keep(pv::createPieChart(460, 300, 0xF4F8FF, 0x4060A0, 1));
    c->addTitle("Probe hours by basin", "bold", 11);
    c->setPieSize(230, 160, 95);
    c->set3D(20);
    c->setData(kShares, 7, kRegions, 7);
    c->setLabelLayout(pv::kSideLayout);
    c->setLineColor(0x404040);
    c->setExplode(2, 14);
    c->setExplode(5, 14);
    c->setStartAngle(30);
    return c;
}

PV_GALLERY_PAGE(pie_donut_legend) {
    auto* c = keep(pv::createPieChart(400, 260));
    c->addTitle("Calibration outcome", "bold", 11);
    c->setDonutSize(140, 140, 95, 50);
    const double data[] = {61, 22, 11, 6};
    const char* const labels[] = {"Accepted", "Recalibrated", "Drifting", "Rejected"};
    c->setData(data, 4, labels, 4);
    c->setLabelFormat("{percent|0}%");
    c->setLabelPos(-25);
    c->setLabelStyle("bold", 9, 0xFFFFFF);
    c->setSectorStyle(pv::kFlatShading, 0xFFFFFF, 2);
    c->addLegend(270, 90)->setBackground(0xFFFFFF, 0x808080);
    return c;
}

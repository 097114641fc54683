// Vector layers: a current field with arrows by pixel length, and arrows to
// end points along a drift track.
#include <cmath>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/layers/DataSet.h"
#include "chartlib/layers/VectorLayer.h"
#include "tools/chartgallery/GalleryPage.h"

// Draws arrows on XY charts, once with given lengths and directions and once from the points
// alone. In both pages the layer is created on its own, added to the chart, and then given its y
// values, x values and vectors.
PV_GALLERY_PAGE(vector_field) {
    double x[48], y[48], len[48], dir[48];
    for (int i = 0; i < 48; ++i) {
        x[i] = i % 8;
        // Integer division gives the row and the remainder the column, filling 8 columns by 6
        // rows: i = 13 lands at (5, 1).
        y[i] = i / 8;
        // The absolute value keeps lengths between 10 and 22 pixels; a bare sine could turn them
        // negative.
        len[i] = 10 + 12 * std::fabs(std::sin(0.7 * i));
        dir[i] = std::fmod(30.0 * i, 360.0);
    }
    auto* c = keep(pv::createXYChart(420, 300));
    c->addTitle("Current field (pixel lengths, compass directions)", "", 10);
    c->setPlotArea(40, 30, 350, 230, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    // Half a unit beyond the outer columns leaves room for their arrows. A column is 350 / 8,
    // about 44 pixels wide, twice the longest arrow.
    c->xAxis()->setLinearScale(-0.5, 7.5, 1);
    c->yAxis()->setLinearScale(-0.5, 5.5, 1);
    pv::VectorLayer* v = pv::createVectorLayer();
    c->addLayer(v);
    v->addDataSet(y, 48, 0x3366CC, "current");
    v->setXData(x, 48);
    v->setVector(len, 48, dir, 48, pv::kPixelScale);
    v->setArrowAlignment(5);
    return c;
}

PV_GALLERY_PAGE(vector_end_points) {
    const double x[] = {0, 1.5, 2.5, 4, 5.5, 6, 7.5};
    const double y[] = {1, 2.5, 2, 3.5, 3, 4.5, 5};
    auto* c = keep(pv::createXYChart(420, 300));
    c->addTitle("Drift track: each arrow runs to the next fix", "", 10);
    c->setPlotArea(40, 30, 350, 230, 0xFFFFFF, -1, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0);
    pv::VectorLayer* v = pv::createVectorLayer();
    c->addLayer(v);
    v->addDataSet(y, 7, 0xCC3333, "drift");
    v->setXData(x, 7);
    // No lengths or directions are needed, because each arrow ends at the next point: the first
    // runs from (0, 1) to (1.5, 2.5). Seven points therefore give six arrows.
    v->setVector(nullptr, 0, nullptr, 0, pv::kEndPoints);
    v->setVectorMargin(4, 4);
    v->setDataLabelFormat("{dataItem}");
    return c;
}

// XY chart plot areas: alternating bands with a grid, quadrant colours with
// axes crossing at the origin, swapped axes with vertical bands, a
// logarithmic y axis over a date x axis with minor grid lines, and packed
// plot areas with added axes.
#include <cmath>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/PlotArea.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/engine/ChartTime.h"
#include "chartlib/layers/DataSet.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/LineLayer.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

// Builds sample XY charts for the gallery, one in each PV_GALLERY_PAGE body. A body passes a new
// chart to keep, sets its plot area, layers and axes, and returns the same pointer unrendered; the
// golden-image test builds the pages this way and renders them itself. The pages share no state
// but the two constant series below, so an edit to one page leaves the others' pixels alone.
const double kTide[] = {2.1, 2.9, 3.6, 3.9, 3.7, 3.0, 2.2, 1.4, 0.9, 0.8, 1.2, 1.9, 2.7};
// Kept in step with kTide, sample for sample. The layers get the length as a literal 13, so adding
// a value means changing those calls, the 13-entry label lists and the 0 to 12 hour scale.
const double kSalt[] = {33.1, 33.4, 33.9, 34.2, 34.0, 33.6, 33.2, 32.8, 32.5, 32.6, 32.9, 33.3, 33.8};

}  // namespace

PV_GALLERY_PAGE(xy_plotarea_bands) {
    auto* c = keep(pv::createXYChart(420, 280));
    c->addTitle("Alternating bands along the y axis", "arialbd.ttf", 10);
    c->setPlotArea(50, 35, 340, 200, 0xFFFFFF, 0xE8EEFA, 0xFFFFFFFF, 0xB0B0B0, 0xD8D8D8);
    pv::LineLayer* l = c->addLineLayer(kTide, 13, 0x2255AA, "Tide (m)");
    l->setLineWidth(2);
    l->getDataSet(0)->setDataSymbol(pv::kCircleSymbol, 6);
    c->yAxis()->setTitle("Height (m)");
    c->xAxis()->setTitle("Hour");
    return c;
}

// The eight points put two in each quadrant, such as (1.5, 7) and (4.5, 1) at the upper right, so
// each background colour has points on it.
PV_GALLERY_PAGE(xy_plotarea_quadrants) {
    const double x[] = {-4, -2.5, -1, 1.5, 3, 4.5, -3.5, 2};
    const double y[] = {6, -3, 2, 7, -5, 1, -6, -1};
    auto* c = keep(pv::createXYChart(360, 320));
    c->addTitle("Quadrants, axes at the origin, symmetric", "arialbd.ttf", 10);
    c->setPlotArea(30, 35, 300, 260);
    c->getPlotArea()->set4QBgColor(0xFFE0E0, 0xE0FFE0, 0xE0E0FF, 0xFFFFD0);
    c->setAxisAtOrigin(pv::kXYAxisAtOrigin, pv::kXYAxisSymmetric);
    c->addScatterLayer(x, 8, y, 8, "points", pv::kDiamondSymbol, 9, 0x884400);
    return c;
}

PV_GALLERY_PAGE(xy_swapped_axes) {
    auto* c = keep(pv::createXYChart(320, 380));
    c->addTitle("Swapped axes: a salinity profile", "arialbd.ttf", 10);
    c->setPlotArea(60, 40, 230, 290);
    c->getPlotArea()->setAltBgColor(true, 0xFFFFFF, 0xF0F4E8);
    c->getPlotArea()->setGridColor(0xC8C8C8, 0xC8C8C8);
    // From here the x axis runs vertically, yet xAxis() still means depth and yAxis() salinity:
    // the calls go by the data's role, not the direction on screen.
    c->swapXY(true);
    pv::LineLayer* l = c->addLineLayer(kSalt, 13, 0x228833, "Salinity");
    l->setLineWidth(2);
    l->getDataSet(0)->setDataSymbol(pv::kSquareSymbol, 6);
    c->xAxis()->setLabels({"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55", "60"});
    c->xAxis()->setTitle("Depth (m)");
    c->xAxis()->setReverse();
    c->yAxis()->setTitle("Salinity (PSU)");
    return c;
}

PV_GALLERY_PAGE(xy_log_date_axes) {
    double dates[30], counts[30];
    const double start = pv::chartTime(2010, 11, 1, 0, 0, 0);
    for (int i = 0; i < 30; ++i) {
        dates[i] = start + i * 86400.0;
        // Growth of 35% a day from 0.8 reaches about 4,800 on the last day, 30 November. That is
        // nearly four decades, and no value is zero or negative, which a logarithm needs.
        counts[i] = 0.8 * std::pow(1.35, i);
    }
    auto* c = keep(pv::createXYChart(460, 300));
    c->addTitle("Logarithmic y over a date x axis", "arialbd.ttf", 10);
    c->setPlotArea(60, 35, 370, 210, 0xFFFFFF);
    c->getPlotArea()->setGridColor(0xB0B0B0, 0xB0B0B0, 0xE8E8E8, 0xFF000000);
    pv::LineLayer* l = c->addLineLayer(counts, 30, 0xAA3377, "Cell count");
    l->setXData(dates, 30);
    l->setLineWidth(2);
    c->yAxis()->setLogScaleMode(true);
    c->yAxis()->setTitle("Cells per ml");
    return c;
}

PV_GALLERY_PAGE(xy_origin_axes) {
    const double x[] = {-5, -3, -1, 1, 3, 5, 7, 9};
    const double y[] = {-2.5, 0.5, 3, 4.2, 3.8, 1.5, -1, -3};
    auto* c = keep(pv::createXYChart(380, 300));
    c->addTitle("Axes crossing at the origin", "arialbd.ttf", 10);
    c->setPlotArea(30, 35, 320, 240, 0xF8F8FF, 0xFFFFFFFF, 0xFFFFFFFF, 0xDDDDDD, 0xDDDDDD);
    c->setAxisAtOrigin(pv::kXYAxisAtOrigin);
    pv::LineLayer* l = c->addLineLayer(y, 8, 0xCC5500, "curve");
    l->setXData(x, 8);
    l->setLineWidth(2);
    l->getDataSet(0)->setDataSymbol(pv::kCircleSymbol, 6);
    return c;
}

PV_GALLERY_PAGE(xy_packed_two_y_axes) {
    auto* c = keep(pv::createXYChart(460, 300, 0xFFFFFF, 0x888888));
    c->addTitle("Plot area packed between two y axes", "arialbd.ttf", 10);
    pv::LineLayer* tide = c->addLineLayer(kTide, 13, 0x2255AA, "Tide (m)");
    pv::LineLayer* salt = c->addLineLayer(kSalt, 13, 0x228833, "Salinity");
    // Tide spans 0.8 to 3.9 and salinity 32.5 to 34.2, so on one shared scale both curves would
    // look nearly flat.
    salt->setUseYAxis2();
    tide->setLineWidth(2);
    salt->setLineWidth(2);
    c->yAxis()->setTitle("Height (m)");
    c->yAxis2()->setTitle("Salinity (PSU)");
    c->xAxis()->setLabels({"0h", "1h", "2h", "3h", "4h", "5h", "6h", "7h", "8h", "9h", "10h", "11h", "12h"});
    // The axes are scaled at the first layout, for the plot area's size then:
    // give it about its final size before packing.
    c->setPlotArea(60, 30, 330, 230);
    // These are the edges of a box, not a size: 450 and 290 lie 10 pixels inside the 460 by 300
    // chart. Packing measures the room the axes take, so titles and labels must be set before it.
    c->packPlotArea(10, 30, 450, 290);
    return c;
}

PV_GALLERY_PAGE(xy_added_axes) {
    auto* c = keep(pv::createXYChart(460, 300));
    c->addTitle("Added axes beside the standard ones", "arialbd.ttf", 10);
    c->setPlotArea(120, 35, 250, 180, 0xFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xE0E0E0, 0xE0E0E0);
    pv::LineLayer* tide = c->addLineLayer(kTide, 13, 0x2255AA, "Tide (m)");
    pv::LineLayer* salt = c->addLineLayer(kSalt, 13, 0x228833, "Salinity");
    pv::Axis* saltAxis = c->addAxis(4, 55);
    salt->setUseYAxis(saltAxis);
    saltAxis->setColors(0x228833, 0x228833, 0x228833);
    saltAxis->setTitle("Salinity (PSU)");
    tide->setLineWidth(2);
    salt->setLineWidth(2);
    c->yAxis()->setColors(0x2255AA, 0x2255AA, 0x2255AA);
    c->yAxis()->setTitle("Height (m)");
    pv::Axis* hours = c->addAxis(2, 35);
    // No layer uses this axis, so it has no data to scale from and gets its range by hand: the 13
    // samples sit at 0 to 12.
    hours->setLinearScale(0, 12, 2);
    hours->setTitle("Hours after low water");
    return c;
}

// Polar charts: a line over a spline area on a circular grid, a radar chart
// with closed loops on a spider grid, a rose of wind directions drawn with
// polar vectors, and zones on both axes.
#include <cmath>

#include "chartlib/chart/AngularAxis.h"
#include "chartlib/chart/Axis.h"
#include "chartlib/chart/LegendBox.h"
#include "chartlib/chart/Mark.h"
#include "chartlib/charttypes/PolarAreaLayer.h"
#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/charttypes/PolarLineLayer.h"
#include "chartlib/charttypes/PolarVectorLayer.h"
#include "tools/chartgallery/GalleryPage.h"

// Plots data round a circle, with points placed on the angular axis in one of two ways. The
// bearing and wind pages pass an explicit angular position for each point, while the radar and
// zone pages label the axis and let each value take the spoke of its index. Each page sets the
// plot area, then the axes, then the layers. The counts passed with the arrays must agree within a
// layer.
PV_GALLERY_PAGE(polar_line_spline_area) {
    double angles[24], reading[24], envelope[24];
    for (int i = 0; i < 24; ++i) {
        angles[i] = i * 15;
        // The reading stays between 1.5 and 10.5, so no radius is negative. It can pass the other
        // curve: at i = 4 it is about 9.4 against 9.0.
        reading[i] = 6 + 3 * std::sin(i * 0.5) + 1.5 * std::cos(i * 1.3);
        // The factor 0.26 is close to a full turn divided by 24, so the curve ends almost where it
        // began and meets its start without a visible jump.
        envelope[i] = 8 + 2 * std::cos(i * 0.26);
    }
    auto* c = keep(pv::createPolarChart(420, 420));
    c->addTitle("Sensor reading by bearing", "", 11);
    c->setPlotArea(210, 225, 150, 0xFFFFFF);
    c->setGridStyle(false);
    c->addLegend(10, 10);
    c->angularAxis()->setLinearScale(0, 360, 30, 15);
    c->angularAxis()->setLabelStyle("", 8);
    pv::PolarSplineAreaLayer* area = c->addSplineAreaLayer(envelope, 24, 0x8099CCFF, "Envelope");
    area->setAngles(angles, 24);
    pv::PolarLineLayer* line = c->addLineLayer(reading, 24, 0xCC3300, "Reading");
    line->setAngles(angles, 24);
    line->setLineWidth(2);
    line->setDataSymbol(7, 7);
    return c;
}

PV_GALLERY_PAGE(polar_radar) {
    const char* skills[] = {"Speed", "Range", "Depth", "Accuracy", "Endurance", "Cost"};
    const double probeA[] = {8, 6, 7, 9, 5, 4};
    const double probeB[] = {5, 9, 4, 6, 8, 7};
    auto* c = keep(pv::createPolarChart(420, 400));
    c->addTitle("Probe comparison", "", 11);
    c->setPlotArea(210, 215, 140, 0xFFFFFF, 0x808080, 1);
    c->setPlotAreaBg(0xF4F4FF, 0xFFFFFF);
    c->addLegend(10, 10);
    // Six labels divide the circle into spokes 60 degrees apart. Values go to them by index, so
    // item 3, Accuracy, lies opposite item 0, Speed.
    c->angularAxis()->setLabels(skills, 6);
    // A fixed scale from 0 to 10 holds both probes, whose values run from 4 to 9, and keeps the
    // rings at round steps of 2.
    c->radialAxis()->setLinearScale(0, 10, 2);
    pv::PolarAreaLayer* a = c->addAreaLayer(probeA, 6, 0xA03366CC, "Probe A");
    a->setBorderColor(0x3366CC);
    pv::PolarLineLayer* b = c->addLineLayer(probeB, 6, 0xCC3333, "Probe B");
    b->setLineWidth(2);
    b->setDataSymbol(2, 9);
    b->setDataLabelFormat("{value}");
    return c;
}

PV_GALLERY_PAGE(polar_wind_rose) {
    // Hourly wind at a mooring round the clock: each arrow, centred on its
    // hour, points where the wind goes; its length is 3 pixels a knot.
    double hour[24], at[24], length[24], heading[24];
    for (int i = 0; i < 24; ++i) {
        hour[i] = i;
        // A constant radius puts every arrow on one circle: 10 on a scale of 0 to 15 is 100 of the
        // plot's 150 pixels.
        at[i] = 10;
        // The sine term takes at most 3 from the base of 4, so the speed stays positive. At i = 0
        // the arrow is 3 * 4 = 12 pixels long.
        length[i] = 3 * (4 + 3 * std::sin(i * 0.4) + i * 0.15);
        // The sum never falls below 175, which matters because fmod keeps the sign of its input.
        // At i = 12 it is about 365.4 and wraps to 5.4.
        heading[i] = std::fmod(200 + 12 * i + 25 * std::sin(i * 0.7), 360.0);
    }
    auto* c = keep(pv::createPolarChart(420, 420));
    c->addTitle("Wind over one day, 3 pixels a knot", "", 10);
    c->setPlotArea(210, 220, 150, 0xFFFFFF);
    c->setGridStyle(false);
    c->setGridColor(0xC0C0C0, 1, 0xC0C0C0, 1);
    const char* hours[] = {"0h", "3h", "6h", "9h", "12h", "15h", "18h", "21h"};
    // Eight labels over 24 hours give one every 3 hours, or 45 degrees. Hour 24 falls on hour 0,
    // so it has no label of its own.
    c->angularAxis()->setLinearScale2(0, 24, hours, 8);
    c->radialAxis()->setLinearScale(0, 15, 5);
    c->radialAxis()->setColors(0xFF000000u, 0xFF000000u);
    pv::PolarVectorLayer* v =
        c->addVectorLayer(at, 24, hour, 24, length, 24, heading, 24, pv::kPolarPixelLength, 0x2266AA, "wind");
    // Centring makes an arrow extend equally both ways from its point, so the 12-pixel arrow at
    // hour 0 reaches 6 pixels to each side.
    v->setArrowAlignment(5);
    v->setArrowHead(7, 9);
    v->setLineWidth(2);
    v->setDataSymbol(7, 5, 0xCC3300);
    return c;
}

PV_GALLERY_PAGE(polar_zones) {
    const double level[] = {62, 71, 55, 80, 92, 68, 47, 58, 66, 74, 85, 60};
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    auto* c = keep(pv::createPolarChart(420, 420));
    c->addTitle("Zones on both axes", "", 11);
    c->setPlotArea(210, 220, 150, 0xFFFFFF);
    c->angularAxis()->setLabels(months, 12);
    // Summer months as a sector, the alert band as a ring.
    c->angularAxis()->addZone2(5, 8, 0xFFE0B0);
    // Positions on a labelled axis are label indexes, so 0 to 2 runs from Jan to Mar. The limits
    // of 20 and 60 cut the sector down to a piece of a ring.
    c->angularAxis()->addZone(0, 2, 20, 60, 0xD0E8FF, 0x6699CC);
    c->radialAxis()->setLinearScale(0, 100, 20);
    c->radialAxis()->addZone(80, 100, 0xFFD0D0);
    // The mark lies below the ring that starts at 80. The values 80, 92 and 85 pass it, and of
    // these only 92 and 85 go beyond the start of the ring.
    pv::Mark* limit = c->radialAxis()->addMark(75, 0xCC0000, "limit");
    limit->setLineWidth(2);
    pv::PolarLineLayer* line = c->addSplineLineLayer(level, 12, 0x006600, "level");
    line->setLineWidth(2);
    line->setDataSymbol(7, 6, 0x006600);
    return c;
}

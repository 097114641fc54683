#pragma once
// The chart the workbench's plot tab builds (700 x 325, gradient plot area,
// date x axis, line layers with symbols, a flow legend, the y-axis title),
// driven with a generated data set shaped like the start-up range's: six pH
// series and two CTD temperatures every 30 s from 2010-11-01 00:00:00 GMT
// for 5000 s. Shared by the end-to-end test and the gallery page.

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/engine/ChartTime.h"
#include "chartlib/layers/DataSet.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/text/Box.h"
#include "chartlib/chart/LegendBox.h"

#include <cmath>
#include <string>
#include <vector>

namespace pv::test {

struct WorkbenchData {
    std::vector<double> dates;                // chart time
    std::vector<std::vector<double>> series;  // 6 pH, then 2 CTD temperatures
    std::vector<uint32_t> colours;
    std::vector<std::string> names;
};

inline WorkbenchData workbenchData()
{
    WorkbenchData d;
    const double start = chartTime(2010, 11, 1, 0, 0, 0);
    for (int s = 0; s <= 5000; s += 30) d.dates.push_back(start + s);
    const uint32_t colours[8] = {0xCC0000, 0x009900, 0x0000CC, 0xCC6600, 0x990099, 0x009999, 0x666600, 0x333333};
    for (int k = 0; k < 8; ++k) {
        std::vector<double> v;
        for (size_t i = 0; i < d.dates.size(); ++i) {
            double t = double(i) / double(d.dates.size() - 1);
            // pH curves 0.45 apart from 7.2 (six probes at different
            // sites), and two CTD temperatures around 11 and 12.2 degrees
            // with a tidal swing: far enough apart for 4-pixel symbols.
            v.push_back(k < 6 ? 7.2 + 0.45 * k + 0.05 * std::sin(6.28318 * t)
                              : 11.0 + 1.2 * (k - 6) + 0.2 * std::sin(6.28318 * t + 1));
        }
        d.series.push_back(v);
        d.colours.push_back(colours[k]);
        d.names.push_back(k < 6 ? "pH" + std::to_string(k + 1) : "CTD  Temp" + std::to_string(k - 5));
    }
    return d;
}

// Builds the tab's chart on c (a new 700 x 325 XY chart) in the tab's call
// order, with the first layout recording the y range as the tab does; the
// red selection marker stands at selectedX.
inline void buildWorkbenchChart(XYChart* c, const WorkbenchData& d, double selectedX)
{
    uint32_t gradient = c->linearGradientColor(0, 55, 0, 335, 0xF9FCFFu, 0xAACCFFu, false);
    c->setPlotArea(65, 25, 600, 175, gradient, 0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFu, 0xFF000000u);
    c->setClipping(0);
    int n = int(d.dates.size());
    LineLayer* first = c->addLineLayer2(0, 0);
    first->setXData(d.dates.data(), n);
    LineLayer* second = c->addLineLayer2(0, 0);  // the ADCP layer: no series here
    first->setLineWidth(2);
    second->setLineWidth(2);
    for (int k = 0; k < 8; ++k) {
        DataSet* ds =
            first->addDataSet(d.series[size_t(k)].data(), n, d.colours[size_t(k)], d.names[size_t(k)].c_str());
        ds->setDataSymbol(k < 6 ? 7 : 1, 4, 0xFFFFFFFFu, 0xFFFFFFFFu, 1);
    }
    LegendBox* legend = c->addLegend(250, 225, false, "arialbd.ttf", 10);
    legend->setBackground(0xFF000000u, 0xFFFFFFFFu, 0);
    c->yAxis()->setTickDensity(30, -1);
    for (Axis* a : {c->xAxis(), c->xAxis2(), c->yAxis()}) a->setLabelStyle("arialbd.ttf", 8, 0xFFFF0002u, 0);
    for (Axis* a : {c->xAxis(), c->xAxis2(), c->yAxis()}) a->setWidth(2);
    c->yAxis()->setTitle("pH, Temp(C)", "arialbi.ttf", 10, 0xFFFF0002u);
    c->xAxis()->setDateScale(d.dates.front(), d.dates.back(), 0, 0);
    c->layoutAxes();
    double minY = c->yAxis()->getMinValue(), maxY = c->yAxis()->getMaxValue();
    LineLayer* marker = c->addLineLayer2(0, 0);
    double mx[2] = {selectedX, selectedX}, my[2] = {minY, maxY};
    marker->setXData(mx, 2);
    marker->setLineWidth(2);
    marker->addDataSet(my, 2, 0xFF0000u);
}

}  // namespace pv::test

#pragma once
// MultiChartImpl: renders every sub-chart on its own surface and merges it
// onto the multi chart's surface; merges their image maps; reports the main
// chart's plot area moved by its position.

#include <vector>

#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/chart/MultiChart.h"

namespace pv {

class MultiChartImpl : public MultiChart, public BaseChartImpl {
public:
    struct SubChart {
        int x;
        int y;
        BaseChart* chart;
    };

    void destroy() override { delete this; }
    void addChart(int x, int y, BaseChart* c) override;
    void setMainChart(BaseChart* c) override { mainChart = c; }

    // Chart protocol.
    void addLegendEntries() override;
    void layoutChart() override;
    void drawChart() override;
    const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                              int offsetY) override;
    double getFrameMetric(int code) override;

    std::vector<SubChart> subCharts;
    BaseChart* mainChart = nullptr;

private:
    // Set while the chart asks its sub-charts, so that a chart placed inside
    // itself (directly or through others) answers empty instead of recursing.
    bool askingSubCharts_ = false;
};

}  // namespace pv

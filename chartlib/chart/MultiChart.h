#pragma once
// MultiChart: a chart that composes other charts of any type into its own
// image, each at its position, with the common frame around them.

#include "chartlib/chart/BaseChart.h"

namespace pv {

class MultiChart : public virtual BaseChart {
public:
    // Adds c with its top-left corner at (x, y); the chart is not owned and
    // must outlive the multi chart's use. A null chart adds nothing.
    virtual void addChart(int x, int y, BaseChart* c) = 0;
    // The chart whose plot area the chart metrics report.
    virtual void setMainChart(BaseChart* c) = 0;
};

// A new multi chart of the given size and background, released with its
// destroy (which leaves the sub-charts alive).
MultiChart* createMultiChart(int width = 640, int height = 480, uint32_t bgColor = 0xFFFF0000u,
                             uint32_t edgeColor = 0xFF000000u, int raisedEffect = 0);

}  // namespace pv

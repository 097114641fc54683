/*
 * Ties a chart from createSurfaceChart to the life of a test's local variable. Settings go
 * straight to the chart through operator->, data() passes the values in and image() draws them.
 */
#pragma once
// A surface chart owned by a test, with its data given as vectors.

#include <vector>

#include "chartlib/charttypes/SurfaceChartImpl.h"

namespace pv::testing {

struct SurfaceTestChart {
    SurfaceChartImpl* c;
    explicit SurfaceTestChart(int w = 400, int h = 300)
        : c(dynamic_cast<SurfaceChartImpl*>(createSurfaceChart(w, h, 0xFFFFFF, 0xFF000000u, 0)))
    {
    }
    ~SurfaceTestChart() { c->destroy(); }
    // A copy would hold the same pointer, and both destructors would destroy the one chart.
    SurfaceTestChart(const SurfaceTestChart&) = delete;
    SurfaceTestChart& operator=(const SurfaceTestChart&) = delete;
    SurfaceChartImpl* operator->() const { return c; }
    void data(std::vector<double> x, std::vector<double> y, std::vector<double> z)
    {
        c->setData({static_cast<int>(x.size()), x.data()}, {static_cast<int>(y.size()), y.data()},
                   {static_cast<int>(z.size()), z.data()});
    }
    // Points the layout built.
    int points() const
    {
        // Null entries are positions without a point, as when every z is missing.
        int n = 0;
        for (Point3D* p : c->pointGrid) n += p != nullptr;
        return n;
    }
    DrawArea* image() { return c->makeChart3(); }
};

}  // namespace pv::testing

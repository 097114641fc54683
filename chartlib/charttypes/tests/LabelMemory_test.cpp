// Charts of many labelled values keep their labels' measures between layout
// and drawing, not every label's glyphs: a pie and a pyramid of 20,000
// labelled values are drawn in a fresh child process each, and the rise of
// its resident peak stays within a budget per value, well below what they
// took when every label kept its glyphs laid out (some 10 and 13 KB per
// value in a sanitizer build, 7 and 6 KB without).
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/charttypes/PieChartImpl.h"
#include "chartlib/charttypes/PyramidChartImpl.h"
#include "chartlib/charttypes/tests/ChartTypeTestSupport.h"
#include "chartlib/engine/tests/ChildPeak.h"

// A sanitizer build holds freed memory in quarantine; kept small here, so
// that glyphs given back count as given back.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=4"; }

namespace pv {
namespace {

using test::kFontPathSet;

constexpr int kValues = 20000;

// The rise of the resident peak while work runs in a child process, in
// bytes per value; -1 when the child could not report it.
long peakBytesPerValue(const std::function<void()>& work) {
    const long rise = test::childPeakRise(work);
    return rise < 0 ? -1 : rise / kValues;
}

struct Values {
    std::vector<double> data;
    std::vector<std::string> names;
    std::vector<const char*> labels;
    Values() {
        for (int i = 0; i < kValues; ++i) {
            data.push_back(1 + i % 97);
            names.push_back("Label " + std::to_string(i));
        }
        for (const std::string& s : names) labels.push_back(s.c_str());
    }
};

TEST(LabelMemory, ManyLabelledValuesHoldNoGlyphsBetweenLayoutAndDrawing) {
    struct Case {
        const char* chart;
        long budget;  // bytes per value
        std::function<void(const Values&)> draw;
    };
    const Case cases[] = {
        {"pie", 4000,
         [](const Values& v) {
             test::Owned<PieChartImpl> c(static_cast<PieChartImpl*>(createPieChart(400, 300, 0xFFFFFF)));
             c->setData(v.data.data(), kValues, v.labels.data(), kValues);
             c->makeChart3();
         }},
        {"pyramid", 6500,
         [](const Values& v) {
             test::Owned<PyramidChartImpl> c(static_cast<PyramidChartImpl*>(createPyramidChart(400, 300, 0xFFFFFF)));
             c->setData(v.data.data(), kValues, v.labels.data(), kValues);
             c->setCenterLabel("{label}");
             c->setRightLabel("{label} {value}");
             c->makeChart3();
         }},
    };
    const Values values;
    for (const Case& k : cases) {
        const long perValue = peakBytesPerValue([&] { k.draw(values); });
        std::printf("%s: %ld bytes per labelled value\n", k.chart, perValue);
        EXPECT_GE(perValue, 0) << k.chart;
        EXPECT_LT(perValue, k.budget) << k.chart;
    }
}

}  // namespace
}  // namespace pv

// Charts of many labelled values keep their labels' measures between layout
// and drawing, not every label's glyphs: a pie and a pyramid of 20,000
// labelled values are drawn in a fresh child process each, and the rise of
// its resident peak stays within a budget per value, well below what they
// took when every label kept its glyphs laid out (some 10 and 13 KB per
// value in a sanitizer build, 7 and 6 KB without).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/charttypes/PieChartImpl.h"
#include "chartlib/charttypes/PyramidChartImpl.h"
#include "chartlib/charttypes/tests/ChartTypeTestSupport.h"
#include "chartlib/engine/tests/ProcessStatus.h"

// A sanitizer build holds freed memory in quarantine; kept small here, so
// that glyphs given back count as given back.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=4"; }

namespace pv {
namespace {

using test::kFontPathSet;
using test::statusKiB;

constexpr int kValues = 20000;

// The rise of the resident peak while work runs in a child process, in
// bytes per value; -1 when the child could not report it.
long peakBytesPerValue(const std::function<void()>& work) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
        const long before = statusKiB("VmRSS");
        work();
        const long rise = (statusKiB("VmHWM") - before) * 1024 / kValues;
        const ssize_t written = write(fds[1], &rise, sizeof rise);
        std::_Exit(written == sizeof rise ? 0 : 1);
    }
    close(fds[1]);
    long rise = -1;
    if (read(fds[0], &rise, sizeof rise) != sizeof rise) rise = -1;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? rise : -1;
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

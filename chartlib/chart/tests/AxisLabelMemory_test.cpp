// Labels made from one long format over many values stay bounded: the
// texts one call makes share a budget, past which a label shows the plain
// number, where they once took labels times format (4000 labels of a 64 KB
// format: 262 MB of texts).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/tests/XYChartTestSupport.h"
#include "chartlib/engine/tests/ChildPeak.h"
#include "chartlib/layers/LineLayer.h"

// A sanitizer build holds freed memory in quarantine; kept small, so that
// the peak shows what is held rather than what was.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=4"; }

namespace pv {
namespace {

std::vector<double> numbers(int n)
{
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(i);
    return v;
}

// The bytes of all label texts of the axis.
std::size_t textBytes(AxisImpl& a)
{
    std::size_t n = 0;
    for (const auto& [pos, entry] : a.labelMap()) n += entry.text.size();
    return n;
}

TEST(AxisLabelMemory, TextsFromOneFormatShareABudget)
{
    // 40 labels of a 1 MB format would hold 40 MB of texts.
    const std::string format = std::string(1 << 20, 'x') + "{value}";
    const struct {
        const char* name;
        void (*label)(AxisImpl&, const std::string&);
    } ways[] = {
        {"setLabels2 with a format",
         [](AxisImpl& a, const std::string& f) { a.setLabels2(numbers(40), f); }},
        {"a label format for given values",
         [](AxisImpl& a, const std::string& f) {
             a.setLabels2(numbers(40));
             a.setLabelFormat(f);
             a.autoScale(0, 39);
         }},
    };
    for (const auto& way : ways) {
        AxisImpl a;
        a.setLength(400);
        way.label(a, format);
        EXPECT_EQ(a.getLabel(0).value_or(""), std::string(1 << 20, 'x') + "0") << way.name;
        EXPECT_EQ(a.getLabel(39).value_or(""), "39") << way.name;
        EXPECT_GT(textBytes(a), std::size_t{4} << 20) << way.name;
        EXPECT_LT(textBytes(a), std::size_t{20} << 20) << way.name;
    }
}

TEST(AxisLabelMemory, ManyLabelsOfALongFormatKeepTheChartSmall)
{
    constexpr int kLabels = 4000;
    const long rise = test::childPeakRise([] {
        auto c = test::newChart(400, 300, 0xFFFFFF);
        const std::vector<double> y(kLabels, 1);
        c->addLineLayer(y.data(), kLabels);
        c->xAxis()->setLabels2(numbers(kLabels), std::string(1 << 16, 'x') + "{value}");
        c->layout();
    });
    std::printf("%ld KB\n", rise / 1024);
    ASSERT_GE(rise, 0);
    EXPECT_LT(rise, 96L << 20);
}

}  // namespace
}  // namespace pv

// The workbench's chart driven through the plug-in host alone, with the
// member keys the workbench binds: every key binds, and the picture equals,
// pixel for pixel, the PNG of the same chart made through the C interface,
// read back by Pillow; the metrics place the plot area where the chart put it.
#include "chartlib/plugin/tests/WorkbenchChart.h"

#include <gtest/gtest.h>

#include "app/shell/PluginEntrypoints.h"
#include "chartlib/plugin/tests/PluginTestSupport.h"

namespace {

using fw::plugin::HostObject;

TEST(WorkbenchChart, EveryKeyTheWorkbenchBindsIsRegistered)
{
    auto host = plugintest::libraryHost();
    // Slot 0 stands for no member and is never bound.
    for (std::string_view key : std::span(marvist::shell::kPluginEntrypointKeys).subspan(1))
        EXPECT_NE(host->Find(key), nullptr) << key;
}

TEST(WorkbenchChart, ThroughTheHostItEqualsTheChartOfTheCInterface)
{
    auto host = plugintest::libraryHost();
    const workbench::Data data = workbench::sampleData(2, 400);
    workbench::HostChart members(*host);
    HostObject chart;
    HostObject picture = members.draw(*host, data, chart);
    ASSERT_EQ(fw::plugin::PictureWidth(picture), 700);
    ASSERT_EQ(fw::plugin::PictureHeight(picture), 325);
    EXPECT_EQ(fw::plugin::StringBytes(members.getChartMetrics(chart)), "w=700&h=325&vl=65&vt=25&vw=600&vh=175");

    XYChart* direct = workbench::buildWithExports(data);
    const char* png = nullptr;
    int length = 0;
    ASSERT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(direct), 0, &png, &length));
    const plugintest::Bytes decoded = plugintest::pillowRgb(plugintest::Bytes(png, png + length));
    auto getXCoor = host->Bind<int32_t(double)>("VxXYChartQb.getXCoor(value as double) as integer");
    for (double x : {data.datesADCP.front(), data.selected1, data.datesADCP.back()})
        EXPECT_EQ(getXCoor(chart, x), CXYChart_getXCoor(direct, x));
    CBaseChart_destroy(XYChart2BaseChart(direct));

    const plugintest::Bytes mine = plugintest::pictureRgb(picture);
    ASSERT_EQ(decoded.size(), mine.size());
    size_t differing = 0;
    for (size_t i = 0; i < mine.size(); ++i) differing += mine[i] != decoded[i];
    EXPECT_EQ(differing, 0u);
    // The chart is drawn: the plot-area gradient, lines and labels, not one colour.
    EXPECT_NE(std::count(mine.begin(), mine.end(), mine[0]), static_cast<long>(mine.size()));
}

} // namespace

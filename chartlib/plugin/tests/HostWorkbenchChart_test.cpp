// The workbench's chart driven through the plug-in host alone, with the
// member keys the workbench binds: every key binds, and the picture equals,
// pixel for pixel, the PNG of the same chart made through the C interface,
// read back by Pillow; the metrics place the plot area where the chart put it.
#include "chartlib/plugin/tests/WorkbenchChart.h"

#include <gtest/gtest.h>

#include "chartlib/plugin/tests/PluginTestSupport.h"

namespace {

using fw::plugin::HostObject;

// The chart members the workbench's plot tab binds at start-up.
const char* const kWorkbenchKeys[] = {
    "VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, edgeColor "
    "as integer=&hFF000000, raisedEffect as integer=0)",
    "VxBaseChartQb.linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
    "startColor as integer, endColor as integer, periodic as boolean=false) as integer",
    "VxXYChartQb.setPlotArea(x as integer, y as integer, width as integer, height as integer, bgColor as "
    "integer=&hff000000, altBgColor as integer=-1, edgeColor as integer=-1, hGridColor as integer=&hc0c0c0, "
    "vGridColor as integer=&hff000000) as VxPlotAreaQb",
    "VxXYChartQb.setClipping(margin as integer=0)",
    "VxXYChartQb.addLineLayer(dataCombineMethod as integer=0, depth as integer=0) as VxLineLayerQb",
    "VxXYChartQb.xAxis as VxAxisQb",
    "VxXYChartQb.xAxis2 as VxAxisQb",
    "VxXYChartQb.yAxis as VxAxisQb",
    "VxXYChartQb.layoutAxes",
    "VxXYChartQb.getXCoor(value as double) as integer",
    "VxBaseChartQb.addLegend(x as integer, y as integer, vertical as boolean=true, font as string=\"\", fontsize as "
    "double=10) as VxLegendBoxQb",
    "VxBoxQb.setBackground(colorvalue as integer, edgeColor as integer=-1, raisedEffect as integer=0)",
    "VxBaseChartQb.makeChartPicture as picture",
    "VxBaseChartQb.getChartMetrics as string",
    "VxBaseChartQb.chartTime(year as integer, month as integer, day as integer, hour as integer=0, minute as "
    "integer=0, second as integer=0) as double",
    "VxLayerQb.setXData(data() as double)",
    "VxLayerQb.setLineWidth(w as integer)",
    "VxLayerQb.addDataSet(data() as double, colorvalue as integer=-1, name as string=\"\") as VxDataSetQb",
    "VxDataSetQb.setDataSymbol(symbol as integer, size as integer=5, fillColor as integer=-1, edgeColor as "
    "integer=-1, lineWidth as integer=1)",
    "VxAxisQb.setTickDensity(majorTickSpacing as integer, minorTickSpacing as integer=-1)",
    "VxAxisQb.setLabelStyle(font as string=\"\", fontsize as double=8, fontcolor as integer=&hffff0002, fontAngle as "
    "double=0) as VxTextBoxQb",
    "VxAxisQb.setWidth(width as integer)",
    "VxAxisQb.setTitle(text as string, font as string=\"\", fontsize as double=8, fontcolor as integer=&hffff0002) "
    "as VxTextBoxQb",
    "VxAxisQb.setDateScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, minorTickInc as "
    "double=0)",
    "VxAxisQb.setLinearScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, minorTickInc as "
    "double=0)",
    "VxAxisQb.setRounding(roundMin as boolean, roundMax as boolean)",
    "VxAxisQb.getMinValue as double",
    "VxAxisQb.getMaxValue as double",
    "VxViewPortManagerQb.Constructor",
    "VxViewPortManagerQb.setViewPortLeft(value as double)",
    "VxViewPortManagerQb.setViewPortTop(value as double)",
    "VxViewPortManagerQb.setViewPortWidth(value as double)",
    "VxViewPortManagerQb.setViewPortHeight(value as double)",
    "VxViewPortManagerQb.getViewPortLeft as double",
    "VxViewPortManagerQb.getViewPortTop as double",
    "VxViewPortManagerQb.getViewPortWidth as double",
    "VxViewPortManagerQb.getViewPortHeight as double",
    "VxViewPortManagerQb.validateViewPort",
    "VxViewPortManagerQb.setChartMetrics(metrics as string)",
    "VxViewPortManagerQb.startDrag",
    "VxViewPortManagerQb.dragTo(scrollDirection as integer, x as integer, y as integer) as boolean",
    "VxViewPortManagerQb.canZoomIn(zoomDirection as integer) as boolean",
    "VxViewPortManagerQb.canZoomOut(zoomDirection as integer) as boolean",
    "VxViewPortManagerQb.zoomAt(zoomDirection as integer, x as integer, y as integer, zoomRatio as double) as "
    "boolean",
    "VxViewPortManagerQb.zoomTo(zoomDirection as integer, x1 as integer, y1 as integer, x2 as integer, y2 as "
    "integer) as boolean",
};

TEST(WorkbenchChart, EveryKeyTheWorkbenchBindsIsRegistered)
{
    auto host = plugintest::libraryHost();
    for (const char* key : kWorkbenchKeys) EXPECT_NE(host->Find(key), nullptr) << key;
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

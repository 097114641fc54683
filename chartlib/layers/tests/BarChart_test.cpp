// Bar and box layers inside a real XY chart: the image map lists one area
// per bar at the bar's place, and a reversed x axis puts the first item on
// the right.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/BarLayer.h"
#include "chartlib/layers/HLOCLayer.h"
#include "chartlib/layers/LayerCodes.h"

namespace pv {
namespace {

// The x1 of every "<area" rectangle, by the item (the x value) it stands for.
std::map<int, int> areaLefts(const char* map)
{
    std::map<int, int> lefts;
    const std::string text = map ? map : "";
    for (size_t at = text.find("coords=\""); at != std::string::npos; at = text.find("coords=\"", at + 1)) {
        const int left = std::atoi(text.c_str() + at + 8);
        const size_t x = text.find("?x=", at);
        if (x != std::string::npos) lefts[std::atoi(text.c_str() + x + 3)] = left;
    }
    return lefts;
}

std::map<int, int> barChartLefts(bool reversed)
{
    const double values[] = {3, 5, 4, 6};
    XYChart* c = createXYChart(300, 200);
    c->setPlotArea(40, 20, 240, 150);
    c->xAxis()->setIndent(true);
    if (reversed) c->xAxis()->setReverse(true);
    BarLayer* layer = createBarLayer();
    c->addLayer(layer);
    layer->setDataCombineMethod(kOverlay);
    layer->addDataSet(values, 4, 0x3366CC, "bars");
    c->makeChart3();
    const std::map<int, int> lefts = areaLefts(c->getHTMLImageMap("x.html"));
    c->destroy();
    return lefts;
}

TEST(BarChart, ImageMapHasOneAreaPerBarAndReversedAxesMirrorThem)
{
    // Four indented positions 60 pixels apart from column 40: bars 45 wide
    // centred at 70, 130, 190 and 250.
    const std::map<int, int> lefts = barChartLefts(false);
    EXPECT_EQ(lefts, (std::map<int, int>{{0, 48}, {1, 108}, {2, 168}, {3, 228}}));
    const std::map<int, int> reversed = barChartLefts(true);
    EXPECT_EQ(reversed, (std::map<int, int>{{0, 228}, {1, 168}, {2, 108}, {3, 48}}));
}

TEST(BarChart, HLOCItemsHaveOneHotSpotEach)
{
    const double high[] = {9, 8, 7}, low[] = {5, 4, 3}, open[] = {6, 5, 4}, close[] = {8, 7, 6};
    XYChart* c = createXYChart(300, 200);
    c->setPlotArea(40, 20, 240, 150);
    HLOCLayer* layer = createHLOCLayer();
    c->addLayer(layer);
    for (const double* d : {high, low, open, close}) layer->addDataSet(d, 3, 0x008000);
    c->makeChart3();
    EXPECT_EQ(areaLefts(c->getHTMLImageMap("x.html")).size(), 3u);
    c->destroy();
}

}  // namespace
}  // namespace pv

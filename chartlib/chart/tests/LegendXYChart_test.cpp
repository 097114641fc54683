// The legend of an XY chart with line layers: layers hand their named data
// sets to the legend at the layout, in layer order, around the user's keys.
// Fixed-advance fake faces: a one-column legend at (10, 10) has rows 12
// high and 2 apart from y = 20; an entry is 15 + 6 per character wide.
#include <gtest/gtest.h>

#include <string>

#include "chartlib/chart/LegendBox.h"
#include "chartlib/chart/tests/XYChartTestSupport.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/testsupport/FakeFontFace.h"

namespace pv {
namespace {

const double kLegendData[] = {1, 3, 2, 4};

class LegendXYChartTest : public ::testing::Test {
protected:
    // Two line layers (a1, a2 and b1), the user's key "user" first and
    // "mid" at order 15000; returns the legend's map of titles.
    std::string legendMap(bool reverse) {
        test::ChartPtr chart = test::newChart(300, 200);
        chart->setPlotArea(150, 20, 120, 150);
        LegendBox* legend = chart->addLegend(10, 10);
        legend->setReverse(reverse);
        legend->addKey("user", 0xFF0000);
        LineLayer* a = chart->addLineLayer(kLegendData, 4, 0x00FF00, "a1");
        a->addDataSet(kLegendData, 4, 0x0000FF, "a2");
        a->addDataSet(kLegendData, 4, 0x0000FF, "");  // unnamed: no entry
        chart->addLineLayer(kLegendData, 4, 0x808080, "b1");
        legend->addKey2(15000, "mid", 0xFF00FF);
        chart->makeChart3();
        const char* map = legend->getHTMLImageMap("", "", "title='{dataSetName}'");
        return map ? map : "(null)";
    }
    testing::FakeFontDriver driver;
    ScopedFontDriver scoped{&driver};
};

TEST_F(LegendXYChartTest, UserKeysComeFirstAndOrder15000SitsBetweenTheLayers) {
    EXPECT_EQ(legendMap(false),
              "<area shape=\"rect\" coords=\"20,20,58,31\" title='user'>\n"
              "<area shape=\"rect\" coords=\"20,34,46,45\" title='a1'>\n"
              "<area shape=\"rect\" coords=\"20,48,46,59\" title='a2'>\n"
              "<area shape=\"rect\" coords=\"20,62,52,73\" title='mid'>\n"
              "<area shape=\"rect\" coords=\"20,76,46,87\" title='b1'>\n");
}

TEST_F(LegendXYChartTest, ReverseListsTheSameKeysFromTheLast) {
    EXPECT_EQ(legendMap(true),
              "<area shape=\"rect\" coords=\"20,20,46,31\" title='b1'>\n"
              "<area shape=\"rect\" coords=\"20,34,52,45\" title='mid'>\n"
              "<area shape=\"rect\" coords=\"20,48,46,59\" title='a2'>\n"
              "<area shape=\"rect\" coords=\"20,62,46,73\" title='a1'>\n"
              "<area shape=\"rect\" coords=\"20,76,58,87\" title='user'>\n");
}

}  // namespace
}  // namespace pv

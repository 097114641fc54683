// The multi chart: sub-charts merged at their positions, their image maps
// moved by the same positions, and the main chart's plot area as metrics.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "chartlib/chart/MultiChartImpl.h"
#include "chartlib/chart/tests/ProbeChart.h"

namespace pv::test {
namespace {

OwnedChart<ProbeChart> probe(int w, int h, uint32_t bg) {
    OwnedChart<ProbeChart> chart(new ProbeChart());
    chart->setSize(w, h);
    chart->setBackground(bg);
    return chart;
}

struct Composite {
    OwnedChart<ProbeChart> upper = probe(300, 200, 0xFF0000);
    OwnedChart<ProbeChart> lower = probe(300, 200, 0x0000FF);
    OwnedChart<MultiChart> multi{createMultiChart(300, 400, 0xFFFF0000u, 0xFF000000u, 0)};
    Composite() {
        multi->addChart(0, 0, upper.get());
        multi->addChart(0, 200, lower.get());
        multi->addChart(5, 5, nullptr);
    }
};

TEST(MultiChart, MergesSubChartsAtTheirPositions) {
    Composite c;
    DrawArea* image = c.multi->makeChart3();
    image->resolvePixels();
    EXPECT_EQ(image->getWidth(), 300);
    EXPECT_EQ(image->getHeight(), 400);
    EXPECT_EQ(image->getPixel(150, 100), 0xFF0000u);
    EXPECT_EQ(image->getPixel(150, 199), 0xFF0000u);
    EXPECT_EQ(image->getPixel(150, 200), 0x0000FFu);
    EXPECT_EQ(image->getPixel(150, 399), 0x0000FFu);
    // Each sub-chart was laid out and drawn once, legend step first.
    const std::vector<std::string> once = {"legendEntries", "layoutChart", "body"};
    EXPECT_EQ(c.upper->log, once);
    EXPECT_EQ(c.lower->log, once);
}

TEST(MultiChart, SubChartsPartlyOutsideAreClippedAndFarOnesLeftOut) {
    auto red = probe(100, 100, 0xFF0000);
    auto blue = probe(100, 100, 0x0000FF);
    auto green = probe(100, 100, 0x00FF00);
    OwnedChart<MultiChart> multi{createMultiChart(200, 200, 0xFFFF0000u, 0xFF000000u, 0)};
    multi->addChart(-60, -70, red.get());
    multi->addChart(150, 180, blue.get());
    multi->addChart(200, 0, green.get());  // starts one past the right edge
    DrawArea* image = multi->makeChart3();
    image->resolvePixels();
    EXPECT_EQ(image->getPixel(0, 0), 0xFF0000u);
    EXPECT_EQ(image->getPixel(39, 29), 0xFF0000u);
    EXPECT_EQ(image->getPixel(40, 30), 0xFFFFFFu);
    EXPECT_EQ(image->getPixel(199, 199), 0x0000FFu);
    EXPECT_EQ(image->getPixel(199, 50), 0xFFFFFFu);
    EXPECT_EQ(green->log.size(), 3u);  // still laid out and rendered
}

TEST(MultiChart, ImageMapsFollowTheSubChartPositions) {
    Composite c;
    c.multi->makeChart3();
    const std::string map = c.multi->getHTMLImageMap("u.html", "", "", 7, 9);
    EXPECT_EQ(map, "<area href=\"u.html\" coords=\"7,9\"><area href=\"u.html\" coords=\"7,209\">");
    // Offsets at the int limit are held to the pixel range, not wrapped.
    EXPECT_STREQ(c.multi->getHTMLImageMap("u.html", "", "", INT_MAX, 0),
                 "<area href=\"u.html\" coords=\"2000000000,0\"><area href=\"u.html\" coords=\"2000000000,200\">");
    // The multi chart's own drop shadow moves every sub-chart's areas too.
    Composite shadowed;
    shadowed.multi->setDropShadow(0x808080, 2, 2, 6);
    shadowed.multi->makeChart3();
    EXPECT_EQ(std::string(shadowed.multi->getHTMLImageMap("u.html")),
              "<area href=\"u.html\" coords=\"4,4\"><area href=\"u.html\" coords=\"4,204\">");
}

TEST(MultiChart, MetricsReportTheMainChartsPlotAreaInTheComposite) {
    Composite c;
    c.lower->hasPlotArea = true;
    c.lower->plotLeft = 40, c.lower->plotTop = 20, c.lower->plotRight = 280, c.lower->plotBottom = 180;
    c.multi->makeChart3();
    EXPECT_STREQ(c.multi->getChartMetrics(), "w=300&h=400&vl=0&vt=0&vw=299&vh=399");
    c.multi->setMainChart(c.lower.get());
    EXPECT_STREQ(c.multi->getChartMetrics(), "w=300&h=400&vl=40&vt=220&vw=240&vh=160");
    EXPECT_EQ(c.multi->getFrameMetric(0x107), 0);  // not an edge code: the multi chart's own

    // Far positions stay within the int range that boxes read the edges in.
    OwnedChart<MultiChart> far{createMultiChart(100, 100, 0xFFFF0000u, 0xFF000000u, 0)};
    far->addChart(INT_MAX, INT_MIN, c.lower.get());
    far->setMainChart(c.lower.get());
    const unsigned char* data = nullptr;
    int length = 0;
    EXPECT_TRUE(far->makeChart2(kPNG, data, length));  // placed outside: not merged
    EXPECT_EQ(far->getFrameMetric(0x206), INT_MAX);
    EXPECT_EQ(far->getFrameMetric(0x202), double(INT_MIN) + 180);

    // A main chart outside the list answers without offset.
    auto stray = probe(100, 100, 0x00FF00);
    c.multi->setMainChart(stray.get());
    EXPECT_STREQ(c.multi->getChartMetrics(), "w=300&h=400&vl=0&vt=0&vw=99&vh=99");
}

TEST(MultiChart, DestroyingItLeavesTheSubChartsUsable) {
    auto upper = probe(100, 50, 0x00FF00);
    {
        OwnedChart<MultiChart> multi{createMultiChart(100, 100, 0xFFFF0000u, 0xFF000000u, 0)};
        multi->addChart(0, 0, upper.get());
        multi->makeChart3();
    }
    const unsigned char* data = nullptr;
    int length = 0;
    EXPECT_TRUE(upper->makeChart2(kPNG, data, length));
    EXPECT_GT(length, 0);
}

TEST(MultiChart, AChartInsideItselfNeitherLoopsNorCrashes) {
    OwnedChart<MultiChart> multi{createMultiChart(100, 100, 0xFFFF0000u, 0xFF000000u, 0)};
    multi->addChart(0, 0, multi.get());
    multi->addChart(10, 10, multi.get());
    const unsigned char* data = nullptr;
    int length = 0;
    EXPECT_TRUE(multi->makeChart2(kPNG, data, length));
    EXPECT_STREQ(multi->getHTMLImageMap("u.html"), "");
    multi->setMainChart(multi.get());
    EXPECT_STREQ(multi->getChartMetrics(), "w=100&h=100&vl=0&vt=0&vw=99&vh=99");
}

}  // namespace
}  // namespace pv::test

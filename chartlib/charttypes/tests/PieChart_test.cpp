// Pie chart settings, label texts and template fields, legend entries,
// painted pixels and hostile input.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/charttypes/tests/ChartTypeTestSupport.h"
#include "chartlib/chart/LegendBox.h"
#include "chartlib/charttypes/PieChartImpl.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/text/TextBox.h"

namespace pv {
namespace {

using test::kFontPathSet;

using Pie = test::Owned<PieChartImpl>;

Pie pie(int width = 400, int height = 300) {
    return Pie(static_cast<PieChartImpl*>(createPieChart(width, height, 0xFFFFFF)));
}

uint32_t pixel(PieChartImpl& c, int x, int y) { return c.makeChart3()->getPixel(x, y) & 0xFFFFFF; }

TEST(PieChart, SettingsFollowTheirRules) {
    auto c = pie(400, 400);
    c->setDonutSize(10, 20, 20, 60);
    EXPECT_EQ(c->radius, 60);
    EXPECT_EQ(c->innerRadius, 20);
    c->setPieSize(10, 20, 0);
    EXPECT_EQ(c->radius, 1);
    EXPECT_EQ(c->innerRadius, 0);
    c->setStartAngle(-90, true);
    EXPECT_EQ(c->startAngle, 270);
    c->setStartAngle(30, false);
    EXPECT_EQ(c->startAngle, -330);
    c->set3D();
    EXPECT_EQ(c->depth, 20);
    EXPECT_EQ(c->tiltAngle, 45);
    c->set3D(0);
    EXPECT_EQ(c->depth, 0);
    EXPECT_EQ(c->tiltAngle, 0);
    c->setLabelPos(0x8005, 0x123456);
    EXPECT_EQ(c->labelLayout, kSideLayout);
    EXPECT_EQ(c->labelPos, 5);
    EXPECT_EQ(c->joinLineColor, 0x123456u);
    const double data[] = {1, 2};
    c->setData(data, 2);
    EXPECT_NE(c->sector(1), nullptr);
    EXPECT_EQ(c->sector(2), nullptr);
    EXPECT_EQ(c->sector(-1), nullptr);
}

TEST(PieChart, LabelsExpandTheSectorFields) {
    ASSERT_TRUE(kFontPathSet);
    struct Case {
        const char* name;
        std::vector<double> values;
        int layout;
        const char* format;
        std::vector<std::string> texts;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"circle default", {1, 1, 2}, kCircleLayout, nullptr, {"A\n25.00%", "B\n25.00%", "C\n50.00%"}},
        {"side default", {1, 3}, kSideLayout, nullptr, {"A (25.00%)", "B (75.00%)"}},
        {"fields with formats", {2.5, -7.5}, kCircleLayout, "{sector}:{label}={value|1} {percent|0}%",
         {"0:A=2.5 25%", "1:B=-7.5 75%"}},
        // A total of 0 draws equal sectors, but their share is 0.
        {"zero total", {0, 0}, kCircleLayout, "&percent&", {"0.00", "0.00"}},
        // A missing value gets no label.
        {"missing value", {4, nan, 4}, kCircleLayout, "{percent}", {"50.00", "", "50.00"}},
    };
    const char* const labels[] = {"A", "B", "C"};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = pie();
        c->setData(k.values.data(), static_cast<int>(k.values.size()), labels, 3);
        c->setLabelLayout(k.layout);
        if (k.format) c->setLabelFormat(k.format);
        c->layout();
        for (size_t i = 0; i < k.texts.size(); ++i)
            EXPECT_EQ(c->sectors[i]->labelBox.getText(), k.texts[i]) << "sector " << i;
    }
}

TEST(PieChart, SectorStyleAndFormatOverrideTheChart) {
    ASSERT_TRUE(kFontPathSet);
    auto c = pie();
    const double data[] = {1, 1, 1};
    const char* const labels[] = {"a", "b", "c"};
    c->setData(data, 3, labels, 3);
    c->setLabelFormat("chart {label}");
    c->setLabelStyle("bold", 11, 0x112233);
    c->sector(1)->setLabelFormat("own {label}");
    c->sector(2)->setLabelStyle("", 6, 0x445566);
    c->sector(2)->setLabelPos(-10);
    c->layout();
    const auto& s = c->sectors;
    EXPECT_STREQ(s[0]->labelBox.getText(), "chart a");
    EXPECT_EQ(s[0]->labelBox.fontColor(), 0x112233u);
    EXPECT_STREQ(s[1]->labelBox.getText(), "own b");
    EXPECT_EQ(s[1]->labelBox.fontSizeSetting(), 11);
    // A sector styled on its own keeps its style and takes the chart's format.
    EXPECT_STREQ(s[2]->labelBox.getText(), "chart c");
    EXPECT_EQ(s[2]->labelBox.fontColor(), 0x445566u);
    EXPECT_EQ(s[2]->labelBox.fontSizeSetting(), 6);
    EXPECT_EQ(s[2]->labelBox.alignment(), 5);
    EXPECT_EQ(s[2]->rimX, -1);
    EXPECT_EQ(c->sector(2)->getLabelCoor(), std::string(s[2]->labelBox.getImageCoor()));
}

TEST(PieChart, LegendListsSectorsWithValueAndLabel) {
    ASSERT_TRUE(kFontPathSet);
    auto c = pie();
    const double data[] = {1, std::nan(""), 3, 4};
    const char* const labels[] = {"one", "two", "", "four"};
    c->setData(data, 4, labels, 4);
    LegendBox* legend = c->addLegend(300, 10);
    c->layout();
    const std::string map = legend->getHTMLImageMap("l.php", "{sector}-{label}-{percent|1}");
    EXPECT_NE(map.find("l.php?0-one-12.5"), std::string::npos) << map;
    EXPECT_NE(map.find("l.php?3-four-50.0"), std::string::npos) << map;
    EXPECT_EQ(map.find("two"), std::string::npos) << map;
    EXPECT_EQ(map.find("l.php?2"), std::string::npos) << map;
}

TEST(PieChart, ImageMapHonoursDisableAndCustomQuery) {
    ASSERT_TRUE(kFontPathSet);
    auto c = pie();
    const double data[] = {1, 3};
    const char* const labels[] = {"x y", "z"};
    c->setData(data, 2, labels, 2);
    c->setLabelFormat(" ");
    c->layout();
    EXPECT_EQ(c->getHTMLImageMap("{disable}"), nullptr);
    const std::string map = c->getHTMLImageMap("p.php", "n={label}", "title='{percent}'");
    EXPECT_NE(map.find("title='25.00' href=\"p.php?n=x%20y\""), std::string::npos) << map;
    // A label of one blank has no area of its own.
    EXPECT_EQ(map.find("rect"), std::string::npos) << map;
    EXPECT_EQ(c->sector(0)->getLabelCoor(), nullptr);
}

TEST(PieChart, PaintsSectorsAndNearerFacesOverFartherOnes) {
    ASSERT_TRUE(kFontPathSet);
    auto flat = pie(200, 200);
    const double data[] = {1, 1, 1, 1};
    flat->setData(data, 4);
    flat->setLabelFormat(" ");
    flat->setPieSize(100, 100, 80);
    flat->setSectorStyle(kDefaultShading, 0xFF000000u);
    for (int i = 0; i < 4; ++i) flat->sector(i)->setColor(0x100000u * (i + 1) * 0x3 + 0x10);
    // Clockwise from 12 o'clock: upper right, lower right, lower left, upper left.
    EXPECT_EQ(pixel(*flat, 140, 60), 0x300010u);
    EXPECT_EQ(pixel(*flat, 140, 140), 0x600010u);
    EXPECT_EQ(pixel(*flat, 60, 140), 0x900010u);
    EXPECT_EQ(pixel(*flat, 60, 60), 0xC00010u);
    EXPECT_EQ(pixel(*flat, 100, 15), 0xFFFFFFu);

    // Tilted: the wall under the front sector hides the back; a sector of
    // half transparency shows the wall behind it through its top.
    auto deep = pie(200, 200);
    deep->setData(data, 4);
    deep->setLabelFormat(" ");
    deep->setPieSize(100, 90, 80);
    deep->set3D(30, 60);
    deep->setSectorStyle(kFlatShading, 0xFF000000u);
    deep->setStartAngle(135);
    deep->sector(0)->setColor(0x00C000);
    deep->sector(1)->setColor(0xC00000);
    deep->sector(2)->setColor(0x80C0C0C0u);
    deep->sector(3)->setColor(0x0000C0);
    // Sector 0 spans 4:30 to 7:30: its wall hangs below the rim at 6.
    EXPECT_EQ(pixel(*deep, 100, 90 + 40 + 15), 0x006000u);
    // Sector 2 (the back, 10:30 to 1:30) lets the inside show: grey over
    // the far walls of the pie, not the plain grey on white.
    const uint32_t seen = pixel(*deep, 100, 90 - 40 + 5);
    EXPECT_NE(seen, 0xDFDFDFu);
    EXPECT_NE(seen, 0xFFFFFFu);
}

// Explode requests add up: sector 0 of {1, 1, 2} has its middle at 45
// degrees, so each request of 10 moves it by (7, -7). Repeats of one
// request keep one entry however often it is made.
TEST(PieChart, RepeatedExplodesAddUpInOneEntry) {
    auto c = pie(200, 200);
    c->setPieSize(100, 100, 50);
    const double data[] = {1, 1, 2};
    c->setData(data, 3);
    c->setExplode(0, 10);
    c->setExplodeGroup(1, 2, 0);
    c->setExplode(0, 10);
    c->makeChart3();
    EXPECT_EQ(c->sectors[0]->centerX, 114);
    EXPECT_EQ(c->sectors[0]->centerY, 86);
    EXPECT_EQ(c->sectors[1]->centerX, 100);
    auto many = pie(200, 200);
    many->setPieSize(100, 100, 50);
    many->setData(data, 3);
    for (int i = 0; i < 1000; ++i) {
        many->setExplode(0, 10);
        many->setExplodeGroup(1, 2, 0);
    }
    EXPECT_EQ(many->explodes.size(), 2u);
    many->makeChart3();
    EXPECT_EQ(many->sectors[0]->centerX, 100 + 7000);
    EXPECT_EQ(many->sectors[0]->centerY, 100 - 7000);
}

// A distance of -1 explodes by a quarter of the radius: 25 pixels on a pie
// of radius 100. Sector 0 of four equal sectors has its middle at 45
// degrees (clockwise from 12 o'clock), so it moves by round(sin 45 * 25) =
// 18 right and up; explodes of the chart and of the sector itself add up.
TEST(PieChart, DefaultExplodeIsAQuarterOfTheRadius) {
    const struct {
        const char* name;
        void (*explode)(PieChartImpl&);
        int dx, dy;    // of sector 0
        int dx2, dy2;  // of sector 2, its middle at 225 degrees
    } cases[] = {
        {"one sector", [](PieChartImpl& c) { c.setExplode(0, -1); }, 18, -18, 0, 0},
        {"a group of two", [](PieChartImpl& c) { c.setExplodeGroup(0, 1, -1); }, 25, 0, 0, 0},
        {"every sector", [](PieChartImpl& c) { c.setExplode(-1, -1); }, 18, -18, -18, 18},
        {"the sector's own", [](PieChartImpl& c) { c.sector(0)->setExplode(-1); }, 18, -18, 0, 0},
        {"own and the chart's", [](PieChartImpl& c) {
             c.sector(0)->setExplode(-1);
             c.setExplode(0, -1);
         }, 36, -36, 0, 0},
    };
    for (const auto& k : cases) {
        auto c = pie(300, 300);
        c->setPieSize(150, 150, 100);
        const double data[] = {1, 1, 1, 1};
        c->setData(data, 4);
        k.explode(*c);
        c->layout();
        EXPECT_EQ(c->sectors[0]->centerX, 150 + k.dx) << k.name;
        EXPECT_EQ(c->sectors[0]->centerY, 150 + k.dy) << k.name;
        EXPECT_EQ(c->sectors[2]->centerX, 150 + k.dx2) << k.name;
        EXPECT_EQ(c->sectors[2]->centerY, 150 + k.dy2) << k.name;
    }
}

TEST(PieChart, HostileInputDrawsWithoutFailing) {
    ASSERT_TRUE(kFontPathSet);
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const std::vector<std::vector<double>> inputs = {
        {}, {0, 0, 0}, {-1, -2, 3}, {nan, nan}, {inf, 1, -inf}, {1e308, 1e308, 1}, {kNoValue, 5},
    };
    for (const auto& values : inputs) {
        auto c = pie(300, 200);
        c->setData(values.data(), static_cast<int>(values.size()));
        c->set3D(40);
        c->setLabelLayout(kSideLayout);
        c->setExplode(-1, 1000000);
        c->setExplodeGroup(-5, 99, -1);
        const double depths[] = {1e9, nan, -inf};
        c->set3D2(depths, 3, nan, true);
        c->setStartAngle(nan);
        for (int s = 0; s < 4; ++s)
            if (Sector* sector = c->sector(s)) sector->setStyle(s * 3, 0x80FFFFFFu, 3);
        const unsigned char* bytes = nullptr;
        int length = 0;
        EXPECT_TRUE(c->makeChart2(kPNG, bytes, length));
        c->getHTMLImageMap("u");
    }
    auto huge = pie(300, 200);
    const double data[] = {1, 2, 3};
    huge->setData(data, 3);
    huge->setDonutSize(2000000000, -2000000000, 2147483647, 2147483647);
    huge->set3D(2147483647, 89.9);
    huge->setLabelLayout(kSideLayout, 2147483647, -2147483647, 2147483647);
    huge->setExplode(0, 2147483647);
    const unsigned char* bytes = nullptr;
    int length = 0;
    EXPECT_TRUE(huge->makeChart2(kPNG, bytes, length));
    EXPECT_NE(huge->getHTMLImageMap("u"), nullptr);
    // A shadowed pie keeps its full radius upright: wedges past the pixel
    // range have their area corners held at its ends.
    auto wide = pie(300, 200);
    wide->setData(data, 2);
    wide->setPieSize(0, 0, 2147483647);
    wide->set3D(0, 30, true);
    wide->layout();
    EXPECT_NE(std::string(wide->sector(1)->getImageCoor()).find(",2147483647,"), std::string::npos);
}

}  // namespace
}  // namespace pv

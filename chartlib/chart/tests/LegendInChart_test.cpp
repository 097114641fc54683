// The legend inside a chart: made, placed and painted by the chart's render
// pass. Fixed-advance fake faces as in LegendBox_test: an entry "abc" is
// 33 x 12, margins 10, so a one-entry legend at (10, 10) spans 10..62 x 10..41.
#include <gtest/gtest.h>

#include <cstdint>

#include "chartlib/chart/LegendBox.h"
#include "chartlib/chart/MultiChart.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/testsupport/FakeFontFace.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using testing::kRed;
using testing::kWhite;
using testing::kBlack;

// Each test gets its own fixture and font driver, so text widths are fixed and the checks can name
// exact coordinates.
class LegendInChartTest : public ::testing::Test {
protected:
    struct Destroy {
        // Charts are released through destroy() rather than delete, and a test that stops at a
        // failed ASSERT still frees its chart.
        void operator()(MultiChart* c) const { c->destroy(); }
    };
    using ChartPtr = std::unique_ptr<MultiChart, Destroy>;
    static ChartPtr newChart() { return ChartPtr(createMultiChart(200, 100, kWhite, kTransparentEdge)); }
    // Drops the top byte so that the result compares with plain 0xRRGGBB constants.
    static uint32_t pixel(DrawArea* image, int x, int y) { return image->getPixel(x, y) & 0xFFFFFF; }

    static constexpr uint32_t kTransparentEdge = 0xFF000000u;
    testing::FakeFontDriver driver;
    // Takes the address of driver, so it must stay declared after it: members are destroyed in
    // reverse order, and this one goes while driver still exists.
    ScopedFontDriver scoped{&driver};
};

TEST_F(LegendInChartTest, AddLegendPlacesAndPaintsTheKeys) {
    ChartPtr chart = newChart();
    LegendBox* legend = chart->addLegend(10, 10);
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(chart->getLegend(), legend);
    legend->addKey("abc", kRed);
    legend->addKey("de", 0x0000FF);
    DrawArea* image = chart->makeChart3();
    ASSERT_NE(image, nullptr);
    image->resolvePixels();
    // The area starts at 10 + margin 10 = 20 and its ends are inclusive: 20 + 33 - 1 = 52 across,
    // 20 + 12 - 1 = 31 down.
    EXPECT_STREQ(legend->getImageCoor(0, 0, 0), "shape=\"rect\" coords=\"20,20,52,31\"");
    EXPECT_EQ(legend->getImageCoor(-1, 0, 0), nullptr);
    EXPECT_EQ(pixel(image, 25, 25), kRed);       // first key's fill
    EXPECT_EQ(pixel(image, 20, 20), kBlack);     // its border in the line colour
    EXPECT_EQ(pixel(image, 25, 39), 0x0000FFu);  // second key, one row (12 + 2) down
    EXPECT_EQ(pixel(image, 10, 10), kBlack);     // the box's border
    EXPECT_EQ(pixel(image, 9, 9), kWhite);
}

TEST_F(LegendInChartTest, BorderFollowsHowTheLegendWasMadeAndItsLayout) {
    struct Case {
        const char* name;
        void (*make)(MultiChart&);
        // Expected at both the top-left and bottom-right corner: black where the box border is
        // painted, white where the chart background shows through.
        uint32_t corner;
    } cases[] = {
        {"addLegend, columns", [](MultiChart& c) { c.addLegend(10, 10, true)->addKey("abc", kRed); }, kBlack},
        {"addLegend, flowing", [](MultiChart& c) { c.addLegend(10, 10, false)->addKey("abc", kRed); }, kBlack},
        {"setPos, columns",
         [](MultiChart& c) {
             LegendBox* l = c.getLegend();
             l->setPos(10, 10);
             l->addKey("abc", kRed);
         },
         kBlack},
        {"setPos, flowing",
         [](MultiChart& c) {
             LegendBox* l = c.getLegend();
             l->setPos(10, 10);
             // Zero columns selects the flowing layout; together with setPos it is the one case
             // here without a border.
             l->setCols(0);
             l->addKey("abc", kRed);
         },
         kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newChart();
        c.make(*chart);
        DrawArea* image = chart->makeChart3();
        image->resolvePixels();
        EXPECT_EQ(pixel(image, 10, 10), c.corner);
        // The box is 10 + 33 + 10 = 53 wide and 10 + 12 + 10 = 32 high, so its last pixel is (62,
        // 41).
        EXPECT_EQ(pixel(image, 62, 41), c.corner);
        EXPECT_EQ(pixel(image, 25, 25), kRed);  // the key is there in every case
    }
}

TEST_F(LegendInChartTest, LegendOnlyAskedForIsNeverPaintedOrMapped) {
    ChartPtr plain = newChart(), asked = newChart();
    LegendBox* legend = asked->getLegend();
    ASSERT_NE(legend, nullptr);
    legend->addKey("abc", kRed);
    // Green on a white chart, so that a painted legend box would show up in the pixel comparison.
    legend->setBackground(0x00FF00, kBlack);
    DrawArea* a = plain->makeChart3();
    DrawArea* b = asked->makeChart3();
    a->resolvePixels();
    b->resolvePixels();
    int differing = 0;
    // Compares raw pixels, top byte included; the bounds must match the 200 x 100 size in
    // newChart().
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) differing += a->getPixel(x, y) != b->getPixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(legend->getHTMLImageMap("x.php"), nullptr);
}

TEST_F(LegendInChartTest, KeysAddedAfterTheRenderAreNotLaidOutAgain) {
    ChartPtr chart = newChart();
    LegendBox* legend = chart->addLegend(10, 10);
    legend->addKey2(2, "abc", kRed);
    chart->makeChart3();
    legend->addKey2(1, "zz", 0x0000FF);  // would sort first, but the layout is done
    chart->makeChart3();
    // Had "zz" been laid out first, entry 0 would be 15 + 2 * 6 = 27 wide and end at x = 46.
    EXPECT_STREQ(legend->getImageCoor(0, 0, 0), "shape=\"rect\" coords=\"20,20,52,31\"");
    EXPECT_EQ(legend->getWidth(), 53);
}

}  // namespace
}  // namespace pv

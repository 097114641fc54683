// The label areas of an axis's image map are the labels its last paint drew:
// a second paint that leaves a label out takes its area away, and measuring
// (packing the plot area, asking for an axis's thickness) neither adds areas
// nor takes away those of the paint before. Fixed-advance fake faces (8
// points: advance 5, glyphs 4 x 6 solid blocks).
#include <gtest/gtest.h>

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/tests/MappedAreas.h"
#include "chartlib/chart/tests/XYChartTestSupport.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/testsupport/FakeFontFace.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pv {
namespace {

constexpr uint32_t kLabelInk = 0x000080;

std::vector<std::string> labelsOf(const std::vector<test::MappedArea>& areas)
{
    std::vector<std::string> labels;
    for (const test::MappedArea& a : areas) labels.push_back(a.label);
    return labels;
}

class AxisLabelAreasTest : public ::testing::Test {
protected:
    void SetUp() override { area.setSize(400, 300, 0xFFFFFF); }
    void clearSurface() { area.rect(0, 0, 399, 299, 0xFFFFFF, 0xFFFFFF, 0); }

    // The areas the axis maps, each checked to lie on label ink of the
    // surface as it is now.
    std::vector<test::MappedArea> mappedOnInk(AxisImpl& axis)
    {
        const std::vector<test::MappedArea> areas =
            test::mappedAreas(axis.getHTMLImageMap("a.html", "", "title='{label}'"));
        area.resolvePixels();
        for (const test::MappedArea& a : areas) {
            bool ink = false;
            for (int y = std::max(a.top, 0); y <= std::min(a.bottom, 299) && !ink; ++y)
                for (int x = std::max(a.left, 0); x <= std::min(a.right, 399) && !ink; ++x)
                    ink = (area.getPixel(x, y) & 0xFFFFFF) == kLabelInk;
            EXPECT_TRUE(ink) << "the area of " << a.label << " at (" << a.left << ", " << a.top
                             << ") covers no label drawn";
        }
        return areas;
    }

    testing::FakeFontDriver driver;
    ScopedFontDriver scoped{&driver};
    DrawAreaImpl area;
};

using Labels = std::vector<std::string>;

// A bottom axis at (50, 250), 200 long, labelled 0 to 100 in steps of 20.
void bottomAxis(AxisImpl& axis)
{
    axis.setSide(2);
    axis.setPosition(50, 250);
    axis.setLength(200);
    axis.setLinearScale(0, 100, 20);
    axis.setHasData(true);
    axis.autoScale(0, 100);
    axis.setLabelStyle("", 8, kLabelInk);
}

// The radius axis of a polar chart: from (100, 150) to the right, 200 long.
void radialAxis(AxisImpl& axis)
{
    bottomAxis(axis);
    axis.setSide(5);
    axis.setAngle(90);
    axis.setPosition(100, 150);
}

TEST_F(AxisLabelAreasTest, ASecondPaintMapsOnlyTheLabelsItDraws)
{
    const struct {
        const char* name;
        void (*setUp)(AxisImpl&);
        void (*change)(AxisImpl&);
        Labels second;
    } cases[] = {
        {"a mark's label takes the place of 40", bottomAxis,
         [](AxisImpl& a) { a.addMark(40, 0xFF0000, "mark"); }, {"0", "20", "60", "80", "100"}},
        {"the labels turned transparent", bottomAxis,
         [](AxisImpl& a) { a.setLabelStyle("", 8, kTransparent); }, {}},
        {"the labels moved a step on, past the end", bottomAxis, [](AxisImpl& a) { a.setLabelOffset(20); },
         {"0", "20", "40", "60", "80"}},
        // 4 pixels a step, labels 10 pixels wide and 5 more a digit: a
        // label is drawn only clear of the last one drawn.
        {"the axis moved and shortened to 20 pixels", bottomAxis,
         [](AxisImpl& a) {
             a.setPosition(150, 100);
             a.setLength(20);
         },
         {"0", "60"}},
        // An axis of no data and no title with no label in range draws
        // nothing at all.
        {"the range moved off the labels of an axis without data",
         [](AxisImpl& a) {
             bottomAxis(a);
             a.setHasData(false);
         },
         [](AxisImpl& a) { a.setFixedScale(200, 300); }, {}},
        {"a radius axis, a mark's label in the place of 40", radialAxis,
         [](AxisImpl& a) { a.addMark(40, 0xFF0000, "mark"); }, {"0", "20", "60", "80", "100"}},
        {"a radius axis, its range moved off its labels", radialAxis,
         [](AxisImpl& a) { a.setFixedScale(200, 300); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearSurface();
        AxisImpl axis(nullptr, &area);
        c.setUp(axis);
        axis.drawAxis();
        EXPECT_EQ(labelsOf(mappedOnInk(axis)), (Labels{"0", "20", "40", "60", "80", "100"}));
        // The second paint on a clear surface: the map lies on its labels.
        clearSurface();
        c.change(axis);
        axis.drawAxis();
        EXPECT_EQ(labelsOf(mappedOnInk(axis)), c.second);
    }
}

TEST_F(AxisLabelAreasTest, MeasuringNeitherAddsNorTakesAwayLabelAreas)
{
    const struct {
        const char* name;
        void (*measure)(XYChart*);
    } ways[] = {
        {"packing the plot area", [](XYChart* c) { c->packPlotArea(10, 10, 390, 290); }},
        {"the thickness of the axes", [](XYChart* c) { c->xAxis()->getThickness(), c->yAxis()->getThickness(); }},
    };
    const auto mapOf = [](Axis* a) {
        const char* map = a->getHTMLImageMap("a.html", "", "title='{label}'");
        return std::string(map ? map : "<none>");
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const test::ChartPtr c = test::newChart(400, 300, 0xFFFFFF);
        c->setPlotArea(50, 20, 300, 240);
        const double y[] = {1, 3, 2};
        c->addLineLayer(y, 3);
        c->xAxis()->setLabels({"a", "b", "c"});
        c->yAxis()->setLinearScale(0, 4, 1);
        // Before a paint: nothing is drawn, nothing is mapped.
        way.measure(c.get());
        EXPECT_EQ(labelsOf(test::mappedAreas(c->xAxis()->getHTMLImageMap("a.html", "", "title='{label}'"))), Labels{});
        EXPECT_EQ(labelsOf(test::mappedAreas(c->yAxis()->getHTMLImageMap("a.html", "", "title='{label}'"))), Labels{});
        // After it: the labels drawn, where they were drawn, whatever is
        // measured since.
        ASSERT_NE(c->makeChart3(), nullptr);
        const std::string xDrawn = mapOf(c->xAxis()), yDrawn = mapOf(c->yAxis());
        EXPECT_EQ(labelsOf(test::mappedAreas(xDrawn.c_str())), (Labels{"a", "b", "c"}));
        EXPECT_EQ(labelsOf(test::mappedAreas(yDrawn.c_str())), (Labels{"0", "1", "2", "3", "4"}));
        way.measure(c.get());
        EXPECT_EQ(mapOf(c->xAxis()), xDrawn);
        EXPECT_EQ(mapOf(c->yAxis()), yDrawn);
    }
}

}  // namespace
}  // namespace pv

// The XY layer kinds through the host: a trend layer's statistics against
// numpy's fit of the same points, box colours and inter-line fills that
// reach the picture, layers that stay in their chart when their objects go,
// and sub-objects of classes built beside these (radial axis, colour axis)
// when the host knows them.
#include <gtest/gtest.h>

#include <set>

#include "chartlib/plugin/tests/HostFixture.h"

namespace {

using fw::plugin::HostObject;
using fw::plugin::Value;
using plugintest::Bytes;

// Draws small charts through the host and judges them by the pixels of the picture or by values
// read back from the engine. SetUp gives each test one chart with a white background and a white
// plot area, so a colour a test looks for can only come from the layer it added.
class LayerKinds : public plugintest::HostFixture {
protected:
    // Small on purpose of speed of reading: colours() visits all 200 × 150 = 30000 pixels and
    // makes the picture anew each time.
    static constexpr int32_t kWidth = 200, kHeight = 150;

    void SetUp() override
    {
        chart = host->New("VxXYChartQb");
        call("VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, "
             "edgeColor as integer=&hFF000000, raisedEffect as integer=0)",
            chart, {kWidth, kHeight, 0xFFFFFF});
        // The plot area runs from 30,10 to 190,130, inside the picture. vGridColor is left out and
        // takes the default from the key, the same value as is passed for hGridColor.
        call("VxXYChartQb.setPlotArea(x as integer, y as integer, width as integer, height as integer, bgColor as "
             "integer=&hff000000, altBgColor as integer=-1, edgeColor as integer=-1, hGridColor as "
             "integer=&hc0c0c0, vGridColor as integer=&hff000000) as VxPlotAreaQb",
            chart, {30, 10, 160, 120, 0xFFFFFF, -1, -1, 0xFF000000});
    }
    // The colours of the chart's picture as 0xRRGGBB values.
    std::set<uint32_t> colours()
    {
        HostObject picture = object("VxBaseChartQb.makeChartPicture as picture", chart, {});
        std::set<uint32_t> found;
        // The mask drops the top byte, so entries compare directly with 0xRRGGBB constants. A
        // colour counts as found if a single pixel has exactly that value; blended edge pixels are
        // entries of their own.
        for (int32_t y = 0; y < fw::plugin::PictureHeight(picture); ++y)
            for (int32_t x = 0; x < fw::plugin::PictureWidth(picture); ++x)
                found.insert(fw::plugin::PictureRow(picture, y)[x] & 0xFFFFFF);
        return found;
    }
    // The whole picture as bytes, for tests that need two pictures to be identical and not just to
    // share colours.
    Bytes picture() { return plugintest::pictureRgb(object("VxBaseChartQb.makeChartPicture as picture", chart, {})); }
    HostObject chart;
};

TEST_F(LayerKinds, ATrendLayersFitEqualsNumpysFitOfTheSamePoints)
{
    // numpy: polyfit(arange(5), [1, 3, 2, 5, 4], 1) and corrcoef; the standard
    // error is the residuals' root mean square over n - 2 degrees of freedom.
    HostObject trend = object("VxXYChartQb.addTrendLayer(Data() as double, colorvalue as integer=-1, name as "
                              "string=\"\", depth as integer=0) as VxTrendLayerQb",
        chart, {std::vector<double>{1, 3, 2, 5, 4}});
    ASSERT_FALSE(trend.IsNil());
    // By hand: the means are x = 2 and y = 3, the sum of products of the deviations is 8 and the
    // sum of squares of x is 10, so the slope is 0.8 and the intercept 3 - 2 × 0.8 = 1.4. The
    // squares of y also sum to 10, which is why the correlation equals the slope.
    EXPECT_NEAR(call("VxTrendLayerQb.getSlope as double", trend, {}).Double(), 0.7999999999999999, 1e-12);
    EXPECT_NEAR(call("VxTrendLayerQb.getIntercept as double", trend, {}).Double(), 1.4000000000000001, 1e-12);
    EXPECT_NEAR(call("VxTrendLayerQb.getCorrelation as double", trend, {}).Double(), 0.7999999999999999, 1e-12);
    // The residuals are -0.4, 0.8, -1, 1.2 and -0.6. Their squares sum to 3.6, divided by 3
    // degrees of freedom that is 1.2, and its root is 1.0954.
    EXPECT_NEAR(call("VxTrendLayerQb.getStdError as double", trend, {}).Double(), 1.0954451150103321, 1e-12);

    EXPECT_FALSE(object("VxTrendLayerQb.getLine as VxLineObjQb", trend, {}).IsNil());
}

TEST_F(LayerKinds, BoxColoursAndInterLineFillsReachThePicture)
{
    HostObject boxes = object("VxXYChartQb.addBoxLayer(boxTop() as double, boxBottom() as double, colorvalue as "
                              "integer=-1, name as string=\"\") as VxBoxWhiskerLayerQb",
        chart, {std::vector<double>{8, 9}, std::vector<double>{6, 7}});
    // One colour for each of the two boxes. Both must be found below, so a layer that used the
    // first colour throughout would fail.
    call("VxBoxWhiskerLayerQb.setBoxColors(colors() as integer)", boxes, {std::vector<int32_t>{0xFF0000, 0x0000FF}});

    // The fill between a line layer's line and a trend layer's line.
    HostObject line = object("VxXYChartQb.addLineLayer(data() as double, colorvalue as integer=-1, name as "
                             "string=\"\", depth as integer=0) as VxLineLayerQb",
        chart, {std::vector<double>{1, 1}, 0x000000});
    // A fit through two points meets both, so this line runs from 4 to 5 and stays above the flat
    // line at 1. There is room between them to fill and they do not cross.
    HostObject trend = object("VxXYChartQb.addTrendLayer(Data() as double, colorvalue as integer=-1, name as "
                              "string=\"\", depth as integer=0) as VxTrendLayerQb",
        chart, {std::vector<double>{4, 5}, 0x000000});
    // color12 and color21 are the same here, so the test does not depend on which of the two lines
    // the engine takes to be on top.
    HostObject fill = object("VxXYChartQb.addInterLineLayer(line1 as VxLineObjQb, line2 as VxLineObjQb, color12 as "
                             "integer, color21 as integer=-1) as VxInterLineLayerQb",
        chart,
        {object("VxLineLayerQb.getLine(dataSet as integer=0) as VxLineObjQb", line, {}),
            object("VxTrendLayerQb.getLine as VxLineObjQb", trend, {}), 0x00C000, 0x00C000});
    ASSERT_FALSE(fill.IsNil());

    const std::set<uint32_t> found = colours();
    for (uint32_t colour : {0xFF0000u, 0x0000FFu, 0x00C000u})
        EXPECT_TRUE(found.count(colour)) << std::hex << colour;
}

// The fill's second line belongs to another chart whose objects are all
// let go before this chart draws: the fill draws nothing and reads no
// freed memory.
TEST_F(LayerKinds, AFillUpToALineOfAChartThatDiedDrawsNothing)
{
    HostObject other = host->New("VxXYChartQb");
    call("VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, "
         "edgeColor as integer=&hFF000000, raisedEffect as integer=0)",
        other, {kWidth, kHeight, 0xFFFFFF});
    const char* addLine = "VxXYChartQb.addLineLayer(data() as double, colorvalue as integer=-1, name as "
                          "string=\"\", depth as integer=0) as VxLineLayerQb";
    const char* getLine = "VxLineLayerQb.getLine(dataSet as integer=0) as VxLineObjQb";
    HostObject farLayer = object(addLine, other, {std::vector<double>{9, 9}, 0x000000});
    HostObject farLine = object(getLine, farLayer, {});
    // The other chart is drawn once while it is alive, so its line has been through a full drawing
    // before it dies.
    object("VxBaseChartQb.makeChartPicture as picture", other, {});
    // The layer's object is a temporary that nothing in the test holds after this statement. The
    // near line remains usable because the layer itself belongs to the chart.
    HostObject nearLine = object(getLine, object(addLine, chart, {std::vector<double>{1, 1}, 0x000000}), {});
    // The lines lie at 1 and 9, well apart, so a fill that was drawn would leave 0x00C000 in the
    // picture. No other layer uses that colour.
    object("VxXYChartQb.addInterLineLayer(line1 as VxLineObjQb, line2 as VxLineObjQb, color12 as integer, color21 "
           "as integer=-1) as VxInterLineLayerQb",
        chart, {nearLine, farLine, 0x00C000, 0x00C000});
    // Line, layer and chart are all released, so the test no longer holds anything of the other
    // chart when colours() draws this one.
    farLine = nullptr;
    farLayer = nullptr;
    other = nullptr;
    EXPECT_FALSE(colours().count(0x00C000));
}

TEST_F(LayerKinds, ALayerStaysInItsChartWhenItsObjectGoes)
{
    HostObject bars = object("VxXYChartQb.addBarLayer(data() as double, colorvalue as integer=-1, name as "
                             "string=\"\", depth as integer=0) as VxBarLayerQb",
        chart, {std::vector<double>{3, 5, 4}, 0xFF0000});
    // A setting made through the object, so the comparison below also shows that it outlives the
    // object.
    call("VxBarLayerQb.setBarGap(barGap as double)", bars, {0.5});
    const Bytes before = picture();
    bars = nullptr;
    EXPECT_EQ(picture(), before);
    // Equal pictures would prove little if neither showed the bars, so their colour is looked for
    // as well.
    EXPECT_TRUE(colours().count(0xFF0000));
}

TEST_F(LayerKinds, ARadialAxisAnswersTheAxisMethodsLikeAnyAxis)
{
    if (!host->FindClass("VxPolarChartQb")) GTEST_SKIP() << "no polar chart class in this library";
    HostObject polar = host->New("VxPolarChartQb");
    call("VxPolarChartQb.Constructor(width as integer=640, height as integer=480, bgColor as integer=&hffff0000, "
         "edgeColor as integer=&hff000000, raisedEffect as integer=0)",
        polar, {300, 300});
    HostObject radial = object("VxPolarChartQb.radialAxis as VxRadialAxisQb", polar, {});
    ASSERT_FALSE(radial.IsNil());
    EXPECT_EQ(radial.Class()->Name(), "VxRadialAxisQb");
    // The key names VxAxisQb while the object is a VxRadialAxisQb: the axis methods must accept it
    // and find the engine's axis behind it.
    call("VxAxisQb.setLinearScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, "
         "minorTickInc as double=0)",
        radial, {2.0, 40.0, 2.0});
    // The chart is drawn before the limits are read back, so they are read from an axis that has
    // been through a drawing with the scale 2 to 40.
    object("VxBaseChartQb.makeChartPicture as picture", polar, {});
    // Read through a second object over the same engine axis.
    HostObject again = object("VxPolarChartQb.radialAxis as VxRadialAxisQb", polar, {});
    // The two objects differ, so the limits read through the second must come from the engine's
    // axis and not from anything stored in the first.
    EXPECT_FALSE(again == radial);
    EXPECT_EQ(call("VxAxisQb.getMinValue as double", again, {}).Double(), 2.0);
    EXPECT_EQ(call("VxAxisQb.getMaxValue as double", again, {}).Double(), 40.0);
}

TEST_F(LayerKinds, EachColourAxisCallGivesANewObjectKeepingTheContourLayer)
{
    if (!host->FindClass("VxColorAxisQb")) GTEST_SKIP() << "no colour axis class in this library";
    // Four points at the corners of a unit square with heights 1 to 4, enough data for a contour
    // layer.
    HostObject contour = object("VxXYChartQb.addContourLayer(xData() as double, yData() as double, zData() as "
                                "double) as VxContourLayerQb",
        chart, {std::vector<double>{0, 1, 0, 1}, std::vector<double>{0, 0, 1, 1}, std::vector<double>{1, 2, 3, 4}});
    HostObject first = object("VxContourLayerQb.colorAxis as VxColorAxisQb", contour, {});
    HostObject second = object("VxContourLayerQb.setColorAxis(x as integer, y as integer, alignment as integer, "
                               "length as integer, orientation as integer) as VxColorAxisQb",
        contour, {10, 10, 7, 100, 6});
    ASSERT_FALSE(first.IsNil() || second.IsNil());
    EXPECT_FALSE(first == second);
    // Counted while the test still holds the chart, the contour layer and both colour axes.
    const int64_t alive = fw::plugin::LiveInstances();
    contour = nullptr;
    chart = nullptr;
    // The count has not moved although the test let go of layer and chart: the axis objects keep
    // the layer, and through it the chart. Otherwise the call below would work on an axis whose
    // chart had been freed.
    EXPECT_EQ(fw::plugin::LiveInstances(), alive);
    call("VxAxisQb.setLinearScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, "
         "minorTickInc as double=0)",
        first, {0.0, 10.0});
    first = nullptr;
    second = nullptr;
    // With both axes gone the whole chain goes too. A count above 0 would mean a reference was
    // never given back, for instance by objects holding each other.
    EXPECT_EQ(fw::plugin::LiveInstances(), 0);
}

} // namespace

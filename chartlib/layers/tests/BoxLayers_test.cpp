// The box layers on a plot of their own: item i at column 40 i + 20 (ten
// items span 400 pixels) and row 150 - 10 v for value v.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/layers/BoxWhiskerLayerImpl.h"
#include "chartlib/layers/CandleStickLayerImpl.h"
#include "chartlib/layers/HLOCLayerImpl.h"
#include "chartlib/layers/tests/LayerTestSupport.h"

namespace pv {
namespace {

using testing::kRise;
using testing::kFall;
using testing::kGrey;
using testing::kDarkBlue;

using testing::Canvas;
using testing::kWhite;

template <class L>
class Mapped : public L {
public:
    double getExactXCoor(double value) override { return 40 * value + 20; }
    double getExactYCoor(double value, Axis*) override { return 150 - 10 * value; }
};

template <class L>
struct BoxFixture {
    Canvas canvas{400, 300, false};
    Mapped<L> layer;
    BoxFixture()
    {
        layer.attachToChart(0, nullptr, &canvas.s, nullptr);
        layer.setPlotRegion(0, 0, 400, 300, false);
    }
    void add(std::vector<double> v, uint32_t colour = 0xFFFFFFFFu)
    {
        layer.addDataSet(v.data(), static_cast<int>(v.size()), colour);
    }
    void draw()
    {
        layer.prepareDataSets();
        layer.drawLayer();
        canvas.s.resolvePixels();
    }
    uint32_t at(int x, int y) const { return canvas.at(x, y); }
    uint32_t colourOf(int dataSet) { return static_cast<DataSetImpl*>(layer.getDataSet(dataSet))->dataColor; }
};

TEST(BoxLayers, OneDataSetDrawsNothing)
{
    BoxFixture<HLOCLayerImpl> f;
    f.add({8, 9}, kDarkBlue);
    f.draw();
    EXPECT_EQ(f.canvas.countNot(kWhite), 0);
}

TEST(BoxLayers, HLOCSharesOneColourAndHonoursAFixedWidth)
{
    BoxFixture<HLOCLayerImpl> f;
    f.add({8, 9}, kDarkBlue);
    f.add({2, 3});
    f.add({6, 4});
    f.add({4, 8});
    f.layer.setDataWidth(5);
    f.draw();
    for (int i = 1; i < 4; ++i) EXPECT_EQ(f.colourOf(i), kDarkBlue);
    EXPECT_EQ(f.at(20, 100), kDarkBlue);  // high-low line of item 0
    EXPECT_EQ(f.at(18, 90), kDarkBlue);   // open tick 2 pixels left
    EXPECT_EQ(f.at(17, 90), kWhite);
    EXPECT_EQ(f.at(22, 110), kDarkBlue);  // close tick 2 pixels right
    EXPECT_EQ(f.at(23, 110), kWhite);
}

TEST(BoxLayers, UpDownColoursFollowThePreviousClose)
{
    BoxFixture<HLOCLayerImpl> f;
    f.add({12, 12, 12});
    f.add({1, 1, 1});
    f.add({5, 5, 5});
    f.add({9, kNoValue, 11});
    f.layer.setColorMethod(kHLOCUpDown, kRise, kFall, 10);
    f.draw();
    EXPECT_EQ(f.at(20, 60), kFall);   // 9 below the lead value 10
    EXPECT_EQ(f.at(60, 60), kRise);   // no close: rise
    EXPECT_EQ(f.at(100, 60), kRise);  // 11 above the earlier close 9
}

TEST(BoxLayers, UpDownColourTakesTheLastCloseOfACrowdedColumn)
{
    // Items 0-5 share column 20, which draws only the highest (0), the
    // lowest (2) and the last (5). Item 6, alone at column 100, still
    // compares with item 4's close 7, the last close before it; the lead
    // value 0 or any other earlier close would make it rise.
    BoxFixture<HLOCLayerImpl> f;
    f.add({9, 8, 8, 7, 7, 6, 9});
    f.add({1, 2, 0.5, 2, 2, 3, 1});
    f.add({5, 5, 5, 5, 5, 5, 5});
    f.add({3, 4, 5, 3, 7, kNoValue, 6});
    const std::vector<double> xs = {0, 0.001, 0.002, 0.003, 0.004, 0.005, 2};
    f.layer.setXData(xs.data(), static_cast<int>(xs.size()));
    f.layer.setColorMethod(kHLOCUpDown, kRise, kFall, 0);
    f.draw();
    EXPECT_EQ(f.at(20, 100), kRise);   // item 5 painted last: no close
    EXPECT_EQ(f.at(100, 100), kFall);  // 6 below item 4's close 7
}

TEST(BoxLayers, FlatItemStillHasAFivePixelHotSpot)
{
    BoxFixture<HLOCLayerImpl> f;
    f.add({5, 5});
    f.add({5, 6});
    f.layer.setDataWidth(5);
    const AreaOutline o = f.layer.getItemOutline(0, 0);
    ASSERT_EQ(o.count, 4);
    EXPECT_EQ(std::vector<int>(o.values, o.values + 4), (std::vector<int>{18, 103, 22, 98}));
    f.add({kNoValue, 7});
    EXPECT_EQ(f.layer.getItemOutline(0, 5).count, 0);
}

TEST(BoxLayers, CandlesTakeRiseAndFallFromTheFirstTwoDataSets)
{
    BoxFixture<CandleStickLayerImpl> f;
    f.add({12, 12});
    f.add({1, 1});
    f.add({3, 9});
    f.add({9, 3});
    f.layer.getDataSet(0)->setDataColor(kRise, kGrey);
    f.layer.getDataSet(1)->setDataColor(kFall, kDarkBlue);
    f.layer.setDataWidth(9);
    f.draw();
    EXPECT_EQ(f.at(20, 90), kRise);   // item 0 rises from 3 to 9
    EXPECT_EQ(f.at(16, 90), kGrey);   // edged in data set 0's edge colour
    EXPECT_EQ(f.at(60, 90), kFall);   // item 1 falls
    EXPECT_EQ(f.at(20, 135), kDarkBlue);  // wick in data set 1's edge colour
}

TEST(BoxLayers, BoxColourOfOneItemLeavesTheRestPerDataSet)
{
    BoxFixture<BoxWhiskerLayerImpl> f;
    f.add({7, 7}, kDarkBlue);
    f.add({4, 4}, kGrey);
    f.add({9, 9});
    f.add({1, 1});
    f.layer.setDataWidth(9);
    f.layer.setBoxColor(1, kRise);
    f.layer.setBoxColor(-1, kFall);  // no such item: ignored
    f.layer.setBoxColor(2, kFall);   // past the items: ignored
    f.draw();
    EXPECT_EQ(f.at(20, 100), kDarkBlue);
    EXPECT_EQ(f.at(59, 100), kRise);
    EXPECT_EQ(f.at(60, 130), kGrey);   // whisker still data set 1's colour
    EXPECT_EQ(f.colourOf(2), kGrey);   // max line takes data set 1's colour
    EXPECT_FALSE(f.layer.boxColorsGiven());
}

TEST(BoxLayers, BoxColoursGiveWhiskersTheirShade)
{
    BoxFixture<BoxWhiskerLayerImpl> f;
    f.add({7, 7, 7});
    f.add({4, 4, 4});
    f.add({9, 9, 9});
    f.add({1, 1, 1});
    const uint32_t colours[] = {kRise, kDarkBlue};
    const char* const names[] = {"A", ""};
    f.layer.setBoxColors(colours, 2, names, 2);
    f.draw();
    EXPECT_EQ(f.layer.boxColor(0), kRise);
    EXPECT_EQ(f.layer.boxColor(2), kDataColor);  // the next data colour
    EXPECT_EQ(f.colourOf(0), kRise);
    EXPECT_EQ(f.colourOf(2), kWhiskerColorMarker);
    EXPECT_EQ(f.layer.whiskerColor(0), 0x00005000u);  // half of 0x00A000
    EXPECT_EQ(f.at(20, 135), 0x00005000u);
}

TEST(BoxLayers, BoxColoursGiveOneIconPerItem)
{
    BoxFixture<BoxWhiskerLayerImpl> f;
    f.add({7, 7, 7});
    f.add({4, 4, 4});
    const uint32_t colours[] = {kRise, kDarkBlue};
    f.layer.setBoxColors(colours, 2, nullptr, 0);
    const char* first = f.layer.getLegendIcon(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first).rfind("<*img=@@", 0), 0u);
    EXPECT_EQ(std::string(f.layer.getLegendIcon(0)), std::string(first));  // registered once
    EXPECT_NE(std::string(f.layer.getLegendIcon(2)), std::string(first));
    EXPECT_EQ(f.layer.getLegendIcon(3), nullptr);
    EXPECT_EQ(f.layer.getLegendIcon(-1), nullptr);
    f.draw();
}

TEST(BoxLayers, BoxLayerWithoutWhiskerData)
{
    BoxFixture<BoxWhiskerLayerImpl> f;
    f.add({7}, kDarkBlue);
    f.add({4}, kDarkBlue);
    f.add({});
    f.add({});
    f.add({});
    f.layer.setDataWidth(9);
    f.draw();
    EXPECT_EQ(f.at(20, 100), kDarkBlue);
    EXPECT_EQ(f.at(20, 75), kWhite);
    EXPECT_EQ(f.at(20, 125), kWhite);
}

TEST(BoxLayers, HostileDataDoesNotCrash)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<double>> data{{}, {5}, {2, 2, 2}, {nan, nan}, {1e308, -1e308, 3}};
    for (const auto& v : data) {
        BoxFixture<HLOCLayerImpl> h;
        BoxFixture<CandleStickLayerImpl> c;
        BoxFixture<BoxWhiskerLayerImpl> b;
        for (int i = 0; i < 5; ++i) {
            h.add(v);
            c.add(v);
            b.add(v);
        }
        h.layer.setColorMethod(kHLOCUpDown, kRise, 0xFFFFFFFFu);
        c.layer.setDataGap(nan);
        b.layer.setDataWidth(-7);
        const uint32_t none[1] = {0};
        b.layer.setBoxColors(none, 0, nullptr, 3);
        h.draw();
        c.draw();
        b.draw();
        for (int item = -1; item < 4; ++item) {
            h.layer.getItemOutline(0, item);
            c.layer.getItemOutline(0, item);
            b.layer.getItemOutline(0, item);
        }
    }
}

TEST(BoxLayers, DataSetsNoteTheReachOfEachBlockAsTheyAreCopied)
{
    // Item k holds k / 10, but for NaN at items 5 and 2047, infinities at
    // 1024 and 1030, and missing values after item 2048.
    std::vector<double> v;
    for (int k = 0; k < 2100; ++k) v.push_back(k / 10.0);
    v[5] = v[2047] = std::numeric_limits<double>::quiet_NaN();
    v[1024] = -std::numeric_limits<double>::infinity();
    v[1030] = std::numeric_limits<double>::infinity();
    std::fill(v.begin() + 2049, v.end(), kNoValue);
    BoxFixture<HLOCLayerImpl> f;
    f.add(v);
    const BlockReach* blocks = static_cast<DataSetImpl*>(f.layer.getDataSet(0))->blockReach();
    ASSERT_NE(blocks, nullptr);
    EXPECT_EQ(blocks->highs, (std::vector<double>{102.3, 204.6, 204.8}));
    EXPECT_EQ(blocks->lows, (std::vector<double>{0, 102.5, 204.8}));
}

}  // namespace
}  // namespace pv

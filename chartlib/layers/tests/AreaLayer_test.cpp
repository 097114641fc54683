// The area layer on a plot of its own: item i at column 40 i + 20 and value
// v at row 150 - unit x v (base line 0 at row 150).

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/layers/AreaLayerImpl.h"

namespace pv {
namespace {

using testing::kBlack;
using testing::kDarkGreen;
using testing::kDarkBlue;

using testing::Canvas;
using testing::kWhite;

class TestAreaLayer : public AreaLayerImpl {
public:
    double unit = 10, xUnit = 40;
    double getExactXCoor(double value) override { return xUnit * value + 20; }
    double getExactYCoor(double value, Axis*) override { return 150 - unit * value; }
};

struct AreaFixture {
    Canvas canvas{400, 300, false};
    TestAreaLayer layer;
    AreaFixture()
    {
        layer.attachToChart(0, nullptr, &canvas.s, nullptr);
        layer.setPlotRegion(0, 0, 400, 300, false);
        layer.setDataCombineMethod(kOverlay);
    }
    void add(std::vector<double> v, uint32_t colour)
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
    std::vector<int> outline(int dataSet, int item)
    {
        const AreaOutline o = layer.getItemOutline(dataSet, item);
        return std::vector<int>(o.values, o.values + o.count);
    }
};

TEST(AreaLayer, FillsBetweenTheLineAndTheBaseWithHalfItemHotSpots)
{
    AreaFixture f;
    f.add({5, 5}, kDarkGreen);
    f.draw();
    EXPECT_EQ(f.at(40, 125), kDarkGreen);
    EXPECT_EQ(f.at(40, 95), kWhite);
    EXPECT_EQ(f.at(80, 125), kWhite);
    EXPECT_EQ(f.outline(0, 0), (std::vector<int>{20, 100, 20, 150, 40, 150, 40, 100}));
    EXPECT_EQ(f.outline(0, 1), (std::vector<int>{40, 100, 40, 150, 60, 150, 60, 100}));
}

TEST(AreaLayer, OnePointAloneIsNeitherFilledNorAHotSpot)
{
    AreaFixture f;
    f.add({5}, kDarkGreen);
    f.draw();
    EXPECT_EQ(f.canvas.countNot(kWhite), 0);
    EXPECT_TRUE(f.outline(0, 0).empty());
}

TEST(AreaLayer, MissingValuesAreBridgedUnlessTheGapColourIsTransparent)
{
    for (const bool breaks : {false, true}) {
        AreaFixture f;
        if (breaks) f.layer.setGapColor(kTransparent);
        f.add({5, 5, kNoValue, 5, 5}, kDarkGreen);
        f.layer.getDataSet(0)->setDataColor(kDarkGreen, kBlack);
        f.draw();
        EXPECT_EQ(f.at(100, 125), breaks ? kWhite : kDarkGreen) << breaks;
        EXPECT_EQ(f.at(40, 125), kDarkGreen);
        // A broken area starts its second run with a left edge.
        EXPECT_EQ(f.at(140, 125), breaks ? kBlack : kDarkGreen) << breaks;
        EXPECT_EQ(f.at(100, 100), breaks ? kWhite : kBlack) << breaks;  // the edge line across the gap
    }
}

TEST(AreaLayer, StackedBandsSitOnTheDataSetBelow)
{
    AreaFixture f;
    f.layer.setDataCombineMethod(kStack);
    f.add({2, 2}, kDarkGreen);
    f.add({3, 3}, kDarkBlue);
    f.draw();
    EXPECT_EQ(f.at(40, 140), kDarkGreen);
    EXPECT_EQ(f.at(40, 115), kDarkBlue);
    EXPECT_EQ(f.at(40, 95), kWhite);
    // The union of both bands at item 0.
    EXPECT_EQ(f.outline(-1, 0), (std::vector<int>{20, 100, 20, 150, 40, 150, 40, 100}));
}

TEST(AreaLayer, AllZeroPercentagesShareOneHundredEqually)
{
    AreaFixture f;
    f.layer.unit = 1;
    f.layer.setDataCombineMethod(kPercentage);
    f.add({0, 0}, kDarkGreen);
    f.add({0, 0}, kDarkBlue);
    f.add({0, 0}, 0x00C00000);
    f.draw();
    // Bands end at 33.3, 66.7 and 100 percent: rows 117, 83 and 50.
    EXPECT_EQ(f.outline(0, 0), (std::vector<int>{20, 117, 20, 150, 40, 150, 40, 117}));
    EXPECT_EQ(f.outline(1, 0), (std::vector<int>{20, 83, 20, 117, 40, 117, 40, 83}));
    EXPECT_EQ(f.outline(2, 0), (std::vector<int>{20, 50, 20, 83, 40, 83, 40, 50}));
}

TEST(AreaLayer, SeparateDataSetsShareTheDepth)
{
    AreaFixture f;
    f.layer.set3D(12);
    f.layer.setPlotRegion(0, 0, 400, 300, false);
    f.add({5, 5}, kDarkGreen);
    f.add({5, 5}, kDarkBlue);
    f.add({5, 5}, 0x00C00000);
    f.draw();
    // Each data set 4 deep; the second is shifted 4 right and 4 up.
    const std::vector<int> second = f.outline(1, 0);
    ASSERT_EQ(second.size(), 8u);
    EXPECT_EQ(second[0], 24);
    EXPECT_EQ(second[1], 96);
    EXPECT_EQ(second[3], 146);
    EXPECT_EQ(f.at(40, 125), kDarkGreen);  // the first data set is in front
}

TEST(AreaLayer, RoofsAndBaseFacesStandBehindTheAreaWhetherOrNotTheAxesAreSwapped)
{
    // Item 0 at x 20, item 1 at x 40. Swapped, the layer's x runs down the
    // picture and its y across, so the value axis is made to grow to the
    // right there. Either way the back of the area is 12 right and 12 up on
    // the picture: the roof above a positive area, the base face above the
    // base of a negative one, each seen beyond the fill.
    struct Case {
        const char* name;
        bool swapped;
        double value;
        int faceX, faceY;    // inside the face
        int frontX, frontY;  // inside the fill
    };
    const Case cases[] = {
        {"roof", false, 5, 36, 94, 30, 125},                // data at row 100, base at row 150
        {"base face", false, -5, 36, 144, 30, 175},         // data at row 200
        {"roof swapped", true, 5, 206, 30, 175, 30},        // data at column 200, base at column 150
        {"base face swapped", true, -5, 156, 30, 125, 30},  // data at column 100
    };
    for (const Case& c : cases) {
        for (const int method : {kOverlay, kStack}) {
            SCOPED_TRACE(std::string(c.name) + (method == kStack ? " stacked" : " alone"));
            AreaFixture f;
            if (c.swapped) f.layer.unit = -10;
            f.layer.setDataCombineMethod(method);
            f.layer.set3D(12);
            f.layer.setPlotRegion(0, 0, 400, 300, c.swapped);
            f.add({c.value, c.value}, kDarkGreen);
            f.draw();
            EXPECT_EQ(f.at(c.frontX, c.frontY), kDarkGreen);
            EXPECT_EQ(f.at(c.faceX, c.faceY), kDarkGreen);
        }
    }
}

TEST(AreaLayer, AStackedBandWithoutValuesPaintsNoRoofOverTheBandBelow)
{
    // Band 0 at 5 (green), band 1 on top (blue). Where band 1 has no value
    // at either end of a segment, the roof seen there is band 0's; a value
    // of zero, or one at one end only, lies on top with its own roof.
    // Points of the roof as in the case above, either way round.
    const double none = kNoValue;
    struct Case {
        const char* name;
        std::vector<double> top;
        uint32_t roof;
    };
    const Case cases[] = {
        {"no values", {none, none}, kDarkGreen},
        {"zeros", {0, 0}, kDarkBlue},
        {"one end", {none, 0}, kDarkBlue},
    };
    for (const Case& c : cases) {
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (swapped ? " swapped" : ""));
            AreaFixture f;
            if (swapped) f.layer.unit = -10;
            f.layer.setDataCombineMethod(kStack);
            f.layer.set3D(12);
            f.layer.setPlotRegion(0, 0, 400, 300, swapped);
            f.add({5, 5}, kDarkGreen);
            f.add(c.top, kDarkBlue);
            f.draw();
            EXPECT_EQ(swapped ? f.at(206, 30) : f.at(36, 94), c.roof);
            EXPECT_EQ(swapped ? f.at(175, 30) : f.at(30, 125), kDarkGreen);
        }
    }
}

TEST(AreaLayer, ACrowdOnOneColumnKeepsTheColumnsExtentAndRecordsOnlyWhatItDraws)
{
    // Ten items per pixel column: item i at column 20 + 0.1 i, so items 5 to
    // 14 stand on column 21, 15 to 24 on 22 ... Values 9 (row 60) at the
    // items ending in 3, 1 (row 140) at those ending in 6, else 4 (row 110).
    for (const bool solid : {false, true}) {
        AreaFixture f;
        f.layer.xUnit = 0.1;
        if (solid) f.layer.set3D(6);
        std::vector<double> v(2000);
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = i % 10 == 3 ? 9 : i % 10 == 6 ? 1 : 4;
        f.add(v, kDarkGreen);
        f.draw();
        // Each column inks what the fill through every item inks: flat, the
        // segments between columns (value 4, row 110) down to the base; in
        // 3-D, the roof's highest edge (row 60, 4 rows up at the back).
        const int top = solid ? 56 : 111;
        for (int x = 25; x < 215; x += 7) {
            EXPECT_EQ(f.at(x, top - 1), kWhite) << x;
            EXPECT_NE(f.at(x, top), kWhite) << x;
            EXPECT_NE(f.at(x, 150), kWhite) << x;
            EXPECT_EQ(f.at(x, 151), kWhite) << x;
        }
        // Column 21 draws its first (5), lowest (6), highest (13) and last
        // (14) items; the others there have no hot spot.
        for (int item : {5, 6, 13, 14}) EXPECT_FALSE(f.outline(0, item).empty()) << item;
        for (int item : {7, 8, 9, 10, 11, 12}) EXPECT_TRUE(f.outline(0, item).empty()) << item;
        int recorded = 0;
        for (int item = 0; item < 2000; ++item) recorded += !f.outline(0, item).empty();
        // Columns 20 and 220 hold five items each, drawn all; the 199
        // between them four each.
        EXPECT_EQ(recorded, 5 + 4 * 199 + 5) << solid;
    }
}

TEST(AreaLayer, StackedBandsDrawEveryPointThatFitsAndEachCrowdedColumnsEnvelope)
{
    // Band 0: 9 at the items ending in 3, 1 at those ending in 6, else 4.
    // Band 1 on top: 8 at the items ending in 8, -3 at those ending in 9,
    // else 2; so the top of the stack is 12 at items ending in 8, 1 at 9.
    const auto band0 = [](std::size_t i) { return i % 10 == 3 ? 9.0 : i % 10 == 6 ? 1.0 : 4.0; };
    const auto band1 = [](std::size_t i) { return i % 10 == 8 ? 8.0 : i % 10 == 9 ? -3.0 : 2.0; };
    for (const int method : {kStack, kPercentage}) {
        // Sparse: item i on column 40 i + 20, every point drawn.
        AreaFixture sparse;
        sparse.layer.setDataCombineMethod(method);
        std::vector<double> a(10), b(10);
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = band0(i), b[i] = band1(i);
        if (method == kPercentage) b[8] = 6;  // percentages of absolute values: 4 | 6 at item 8
        sparse.layer.unit = method == kPercentage ? 1 : 10;
        sparse.add(a, kDarkGreen);
        sparse.add(b, kDarkBlue);
        sparse.draw();
        if (method == kStack) {
            // Item 3 (column 140): band 0 up to 9 (row 60), band 1 to 11 (row 40).
            EXPECT_EQ(sparse.at(140, 39), kWhite);
            EXPECT_EQ(sparse.at(140, 50), kDarkBlue);
            EXPECT_EQ(sparse.at(140, 100), kDarkGreen);
            // Item 8 (column 340): the stack's top 12, row 30. At item 9
            // band 1 reaches down from band 0's 4 (row 110) to 1.
            EXPECT_EQ(sparse.at(340, 29), kWhite);
            EXPECT_EQ(sparse.at(340, 31), kDarkBlue);
            EXPECT_EQ(sparse.at(380, 105), kWhite);
        } else {
            // Item 8: band 0 is 40 % of the stack (row 110), band 1 the rest
            // up to 100 % (row 50); item 3: 9 / 11 = 82 % (row 68).
            EXPECT_EQ(sparse.at(340, 49), kWhite);
            EXPECT_EQ(sparse.at(340, 80), kDarkBlue);
            EXPECT_EQ(sparse.at(340, 120), kDarkGreen);
            EXPECT_EQ(sparse.at(140, 75), kDarkGreen);
            EXPECT_EQ(sparse.at(140, 60), kDarkBlue);
        }
        for (int item = 0; item < 10; ++item) EXPECT_FALSE(sparse.outline(1, item).empty()) << method << item;
    }

    // Dense: item i at column 20 + 0.1 i, so items 5 to 14 stand on column
    // 21, 15 to 24 on 22 ... In each column the first (5), band 0's highest
    // (13) and lowest (6), band 1's highest (8) and lowest (9) and the last
    // (14) stay.
    AreaFixture f;
    f.layer.setDataCombineMethod(kStack);
    f.layer.xUnit = 0.1;
    std::vector<double> a(2000), b(2000);
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = band0(i), b[i] = band1(i);
    f.add(a, kDarkGreen);
    f.add(b, kDarkBlue);
    f.layer.getDataSet(0)->setDataColor(kDarkGreen, kBlack);
    f.layer.getDataSet(1)->setDataColor(kDarkBlue, kBlack);
    f.draw();
    for (int item : {5, 6, 8, 9, 13, 14})
        for (int band : {0, 1}) EXPECT_FALSE(f.outline(band, item).empty()) << band << " " << item;
    for (int item : {7, 10, 11, 12})
        for (int band : {0, 1}) EXPECT_TRUE(f.outline(band, item).empty()) << band << " " << item;
    // Every column inks what the edges and fills through every item ink:
    // from the stack's top 12 (row 30) down to the base (row 150).
    for (int x = 25; x < 215; x += 7) {
        EXPECT_EQ(f.at(x, 29), kWhite) << x;
        EXPECT_EQ(f.at(x, 30), kBlack) << x;
        EXPECT_NE(f.at(x, 150), kWhite) << x;
        EXPECT_EQ(f.at(x, 151), kWhite) << x;
    }
}

TEST(AreaLayer, HostileDataDoesNotCrash)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<double>> data{{}, {5}, {2, 2, 2}, {nan, nan}, {1e308, -1e308, 3}, {kNoValue, 4}};
    for (const auto& v : data) {
        for (const int method : {kOverlay, kStack, kPercentage, kSide, 9}) {
            for (const bool solid : {false, true}) {
                AreaFixture f;
                f.layer.setDataCombineMethod(method);
                if (solid) f.layer.set3D(10);
                f.layer.setPlotRegion(0, 0, 400, 300, false);
                f.layer.setGapColor(solid ? kTransparent : kSameAsMainColor);
                f.add(v, kDarkGreen);
                f.add(v, kDarkBlue);
                f.draw();
                for (int item = -1; item < 4; ++item) {
                    f.layer.getItemOutline(-1, item);
                    f.layer.getItemOutline(1, item);
                    f.layer.getItemOutline(5, item);
                }
            }
        }
    }
}

}  // namespace
}  // namespace pv

// The exports of the polar chart, its angular axis and its layers:
// arguments reach the engine in the documented order, casts keep null, null
// objects and null arrays with counts do nothing.
#include "chartlib/capi/PlotvaneApi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "chartlib/capi/tests/ArrowPixelCases.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

namespace {

using capitest::kWhite;
using capitest::kRed;
using capitest::kBlue;
using capitest::kTransparent;
using capitest::PolarChartPtr;

// 300 x 300, centre (150, 150), radius 100, radius scale 0 to 10 (ten
// pixels a unit), no grid.
PolarChartPtr makePolarChart()
{
    // The final 0 keeps a FONTPATH that is already set, so the environment can override the build
    // directory.
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    PolarChartPtr c(CPolarChart_create(300, 300, kWhite, kTransparent, 0));
    CPolarChart_setPlotArea(c.get(), 150, 150, 100, kWhite, kTransparent, 1);
    CPolarChart_setGridColor(c.get(), kTransparent, 1, kTransparent, 1);
    Axis* radial = CPolarChart_radialAxis(c.get());
    // Ten units over a radius of 100 pixels: this gives the ten pixels a unit on which the
    // expected coordinates in these tests are based.
    CAxis_setLinearScale(radial, 0, 10, 5, 0);
    // Hides the radial axis as well, so that a pixel read back shows a layer, a zone or the
    // background and nothing else.
    CAxis_setColors(radial, kTransparent, kTransparent, -1, -1);
    return c;
}

// Makes the chart and reads one pixel from the resulting surface, without its top byte. Tests
// therefore have to finish the settings they want to see before they call it.
int polarPixel(PolarChart* c, int x, int y)
{
    return CDrawArea_getPixel(CBaseChart_makeChart3(PolarChart2BaseChart(c)), x, y) & 0xFFFFFF;
}

TEST(PolarExports, ChartSettingsAndCoordinates)
{
    PolarChartPtr c = makePolarChart();
    const double data[] = {5, 5, 5, 5};
    PolarLineLayer* line = CPolarChart_addLineLayer(c.get(), data, 4, kRed, "ring");
    ASSERT_NE(line, nullptr);
    // Items 0 to 3 at the quarters.
    CAngularAxis_setLinearScale(CPolarChart_angularAxis(c.get()), 0, 4, 0, 0);
    CBaseChart_layout(PolarChart2BaseChart(c.get()));
    // Start angle 90, anticlockwise: value 1 (a quarter) at 12 o'clock.
    CPolarChart_setStartAngle(c.get(), 90, false);
    // Radius 5 is 50 pixels. Value 1 of 4 is a quarter turn; going anticlockwise from 90 degrees
    // (3 o'clock) it ends at the top: (150, 150 - 50) = (150, 100).
    EXPECT_EQ(CPolarChart_getXCoor(c.get(), 5, 1), 150);
    EXPECT_EQ(CPolarChart_getYCoor(c.get(), 5, 1), 100);
    CPolarChart_setStartAngle(c.get(), 0, true);
    // From 0 degrees clockwise the same quarter turn ends at 3 o'clock, so x is 150 + 50 = 200.
    EXPECT_EQ(CPolarChart_getXCoor(c.get(), 5, 1), 200);
    CPolarChart_setPlotAreaBg(c.get(), 0xE0E0E0, 0xE0E0E0, true);
    CPolarChart_setGridStyle(c.get(), false, true);
    // The ring of radius 50 in red, drawn as a closed square through the
    // four items (the grid is a circle, the layer a polygon).
    EXPECT_EQ(polarPixel(c.get(), 150, 100), kRed);
    // The midpoint of the side from (150, 100) to (200, 150). A round ring of radius 50 would
    // cross this diagonal farther out, near (185, 115), so the pixel tells the polygon from a
    // circle.
    EXPECT_EQ(polarPixel(c.get(), 175, 125), kRed);
    // Only 20 pixels above the centre, inside the ring: it shows the new background and proves
    // that a line layer is not filled.
    EXPECT_EQ(polarPixel(c.get(), 150, 130), 0xE0E0E0);
    const char* map = CBaseChart_getHTMLImageMap(PolarChart2BaseChart(c.get()), "p.html", "", "", 0, 0);
    ASSERT_NE(map, nullptr);
    // A box reaching 5 pixels to each side of item 0 at (150, 100).
    EXPECT_NE(std::strstr(map, "coords=\"145,95,155,105\""), nullptr) << map;
    EXPECT_NE(std::strstr(map, "href=\"p.html?x=0&label=&name=ring&value=5\""), nullptr) << map;
}

TEST(PolarExports, LayerKindsAndTheirCasts)
{
    PolarChartPtr c = makePolarChart();
    const double data[] = {4, 6, 8}, angles[] = {0, 120, 240};
    PolarLineLayer* line = CPolarChart_addLineLayer(c.get(), data, 3, kRed, "line");
    PolarAreaLayer* area = CPolarChart_addAreaLayer(c.get(), data, 3, -1, "area");
    PolarSplineLineLayer* spline = CPolarChart_addSplineLineLayer(c.get(), data, 3, kBlue, "spline");
    PolarSplineAreaLayer* splineArea = CPolarChart_addSplineAreaLayer(c.get(), data, 3, kBlue, "splineArea");
    ASSERT_TRUE(line && area && spline && splineArea);
    // The general settings below go through this base pointer and so apply to the line layer
    // alone.
    PolarLayer* base = PolarLineLayer2PolarLayer(line);
    CPolarLayer_setAngles(base, angles, 3);
    CPolarLayer_setBorderColor(base, kBlue);
    CPolarLayer_setLineWidth(base, 2);
    const int diamond[] = {0, -5, 5, 0, 0, 5, -5, 0};
    CPolarLayer_setDataSymbol4(base, diamond, 8, 11, kRed, kBlue);
    CPolarLayer_setDataSymbol(base, 1, 9, kRed, kBlue, 1);
    // An image that cannot be loaded must do no harm. The next call sets a built-in symbol again,
    // so the symbol scale and the hot spot checked below belong to that one.
    CPolarLayer_setDataSymbol2(base, "no-such-file.png");
    CPolarLayer_setDataSymbol(base, 1, 9, kRed, kBlue, 1);
    // Two scales for three points: the last point has none of its own, and the chart still has to
    // be drawn.
    const double scale[] = {2, 3};
    CPolarLayer_setSymbolScale(base, scale, 2, 2);
    CPolarLayer_setImageMapWidth(base, 6);
    CPolarLayer_setHTMLImageMap(base, "l.html", "{default}&n={name}", "");
    CPolarLayer_setDataLabelFormat(base, "{value}");
    EXPECT_NE(CPolarLayer_setDataLabelStyle(base, "", 8, kBlue, 0), nullptr);
    CPolarLayer_addCustomDataLabel(base, 1, "six", "", 8, kRed, 0);
    CPolarLineLayer_setCloseLoop(line, false);
    CPolarLineLayer_setGapColor(line, kBlue, 1);
    CPolarSplineLineLayer_setTension(spline, 0.5);
    EXPECT_EQ(PolarSplineLineLayer2PolarLineLayer(spline) != nullptr, true);
    CPolarSplineAreaLayer_setTension(splineArea, 1);
    // Takes the spline area layer up two levels, through the area layer to the common base.
    EXPECT_NE(PolarAreaLayer2PolarLayer(PolarSplineAreaLayer2PolarAreaLayer(splineArea)), nullptr);
    CPolarLayer_setData(PolarAreaLayer2PolarLayer(area), data, 2, kBlue, "two");

    const char* bytes = nullptr;
    int length = 0;
    // Format 0 is expected to give PNG data, handed back as a pointer and a length.
    ASSERT_TRUE(CBaseChart_makeChart2(PolarChart2BaseChart(c.get()), 0, &bytes, &length));
    // Makes sure there are enough bytes for the comparison of the first four that follows.
    ASSERT_GT(length, 8);
    EXPECT_EQ(std::memcmp(bytes, "\x89PNG", 4), 0);
    // Symbol scale 2 in radial units at radius 4 is 20 pixels; the link
    // keeps the default query and adds the name.
    const char* coords = CPolarLayer_getImageCoor(base, 0, 0, 0);
    ASSERT_NE(coords, nullptr);
    // Item 0 lies at angle 0 and radius 4, which is (150, 110). A symbol 20 pixels across reaches
    // 10 to each side: 140 to 160 and 100 to 120.
    EXPECT_STREQ(coords, "shape=\"rect\" coords=\"140,100,160,120\"");
    // The address passed here is empty, so the link uses l.html, which was set on the layer
    // itself.
    const std::string map = CPolarLayer_getHTMLImageMap(base, "", "{default}", "", 0, 0);
    EXPECT_NE(map.find("l.html?x=0&label=&name=line&value=4&n=line"), std::string::npos) << map;
}

// The end-point vector layer: radius, angles, lengths and directions in
// that order, and the icon size's reversed pair.
TEST(PolarExports, VectorLayerArguments)
{
    PolarChartPtr c = makePolarChart();
    // One arrow: radius 5 is 50 pixels and angle 90 points to 3 o'clock, so it starts at (200,
    // 150). Direction 0 is up.
    const double r[] = {5}, a[] = {90}, len[] = {30}, dir[] = {0};
    PolarVectorLayer* v = CPolarChart_addVectorLayer(c.get(), r, 1, a, 1, len, 1, dir, 1, 0, kRed, "wind");
    ASSERT_NE(v, nullptr);
    // From (200, 150) straight up for 30 pixels.
    EXPECT_EQ(polarPixel(c.get(), 200, 135), kRed);
    EXPECT_EQ(polarPixel(c.get(), 215, 135), kWhite);
    // Called only after the pixels have been read, so the new vector and icon size do not affect
    // those checks.
    CPolarVectorLayer_setVector(v, len, 1, dir, 1, 0);
    CPolarVectorLayer_setIconSize(v, 10, 20);
    EXPECT_NE(PolarVectorLayer2PolarLayer(v), nullptr);
}

// Head size, head and stem polygons, alignment and margins, on the pixels
// of the arrow from (200, 150).
TEST(PolarExports, ArrowStyleShapesTheDrawnArrow)
{
    // Hands the polar layer's own exports to the shared arrow cases, so that the same pixel checks
    // can run on this kind of layer. The entries are matched by position and have to keep this
    // order.
    const arrowcases::ArrowExports<PolarVectorLayer> exports{
        CPolarVectorLayer_setArrowHead, CPolarVectorLayer_setArrowHead2, CPolarVectorLayer_setArrowStem,
        CPolarVectorLayer_setArrowAlignment, CPolarVectorLayer_setVectorMargin};
    // Lives outside the lambda because the pixel reader returned from it refers to this variable
    // and is used after the lambda has ended. Each new style replaces the chart and frees the one
    // before, so an older reader would then show the newest chart.
    PolarChartPtr c;
    arrowcases::expectArrowPixels(200, 150, kRed, kWhite, [&](arrowcases::Style style) {
        c = makePolarChart();
        const double r[] = {5}, a[] = {90}, len[] = {arrowcases::kArrowLength}, dir[] = {0};
        PolarVectorLayer* v = CPolarChart_addVectorLayer(c.get(), r, 1, a, 1, len, 1, dir, 1, 0, kRed, "wind");
        arrowcases::applyStyle(exports, v, style);
        return std::function<int(int, int)>([&c](int px, int py) { return polarPixel(c.get(), px, py); });
    });
}

TEST(PolarExports, AngularAxisLabelsZonesAndMaps)
{
    PolarChartPtr c = makePolarChart();
    AngularAxis* axis = CPolarChart_angularAxis(c.get());
    ASSERT_NE(axis, nullptr);
    // Four labels divide the circle into quarters: N at 0, E at 1, S at 2 and W at 3. The zones
    // and the extra label below use these values.
    const char* names[] = {"N", "E", "S", "W"};
    EXPECT_NE(CAngularAxis_setLabels(axis, names, 4), nullptr);
    EXPECT_NE(CAngularAxis_setLabelStyle(axis, "bold", 8, 0, 0), nullptr);
    CAngularAxis_setLabelGap(axis, 6);
    // Placed at 0.5, halfway between N and E.
    CAngularAxis_addLabel(axis, 0.5, "~~NE");
    CAngularAxis_addZone2(axis, 0, 1, kRed, -1);
    // From label value 2 to 3 and radius 2 to 8, which is 20 to 80 pixels from the centre.
    CAngularAxis_addZone(axis, 2, 3, 2, 8, kBlue, kBlue);
    const double data[] = {1, 1, 1, 1};
    // Transparent, so that the layer does not cover the zones whose pixels are read next.
    CPolarChart_addLineLayer(c.get(), data, 4, kTransparent, "");
    // The spokes make a square grid: the zones are bands between its
    // sides (|dx| + |dy| is the distance they measure).
    EXPECT_EQ(polarPixel(c.get(), 170, 100), kRed);   // in the first quarter
    // 30 left and 30 down give 60, between 20 and 80.
    EXPECT_EQ(polarPixel(c.get(), 120, 180), kBlue);  // the band of the third quarter, 20 to 80
    // 5 + 8 = 13, less than the inner limit of 20.
    EXPECT_EQ(polarPixel(c.get(), 145, 158), kWhite);  // inside its inner side
    // 20 + 70 = 90, beyond the outer limit of 80.
    EXPECT_EQ(polarPixel(c.get(), 130, 220), kWhite);  // outside its outer side
    const std::string labels = CAngularAxis_getHTMLImageMap(axis, "a.html", "{label}", "", 0, 0);
    EXPECT_NE(labels.find("a.html?W"), std::string::npos);
    // The label added at 0.5 gets no link in this map, although the rim map below does report it.
    EXPECT_EQ(labels.find("NE"), std::string::npos);
    const std::string rim = CAngularAxis_getAxisImageMap(axis, 4, 10, "r.html", "{label}", "", 0, 0);
    EXPECT_NE(rim.find("r.html?NE"), std::string::npos);  // the middle of the first quarter is 0.5
    // With this word as its address the export returns null instead of an empty text. That is why
    // the result is not put into a std::string as the maps above are.
    EXPECT_EQ(CAngularAxis_getHTMLImageMap(axis, "{disable}", "", "", 0, 0), nullptr);

    const double values[] = {10, 20, 30};
    // These calls come last because they replace the labels and the scale on which the checks
    // above depend.
    EXPECT_NE(CAngularAxis_setLabels2(axis, values, 3, "{value}%"), nullptr);
    CAngularAxis_setLinearScale(axis, 0, 100, 25, 5);
    CAngularAxis_setLinearScale2(axis, 0, 100, names, 4);
}

TEST(PolarExports, NullObjectsAndBadArraysDoNothing)
{
    EXPECT_EQ(PolarChart2BaseChart(nullptr), nullptr);
    EXPECT_EQ(PolarLineLayer2PolarLayer(nullptr), nullptr);
    EXPECT_EQ(PolarSplineAreaLayer2PolarAreaLayer(nullptr), nullptr);
    EXPECT_EQ(CPolarChart_angularAxis(nullptr), nullptr);
    EXPECT_EQ(CPolarChart_getXCoor(nullptr, 1, 1), 0);
    // The text and count arguments are valid here, so the null chart alone has to stop the call.
    EXPECT_EQ(CPolarChart_addLineLayer(nullptr, nullptr, 0, 0, ""), nullptr);
    CPolarChart_setPlotArea(nullptr, 1, 1, 1, 0, 0, 0);
    CPolarLayer_setData(nullptr, nullptr, 3, 0, "");
    EXPECT_EQ(CPolarLayer_getHTMLImageMap(nullptr, "", "", "", 0, 0), nullptr);
    EXPECT_EQ(CPolarLayer_setDataLabelStyle(nullptr, "", 8, 0, 0), nullptr);
    CPolarVectorLayer_setVector(nullptr, nullptr, 0, nullptr, 0, 0);
    EXPECT_EQ(CAngularAxis_setLabels(nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(CAngularAxis_getAxisImageMap(nullptr, 4, 10, "", "", "", 0, 0), nullptr);

    PolarChartPtr c = makePolarChart();
    EXPECT_EQ(CPolarChart_addLineLayer(c.get(), nullptr, 3, kRed, "bad"), nullptr);
    // One array is null but has a count of 2, while the others are null and empty. That one
    // mismatch is enough for no layer to be made.
    EXPECT_EQ(CPolarChart_addVectorLayer(c.get(), nullptr, 0, nullptr, 2, nullptr, 0, nullptr, 0, 0, kRed, ""),
              nullptr);
    const double data[] = {1, 2};
    // A null name, unlike null data, is accepted: the layer is used in the calls below.
    PolarLineLayer* line = CPolarChart_addLineLayer(c.get(), data, 2, kRed, nullptr);
    // Null data with a count of 5 must leave the two existing points as they are. The last two
    // checks depend on this.
    CPolarLayer_setData(PolarLineLayer2PolarLayer(line), nullptr, 5, kBlue, "ignored");
    CPolarLayer_setAngles(PolarLineLayer2PolarLayer(line), nullptr, -3);
    EXPECT_EQ(CAngularAxis_setLabels(CPolarChart_angularAxis(c.get()), nullptr, 2), nullptr);
    // The chart is laid out before the hot spots are asked for, as they depend on where the points
    // lie.
    CBaseChart_layout(PolarChart2BaseChart(c.get()));
    // Item 1 still exists and item 2 does not, so the layer has kept exactly its first two points.
    EXPECT_NE(CPolarLayer_getImageCoor(PolarLineLayer2PolarLayer(line), 1, 0, 0), nullptr);
    EXPECT_EQ(CPolarLayer_getImageCoor(PolarLineLayer2PolarLayer(line), 2, 0, 0), nullptr);
}

}  // namespace

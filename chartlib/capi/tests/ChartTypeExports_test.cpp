// Pie, pyramid and meter charts driven only through the C exports: the
// arguments reach the right operations in order, casts to virtual bases
// keep null, arrays come back through out-parameters, and null objects or
// arrays do nothing.
#include "chartlib/capi/PlotvaneApi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

const bool kFontPathSet = (setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 1), true);
constexpr int kWhite = 0xFFFFFF;
constexpr int kTransparent = static_cast<int>(0xFF000000u);
constexpr int kUnset = static_cast<int>(0x80000001u);

int pixel(BaseChart* c, int x, int y) { return CDrawArea_getPixel(CBaseChart_makeChart3(c), x, y) & 0xFFFFFF; }

TEST(ChartTypeExports, PieChartAndSectors)
{
    ASSERT_TRUE(kFontPathSet);
    PieChart* pie = CPieChart_create(200, 200, kWhite, kTransparent, 0);
    BaseChart* base = PieChart2BaseChart(pie);
    EXPECT_EQ(PieChart2BaseChart(nullptr), nullptr);
    const double data[] = {1, 3};
    const char* const labels[] = {"a", "b"};
    CPieChart_setData(pie, data, 2, labels, 2);
    CPieChart_setPieSize(pie, 100, 100, 80);
    CPieChart_setLabelFormat(pie, "{label}{percent|0}");
    Sector* first = CPieChart_sector(pie, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CPieChart_sector(pie, 2), nullptr);
    CSector_setColor(first, 0x0000FF, -1, -1);
    CSector_setLabelPos(first, -30, -1);
    CPieChart_setSectorStyle(pie, 1, kTransparent, -1);
    // Sector 0 is the first quarter, clockwise from 12 o'clock.
    EXPECT_EQ(pixel(base, 150, 50), 0x0000FF);
    EXPECT_STREQ(CBaseChart_getHTMLImageMap(base, "{disable}", "", "", 0, 0), nullptr);
    const std::string coords = CSector_getImageCoor(first, 1, 2);
    EXPECT_EQ(coords.rfind("shape=\"poly\" coords=\"101,19,", 0), 0u) << coords;
    EXPECT_NE(CSector_getLabelCoor(CPieChart_sector(pie, 1), 0, 0), nullptr);
    // Null objects and arrays do nothing.
    CPieChart_setData(nullptr, data, 2, labels, 2);
    CPieChart_setData(pie, nullptr, 5, nullptr, 0);
    CSector_setExplode(nullptr, 3);
    EXPECT_EQ(CSector_getImageCoor(nullptr, 0, 0), nullptr);
    EXPECT_EQ(CPieChart_sector(pie, 1) != nullptr, true);
    CBaseChart_destroy(base);
}

TEST(ChartTypeExports, PyramidChartAndLayers)
{
    ASSERT_TRUE(kFontPathSet);
    PyramidChart* pyramid = CPyramidChart_create(200, 200, kWhite, kTransparent, 0);
    BaseChart* base = PyramidChart2BaseChart(pyramid);
    const double data[] = {1, 1};
    CPyramidChart_setData(pyramid, data, 2, nullptr, 0);
    CPyramidChart_setPyramidSize(pyramid, 100, 100, 80, 160);
    PyramidLayer* top = CPyramidChart_getLayer(pyramid, 1);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(CPyramidChart_getLayer(pyramid, 2), nullptr);
    EXPECT_EQ(CPyramidChart_getLayer(pyramid, -1), nullptr);
    CPyramidLayer_setColor(top, 0x00FF00);
    CPyramidChart_setGradientShading(pyramid, 1, 1);
    TextBox* label = CPyramidChart_setCenterLabel(pyramid, "{index}", "", -1, -1);
    EXPECT_NE(label, nullptr);
    CPyramidLayer_setJoinLineGap(top, kUnset, kUnset, kUnset);
    // The upper layer's face sits above the axis middle.
    EXPECT_EQ(pixel(base, 100, 60), 0x00FF00);
    const std::string map = CBaseChart_getHTMLImageMap(base, "p", "", "", 0, 0);
    EXPECT_NE(map.find("href=\"p?index=1&label=&value=1&percent=50.00\""), std::string::npos) << map;
    CPyramidLayer_setColor(nullptr, 1);
    CBaseChart_destroy(base);
}

TEST(ChartTypeExports, MetersAndPointers)
{
    ASSERT_TRUE(kFontPathSet);
    AngularMeter* dial = CAngularMeter_create(200, 200, kWhite, kTransparent, 0);
    BaseMeter* meter = AngularMeter2BaseMeter(dial);
    BaseChart* base = BaseMeter2BaseChart(meter);
    EXPECT_EQ(AngularMeter2BaseMeter(nullptr), nullptr);
    EXPECT_EQ(BaseMeter2BaseChart(nullptr), nullptr);
    CAngularMeter_setMeter(dial, 100, 100, 80, -90, 90);
    CBaseMeter_setScale(meter, 0, 10, 5, 0, 0);
    const double* ticks = nullptr;
    int count = -1;
    CBaseMeter_getTicks(meter, &ticks, &count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(ticks[2], 10);
    EXPECT_STREQ(CBaseMeter_getLabel(meter, 5), "^");
    EXPECT_EQ(CBaseMeter_getLabel(meter, 4), nullptr);
    EXPECT_EQ(CBaseMeter_getCoor(meter, 10), 90);
    const double values[] = {1, -1.7e308, 3};
    CBaseMeter_setScale3(meter, 0, 10, values, 3, nullptr);
    EXPECT_STREQ(CBaseMeter_getLabel(meter, 5), "-");
    MeterPointer* pointer = CBaseMeter_addPointer(meter, 10, 0xFF0000, -1);
    EXPECT_EQ(static_cast<void*>(MeterPointer2DrawObj(pointer)), static_cast<void*>(pointer));
    const int shape[] = {-50, 0, 50, 0, 0, 1000};
    CMeterPointer_setShape2(pointer, shape, 6, 1.7e308, 1.7e308);
    CBaseMeter_setMeterColors(meter, kTransparent, kTransparent, kTransparent);
    EXPECT_EQ(pixel(base, 100 + 60, 100), 0xFF0000);
    CBaseMeter_getTicks(nullptr, &ticks, &count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(ticks, nullptr);
    CMeterPointer_setShape2(pointer, nullptr, 4, 1, 1);
    CBaseChart_destroy(base);

    LinearMeter* bar = CLinearMeter_create(200, 100, kWhite, kTransparent, 0);
    BaseMeter* barMeter = LinearMeter2BaseMeter(bar);
    CLinearMeter_setMeter(bar, 20, 30, 160, 20, 2, false);
    CBaseMeter_setScale(barMeter, 0, 100, 0, 0, 0);
    TextBox* zone = CLinearMeter_addZone(bar, 50, 100, 0x00FF00, nullptr);
    EXPECT_NE(zone, nullptr);
    EXPECT_EQ(CBaseMeter_getCoor(barMeter, 50), 100);
    EXPECT_EQ(pixel(BaseMeter2BaseChart(barMeter), 150, 40), 0x00FF00);
    CBaseChart_destroy(BaseMeter2BaseChart(barMeter));
}

}  // namespace

// The surface chart's exports: a 100 x 100 grid configured through the C
// interface draws the same image as the same chart built on the engine
// object directly; null objects and bad arrays change nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/charttypes/tests/SurfaceTestGrid.h"
#include "chartlib/chart/Axis.h"
#include "chartlib/chart/ColorAxis.h"
#include "chartlib/charttypes/SurfaceChart.h"

namespace {

using Grid = pv::testing::SurfaceTestGrid;

// Renders through the C export and copies the bytes into a string, so the image can still be
// compared after its chart is destroyed. Both outputs start at null and zero: a call that leaves
// them untouched gives an empty string, which the size checks in the tests then catch.
std::string png(BaseChart* chart)
{
    const char* data = nullptr;
    int length = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(chart, 0, &data, &length));
    return std::string(data, data + length);
}

TEST(SurfaceChartExports, CInterfaceDrawsWhatTheEngineDraws)
{
    const Grid g;
    SurfaceChart* c = CSurfaceChart_create(400, 320, 0xFFFFFF, 0x888888, 0);
    ASSERT_NE(c, nullptr);
    CSurfaceChart_setPlotRegion(c, 190, 160, 220, 200, 130);
    // The z array holds one value per grid point, 100 * 100 = 10000, while x and y hold one value
    // per column and row.
    CSurfaceChart_setData(c, g.x.data(), 100, g.y.data(), 100, g.z.data(), 10000);
    CSurfaceChart_setViewAngle(c, 40, 30, 5);
    CSurfaceChart_setPerspective(c, 20);
    CSurfaceChart_setLighting(c, 0.4, 0.6, 0.8, 10);
    CSurfaceChart_setShadingMode(c, 0, 1);
    // The C call has to spell out each argument, so -1 stands here where the engine call below
    // relies on its default.
    CSurfaceChart_setContourColor(c, 0x000000, -1);
    CSurfaceChart_setSurfaceAxisGrid(c, 0x60FFFFFF, -1, -1, -1);
    CSurfaceChart_setBackSideLighting(c, 0.3, 0.5, 0, 8);
    CSurfaceChart_setWallColor(c, 0xF0F0F0, -1, -1, 0x666666);
    CSurfaceChart_setWallThickness(c, 6, -1, -1);
    CSurfaceChart_setWallGrid(c, 0xC0C0C0, -1, -1, -1, -1, -1);
    CSurfaceChart_setZAxisPos(c, 4);
    CAxis_setTitle(CSurfaceChart_xAxis(c), "x", "", 8, 0);
    ColorAxis* colours = CSurfaceChart_setColorAxis(c, 370, 160, 5, 150, 6);
    // The setter has to hand back the same object that the getter finds, not a second wrapper.
    EXPECT_EQ(colours, CSurfaceChart_colorAxis(c));
    const std::string viaC = png(SurfaceChart2BaseChart(c));

    pv::SurfaceChart* e = pv::createSurfaceChart(400, 320, 0xFFFFFF, 0x888888, 0);
    e->setPlotRegion(190, 160, 220, 200, 130);
    e->setData({100, g.x.data()}, {100, g.y.data()}, {10000, g.z.data()});
    e->setViewAngle(40, 30, 5);
    e->setPerspective(20);
    e->setLighting(0.4, 0.6, 0.8, 10);
    e->setShadingMode(0, 1);
    e->setContourColor(0x000000);
    e->setSurfaceAxisGrid(0x60FFFFFF);
    e->setBackSideLighting(0.3, 0.5, 0, 8);
    // 0xFFFFFFFFu is the 32-bit pattern of the -1 passed through the C interface, so both charts
    // receive the same colour values.
    e->setWallColor(0xF0F0F0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0x666666);
    e->setWallThickness(6);
    e->setWallGrid(0xC0C0C0);
    e->setZAxisPos(4);
    e->xAxis()->setTitle("x", "", 8, 0);
    e->setColorAxis(370, 160, 5, 150, 6);
    const std::string direct = png(e);

    // Checked before the comparison because two empty images would also be equal.
    EXPECT_GT(viaC.size(), 1000u);
    EXPECT_EQ(viaC, direct);
    // Both charts are released by the same export; the engine chart converts to its base without a
    // cast function.
    CBaseChart_destroy(SurfaceChart2BaseChart(c));
    CBaseChart_destroy(e);
}

TEST(SurfaceChartExports, NullObjectsAndBadArraysChangeNothing)
{
    EXPECT_EQ(SurfaceChart2BaseChart(nullptr), nullptr);
    EXPECT_EQ(CSurfaceChart_xAxis(nullptr), nullptr);
    EXPECT_EQ(CSurfaceChart_colorAxis(nullptr), nullptr);
    EXPECT_EQ(CSurfaceChart_setColorAxis(nullptr, 1, 2, 3, 4, 5), nullptr);
    CSurfaceChart_setData(nullptr, nullptr, 0, nullptr, 0, nullptr, 0);
    CSurfaceChart_setViewAngle(nullptr, 1, 2, 3);

    SurfaceChart* c = CSurfaceChart_create(200, 160, 0xFFFFFF, 0, 0);
    const double x[] = {1, 2, 3}, z[] = {1, 2, 3, 4, 5, 6};
    // The y axis borrows the first two entries of x, so the grid is 3 x 2 and needs exactly the 6
    // values of z.
    CSurfaceChart_setData(c, x, 3, x, 2, z, 6);
    // A null array with a count: the call is dropped, the data stay.
    CSurfaceChart_setData(c, nullptr, 5, x, 2, z, 6);
    const std::string before = png(SurfaceChart2BaseChart(c));
    EXPECT_GT(before.size(), 100u);
    CBaseChart_destroy(SurfaceChart2BaseChart(c));

    // This chart never sees the refused call. Equal images therefore show that the refusal neither
    // cleared nor partly replaced the data of the first chart.
    SurfaceChart* fresh = CSurfaceChart_create(200, 160, 0xFFFFFF, 0, 0);
    CSurfaceChart_setData(fresh, x, 3, x, 2, z, 6);
    EXPECT_EQ(png(SurfaceChart2BaseChart(fresh)), before);
    CBaseChart_destroy(SurfaceChart2BaseChart(fresh));
}

}  // namespace

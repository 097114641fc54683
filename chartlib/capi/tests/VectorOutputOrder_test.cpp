// Vector output asked for before or after the chart's drawing surface is
// handed out: either way the SVG, rendered by an independent renderer
// (rsvg-convert), shows what the PNG shows, at the chart's size.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using capitest::kTransparent;
using capitest::XYChartPtr;
using capitest::Surface;

constexpr int kChartWidth = 300, kChartHeight = 200;

XYChartPtr barChart()
{
    XYChartPtr c(CXYChart_create(kChartWidth, kChartHeight, 0xFFFFE0, 0x000000, 0));
    CXYChart_setPlotArea(c.get(), 40, 30, 240, 140, 0xE0E8FF, -1, 0x808080, 0xC0C0C0, kTransparent);
    CBaseChart_addTitle(XYChart2BaseChart(c.get()), "Bars", "arialbd.ttf", 12, 0x000000, -1, -1);
    const double values[] = {1, 4, 2, 5, 3};
    CXYChart_addBarLayer(c.get(), values, 5, 0xCC3333, "b", 0);
    return c;
}

// Pixels whose colour differs by more than a quarter of the range in any
// channel between the chart's raster and the PNG that rsvg-convert makes of
// its SVG; -1 when the SVG does not render at the chart's size.
int pixelsApart(BaseChart* chart, const std::string& name)
{
    const char* svg = nullptr;
    int length = 0;
    if (!CBaseChart_makeChart2(chart, 5, &svg, &length) || length <= 0) return -1;  // kSVG
    const std::string dir = ::testing::TempDir();
    const std::string svgPath = dir + name + "_" + std::to_string(getpid()) + ".svg";
    const std::string pngPath = svgPath + ".png";
    FILE* out = std::fopen(svgPath.c_str(), "wb");
    if (!out) return -1;
    std::fwrite(svg, 1, static_cast<size_t>(length), out);
    std::fclose(out);
    const int rendered = std::system(("rsvg-convert -o '" + pngPath + "' '" + svgPath + "' 2>/dev/null").c_str());
    Surface picture(CDrawArea_create());
    const bool loaded = rendered == 0 && CDrawArea_load(picture.get(), pngPath.c_str());
    std::remove(svgPath.c_str());
    std::remove(pngPath.c_str());
    if (!loaded || CDrawArea_getWidth(picture.get()) != kChartWidth || CDrawArea_getHeight(picture.get()) != kChartHeight)
        return -1;
    DrawArea* raster = CBaseChart_makeChart3(chart);
    int apart = 0;
    for (int y = 0; y < kChartHeight; ++y)
        for (int x = 0; x < kChartWidth; ++x) {
            const int a = CDrawArea_getPixel(raster, x, y), b = CDrawArea_getPixel(picture.get(), x, y);
            for (int shift : {0, 8, 16}) {
                if (std::abs((a >> shift & 0xFF) - (b >> shift & 0xFF)) > 64) {
                    ++apart;
                    break;
                }
            }
        }
    return apart;
}

TEST(VectorOutputOrder, TheSvgShowsThePictureWhetherItIsAskedForBeforeOrAfterTheSurface)
{
    for (bool surfaceFirst : {false, true}) {
        SCOPED_TRACE(surfaceFirst ? "surface first" : "vector output first");
        auto c = barChart();
        BaseChart* base = XYChart2BaseChart(c.get());
        if (surfaceFirst) {
            ASSERT_NE(CBaseChart_getDrawArea(base), nullptr);
        }
        CBaseChart_enableVectorOutput(base);
        const int apart = pixelsApart(base, surfaceFirst ? "late" : "early");
        EXPECT_GE(apart, 0);
        // Anti-aliased edges and glyphs differ between the renderers; a
        // squeezed or missing picture differs almost everywhere.
        EXPECT_LT(apart, kChartWidth * kChartHeight / 50);
    }
}

// The same on a bare surface sized before vector output is enabled.
TEST(VectorOutputOrder, ASurfaceSizedFirstGivesItsSizeToTheSvg)
{
    Surface d(CDrawArea_create());
    CDrawArea_setSize(d.get(), 240, 60, 0xFFFFFF);
    CDrawArea_enableVectorOutput(d.get());
    CDrawArea_rect(d.get(), 10, 10, 229, 49, 0x0000FF, 0x0000FF, 0);
    const char* svg = nullptr;
    int length = 0;
    ASSERT_TRUE(CDrawArea_outSVG2(d.get(), &svg, &length, nullptr));
    EXPECT_NE(std::string(svg, static_cast<size_t>(length)).find("viewBox='0 0 240 60'"), std::string::npos);
}

}  // namespace

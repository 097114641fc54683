// The workbench's plot-tab chart end to end: built in the tab's call order,
// rendered to BMP (read here by hand) and PNG (decoded by netpbm's
// pngtopam), with the chart metrics the view port relies on and the series
// colours at the pixels of chosen samples.

#include "chartlib/chart/tests/WorkbenchChartBuilder.h"
#include "chartlib/chart/tests/XYChartTestSupport.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace pv {
namespace {

uint32_t littleEndian32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// A BMP file as 0xRRGGBB pixels, top row first.
test::DecodedImage readBmp(const unsigned char* data, int length)
{
    test::DecodedImage image;
    if (length < 54 || data[0] != 'B' || data[1] != 'M') return image;
    uint32_t offset = littleEndian32(data + 10);
    int w = int(littleEndian32(data + 18)), h = int(int32_t(littleEndian32(data + 22)));
    int bpp = data[28] | data[29] << 8;
    if (bpp != 24 && bpp != 32) return image;
    bool bottomUp = h > 0;
    h = h < 0 ? -h : h;
    size_t stride = (size_t(w) * size_t(bpp / 8) + 3) & ~size_t(3);
    if (size_t(length) < offset + stride * size_t(h)) return image;
    image.pixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = data + offset + stride * size_t(bottomUp ? h - 1 - y : y);
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = row + size_t(x) * size_t(bpp / 8);
            image.pixels[size_t(y) * size_t(w) + size_t(x)] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        }
    }
    image.width = w;
    image.height = h;
    return image;
}

TEST(WorkbenchChart, RendersTheTabsChartWithItsMetricsAndSeriesColours)
{
    test::WorkbenchData data = test::workbenchData();
    auto chart = test::newChart(700, 325, 0xFFFF0000u);
    chart->setBorder(0xFF000000u);
    test::buildWorkbenchChart(chart.get(), data, data.dates[50]);

    const unsigned char* bmp = nullptr;
    int bmpLength = 0;
    ASSERT_TRUE(chart->makeChart2(kBMP, bmp, bmpLength));
    std::vector<unsigned char> bmpBytes(bmp, bmp + bmpLength);
    EXPECT_STREQ(chart->getChartMetrics(), "w=700&h=325&vl=65&vt=25&vw=600&vh=175");

    test::DecodedImage fromBmp = readBmp(bmpBytes.data(), int(bmpBytes.size()));
    ASSERT_TRUE(fromBmp.ok());
    EXPECT_EQ(fromBmp.width, 700);
    EXPECT_EQ(fromBmp.height, 325);

    test::ScratchDir dir;
    std::string png = dir.file("tab.png"), pam = dir.file("tab.pam");
    ASSERT_TRUE(chart->makeChart(png.c_str()));
    ASSERT_TRUE(test::run("pngtopam '" + png + "' > '" + pam + "'"));
    test::DecodedImage fromPng = test::readPnm(pam);
    ASSERT_TRUE(fromPng.ok());
    ASSERT_EQ(fromPng.width, 700);
    ASSERT_EQ(fromPng.height, 325);
    EXPECT_EQ(fromPng.pixels, fromBmp.pixels);

    // Samples away from the marker at item 50: each series' colour at its
    // point (the symbols are filled with it).
    for (int item : {10, 90, 150}) {
        for (int k = 0; k < 8; ++k) {
            int x = chart->getXCoor(data.dates[size_t(item)]);
            int y = chart->getYCoor(data.series[size_t(k)][size_t(item)]);
            ASSERT_GT(x, 65);
            ASSERT_LT(x, 665);
            ASSERT_GT(y, 25);
            ASSERT_LT(y, 200);
            EXPECT_EQ(fromBmp.at(x, y), data.colours[size_t(k)]) << "series " << k << " item " << item;
        }
    }
    // The red marker (2 pixels wide, anti-aliased at its exact position)
    // spans the plot at the selected date.
    int mx = chart->getXCoor(data.dates[50]);
    auto reddish = [&](int y) {
        for (int x = mx - 1; x <= mx; ++x) {
            uint32_t p = fromBmp.at(x, y);
            if ((p >> 16) >= 0xF0 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60) return true;
        }
        return false;
    };
    EXPECT_TRUE(reddish(30));
    EXPECT_TRUE(reddish(195));
    // The plot background is the vertical gradient: lighter at the top.
    uint32_t top = fromBmp.at(66, 26), bottom = fromBmp.at(66, 199);
    EXPECT_GT(top & 0xFF0000u, bottom & 0xFF0000u);
    EXPECT_EQ(top & 0xFFu, 0xFFu);
}

}  // namespace
}  // namespace pv

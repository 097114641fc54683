// The chart classes' behaviour through the host: output in every format read
// back by independent decoders, shared engine objects behind distinct host
// objects, lifetimes (sub-objects keep their chart, a multi chart keeps the
// charts placed in it), boxes and mark-up tables.
#include <gtest/gtest.h>

#include "chartlib/plugin/tests/PluginTestSupport.h"

namespace {

using fw::plugin::HostObject;
using fw::plugin::Value;
using plugintest::Bytes;

// Every test gets its own fixture and with it a fresh host. Methods are looked up by class name
// plus the whole declaration, defaults and result type included, so a key has to repeat the
// registered text exactly.
class ChartClasses : public ::testing::Test {
protected:
    // New alone leaves the object without an engine chart, so the Constructor call has to follow
    // before anything else is called. The last two parameters are left to the defaults in the
    // declaration.
    HostObject newChart(int32_t width, int32_t height, uint32_t background = 0xFFFF0000)
    {
        HostObject c = host->New("VxXYChartQb");
        call("VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, "
             "edgeColor as integer=&hFF000000, raisedEffect as integer=0)",
            c, {width, height, background});
        return c;
    }
    Value call(const std::string& key, const HostObject& self, std::initializer_list<Value> arguments)
    {
        return host->Call(key, self, arguments);
    }
    HostObject object(const std::string& key, const HostObject& self, std::initializer_list<Value> arguments)
    {
        return call(key, self, arguments).Object();
    }
    // A result without string bytes reads as "(nil)", so a comparison can tell a nil string from
    // an empty one.
    std::string text(const std::string& key, const HostObject& self, std::initializer_list<Value> arguments)
    {
        return fw::plugin::StringBytes(object(key, self, arguments)).value_or("(nil)");
    }
    std::unique_ptr<fw::plugin::PluginHost> host = plugintest::libraryHost();
};

TEST_F(ChartClasses, EveryOutputFormatReadsBackInAnIndependentDecoder)
{
    HostObject chart = newChart(200, 150);
    object("VxXYChartQb.addLineLayer(data() as double, colorvalue as integer=-1, name as string=\"\", depth as "
           "integer=0) as VxLineLayerQb",
        chart, {std::vector<double>{1, 3, 2, 5}});
    // This picture is the reference for the decoders below. It holds three bytes per pixel without
    // row padding, 200 * 150 * 3 = 90000.
    const Bytes picture = plugintest::pictureRgb(object("VxBaseChartQb.makeChartPicture as picture", chart, {}));
    ASSERT_EQ(picture.size(), 200u * 150 * 3);
    // The result is copied by iterators because the image formats contain zero bytes. The check
    // inside is an EXPECT, since an ASSERT returns void and cannot stand in a lambda that returns
    // a value.
    auto output = [&](int32_t format) {
        HostObject bytes = object("VxBaseChartQb.makeChart(format as integer) as string", chart, {format});
        EXPECT_EQ(fw::plugin::StringEncoding(bytes), 0xFFFFu);
        std::string s = fw::plugin::StringBytes(bytes).value_or("");
        return Bytes(s.begin(), s.end());
    };
    const Bytes png = output(0), gif = output(1), jpg = output(2), wbmp = output(3), bmp = output(4), svg = output(5),
                svgz = output(6);
    EXPECT_EQ(std::string(png.begin(), png.begin() + 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(std::string(bmp.begin(), bmp.begin() + 2), "BM");
    // "GIF8" is the common start of GIF87a and GIF89a, so either version passes.
    EXPECT_EQ(std::string(gif.begin(), gif.begin() + 4), "GIF8");
    // Lossless formats give the picture's own pixels.
    EXPECT_EQ(plugintest::pillowRgb(png), picture);
    EXPECT_EQ(plugintest::netpbmRgb(bmp, "bmptopnm"), picture);
    // GIF is limited to a palette, JPEG loses detail and WBMP has two colours, so for these three
    // only the decoded size is compared, not the pixels.
    EXPECT_EQ(plugintest::pillowRgb(gif).size(), picture.size());
    EXPECT_EQ(plugintest::pillowRgb(jpg).size(), picture.size());
    EXPECT_EQ(plugintest::netpbmRgb(wbmp, "wbmptopbm").size(), picture.size());
    // With --noout xmllint prints nothing on success; the echo, reached only on a zero exit
    // status, is what makes the output non-empty.
    EXPECT_FALSE(plugintest::runOnFile(svg, "xmllint --noout {} && echo ok").empty());
    // A pipeline's status is that of its last command, so a failed gzip shows up through xmllint
    // rejecting the empty or cut-off document.
    EXPECT_FALSE(plugintest::runOnFile(svgz, "gzip -dc {} | xmllint --noout - && echo ok").empty());
    EXPECT_EQ(text("VxBaseChartQb.getChartMetrics as string", chart, {}).substr(0, 12), "w=200&h=150&");
}

TEST_F(ChartClasses, EachGetterCallGivesANewObjectOverTheSameEngineAxis)
{
    HostObject chart = newChart(300, 200);
    call("VxXYChartQb.setPlotArea(x as integer, y as integer, width as integer, height as integer, bgColor as "
         "integer=&hff000000, altBgColor as integer=-1, edgeColor as integer=-1, hGridColor as integer=&hc0c0c0, "
         "vGridColor as integer=&hff000000) as VxPlotAreaQb",
        chart, {40, 20, 200, 150});
    HostObject first = object("VxXYChartQb.xAxis as VxAxisQb", chart, {});
    HostObject second = object("VxXYChartQb.xAxis as VxAxisQb", chart, {});
    EXPECT_FALSE(first == second);
    // The scale goes in through the first object and is read back through the second, which works
    // only if both wrap one engine axis.
    call("VxAxisQb.setLinearScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, minorTickInc "
         "as double=0)",
        first, {-5.0, 50.0, 5.0});
    call("VxXYChartQb.layoutAxes", chart, {});
    EXPECT_EQ(call("VxAxisQb.getMinValue as double", second, {}).Double(), -5.0);
    EXPECT_EQ(call("VxAxisQb.getMaxValue as double", second, {}).Double(), 50.0);
    // The object returned by setPlotArea was dropped at once, so this getter has to find the area
    // in the chart itself.
    HostObject area = object("VxXYChartQb.getPlotArea as VxPlotAreaQb", chart, {});
    EXPECT_EQ(call("VxPlotAreaQb.getLeftX as integer", area, {}).Integer(), 40);
    EXPECT_EQ(call("VxPlotAreaQb.getWidth as integer", area, {}).Integer(), 200);
}

TEST_F(ChartClasses, ASubObjectKeepsItsChartAlive)
{
    HostObject chart = newChart(300, 200);
    HostObject axis = object("VxXYChartQb.yAxis as VxAxisQb", chart, {});
    HostObject layer = object("VxXYChartQb.addLineLayer(dataCombineMethod as integer=0, depth as integer=0) as "
                              "VxLineLayerQb",
        chart, {});
    HostObject dataSet =
        object("VxLayerQb.addDataSet(data() as double, colorvalue as integer=-1, name as string=\"\") as VxDataSetQb",
            layer, {std::vector<double>{1, 2}});
    // The count is taken with four objects held: chart, axis, layer and data set. Comparing
    // against it keeps the checks independent of anything else that is alive.
    const int64_t alive = fw::plugin::LiveInstances();
    chart = nullptr;
    layer = nullptr;
    // The axis and the data set hold the chart; the data set holds the layer.
    EXPECT_EQ(fw::plugin::LiveInstances(), alive);
    // These calls reach the engine after the test's own chart and layer references are gone; if
    // either had been freed, they would work on dead memory.
    call("VxAxisQb.setWidth(width as integer)", axis, {3});
    call("VxDataSetQb.setDataSymbol(symbol as integer, size as integer=5, fillColor as integer=-1, edgeColor as "
         "integer=-1, lineWidth as integer=1)",
        dataSet, {7});
    dataSet = nullptr;
    axis = nullptr;
    // Dropping the data set releases the layer, and dropping the axis then releases the last hold
    // on the chart, so all four go.
    EXPECT_EQ(fw::plugin::LiveInstances(), alive - 4);
}

TEST_F(ChartClasses, AMultiChartKeepsItsChartsAndDrawsThemWhereTheyWerePlaced)
{
    HostObject multi = host->New("VxMultiChartQb");
    call("VxMultiChartQb.Constructor(width as integer=640, height as integer=480, bgColor as integer=&hffff0000, "
         "edgeColor as integer=&hff000000, raisedEffect as integer=0)",
        multi, {300, 400, 0xFFFFFFu});
    const char* addChart = "VxMultiChartQb.addChart(x as integer, y as integer, c as VxBaseChartQb)";
    {
        // The inner scope drops both chart references before the picture is made, so the multi
        // chart alone has to keep them.
        HostObject red = newChart(300, 200, 0xFF0000);
        HostObject blue = newChart(300, 200, 0x0000FF);
        call(addChart, multi, {0, 0, red});
        call(addChart, multi, {0, 200, blue});
        // Adding the chart to itself raises nothing. Had it been accepted, the multi chart would
        // hold itself and the count could not fall to zero at the end.
        call(addChart, multi, {0, 0, multi}); // itself: refused
    }
    HostObject picture = object("VxBaseChartQb.makeChartPicture as picture", multi, {});
    ASSERT_EQ(fw::plugin::PictureHeight(picture), 400);
    // Row 210 is row 10 of the lower chart, which was placed at y = 200, so both samples are the
    // same spot within their charts.
    EXPECT_EQ(fw::plugin::PictureRow(picture, 10)[10], 0xFF0000u);
    EXPECT_EQ(fw::plugin::PictureRow(picture, 210)[10], 0x0000FFu);
    // The charts placed in it live as long as the multi chart.
    EXPECT_EQ(fw::plugin::LiveInstances(), 3);
    // The multi chart held the last references, so both placed charts go with it. The picture is
    // still held here and does not count as an instance.
    multi = nullptr;
    EXPECT_EQ(fw::plugin::LiveInstances(), 0);
}

TEST_F(ChartClasses, BoxesAndMarkupTables)
{
    HostObject chart = newChart(300, 200);
    HostObject legend = object("VxBaseChartQb.addLegend(x as integer, y as integer, vertical as boolean=true, font "
                               "as string=\"\", fontsize as double=10) as VxLegendBoxQb",
        chart, {0, 0});
    // The legend is moved and sized through keys of VxBoxQb: inherited methods are called by the
    // class that declares them.
    call("VxBoxQb.setPos(x as integer, y as integer)", legend, {10, 20});
    call("VxBoxQb.setSize(w as integer, h as integer)", legend, {100, 50});
    const char* imageCoor = "VxBoxQb.getImageCoor(OffsetX as integer=0, OffsetY as integer=0) as string";
    // The far corner is inclusive: 10 + 100 - 1 = 109 and 20 + 50 - 1 = 69. The offsets in the
    // next check shift both corners by 5.
    EXPECT_EQ(text(imageCoor, legend, {}), "shape=\"rect\" coords=\"10,20,109,69\"");
    EXPECT_EQ(text(imageCoor, legend, {5, 5}), "shape=\"rect\" coords=\"15,25,114,74\"");

    HostObject table = object("VxBaseChartQb.addTable(x as integer, y as integer, alignment as integer, col as "
                              "integer, row as integer) as VxMLTableQb",
        chart, {10, 10, 7, 2, 2});
    const char* getCell = "VxMLTableQb.getCell(col as integer, row as integer) as VxTextBoxQb";
    // The table has columns 0 and 1, so -1 and 2 lie just outside on either side. Both give nil
    // instead of raising.
    EXPECT_TRUE(object(getCell, table, {-1, 0}).IsNil());
    EXPECT_TRUE(object(getCell, table, {2, 0}).IsNil());
    HostObject cell = object("VxMLTableQb.setText(col as integer, row as integer, text as string) as VxTextBoxQb",
        table, {1, 1, "wide text"});
    HostObject again = object(getCell, table, {1, 1});
    EXPECT_FALSE(cell.IsNil());
    // getCell wraps the cell anew, so it returns neither nil nor the object that setText returned.
    EXPECT_FALSE(again.IsNil() || again == cell);
    object("VxMLTableQb.appendCol as VxTextBoxQb", table, {});
    EXPECT_EQ(call("VxMLTableQb.getColCount as integer", table, {}).Integer(), 3);
    // Column 5 does not exist even after the append; its width is 0, not an error.
    EXPECT_EQ(call("VxMLTableQb.getColWidth(col as integer) as integer", table, {5}).Integer(), 0);
    int32_t sum = 0;
    for (int32_t col = 0; col < 3; ++col)
        sum += call("VxMLTableQb.getColWidth(col as integer) as integer", table, {col}).Integer();
    // Without this check the comparison below could pass as 0 == 0 for a table that was never
    // measured.
    EXPECT_GT(sum, 0);
    EXPECT_EQ(call("VxMLTableQb.getWidth as integer", table, {}).Integer(), sum);
    EXPECT_TRUE(object("VxMLTableQb.getColStyle(col as integer) as VxTextBoxQb", table, {7}).IsNil());
}

TEST_F(ChartClasses, ObjectsMadeAndDroppedManyTimesLeaveNothing)
{
    // Each manager leaves scope before the next is made, so a reference leaked per round would add
    // up to 100000 live instances.
    for (int i = 0; i < 100000; ++i) {
        HostObject manager = host->New("VxViewPortManagerQb");
        call("VxViewPortManagerQb.Constructor", manager, {});
    }
    for (int i = 0; i < 200; ++i) {
        HostObject chart = newChart(100, 100);
        HostObject axis = object("VxXYChartQb.xAxis as VxAxisQb", chart, {});
        // The title's text box is dropped as soon as it is returned, while the axis and chart are
        // still held.
        object("VxAxisQb.setTitle(text as string, font as string=\"\", fontsize as double=8, fontcolor as "
               "integer=&hffff0002) as VxTextBoxQb",
            axis, {"x"});
    }
    EXPECT_EQ(fw::plugin::LiveInstances(), 0);
}

} // namespace

// What the layer kinds, the drawing surface and the laid-out text hand the C
// exports, seen by recording doubles (this program exports them, so the
// library loaded through the host calls these instead of its own): left-out
// arguments take the engine's markers (on the XY and polar kinds alike),
// empty arrays arrive as no data, the SVG options arrive as null or the
// empty text as each overload asks, unbound surfaces make a method call
// nothing, and a laid-out text is destroyed once, before its surface.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/plugin/tests/ExportRecorder.h"
#include "chartlib/plugin/tests/HostFixture.h"

using namespace plugintest;

namespace {

// The library's own definition of an export that this program records,
// looked up anew each time: every test loads the library afresh.
template <class F> F libraryExport(const char* name)
{
    // RTLD_NOLOAD gives a handle only if the library is already in memory and loads nothing. It
    // still adds a reference, which the dlclose below returns; the address stays valid because the
    // host keeps the library loaded.
    void* library = dlopen(kLoadedLibrary, RTLD_NOW | RTLD_NOLOAD);
    // Searching through the library's handle finds its own definition. Naming the function
    // directly would reach this program's double of the same name, and a double that forwards
    // would then call itself without end. The result is null if the library is not loaded or lacks
    // the name, so callers test it.
    F f = library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
    if (library) dlclose(library);
    return f;
}

} // namespace

extern "C" {
// Each double writes one line made of its name and the arguments of interest, separated by spaces,
// for example "CBarLayer_setBarGap 0.2 0.5". The layer or surface it is called on is left unnamed
// and does not appear in the line.
void CBarLayer_setBarGap(BarLayer*, double gap, double subGap) { record("CBarLayer_setBarGap", num(gap), num(subGap)); }
void CBarLayer_setBarShape2(BarLayer*, const int* shapes, int count, int group, int item)
{
    // A pointer is written as "null" or "handle", because its address differs from run to run. The
    // array's contents are not recorded, just whether there is one and its count.
    record("CBarLayer_setBarShape2", handle(shapes), num(count), num(group), num(item));
}
void CVectorLayer_setVectorMargin(VectorLayer*, double start, double end)
{
    record("CVectorLayer_setVectorMargin", num(start), num(end));
}
void CPolarVectorLayer_setVectorMargin(PolarVectorLayer*, double start, double end)
{
    record("CPolarVectorLayer_setVectorMargin", num(start), num(end));
}
void CPolarVectorLayer_setIconSize(PolarVectorLayer*, int height, int width)
{
    record("CPolarVectorLayer_setIconSize", num(height), num(width));
}
void CLineLayer_setGapColor(LineLayer*, int color, int width)
{
    record("CLineLayer_setGapColor", num(color), num(width));
}
void CHLOCLayer_setColorMethod(HLOCLayer*, int method, int rise, int fall, double lead)
{
    record("CHLOCLayer_setColorMethod", num(method), num(rise), num(fall), num(lead));
}
void CBoxWhiskerLayer_setBoxColors(BoxWhiskerLayer*, const int* colors, int count, const char* const* names, int n)
{
    // Both arrays are recorded with their own counts, so a missing names array can be told from
    // one that holds nil entries.
    record("CBoxWhiskerLayer_setBoxColors", handle(colors), num(count), handle(names), num(n));
}
bool CDrawArea_outSVG2(DrawArea*, const char**, int*, const char* options)
{
    // Text is written in quotes and a null pointer as the bare word null, which keeps "no options"
    // apart from "empty options". The double then reports failure and leaves the output pointers
    // untouched, so the tests judge the arguments and not the result.
    record("CDrawArea_outSVG2", text(options));
    return false;
}
bool CDrawArea_outSVG(DrawArea*, const char* path, const char* options)
{
    record("CDrawArea_outSVG", text(path), text(options));
    return false;
}
// For merge, tile and clone the source surface is what matters: the tests ask whether the call
// arrives at all and whether it brings a surface. Position, alignment and the rest are dropped
// from the line.
void CDrawArea_merge(DrawArea*, DrawArea* d, int, int, int, int) { record("CDrawArea_merge", handle(d)); }
void CDrawArea_tile(DrawArea*, DrawArea* d, int) { record("CDrawArea_tile", handle(d)); }
void CDrawArea_clone(DrawArea*, DrawArea* d, int, int, int, int, int, int, double)
{
    record("CDrawArea_clone", handle(d));
}
void CDrawArea_vCylinderTransform(DrawArea*, int diameter, int bg, int, double)
{
    // The left-out background colour is recorded along with the diameter; filter and blur are not,
    // so a change in those defaults would go unnoticed here.
    record("CDrawArea_vCylinderTransform", num(diameter), num(bg));
}
void CDrawArea_hCylinderTransform(DrawArea*, int diameter, int bg, int, double)
{
    record("CDrawArea_hCylinderTransform", num(diameter), num(bg));
}
void CDrawArea_pixel(DrawArea*, int x, int y, int c) { record("CDrawArea_pixel", num(x), num(y), num(c)); }
void CDrawArea_setSize(DrawArea*, int w, int h, int bg) { record("CDrawArea_setSize", num(w), num(h), num(bg)); }
void CDrawArea_resize(DrawArea*, int w, int h, int filter, double)
{
    record("CDrawArea_resize", num(w), num(h), num(filter));
}
void CTTFText_draw(TTFText*, int x, int y, int color, int alignment)
{
    record("CTTFText_draw", num(x), num(y), num(color), num(alignment));
}
// These two also do the library's work: the objects must really go.
void CTTFText_destroy(TTFText* t)
{
    // Recorded before the real work, so the order of the lines is the order in which the
    // destructions begin.
    record("CTTFText_destroy");
    auto destroy = libraryExport<void (*)(TTFText*)>("CTTFText_destroy");
    if (destroy) destroy(t);
}
// As with the text, the call is noted and then passed to the library's own function. Recording
// alone would leave the engine's surface allocated after its object has gone.
void CDrawArea_destroy(DrawArea* d)
{
    record("CDrawArea_destroy");
    auto destroy = libraryExport<void (*)(DrawArea*)>("CDrawArea_destroy");
    if (destroy) destroy(d);
}
}

namespace {

using fw::plugin::HostObject;
using fw::plugin::Value;

// Gives each test a constructed XY chart and a constructed drawing surface, with the list of
// recorded calls empty. Tests drive both through the host by member key and compare the list
// afterwards.
class LayerAndSurfaceRecording : public plugintest::HostFixture {
protected:
    void SetUp() override
    {
        // New makes an object not yet bound to anything in the engine; the Constructor call binds
        // it. The empty argument list leaves every parameter at the default written in the key.
        chart = host->New("VxXYChartQb");
        call("VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, "
             "edgeColor as integer=&hFF000000, raisedEffect as integer=0)",
            chart, {});
        surface = host->New("VxDrawAreaQb");
        call("VxDrawAreaQb.Constructor", surface, {});
        // Drops whatever the construction recorded, so a test can compare the whole list with just
        // its own calls.
        calls.clear();
    }
    HostObject chart, surface;
};

TEST_F(LayerAndSurfaceRecording, LeftOutArgumentsTakeTheEnginesMarkers)
{
    // The values do not matter, as nothing is drawn. The array merely has to be non-empty so that
    // each layer can be made.
    const std::vector<double> data{1, 2};
    HostObject bars = object("VxXYChartQb.addBarLayer(data() as double, colorvalue as integer=-1, name as "
                             "string=\"\", depth as integer=0) as VxBarLayerQb",
        chart, {data});
    HostObject vectors = object("VxXYChartQb.addVectorLayer(xData() as double, yData() as double, directions() as "
                                "double, lengths() as double, lengthScale as integer=0, colorvalue as integer=-1, "
                                "name as string=\"\") as VxVectorLayerQb",
        chart, {data, data, data, data});
    HostObject hloc = object(
        "VxXYChartQb.addHLOCLayer(highData() as double, lowData() as double) as VxHLOCLayerQb", chart, {data, data});
    HostObject boxes = object("VxXYChartQb.addBoxLayer(boxTop() as double, boxBottom() as double, colorvalue as "
                              "integer=-1, name as string=\"\") as VxBoxWhiskerLayerQb",
        chart, {data, data});
    HostObject polar = host->New("VxPolarChartQb");
    call("VxPolarChartQb.Constructor(width as integer=640, height as integer=480, bgColor as integer=&hffff0000, "
         "edgeColor as integer=&hff000000, raisedEffect as integer=0)",
        polar, {});
    HostObject arrows = object("VxPolarChartQb.addVectorLayer(rdata() as double, adata() as double, lengths() as "
                               "double, directions() as double, lengthScale as integer=0, colorvalue as integer=-1, "
                               "name as string=\"\") as VxPolarVectorLayerQb",
        polar, {data, data, data, data});
    // Making the layers may have called recorded exports, so the list starts again here and the
    // comparison at the end covers the setters alone.
    calls.clear();
    // The overload without subBarGap still calls the two-value export and fills the gap with
    // 1.7e+308. The next call passes 0.5 and shows the value going through unchanged.
    call("VxBarLayerQb.setBarGap(barGap as double)", bars, {0.2});
    call("VxBarLayerQb.setBarGap(barGap as double, subBarGap as double)", bars, {0.2, 0.5});
    // An empty array must arrive as a null pointer with count 0, not as a pointer to nothing. The
    // two -1 values are the defaults of dataGroup and dataItem.
    call("VxBarLayerQb.setBarShape(shape() as integer, dataGroup as integer=-1, dataItem as integer=-1)", bars,
        {std::vector<int32_t>{}});
    call("VxVectorLayerQb.setVectorMargin(startMargin as double)", vectors, {5.0});
    call("VxVectorLayerQb.setVectorMargin(startMargin as double, endMargin as double)", vectors, {5.0, 6.0});
    // The polar layer has exports of its own, so the marker is checked again here: a correct XY
    // kind says nothing about this one.
    call("VxPolarVectorLayerQb.setVectorMargin(startMargin as double)", arrows, {5.0});
    call("VxPolarVectorLayerQb.setVectorMargin(startMargin as double, endMargin as double)", arrows, {5.0, 6.0});
    call("VxPolarVectorLayerQb.setIconSize(height as integer, width as integer=0)", arrows, {12});
    // 0xFF00 is recorded as 65280. The two arguments left out take their defaults from the key, -1
    // and -1.7E308; this marker is negative, unlike the one for gaps and margins.
    call("VxHLOCLayerQb.setColorMethod(colorMethod as integer, riseColor as integer, fallColor as integer=-1, "
         "leadValue as double=-1.7E308)",
        hloc, {1, 0xFF00});
    // The overload without names passes null and 0 for them, just as the empty colour array does.
    call("VxBoxWhiskerLayerQb.setBoxColors(colors() as integer)", boxes, {std::vector<int32_t>{}});
    // The second name is nil, yet it counts: the export gets 2 names for 2 colours, so names and
    // colours stay paired by position.
    call("VxBoxWhiskerLayerQb.setBoxColors(colors() as integer, names() as string)", boxes,
        {std::vector<int32_t>{1, 2}, fw::plugin::MakeStringArray(std::vector<std::optional<std::string>>{"a", {}})});
    // Comparing the whole list checks the order as well, and that no setter called an export twice
    // or called one not listed.
    EXPECT_EQ(calls,
        (std::vector<std::string>{
            "CBarLayer_setBarGap 0.2 1.7e+308",
            "CBarLayer_setBarGap 0.2 0.5",
            "CBarLayer_setBarShape2 null 0 -1 -1",
            "CVectorLayer_setVectorMargin 5 1.7e+308",
            "CVectorLayer_setVectorMargin 5 6",
            "CPolarVectorLayer_setVectorMargin 5 1.7e+308",
            "CPolarVectorLayer_setVectorMargin 5 6",
            "CPolarVectorLayer_setIconSize 12 0",
            "CHLOCLayer_setColorMethod 1 65280 -1 -1.7e+308",
            "CBoxWhiskerLayer_setBoxColors null 0 null 0",
            "CBoxWhiskerLayer_setBoxColors handle 2 handle 2",
        }));
}

TEST_F(LayerAndSurfaceRecording, AScatterLayerAnswersTheLineLayersMethods)
{
    HostObject scatter = object("VxXYChartQb.addScatterLayer(xData() as double, yData() as double, name as "
                                "string=\"\", symbol as integer=1, symbolSize as integer=5, fillColor as integer=-1, "
                                "edgeColor as integer=-1) as VxScatterLayerQb",
        chart, {std::vector<double>{1, 2}, std::vector<double>{3, 4}});
    ASSERT_FALSE(scatter.IsNil());
    // The object keeps its own class, so the call below works because a scatter layer is accepted
    // where a line layer is expected, not because it was handed out as one.
    EXPECT_EQ(scatter.Class()->Name(), "VxScatterLayerQb");
    calls.clear();
    // 0x123456 is 1193046 in the recorded line, and the left-out width arrives as -1.
    call("VxLineLayerQb.setGapColor(lineColor as integer, lineWidth as integer=-1)", scatter, {0x123456});
    EXPECT_EQ(calls, (std::vector<std::string>{"CLineLayer_setGapColor 1193046 -1"}));
}

TEST_F(LayerAndSurfaceRecording, SurfaceArgumentsAndOptionsReachTheExportsAsEachOverloadAsks)
{
    HostObject unbound = host->New("VxDrawAreaQb");
    // Two ways of having no surface: a nil reference, and an object whose Constructor was never
    // called. Neither may reach the engine, which would be given a null or meaningless pointer to
    // read from.
    for (const HostObject& other : {HostObject(), unbound}) {
        call("VxDrawAreaQb.merge(d as VxDrawAreaQb, x as integer, y as integer, align as integer, transparency as "
             "integer)",
            surface, {other, 0, 0, 7, 0});
        call("VxDrawAreaQb.tile(d as VxDrawAreaQb, transparency as integer)", surface, {other, 0});
        call("VxDrawAreaQb.clone(d as VxDrawAreaQb, x as integer, y as integer, align as integer, newWidth as "
             "integer=-1, newHeight as integer=-1, filter as integer=2, blur as double=1.0)",
            surface, {other, 0, 0, 7});
    }
    // The message is evaluated only when the check fails, that is when the list has an entry, so
    // front() is not called on an empty list.
    EXPECT_TRUE(calls.empty()) << calls.front();

    // The same merge with a constructed surface does arrive, which shows that the silence above
    // came from the argument and not from a call that does nothing.
    HostObject other = host->New("VxDrawAreaQb");
    call("VxDrawAreaQb.Constructor", other, {});
    call("VxDrawAreaQb.merge(d as VxDrawAreaQb, x as integer, y as integer, align as integer, transparency as "
         "integer)",
        surface, {other, 0, 0, 7, 0});
    // The overload that returns a string turns empty options into null, and passes "compress" on
    // as it is.
    call("VxDrawAreaQb.outSVG(options as string=\"\") as string", surface, {""});
    call("VxDrawAreaQb.outSVG(options as string=\"\") as string", surface, {"compress"});
    // The overload that writes a file keeps empty options as the empty text, so the two overloads
    // cannot share one conversion.
    call("VxDrawAreaQb.outSVG(file as folderitem, options as string=\"\") as boolean", surface,
        {fw::plugin::MakeFolderItem("/tmp/x.svg")});
    // A nil file still reaches the export, with a null path; it is not stopped beforehand as a nil
    // surface is.
    call("VxDrawAreaQb.outSVG(file as folderitem, options as string=\"\") as boolean", surface, {nullptr});
    // The default &hFFFFFF is 16777215 in the recorded line.
    call("VxDrawAreaQb.vCylinderTransform(xDiameter as integer, bgColor as integer=&hFFFFFF, filter as integer=2, "
         "blur as double=1.0)",
        surface, {40});
    call("VxDrawAreaQb.hCylinderTransform(yDiameter as integer, bgColor as integer=&hFFFFFF, filter as integer=2, "
         "blur as double=1.0)",
        surface, {30});
    call("VxDrawAreaQb.Pixel(x as integer, y as integer, c as integer)", surface, {1, 2, 3});
    EXPECT_EQ(calls,
        (std::vector<std::string>{
            "CDrawArea_merge handle",
            "CDrawArea_outSVG2 null",
            "CDrawArea_outSVG2 \"compress\"",
            "CDrawArea_outSVG \"/tmp/x.svg\" \"\"",
            "CDrawArea_outSVG null \"\"",
            "CDrawArea_vCylinderTransform 40 16777215",
            "CDrawArea_hCylinderTransform 30 16777215",
            "CDrawArea_pixel 1 2 3",
        }));
}

TEST_F(LayerAndSurfaceRecording, ALaidOutTextIsDestroyedOnceBeforeItsSurface)
{
    HostObject laidOut = object("VxDrawAreaQb.text(str as string, font as string, fontsize as double) as VxTTFTextQb",
        surface, {"pH", "", 12.0});
    HostObject second = object("VxDrawAreaQb.text(str as string, font as string, fontsize as double) as VxTTFTextQb",
        surface, {"pH", "", 12.0});
    ASSERT_FALSE(laidOut.IsNil());
    // The same text laid out twice must give two objects, each with an engine text of its own to
    // destroy; a shared one would upset the counts below.
    ASSERT_FALSE(second.IsNil() || second == laidOut);
    call("VxTTFTextQb.draw(x as integer, y as integer, colorvalue as integer, alignment as integer=7)", laidOut,
        {3, 4, 0xFF});
    // Releasing the second text records the first CTTFText_destroy at once.
    second = nullptr;
    surface = nullptr; // the remaining text keeps the surface alive
    EXPECT_EQ(calls, (std::vector<std::string>{"CTTFText_draw 3 4 255 7", "CTTFText_destroy"}));
    // The last text goes and takes the last hold on the surface with it. The text must be
    // destroyed first, as it belongs to a surface that has to exist until then.
    laidOut = nullptr;
    EXPECT_EQ(calls,
        (std::vector<std::string>{
            "CTTFText_draw 3 4 255 7", "CTTFText_destroy", "CTTFText_destroy", "CDrawArea_destroy"}));
}

// A surface got from a chart belongs to that chart. If its object destroyed it as well, the engine
// would free it twice, so objects made by getDrawArea must differ from those made by a
// Constructor.
TEST_F(LayerAndSurfaceRecording, AChartsSurfaceIsNeverDestroyedByItsObject)
{
    HostObject chartSurface = object("VxBaseChartQb.getDrawArea as VxDrawAreaQb", chart, {});
    ASSERT_FALSE(chartSurface.IsNil());
    // The chart's object is let go before the surface's, the harder order, since the surface
    // object is then the last one the test holds.
    chart = nullptr;
    chartSurface = nullptr;
    surface = nullptr;
    // Only the surface made by a Constructor went through the export.
    EXPECT_EQ(calls, (std::vector<std::string>{"CDrawArea_destroy"}));
}

} // namespace

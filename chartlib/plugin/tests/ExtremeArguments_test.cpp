// The surface, its laid-out texts, the drawables and the layer kinds take
// the most hostile arguments a program can pass (both ends of the int range,
// huge and non-finite doubles, long texts and arrays, and real surfaces
// where a surface is asked for): every method returns, memory stays
// bounded, and the surface and the chart still draw afterwards.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "chartlib/plugin/tests/PluginTestSupport.h"

namespace {

using fw::plugin::HostClass;
using fw::plugin::HostObject;
using fw::plugin::Member;
using fw::plugin::PluginHost;
using fw::plugin::Value;
using fw::plugin::ValueType;

// This is the length of both value tables in extremeArguments and the bound of the variant loops.
// Raising it without adding values pads the tables with 0, so the new variant would quietly test
// nothing extreme; lowering it stops the build.
constexpr int kVariants = 5;

// Objects handed to parameters of their class; other objects are nil.
using Objects = std::map<std::string, HostObject>;

// Builds a full argument list in signature order, optional parameters included, so no default
// hides a parameter from the test. Parameters of one kind share the variant's value within a call,
// and values of different variants are not mixed. The variant indexes the tables unchecked and
// must lie in 0 to kVariants - 1.
std::vector<Value> extremeArguments(const Member& member, int variant, const Objects& objects)
{
    // INT_MIN is listed besides -INT_MAX because it has no positive counterpart: code that negates
    // its argument gets through with -INT_MAX but overflows with INT_MIN.
    const int32_t integers[kVariants] = {INT_MAX, -INT_MAX, -1, 0x7FFF, INT_MIN};
    // These pair with the integers by index: variant 2, for example, hands a method -1 for its
    // integers and NAN for its doubles.
    const double doubles[kVariants] = {1e308, -1e308, NAN, INFINITY, -INFINITY};
    std::vector<Value> arguments;
    for (const auto& parameter : member.Signature().parameters) {
        const auto& type = parameter.type;
        // The array branches have to come before the scalar ones, since an array has the same kind
        // as its elements; the scalar Double test further down would otherwise catch double arrays
        // too.
        if (type.isArray && type.kind == ValueType::Double) {
            arguments.emplace_back(std::vector<double>(1000, doubles[variant]));
        } else if (type.isArray && (type.kind == ValueType::Integer || type.kind == ValueType::Color)) {
            // Colours travel as 32-bit integers, so integer and colour arrays share one form.
            arguments.emplace_back(std::vector<int32_t>(1000, integers[variant]));
        } else if (type.isArray && type.kind == ValueType::String) {
            // The hundred strings of 1000 characters add up to 100,000, as many as the single long
            // text of the scalar branch below.
            arguments.emplace_back(
                fw::plugin::MakeStringArray(std::vector<std::optional<std::string>>(100, std::string(1000, 'x'))));
        } else if (type.kind == ValueType::String) {
            // Sheer length and an outsized size tag are tried separately: variant 0 passes 100,000
            // plain characters, the other four a short text with the tag and a field in braces.
            arguments.emplace_back(variant == 0 ? Value(std::string(100000, 'W')) : Value("<*size=99999*>{value}"));
        } else if (type.IsReference()) {
            // The lookup is by the parameter's exact declared class. A parameter declared as a
            // superclass gets nil even if the map holds an object of a subclass, and so does an
            // array of objects.
            const auto given = objects.find(type.className);
            arguments.emplace_back(given != objects.end() && !type.isArray ? Value(given->second) : Value());
        } else if (type.kind == ValueType::Double) {
            arguments.emplace_back(doubles[variant]);
        } else if (type.kind == ValueType::Boolean) {
            // Variants 0, 2 and 4 pass true, 1 and 3 false, so both values meet several extremes.
            arguments.emplace_back(variant % 2 == 0);
        } else {
            // Scalar integers and colours end here, as does a kind that has no branch above.
            arguments.emplace_back(integers[variant]);
        }
    }
    return arguments;
}

// Every method the class itself declares (its superclasses' are other tests').
void callEveryMethod(const PluginHost& host, const std::string& className, const HostObject& object, int variant,
    const Objects& objects = {})
{
    // The class lookup is dereferenced unchecked, so className must be one the library registers.
    // The calls share one object, which means each method also meets the state that the hostile
    // calls before it left behind.
    for (const Member& member : host.FindClass(className)->Methods()) {
        // The caller hands over an object that is already constructed.
        if (member.Signature().name == "Constructor") continue;
        // A failed expectation does not end the loop, so one run reports each method that throws.
        // The result is dropped at once, which releases any object a method returns.
        EXPECT_NO_THROW(host.Call(member, object, extremeArguments(member, variant, objects)))
            << className << "." << member.DeclarationText() << " variant " << variant;
    }
}

// A surface of one colour.
HostObject newSurface(const PluginHost& host, int32_t width, int32_t height, int32_t colour)
{
    // New and the constructor are separate steps for the host, and the constructor is called
    // before the size is set. The last argument of setSize fills the surface, which is why tests
    // can read this colour back with getPixel.
    HostObject surface = host.New("VxDrawAreaQb");
    host.Call("VxDrawAreaQb.Constructor", surface, {});
    host.Call("VxDrawAreaQb.setSize(width as integer, height as integer, bgColor as integer=&hFFFFFF)", surface,
        {width, height, colour});
    return surface;
}

// A small surface to be cloned, merged and tiled.
HostObject sourceSurface(const PluginHost& host) { return newSurface(host, 7, 5, 0x3366CC); }

// Each variant starts from a new surface, so damage done by one set of values cannot be blamed on
// the next. The text is laid out with ordinary arguments first, because the hostile calls need an
// object to be made on.
TEST(ExtremeArguments, TheSurfaceAndItsTextsTakeThemAndStillDraw)
{
    auto host = plugintest::libraryHost();
    for (int variant = 0; variant < kVariants; ++variant) {
        HostObject surface = host->New("VxDrawAreaQb");
        host->Call("VxDrawAreaQb.Constructor", surface, {});
        // Small: resampling with an unbounded blur visits every pixel per pixel.
        host->Call("VxDrawAreaQb.setSize(width as integer, height as integer, bgColor as integer=&hFFFFFF)", surface,
            {40, 30});
        HostObject text =
            host->Call("VxDrawAreaQb.text(str as string, font as string, fontsize as double) as VxTTFTextQb", surface,
                    {"pH", "", 10.0})
                .Object();
        // The text goes before the surface's own methods, while no hostile setSize has touched the
        // surface it belongs to.
        callEveryMethod(*host, "VxTTFTextQb", text, variant);
        // clone, merge and tile read or write a real second surface.
        const HostObject source = sourceSurface(*host);
        // The second surface is a separate object, so a surface is not passed to itself here. It
        // is made anew for each variant because clone writes into the surface it is given.
        callEveryMethod(*host, "VxDrawAreaQb", surface, variant, {{"VxDrawAreaQb", source}});
        // The size asked for was refused or kept; either way the surface draws.
        const int32_t width = host->Call("VxDrawAreaQb.getWidth as integer", surface, {}).Integer();
        // An exact width cannot be expected, as it depends on which of the variant's sizes were
        // accepted.
        EXPECT_GE(width, 1);
        EXPECT_FALSE(host->Call("VxDrawAreaQb.outPNG as string", surface, {}).Object().IsNil()) << variant;
    }
    // Text, surface and source are locals of the loop body, so their handles are gone by now. A
    // count above 0 means that one of the calls left a reference behind.
    EXPECT_EQ(fw::plugin::LiveInstances(), 0);
}

// clone, merge and tile with a real source placed at the ends of the int
// range, with alignments that move it further out: nothing lands on the
// target, and a placement at 0 still does.
TEST(ExtremeArguments, PicturesPlacedAtTheIntRangesEndsLandNowhere)
{
    auto host = plugintest::libraryHost();
    // A key is the member's whole declaration, default values included. The defaults matter below,
    // where a call with four arguments leaves both new sizes at -1.
    const char* const kClone = "VxDrawAreaQb.clone(d as VxDrawAreaQb, x as integer, y as integer, align as integer, "
                               "newWidth as integer=-1, newHeight as integer=-1, filter as integer=2, blur as "
                               "double=1.0)";
    const char* const kMerge =
        "VxDrawAreaQb.merge(d as VxDrawAreaQb, x as integer, y as integer, align as integer, transparency as integer)";
    const char* const kGetPixel = "VxDrawAreaQb.getPixel(x as integer, y as integer) as integer";
    // A picture of its own size, or stretched to the int range's width:
    // its corner at the position lies outside the range either way.
    const struct {
        // The width is used for the height as well, and -1 keeps the source's 7 by 5. In the last
        // placement the picture starts at INT_MIN and is INT_MAX wide: INT_MIN + INT_MAX = -1, so
        // it ends left of 0 even when its left edge is at the position.
        int32_t at, width;
    } placements[] = {{INT_MIN, -1}, {INT_MIN + 1, -1}, {INT_MAX, -1}, {INT_MAX - 1, -1}, {INT_MIN, INT_MAX}};
    // Five placements, four alignments and two axes make 40 combinations.
    for (const auto& p : placements)
        for (const int32_t align : {1, 5, 7, 9})
            for (const bool alongX : {true, false}) {
                // A new white target for each combination keeps a stray pixel from showing up
                // again in the checks of later ones.
                const HostObject target = newSurface(*host, 20, 10, 0xFFFFFF);
                const HostObject source = sourceSurface(*host);
                // One coordinate is extreme and the other stays 0, so missing the target along a
                // single axis must be enough to keep the picture off it.
                const int32_t x = alongX ? p.at : 0, y = alongX ? 0 : p.at;
                // The two calls run in opposite directions: clone is called on the source and
                // writes into the surface it is given, while merge is called on the target and
                // reads from it.
                host->Call(kClone, source, {target, x, y, align, p.width, p.width, 0, 1.0});
                host->Call(kMerge, target, {source, x, y, align, 0});
                // The nine points take in the four corners of the 20 by 10 target, where a picture
                // that wrapped round or was clamped to an edge would show.
                for (int32_t px : {0, 3, 19})
                    for (int32_t py : {0, 4, 9})
                        EXPECT_EQ(host->Call(kGetPixel, target, {px, py}).Integer() & 0xFFFFFF, 0xFFFFFF)
                            << p.at << " width " << p.width << " align " << align << " at " << px << "," << py;
            }
    {
        // Stretched to the range's width and aligned by its right end at
        // INT_MAX - 1, the picture starts at 0 and covers the target.
        const HostObject target = newSurface(*host, 20, 10, 0xFFFFFF);
        const HostObject source = sourceSurface(*host);
        // The right end counts as part of the picture, so its left edge is (INT_MAX - 1) - INT_MAX
        // + 1 = 0. Computing position plus 1 first still fits an int; one step further right it
        // would not.
        host->Call(kClone, source, {target, INT_MAX - 1, 0, 9, INT_MAX, 10, 0, 1.0});
        EXPECT_EQ(host->Call(kGetPixel, target, {0, 0}).Integer() & 0xFFFFFF, 0x3366CC);
        EXPECT_EQ(host->Call(kGetPixel, target, {19, 9}).Integer() & 0xFFFFFF, 0x3366CC);
    }
    {
        const HostObject target = newSurface(*host, 20, 10, 0xFFFFFF);
        const HostObject source = sourceSurface(*host);
        // With the sizes left at -1 the picture keeps its 7 by 5 pixels and covers x 0 to 6 and y
        // 0 to 4. That makes (6, 4) its last pixel and (7, 4) the first one outside.
        host->Call(kClone, source, {target, 0, 0, 7});
        EXPECT_EQ(host->Call(kGetPixel, target, {6, 4}).Integer() & 0xFFFFFF, 0x3366CC);
        EXPECT_EQ(host->Call(kGetPixel, target, {7, 4}).Integer() & 0xFFFFFF, 0xFFFFFF);
        // Tiles with transparencies at both ends: nothing at all, or opaque
        // (INT_MIN counts as none).
        const char* const kTile = "VxDrawAreaQb.tile(d as VxDrawAreaQb, transparency as integer)";
        // This call has to come before the opaque one, which covers the pixel checked here. The
        // far corner is used because the clone above left it white.
        host->Call(kTile, target, {source, INT_MAX});
        EXPECT_EQ(host->Call(kGetPixel, target, {19, 9}).Integer() & 0xFFFFFF, 0xFFFFFF);
        host->Call(kTile, target, {source, INT_MIN});
        EXPECT_EQ(host->Call(kGetPixel, target, {19, 9}).Integer() & 0xFFFFFF, 0x3366CC);
    }
    EXPECT_EQ(fw::plugin::LiveInstances(), 0);
}

// The drawables a chart hands out take the hostile arguments, then paint
// themselves on a real surface.
TEST(ExtremeArguments, DrawablesTakeThemAndPaintOnARealSurface)
{
    // Text box, line and table are added to one chart with ordinary arguments, then have their
    // methods called, and at the end the chart is drawn with whatever the calls left in them.
    auto host = plugintest::libraryHost();
    for (int variant = 0; variant < kVariants; ++variant) {
        HostObject chart = host->New("VxXYChartQb");
        host->Call("VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as "
                   "integer=&hFFFF0000, edgeColor as integer=&hFF000000, raisedEffect as integer=0)",
            chart, {200, 150});
        // The three drawables of a variant share this surface, so it has taken the painting of all
        // of them before it is encoded below.
        const HostObject surface = sourceSurface(*host);
        const Objects objects = {{"VxDrawAreaQb", surface}};
        const struct {
            // callEveryMethod covers just the methods a class declares itself, so inherited ones
            // are reached by naming the superclasses here.
            std::vector<const char*> classes;  // the class, then its superclasses
            HostObject object;
        } drawables[] = {
            {{"VxTextBoxQb", "VxBoxQb", "VxDrawObjQb"},
                host->Call("VxBaseChartQb.addText(x as integer, y as integer, text as string, font as string=\"\", "
                           "fontsize as double=8, fontcolor as integer=&hffff0002, alignment as integer=7, angle as "
                           "double=0, vertical as boolean=false) as VxTextBoxQb",
                        chart, {10, 10, "pH"})
                    .Object()},
            {{"VxLineQb", "VxDrawObjQb"},
                host->Call("VxBaseChartQb.addLine(x1 as integer, y1 as integer, x2 as integer, y2 as integer, "
                           "colorvalue as integer=&hffff0001, lineWidth as integer=1) as VxLineQb",
                        chart, {1, 2, 30, 40})
                    .Object()},
            {{"VxMLTableQb", "VxDrawObjQb"},
                host->Call("VxBaseChartQb.addTable(x as integer, y as integer, alignment as integer, col as "
                           "integer, row as integer) as VxMLTableQb",
                        chart, {5, 5, 7, 2, 2})
                    .Object()},
        };
        for (const auto& d : drawables) {
            // Stops the test on nil, since the calls that follow need an object to be made on.
            ASSERT_FALSE(d.object.IsNil()) << d.classes.front();
            for (const char* className : d.classes) callEveryMethod(*host, className, d.object, variant, objects);
        }
        EXPECT_FALSE(host->Call("VxDrawAreaQb.outPNG as string", surface, {}).Object().IsNil()) << variant;
        HostObject picture = host->Call("VxBaseChartQb.makeChartPicture as picture", chart, {}).Object();
        // The picture must keep the 200 pixels given to the constructor, however far out the
        // drawables now lie.
        EXPECT_EQ(fw::plugin::PictureWidth(picture), 200) << variant;
    }
    EXPECT_EQ(fw::plugin::LiveInstances(), 0);
}

// Ten layer kinds and five variants give 50 charts. Each holds a single layer, so a failure points
// to one kind and one set of values.
TEST(ExtremeArguments, TheLayerKindsTakeThemAndTheChartStillDraws)
{
    auto host = plugintest::libraryHost();
    // One array serves as every data argument, which keeps their lengths equal. It also makes flat
    // shapes: highs, lows, opens and closes coincide, and the contour's points lie on a diagonal.
    const std::vector<double> d{1, 2, 3, 4};
    const struct {
        // The class whose methods are called, which need not be the one returned: the candlestick
        // row names VxBaseBoxLayerQb and so tests what that class declares.
        const char* className;
        // Written without the class, which is put in front when the key is bound.
        const char* add;
        // Holds the data arrays alone; the optional arguments after them take their defaults.
        std::vector<Value> data;
    } kinds[] = {
        {"VxBarLayerQb",
            "addBarLayer(data() as double, colorvalue as integer=-1, name as string=\"\", depth as integer=0) as "
            "VxBarLayerQb",
            {d}},
        {"VxSplineLayerQb",
            "addSplineLayer(data() as double, colorvalue as integer=-1, name as string=\"\") as "
            "VxSplineLayerQb",
            {d}},
        {"VxStepLineLayerQb",
            "addStepLineLayer(data() as double, colorvalue as integer=-1, name as string=\"\") as "
            "VxStepLineLayerQb",
            {d}},
        {"VxAreaLayerQb",
            "addAreaLayer(data() as double, colorvalue as integer=-1, name as string=\"\", depth as integer=0) as "
            "VxAreaLayerQb",
            {d}},
        {"VxTrendLayerQb",
            "addTrendLayer(Data() as double, colorvalue as integer=-1, name as string=\"\", depth as integer=0) as "
            "VxTrendLayerQb",
            {d}},
        {"VxVectorLayerQb",
            "addVectorLayer(xData() as double, yData() as double, directions() as double, lengths() as double, "
            "lengthScale as integer=0, colorvalue as integer=-1, name as string=\"\") as VxVectorLayerQb",
            {d, d, d, d}},
        {"VxHLOCLayerQb",
            "addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, "
            "colorValue as integer=-1) as VxHLOCLayerQb",
            {d, d, d, d}},
        {"VxBaseBoxLayerQb",
            "addCandleStickLayer(highData() as double, lowData() as double, openData() as double, closeData() as "
            "double, riseColor as integer=-1, fallColor as integer=0, edgeColor as integer=&hffff0001) as "
            "VxCandleStickLayerQb",
            {d, d, d, d}},
        {"VxBoxWhiskerLayerQb",
            "addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double, minData() as "
            "double) as VxBoxWhiskerLayerQb",
            {d, d, d, d}},
        {"VxContourLayerQb",
            "addContourLayer(xData() as double, yData() as double, zData() as double) as "
            "VxContourLayerQb",
            {d, d, d}},
    };
    for (const auto& kind : kinds) {
        for (int variant = 0; variant < kVariants; ++variant) {
            HostObject chart = host->New("VxXYChartQb");
            host->Call("VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as "
                       "integer=&hFFFF0000, edgeColor as integer=&hFF000000, raisedEffect as integer=0)",
                chart, {200, 150});
            HostObject layer =
                host->Call(host->Bind(std::string("VxXYChartQb.") + kind.add), chart, kind.data).Object();
            ASSERT_FALSE(layer.IsNil()) << kind.className;
            // No objects are passed, so object parameters of the layers get nil.
            callEveryMethod(*host, kind.className, layer, variant);
            // Drawing comes after the last call, so the values the layer has kept meet in one
            // picture.
            HostObject picture = host->Call("VxBaseChartQb.makeChartPicture as picture", chart, {}).Object();
            EXPECT_EQ(fw::plugin::PictureWidth(picture), 200) << kind.className << " variant " << variant;
        }
    }
    EXPECT_EQ(fw::plugin::LiveInstances(), 0);
}

} // namespace

// The surface, its laid-out texts and the layer kinds take the most hostile
// arguments a program can pass (the ends of the int range, huge and
// non-finite doubles, long texts and arrays): every method returns, memory
// stays bounded, and the surface and the chart still draw afterwards.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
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

constexpr int kVariants = 4;

std::vector<Value> extremeArguments(const Member& member, int variant)
{
    const int32_t integers[kVariants] = {INT_MAX, -INT_MAX, -1, 0x7FFF};
    const double doubles[kVariants] = {1e308, -1e308, NAN, INFINITY};
    std::vector<Value> arguments;
    for (const auto& parameter : member.Signature().parameters) {
        const auto& type = parameter.type;
        if (type.isArray && type.kind == ValueType::Double) {
            arguments.emplace_back(std::vector<double>(1000, doubles[variant]));
        } else if (type.isArray && (type.kind == ValueType::Integer || type.kind == ValueType::Color)) {
            arguments.emplace_back(std::vector<int32_t>(1000, integers[variant]));
        } else if (type.isArray && type.kind == ValueType::String) {
            arguments.emplace_back(
                fw::plugin::MakeStringArray(std::vector<std::optional<std::string>>(100, std::string(1000, 'x'))));
        } else if (type.kind == ValueType::String) {
            arguments.emplace_back(variant == 0 ? Value(std::string(100000, 'W')) : Value("<*size=99999*>{value}"));
        } else if (type.IsReference()) {
            arguments.emplace_back(Value());
        } else if (type.kind == ValueType::Double) {
            arguments.emplace_back(doubles[variant]);
        } else if (type.kind == ValueType::Boolean) {
            arguments.emplace_back(variant % 2 == 0);
        } else {
            arguments.emplace_back(integers[variant]);
        }
    }
    return arguments;
}

// Every method the class itself declares (its superclasses' are other tests').
void callEveryMethod(const PluginHost& host, const std::string& className, const HostObject& object, int variant)
{
    for (const Member& member : host.FindClass(className)->Methods()) {
        if (member.Signature().name == "Constructor") continue;
        EXPECT_NO_THROW(host.Call(member, object, extremeArguments(member, variant)))
            << className << "." << member.DeclarationText() << " variant " << variant;
    }
}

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
        callEveryMethod(*host, "VxTTFTextQb", text, variant);
        callEveryMethod(*host, "VxDrawAreaQb", surface, variant);
        // The size asked for was refused or kept; either way the surface draws.
        const int32_t width = host->Call("VxDrawAreaQb.getWidth as integer", surface, {}).Integer();
        EXPECT_GE(width, 1);
        EXPECT_FALSE(host->Call("VxDrawAreaQb.outPNG as string", surface, {}).Object().IsNil()) << variant;
    }
    EXPECT_EQ(fw::plugin::LiveInstances(), 0);
}

TEST(ExtremeArguments, TheLayerKindsTakeThemAndTheChartStillDraws)
{
    auto host = plugintest::libraryHost();
    const std::vector<double> d{1, 2, 3, 4};
    const struct {
        const char* className;
        const char* add;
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
            callEveryMethod(*host, kind.className, layer, variant);
            HostObject picture = host->Call("VxBaseChartQb.makeChartPicture as picture", chart, {}).Object();
            EXPECT_EQ(fw::plugin::PictureWidth(picture), 200) << kind.className << " variant " << variant;
        }
    }
    EXPECT_EQ(fw::plugin::LiveInstances(), 0);
}

} // namespace

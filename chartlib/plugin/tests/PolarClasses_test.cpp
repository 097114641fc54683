// The polar layer classes and the angular axis class through the plug-in
// host: each method reaches the engine as its C export does (two charts,
// one set through the host, one through the exports, give the same image
// and the same maps), left-out arguments take their declared defaults, nil
// arguments and objects without an engine object do no harm, and objects
// made, called and dropped in a loop leave nothing behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/plugin/ClassRegistry.h"
#include "chartlib/plugin/Factories.h"
#include "framework/plugin/PluginHost.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

namespace {

using fw::plugin::HostObject;
using fw::plugin::PluginException;
using fw::plugin::PluginHost;
using fw::plugin::Value;

using capitest::kBlue;
using capitest::kRed;
using capitest::kTransparent;
using capitest::kWhite;

// Declaration keys of the methods the tests call.
namespace key {
// Checks the polar layer, axis and chart classes by doing the same work twice, once through the
// host's declared methods and once through the C exports, and comparing the images, map texts and
// coordinates that result. These strings select the host method to call, so each has to match its
// declaration exactly, down to the spaces around a default. The fixture makes the engine charts
// and wraps their layers as host objects. Further tests cover defaults, nil arguments, missing
// engine objects and lifetimes.
const char* const setData = "VxPolarLayerQb.setData(data() as double, colorvalue as integer=-1, name as string=\"\")";
const char* const setAngles = "VxPolarLayerQb.setAngles(data() as double)";
// This and the next three keys share one method name and differ only in their parameters. The key,
// not the argument types, picks the form that runs.
const char* const setSymbol = "VxPolarLayerQb.setDataSymbol(symbol as integer, size as integer=7, fillColor as "
                              "integer=-1, edgeColor as integer=-1, lineWidth as integer=1)";
const char* const setPolygonSymbol =
    "VxPolarLayerQb.setDataSymbol(polygon() as integer, size as integer=11, fillcolor as integer=-1, edgecolor as "
    "integer=-1)";
const char* const setAreaSymbol = "VxPolarLayerQb.setDataSymbol(area as VxDrawAreaQb)";
const char* const setFileSymbol = "VxPolarLayerQb.setDataSymbol(image as folderitem)";
const char* const setSymbolScale = "VxPolarLayerQb.setSymbolScale(data() as double, scaleType as integer=0)";
const char* const setLineWidth = "VxPolarLayerQb.setLineWidth(w as integer)";
const char* const setBorderColor = "VxPolarLayerQb.setBorderColor(edgeColor as integer)";
const char* const setLabelFormat = "VxPolarLayerQb.setDataLabelFormat(formatString as string)";
const char* const setLabelStyle = "VxPolarLayerQb.setDataLabelStyle(font as string=\"\", fontsize as double=8, "
                                  "fontcolor as integer=0, fontangle as double=0) as VxTextBoxQb";
const char* const customLabel =
    "VxPolarLayerQb.addCustomDataLabel(i as integer, label as string, font as string =\"\", fontSize as double = 8, "
    "fontColor as integer = &hffff0002, fontAngle as double=0)";
const char* const setMapWidth = "VxPolarLayerQb.setImageMapWidth(width as integer)";
const char* const setMap =
    "VxPolarLayerQb.setHTMLImageMap(url as string, queryFormat as string=\"\", extraAttr as string=\"\")";
const char* const getMap = "VxPolarLayerQb.getHTMLImageMap(url as string, queryFormat as string=\"\", extraAttr as "
                           "string=\"\", offsetX as integer=0, offsetY as integer=0) as string";
const char* const getCoor =
    "VxPolarLayerQb.getImageCoor(dataItem as integer, offsetX as integer=0, offsetY as integer=0) as string";
const char* const closeLoop = "VxPolarLineLayerQb.setCloseLoop(b as boolean)";
const char* const gapColor = "VxPolarLineLayerQb.setGapColor(lineColor as integer, lineWidth as integer)";
const char* const lineTension = "VxPolarSplineLineLayerQb.setTension(tension as double)";
const char* const areaTension = "VxPolarSplineAreaLayerQb.setTension(tension as double)";
const char* const oneMargin = "VxPolarVectorLayerQb.setVectorMargin(startMargin as double)";
const char* const twoMargins = "VxPolarVectorLayerQb.setVectorMargin(startMargin as double, endMargin as double)";
const char* const alignment = "VxPolarVectorLayerQb.setArrowAlignment(alignment as integer)";
const char* const setVector =
    "VxPolarVectorLayerQb.setVector(lengths() as double, directions() as double, lengthScale as integer=0)";
const char* const arrowHead = "VxPolarVectorLayerQb.setArrowHead(width as integer, height as integer)";
const char* const arrowHead2 = "VxPolarVectorLayerQb.setArrowHead(polygon() as integer)";
const char* const arrowStem = "VxPolarVectorLayerQb.setArrowStem(polygon() as integer)";
const char* const iconSize = "VxPolarVectorLayerQb.setIconSize(height as integer, width as integer=0)";
const char* const axisMap = "VxAngularAxisQb.getAxisImageMap(noOfSegments as integer, mapWidth as integer, url as "
                            "string, queryFormat as string=\"\", extraAttr as string=\"\", offsetX as integer=0, "
                            "offsetY as integer=0) as string";
const char* const labelMap = "VxAngularAxisQb.getHTMLImageMap(url as string, queryFormat as string=\"\", extraAttr "
                             "as string=\"\", offsetX as integer=0, offsetY as integer=0) as string";
const char* const radiusZone =
    "VxAngularAxisQb.addZone(startValue as double, endValue as double, startRadius as double, endRadius as double, "
    "fillColor as integer, edgeColor as integer)";
const char* const zone =
    "VxAngularAxisQb.addZone(startValue as double, endValue as double, fillColor as integer, edgeColor as integer=-1)";
const char* const linearScale = "VxAngularAxisQb.setLinearScale(lowerLimit as double, upperLimit as double, "
                                "majorTickInc as double=0, minorTickInc as double=0)";
const char* const labelledScale =
    "VxAngularAxisQb.setLinearScale(lowerLimit as double, upperLimit as double, labels() as string)";
const char* const labelGap = "VxAngularAxisQb.setLabelGap(d as integer)";
const char* const addLabel = "VxAngularAxisQb.addLabel(pos as double, label as string)";
const char* const numberLabels =
    "VxAngularAxisQb.setLabels(labels() as double, formatString as string=\"\") as VxTextBoxQb";
const char* const textLabels = "VxAngularAxisQb.setLabels(labels() as string) as VxTextBoxQb";
const char* const axisStyle = "VxAngularAxisQb.setLabelStyle(font as string=\"bold\", fontsize as double=8, "
                              "fontcolor as integer=&hffff0002, fontAngle as double=0) as VxTextBoxQb";
const char* const constructor = "VxPolarChartQb.Constructor(width as integer=640, height as integer=480, bgColor as "
                                "integer=&hffff0000, edgeColor as integer=&hff000000, raisedEffect as integer=0)";
const char* const plotArea = "VxPolarChartQb.setPlotArea(x as integer, y as integer, r as integer, bgColor as "
                             "integer=&hff000000, edgeColor as integer=&hff000000, edgeWidth as integer=1)";
const char* const plotAreaBg =
    "VxPolarChartQb.setPlotAreaBg(bgColor1 as integer, bgColor2 as integer, altRings as boolean = true)";
const char* const gridStyle = "VxPolarChartQb.setGridStyle(polygonGrid as boolean, gridOnTop as boolean=true)";
const char* const gridColor = "VxPolarChartQb.setGridColor(rGridColor as integer=&h80000000, rGridWidth as "
                              "integer=1, aGridColor as integer=&h80000000, aGridWidth as integer=1)";
const char* const startAngle = "VxPolarChartQb.setStartAngle(startAngle as double, clockwise as boolean=true)";
const char* const addLine =
    "VxPolarChartQb.addLineLayer(data() as double, colorvalue as integer=-1, name as string=\"\") as VxPolarLineLayerQb";
const char* const addDateLine =
    "VxPolarChartQb.addLineLayer(dates() as date, colorvalue as integer=-1, name as string=\"\") as VxPolarLineLayerQb";
const char* const addSplineLine = "VxPolarChartQb.addSplineLineLayer(data() as double, colorvalue as integer=-1, name "
                                  "as string=\"\") as VxPolarSplineLineLayerQb";
const char* const addDateSplineLine = "VxPolarChartQb.addSplineLineLayer(dates() as date, colorvalue as integer=-1, "
                                      "name as string=\"\") as VxPolarSplineLineLayerQb";
const char* const addArea =
    "VxPolarChartQb.addAreaLayer(data() as double, colorvalue as integer=-1, name as string=\"\") as VxPolarAreaLayerQb";
const char* const addDateArea =
    "VxPolarChartQb.addAreaLayer(dates() as date, colorvalue as integer=-1, name as string=\"\") as VxPolarAreaLayerQb";
const char* const addSplineArea = "VxPolarChartQb.addSplineAreaLayer(data() as double, colorvalue as integer=-1, name "
                                  "as string=\"\") as VxPolarSplineAreaLayerQb";
const char* const addDateSplineArea = "VxPolarChartQb.addSplineAreaLayer(dates() as date, colorvalue as integer=-1, "
                                      "name as string=\"\") as VxPolarSplineAreaLayerQb";
const char* const addVector = "VxPolarChartQb.addVectorLayer(rdata() as double, adata() as double, lengths() as "
                              "double, directions() as double, lengthScale as integer=0, colorvalue as integer=-1, "
                              "name as string=\"\") as VxPolarVectorLayerQb";
const char* const xCoor = "VxPolarChartQb.getXCoor(r as double, a as double) as integer";
const char* const yCoor = "VxPolarChartQb.getYCoor(r as double, a as double) as integer";
const char* const angular = "VxPolarChartQb.angularAxis as VxAngularAxisQb";
const char* const radial = "VxPolarChartQb.radialAxis as VxRadialAxisQb";
const char* const addLegend = "VxBaseChartQb.addLegend(x as integer, y as integer, vertical as boolean=true, font as "
                              "string=\"\", fontsize as double=10) as VxLegendBoxQb";
const char* const makeChart = "VxBaseChartQb.makeChart(format as integer) as string";
const char* const metrics = "VxBaseChartQb.getChartMetrics as string";
}  // namespace key

// Keeps a nil string apart from a string with text: nil gives nullopt, which the tests use to
// recognise an empty map.
std::optional<std::string> text(const Value& v) { return fw::plugin::StringBytes(v.Object()); }

// A nullopt element becomes a nil string in the host array, which lets a test put a gap in the
// middle of a label list.
HostObject strings(std::vector<std::optional<std::string>> texts) { return fw::plugin::MakeStringArray(texts); }

class PolarClasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last argument 0 leaves a FONTPATH that is already set in the environment alone.
        setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
        // Runs the entry function linked into this program instead of loading a library file. The
        // tests can therefore hand engine objects they made themselves to the host's methods.
        host = PluginHost::FromEntry(&pluginEntry);
    }

    // An engine chart of 300 x 300, centre (150, 150), radius 100, radius
    // scale 0 to 10, held by a binding as the chart class would hold it.
    pv::plugin::PolarChartBinding* newChart()
    {
        PolarChart* c = CPolarChart_create(300, 300, kWhite, kTransparent, 0);
        CPolarChart_setPlotArea(c, 150, 150, 100, kWhite, kTransparent, 1);
        // A scale of 0 to 10 over a radius of 100 pixels puts a value of 5 at 50 pixels from the
        // centre. The coordinate checks further down rely on this.
        CAxis_setLinearScale(CPolarChart_radialAxis(c), 0, 10, 2, 0);
        // The vector owns the binding through a pointer of its own, so the raw pointer returned
        // here stays valid when more charts are added and the vector moves its elements.
        charts.emplace_back(new pv::plugin::PolarChartBinding(c));
        return charts.back().get();
    }
    // Builds a host object the way the chart class would: the binding is made in the chart's own
    // store and lives as long as the chart's binding, while the host object takes over the
    // reference the factory returns. Dropping the object therefore leaves the binding in place.
    template <class Binding, class Handle>
    HostObject wrap(pv::plugin::PolarChartBinding* chart, Handle* layer, PluginObject (*factory)(Binding*, PluginObject))
    {
        return HostObject::Adopt(factory(chart->owned.make<Binding>(layer), nullptr));
    }
    static std::string png(pv::plugin::PolarChartBinding* chart)
    {
        const char* data = nullptr;
        int length = 0;
        // The image is copied out by length, since its bytes may contain zeros that would cut a C
        // string short. A failed drawing gives an empty string.
        if (!CBaseChart_makeChart2(chart->baseChart, 0, &data, &length)) return {};
        return std::string(data, static_cast<size_t>(length));
    }
    // Arguments missing from the end of the list are left for the host to fill from the defaults
    // in the key, which is how the tests exercise those defaults.
    Value call(const char* k, const HostObject& self, std::initializer_list<Value> args)
    {
        return host->Call(k, self, args);
    }

    std::unique_ptr<PluginHost> host;
    // Declared after the host, so the charts and their bindings are destroyed first, while the
    // host still exists. Host objects local to a test body are gone before either.
    std::vector<std::unique_ptr<pv::plugin::PolarChartBinding>> charts;
};

// Six points, 60 degrees apart. Code below passes the literal count 6 to the exports along with
// these arrays, so a change in length has to be made there too.
const std::vector<double> kRadii = {4, 6, 8, 5, 7, 3};
const std::vector<double> kAngles = {0, 60, 120, 180, 240, 300};

TEST_F(PolarClasses, LayerMethodsReachTheEngineAsTheirExportsDo)
{
    pv::plugin::PolarChartBinding* viaHost = newChart();
    pv::plugin::PolarChartBinding* viaExports = newChart();
    // Both layers start with a single point. If setData did not get through the host, the image
    // would keep that point and differ from the twin's six.
    const double one[] = {1};
    HostObject line = wrap(viaHost, CPolarChart_addLineLayer(viaHost->polarChart, one, 1, kBlue, nullptr),
                           &pv::plugin::wrapPolarLineLayer);
    PolarLineLayer* twin = CPolarChart_addLineLayer(viaExports->polarChart, one, 1, kBlue, nullptr);
    // The common setters take the base layer type, so the twin's handle is converted once with the
    // matching export. The host side needs no such step: a line layer object accepts the base
    // class's methods directly.
    PolarLayer* base = PolarLineLayer2PolarLayer(twin);
    ASSERT_FALSE(line.IsNil());

    call(key::setData, line, {kRadii, kRed, "wind"});
    CPolarLayer_setData(base, kRadii.data(), 6, kRed, "wind");
    call(key::setAngles, line, {kAngles});
    CPolarLayer_setAngles(base, kAngles.data(), 6);
    call(key::setSymbol, line, {2, 9, kBlue, kRed, 2});
    CPolarLayer_setDataSymbol(base, 2, 9, kBlue, kRed, 2);
    // The scale type is left out on the host side and has to arrive as the 0 written out in the
    // twin's call.
    call(key::setSymbolScale, line, {std::vector<double>{12, 14}});
    CPolarLayer_setSymbolScale(base, std::vector<double>{12, 14}.data(), 2, 0);
    call(key::setLineWidth, line, {3});
    CPolarLayer_setLineWidth(base, 3);
    call(key::setBorderColor, line, {kBlue});
    CPolarLayer_setBorderColor(base, kBlue);
    call(key::setLabelFormat, line, {"{value|1}"});
    CPolarLayer_setDataLabelFormat(base, "{value|1}");
    // Four arguments are left out here. The twin spells out what they should become: a null font,
    // size 8, colour 0xFFFF0002 and angle 0.
    call(key::customLabel, line, {2, "peak"});
    CPolarLayer_addCustomDataLabel(base, 2, "peak", nullptr, 8, static_cast<int>(0xFFFF0002u), 0);
    call(key::setMapWidth, line, {6});
    CPolarLayer_setImageMapWidth(base, 6);
    call(key::setMap, line, {"p.html", "{default}&n={name}"});
    CPolarLayer_setHTMLImageMap(base, "p.html", "{default}&n={name}", nullptr);
    call(key::closeLoop, line, {false});
    CPolarLineLayer_setCloseLoop(twin, false);
    call(key::gapColor, line, {kBlue, 2});
    CPolarLineLayer_setGapColor(twin, kBlue, 2);

    // One comparison covers the drawing setters above, since a value lost or altered on the way
    // shows as a difference in the image. The hot spot settings are compared through the map texts
    // that follow.
    EXPECT_EQ(png(viaHost), png(viaExports));
    EXPECT_EQ(text(call(key::getMap, line, {"", "", "class=a", 5, 7})),
              std::string(CPolarLayer_getHTMLImageMap(base, "", "", "class=a", 5, 7)));
    // Item 3 is the fourth point, radius 5 at 180 degrees. Items count from 0, so the six points
    // end at 5 and item 9 below has no hot spot.
    const std::optional<std::string> coords = text(call(key::getCoor, line, {3, 1, 2}));
    ASSERT_TRUE(coords.has_value());
    EXPECT_EQ(*coords, std::string(CPolarLayer_getImageCoor(base, 3, 1, 2)));
    EXPECT_NE(coords->find("coords="), std::string::npos);
    // No hot spot: nil.
    EXPECT_TRUE(call(key::getCoor, line, {9}).Object().IsNil());
}

TEST_F(PolarClasses, KindsReachTheirOwnExports)
{
    pv::plugin::PolarChartBinding* viaHost = newChart();
    pv::plugin::PolarChartBinding* viaExports = newChart();
    const double* r = kRadii.data();
    HostObject splineLine = wrap(viaHost, CPolarChart_addSplineLineLayer(viaHost->polarChart, r, 6, kRed, nullptr),
                                 &pv::plugin::wrapPolarSplineLineLayer);
    HostObject splineArea = wrap(viaHost, CPolarChart_addSplineAreaLayer(viaHost->polarChart, r, 6, 0x8000FF00, nullptr),
                                 &pv::plugin::wrapPolarSplineAreaLayer);
    HostObject area = wrap(viaHost, CPolarChart_addAreaLayer(viaHost->polarChart, r, 6, 0x80FF00FF, nullptr),
                           &pv::plugin::wrapPolarAreaLayer);
    // One length and one direction for each of the six radii. The angle array in the calls below
    // is null with count 0, so the points get the engine's own angles.
    const double len[] = {20, 30, 25, 15, 20, 35}, dir[] = {0, 45, 90, 135, 180, 225};
    HostObject vector = wrap(viaHost, CPolarChart_addVectorLayer(viaHost->polarChart, r, 6, nullptr, 0, len, 6, dir, 6,
                                                                  0, kBlue, "wind"),
                             &pv::plugin::wrapPolarVectorLayer);
    PolarSplineLineLayer* twinLine = CPolarChart_addSplineLineLayer(viaExports->polarChart, r, 6, kRed, nullptr);
    PolarSplineAreaLayer* twinArea = CPolarChart_addSplineAreaLayer(viaExports->polarChart, r, 6, 0x8000FF00, nullptr);
    PolarAreaLayer* twinPlain = CPolarChart_addAreaLayer(viaExports->polarChart, r, 6, 0x80FF00FF, nullptr);
    PolarVectorLayer* twinVector =
        CPolarChart_addVectorLayer(viaExports->polarChart, r, 6, nullptr, 0, len, 6, dir, 6, 0, kBlue, "wind");

    call(key::lineTension, splineLine, {0.5});
    CPolarSplineLineLayer_setTension(twinLine, 0.5);
    call(key::gapColor, splineLine, {kBlue, 1});  // a spline line layer is a line layer
    CPolarLineLayer_setGapColor(PolarSplineLineLayer2PolarLineLayer(twinLine), kBlue, 1);
    call(key::areaTension, splineArea, {-0.5});
    CPolarSplineAreaLayer_setTension(twinArea, -0.5);
    call(key::setBorderColor, area, {kRed});  // an area layer takes every common method
    CPolarLayer_setBorderColor(PolarAreaLayer2PolarLayer(twinPlain), kRed);
    // Six lengths but three directions: each array has to travel with its own count. The twin is
    // given 6 and 3, so a single count used for both would show in the image.
    call(key::setVector, vector, {std::vector<double>{30, 25, 20, 15, 10, 5}, std::vector<double>{90, 90, 90}, 0});
    const double len2[] = {30, 25, 20, 15, 10, 5}, dir2[] = {90, 90, 90};
    CPolarVectorLayer_setVector(twinVector, len2, 6, dir2, 3, 0);
    call(key::oneMargin, vector, {4.0});  // the end margin becomes the start margin
    // The one-margin form has no export of its own here. Its counterpart is the two-margin export
    // with 1.7e308 in the place of the end margin.
    CPolarVectorLayer_setVectorMargin(twinVector, 4, 1.7e308);
    call(key::alignment, vector, {5});
    CPolarVectorLayer_setArrowAlignment(twinVector, 5);
    call(key::arrowHead, vector, {10, 14});
    CPolarVectorLayer_setArrowHead(twinVector, 10, 14);
    // The width is left out and has to arrive as 0, as the twin's call shows.
    call(key::iconSize, vector, {12});
    CPolarVectorLayer_setIconSize(twinVector, 12, 0);
    EXPECT_EQ(png(viaHost), png(viaExports));

    // The other forms on two fresh charts.
    pv::plugin::PolarChartBinding* hostShapes = newChart();
    // Head sizes and head polygons set the same property, as do the one- and two-margin forms.
    // Fresh charts keep the settings of the first pair out of this comparison.
    pv::plugin::PolarChartBinding* exportShapes = newChart();
    HostObject shaped = wrap(hostShapes, CPolarChart_addVectorLayer(hostShapes->polarChart, r, 6, nullptr, 0, len, 6,
                                                                    dir, 6, 0, kBlue, nullptr),
                             &pv::plugin::wrapPolarVectorLayer);
    PolarVectorLayer* twinShaped =
        CPolarChart_addVectorLayer(exportShapes->polarChart, r, 6, nullptr, 0, len, 6, dir, 6, 0, kBlue, nullptr);
    // Corners are flat lists of x and y. The head's six numbers are three corners and the stem's
    // eight are four, and the exports take the count of numbers, 6 and 8, not of corners.
    const std::vector<int32_t> head = {0, 0, -6, -12, 6, -12}, stem = {-2, 0, 2, 0, 2, 100, -2, 100};
    call(key::arrowHead2, shaped, {head});
    CPolarVectorLayer_setArrowHead2(twinShaped, head.data(), 6);
    call(key::arrowStem, shaped, {stem});
    CPolarVectorLayer_setArrowStem(twinShaped, stem.data(), 8);
    call(key::twoMargins, shaped, {2.0, 6.0});
    CPolarVectorLayer_setVectorMargin(twinShaped, 2, 6);
    // The edge colour is left out and has to become -1, and the polygon count is again the six
    // numbers, not the three corners.
    call(key::setPolygonSymbol, shaped, {std::vector<int32_t>{0, 5, 5, -5, -5, -5}, 13, kRed});
    const int tri[] = {0, 5, 5, -5, -5, -5};
    CPolarLayer_setDataSymbol4(PolarVectorLayer2PolarLayer(twinShaped), tri, 6, 13, kRed, -1);
    EXPECT_EQ(png(hostShapes), png(exportShapes));
}

TEST_F(PolarClasses, AngularAxisMethodsReachTheEngineAsTheirExportsDo)
{
    pv::plugin::PolarChartBinding* viaHost = newChart();
    pv::plugin::PolarChartBinding* viaExports = newChart();
    // Both charts get the same line layer, so the axes start from the same data and a difference
    // in the image can only come from the axis calls.
    CPolarChart_addLineLayer(viaHost->polarChart, kRadii.data(), 6, kRed, nullptr);
    CPolarChart_addLineLayer(viaExports->polarChart, kRadii.data(), 6, kRed, nullptr);
    HostObject axis = wrap(viaHost, CPolarChart_angularAxis(viaHost->polarChart), &pv::plugin::wrapAngularAxis);
    AngularAxis* twin = CPolarChart_angularAxis(viaExports->polarChart);
    ASSERT_FALSE(axis.IsNil());

    // The nil element has to reach the engine as an empty text in the same place. Were it dropped,
    // the labels after it would move up by one and the two images would differ.
    call(key::textLabels, axis, {strings({"N", "E", std::nullopt, "W", "~~hidden", "-5"})});
    const char* names[] = {"N", "E", "", "W", "~~hidden", "-5"};
    CAngularAxis_setLabels(twin, names, 6);
    call(key::axisStyle, axis, {});  // every default: "bold", 8, the text colour, 0
    CAngularAxis_setLabelStyle(twin, "bold", 8, static_cast<int>(0xFFFF0002u), 0);
    call(key::labelGap, axis, {6});
    CAngularAxis_setLabelGap(twin, 6);
    // Position 1.5 lies between the second label, at 1, and the empty third one, at 2.
    call(key::addLabel, axis, {1.5, "SE"});
    CAngularAxis_addLabel(twin, 1.5, "SE");
    // The short form maps to CAngularAxis_addZone2 and the form with two radii to
    // CAngularAxis_addZone. Here the edge colour is left out and becomes -1.
    call(key::zone, axis, {0.5, 1.5, kBlue});
    CAngularAxis_addZone2(twin, 0.5, 1.5, kBlue, -1);
    call(key::radiusZone, axis, {3.0, 4.0, 2.0, 6.0, 0x80FF0000, kRed});
    CAngularAxis_addZone(twin, 3, 4, 2, 6, static_cast<int>(0x80FF0000u), kRed);
    EXPECT_EQ(png(viaHost), png(viaExports));
    EXPECT_EQ(text(call(key::labelMap, axis, {"a.html", nullptr, "title='{label}'"})),
              std::string(CAngularAxis_getHTMLImageMap(twin, "a.html", nullptr, "title='{label}'", 0, 0)));
    // Six labels make a scale six units long. Split in three it gives the segments 0 to 2, 2 to 4
    // and 4 to 6, and the label at the middle of the second one, position 3, is "W". The last two
    // arguments are the offsets, passed on in the same order.
    const std::optional<std::string> rim = text(call(key::axisMap, axis, {3, 8, "r.html", "{label}", "", 3, 4}));
    ASSERT_TRUE(rim.has_value());
    EXPECT_EQ(*rim, std::string(CAngularAxis_getAxisImageMap(twin, 3, 8, "r.html", "{label}", "", 3, 4)));
    // Three segments: their middles are the labels at 1, 3 and 5.
    EXPECT_NE(rim->find("href=\"r.html?W\""), std::string::npos);
    // With this url the engine gives no map text, which the host sees as nil.
    EXPECT_TRUE(call(key::labelMap, axis, {"{disable}"}).Object().IsNil());

    // Scales and number labels: the engine's angles follow.
    call(key::numberLabels, axis, {std::vector<double>{10, 20, 30, 40}});
    call(key::linearScale, axis, {0.0, 360.0, 90.0});
    // On a scale of 0 to 360 the value 90 is a quarter turn, which points right. Radius 5 is 50
    // pixels long, so x is 150 + 50 = 200.
    EXPECT_EQ(CPolarChart_getXCoor(viaHost->polarChart, 5, 90), 200);
    call(key::labelledScale, axis, {0.0, 4.0, nullptr});  // nil labels: count 0, the scale set
    // On a scale of 0 to 4 the value 1 is again a quarter turn, so x is 200 once more. Had the nil
    // labels stopped the call, the old scale of 360 would still hold and 1 would lie close to the
    // top.
    EXPECT_EQ(CPolarChart_getXCoor(viaHost->polarChart, 5, 1), 200);
}

TEST_F(PolarClasses, LeftOutAndNilArgumentsTakeTheirDefaults)
{
    pv::plugin::PolarChartBinding* viaHost = newChart();
    pv::plugin::PolarChartBinding* viaExports = newChart();
    // The legend brings layer names into the image, so a mistake in passing the left-out name
    // below can show up in the comparison.
    CBaseChart_addLegend(viaHost->baseChart, 5, 5, true, nullptr, 10);
    CBaseChart_addLegend(viaExports->baseChart, 5, 5, true, nullptr, 10);
    // The layer starts with null data and a count of 0, so the points in the image have to come
    // from the setData call that follows.
    HostObject layer = wrap(viaHost, CPolarChart_addLineLayer(viaHost->polarChart, nullptr, 0, kBlue, "old"),
                            &pv::plugin::wrapPolarLineLayer);
    PolarLayer* twin = PolarLineLayer2PolarLayer(CPolarChart_addLineLayer(viaExports->polarChart, nullptr, 0, kBlue, "old"));
    call(key::setData, layer, {kRadii});  // colour -1, the default name: null
    CPolarLayer_setData(twin, kRadii.data(), 6, -1, nullptr);
    call(key::customLabel, layer, {1, nullptr});  // a nil label: the empty text
    CPolarLayer_addCustomDataLabel(twin, 1, "", nullptr, 8, static_cast<int>(0xFFFF0002u), 0);
    // The nil file item still has to make a call, with a null path. The nil surface after it makes
    // none, which is why the twin has no counterpart for it.
    call(key::setFileSymbol, layer, {nullptr});  // a nil folder item: a null path
    CPolarLayer_setDataSymbol2(twin, nullptr);
    call(key::setAreaSymbol, layer, {nullptr});  // a nil surface: nothing
    EXPECT_EQ(png(viaHost), png(viaExports));
    // The label style comes back as a text box over the layer's own style.
    HostObject style = call(key::setLabelStyle, layer, {}).Object();
    ASSERT_FALSE(style.IsNil());
    call("VxTextBoxQb.setFontColor(colorvalue as integer)", style, {kRed});
    CTextBox_setFontColor(CPolarLayer_setDataLabelStyle(twin, nullptr, 8, 0, 0), kRed);
    call(key::setLabelFormat, layer, {"{value}"});
    CPolarLayer_setDataLabelFormat(twin, "{value}");
    EXPECT_EQ(png(viaHost), png(viaExports));
    // The query and the extra attribute are left out and have to arrive as null.
    EXPECT_EQ(text(call(key::getMap, layer, {"x.html"})),
              std::string(CPolarLayer_getHTMLImageMap(twin, "x.html", nullptr, nullptr, 0, 0)));
}

// Polar vector arrows take both head sizes; the XY vector layer's height
// has a default.
TEST_F(PolarClasses, PolarArrowHeadsHaveNoDefaultHeight)
{
    // Find goes by the exact declaration text. The same method with a default for the height is
    // not found, so callers have to give both sizes.
    EXPECT_NE(host->Find(key::arrowHead), nullptr);
    // This guards against copying the XY layer's declaration, which would make a height of 0
    // reachable by leaving the argument out.
    EXPECT_EQ(host->Find("VxPolarVectorLayerQb.setArrowHead(width as integer, height as integer=0)"), nullptr);
    // Differs from the known key only in the spaces around the equals signs, and is still not
    // found. Tidying those spaces in a declaration would break callers that bind by its text.
    EXPECT_EQ(host->Find("VxPolarLayerQb.addCustomDataLabel(i as integer, label as string, font as string=\"\", "
                         "fontSize as double=8, fontColor as integer=&hffff0002, fontAngle as double=0)"),
              nullptr);
    EXPECT_NE(host->Find(key::customLabel), nullptr);
}

TEST_F(PolarClasses, ObjectsWithoutAnEngineObjectRaiseNotInitialised)
{
    struct Case {
        const char* className;
        const char* method;
        // The list does not own its values. They live as long as the cases array because that
        // array is brace-initialised in place, so a Case should not be copied to something that
        // outlives it.
        std::initializer_list<Value> args;
    };
    // The cases mix methods a class declares itself with inherited ones, such as getHTMLImageMap
    // on a line layer. The check for a missing engine object therefore has to hold through the
    // class hierarchy.
    const Case cases[] = {
        {"VxPolarLayerQb", key::setLineWidth, {1}},
        {"VxPolarLineLayerQb", key::closeLoop, {true}},
        {"VxPolarLineLayerQb", key::getMap, {"u"}},
        {"VxPolarSplineLineLayerQb", key::lineTension, {0.5}},
        {"VxPolarAreaLayerQb", key::setData, {kRadii}},
        {"VxPolarSplineAreaLayerQb", key::areaTension, {0.5}},
        {"VxPolarVectorLayerQb", key::oneMargin, {1.0}},
        {"VxAngularAxisQb", key::textLabels, {strings({"a"})}},
        {"VxAngularAxisQb", key::axisMap, {4, 4, "u"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // New makes the object without running a chart method that would give it an engine layer
        // or axis. The object itself exists, but has nothing to work on.
        HostObject bare = host->New(c.className);
        ASSERT_FALSE(bare.IsNil());
        try {
            const Value result = host->Call(c.method, bare, c.args);
            // Reached only when the call returns normally, so a silent no-op counts as a failure
            // just as a wrong exception does.
            ADD_FAILURE() << "no exception";
        } catch (const PluginException& e) {
            // Class name and message are compared letter for letter, spelling included, since host
            // programs may match on either.
            EXPECT_EQ(e.ClassName, "VxNotInitialzedExceptionQb");
            EXPECT_EQ(e.Message, "Object not initialzed correctly.");
        }
    }
}

// Layer and axis objects made, called and dropped over and over: the
// bindings stay with the chart, the objects go (the sanitizers watch).
TEST_F(PolarClasses, MadeCalledAndDroppedInALoop)
{
    // One chart serves the 200 rounds, so its store grows by a binding for each wrapped object
    // while the host objects come and go.
    pv::plugin::PolarChartBinding* chart = newChart();
    for (int i = 0; i < 200; ++i) {
        HostObject layer = wrap(chart, CPolarChart_addLineLayer(chart->polarChart, kRadii.data(), 6, -1, nullptr),
                                &pv::plugin::wrapPolarLineLayer);
        call(key::setAngles, layer, {kAngles});
        call(key::setMap, layer, {"u.html"});
        HostObject axis = wrap(chart, CPolarChart_angularAxis(chart->polarChart), &pv::plugin::wrapAngularAxis);
        call(key::textLabels, axis, {strings({"a", "b"})});
        // The reference held here is the only one left after the calls, so neither method kept the
        // object. A count of 2 would mean a leak in each round.
        EXPECT_EQ(layer.ReferenceCount(), 1);
    }
    // The chart now holds 200 line layers, and it still has to draw after their host objects are
    // gone.
    EXPECT_FALSE(png(chart).empty());
}

// The chart class against an engine chart set through the exports: the same
// image, the same coordinates; dates become chart times; left-out names
// are null.
TEST_F(PolarClasses, ChartMethodsReachTheEngineAsTheirExportsDo)
{
    HostObject chart = host->New("VxPolarChartQb");
    call(key::constructor, chart, {360, 320, kWhite, kTransparent});
    // The repeat asks for 100 x 100. The twin stays at 360 x 320, and so does the size in the
    // metrics below, so a replaced chart would be noticed.
    call(key::constructor, chart, {100, 100});  // a second call keeps the first chart
    pv::plugin::PolarChartBinding* twin = newChart();
    // newChart gives a 300 x 300 chart, so its engine chart is destroyed and one of the right size
    // put in its place. Both pointers of the binding are replaced together, since the base pointer
    // is another view of the same chart and the old one is dead after the destroy.
    CBaseChart_destroy(twin->baseChart);
    twin->baseChart = PolarChart2BaseChart(twin->polarChart = CPolarChart_create(360, 320, kWhite, kTransparent, 0));
    PolarChart* c = twin->polarChart;

    call(key::plotArea, chart, {180, 170, 120});  // its colours: transparent, width 1
    CPolarChart_setPlotArea(c, 180, 170, 120, kTransparent, kTransparent, 1);
    call(key::plotAreaBg, chart, {0xEEEEFF, 0xFFFFEE});
    CPolarChart_setPlotAreaBg(c, 0xEEEEFF, 0xFFFFEE, true);
    call(key::gridStyle, chart, {false});
    CPolarChart_setGridStyle(c, false, true);
    // Only the first of four arguments is given. The others have to become width 1, colour
    // 0x80000000 and width 1 for the second set of grid lines.
    call(key::gridColor, chart, {0xC0C0C0});
    CPolarChart_setGridColor(c, 0xC0C0C0, 1, static_cast<int>(0x80000000u), 1);
    call(key::startAngle, chart, {30.0});
    CPolarChart_setStartAngle(c, 30, true);
    call(key::addLegend, chart, {5, 5});
    CBaseChart_addLegend(twin->baseChart, 5, 5, true, nullptr, 10);

    const std::vector<double> r = {40, 60, 80, 50, 70, 30}, len = {20, 30, 25}, dir = {0, 90, 180};
    // The dates are deliberately out of order: 2 January at midnight, 3 January at noon, 2 January
    // at 6 o'clock. The times below keep that order, so a conversion that sorted them or lost the
    // hour would change the layers.
    const HostObject days = fw::plugin::MakeObjectArray(std::vector<HostObject>{
        fw::plugin::MakeDate(1970, 1, 2), fw::plugin::MakeDate(1970, 1, 3, 12), fw::plugin::MakeDate(1970, 1, 2, 6)});
    const double times[] = {CChart_chartTime(1970, 1, 2, 0, 0, 0), CChart_chartTime(1970, 1, 3, 12, 0, 0),
        CChart_chartTime(1970, 1, 2, 6, 0, 0)};
    EXPECT_FALSE(call(key::addLine, chart, {r, kRed}).Object().IsNil());
    CPolarChart_addLineLayer(c, r.data(), 6, kRed, nullptr);
    EXPECT_FALSE(call(key::addDateLine, chart, {days, kBlue, "days"}).Object().IsNil());
    CPolarChart_addLineLayer(c, times, 3, kBlue, "days");
    EXPECT_FALSE(call(key::addSplineLine, chart, {r, 0x008000, "spline"}).Object().IsNil());
    CPolarChart_addSplineLineLayer(c, r.data(), 6, 0x008000, "spline");
    // With both colour and name left out, the date form has to pass -1 and null, just as the
    // number form does.
    EXPECT_FALSE(call(key::addDateSplineLine, chart, {days}).Object().IsNil());
    CPolarChart_addSplineLineLayer(c, times, 3, -1, nullptr);
    EXPECT_FALSE(call(key::addArea, chart, {r, 0x80FF8000, "area"}).Object().IsNil());
    CPolarChart_addAreaLayer(c, r.data(), 6, static_cast<int>(0x80FF8000u), "area");
    EXPECT_FALSE(call(key::addDateArea, chart, {days, 0x8000FFFF}).Object().IsNil());
    CPolarChart_addAreaLayer(c, times, 3, static_cast<int>(0x8000FFFFu), nullptr);
    EXPECT_FALSE(call(key::addSplineArea, chart, {r, 0x80808000}).Object().IsNil());
    CPolarChart_addSplineAreaLayer(c, r.data(), 6, static_cast<int>(0x80808000u), nullptr);
    EXPECT_FALSE(call(key::addDateSplineArea, chart, {days, 0x80008080, "late"}).Object().IsNil());
    CPolarChart_addSplineAreaLayer(c, times, 3, static_cast<int>(0x80008080u), "late");
    // An empty angle array has to act like none, a null pointer with count 0. The three lengths
    // and directions for six radii keep their own count of 3.
    EXPECT_FALSE(call(key::addVector, chart, {r, std::vector<double>{}, len, dir}).Object().IsNil());
    CPolarChart_addVectorLayer(c, r.data(), 6, nullptr, 0, len.data(), 3, dir.data(), 3, 0, -1, nullptr);

    // Two angular-axis objects over the one engine axis.
    HostObject first = call(key::angular, chart, {}).Object();
    HostObject second = call(key::angular, chart, {}).Object();
    ASSERT_FALSE(first.IsNil());
    // Each request makes a new host object. The scale is set through the first and the label gap
    // through the second, and the twin's single axis takes both, so the images agree only if the
    // two objects share one engine axis.
    EXPECT_FALSE(first == second);
    call(key::linearScale, first, {0.0, 360.0, 45.0});
    call(key::labelGap, second, {9});
    CAngularAxis_setLinearScale(CPolarChart_angularAxis(c), 0, 360, 45, 0);
    CAngularAxis_setLabelGap(CPolarChart_angularAxis(c), 9);

    const std::optional<std::string> image = text(call(key::makeChart, chart, {0}));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(*image, png(twin));
    // The 12 characters are exactly the width and height fields. A nil result becomes an empty
    // text, so it fails the comparison instead of throwing.
    EXPECT_EQ(text(call(key::metrics, chart, {})).value_or("").substr(0, 12), "w=360&h=320&");
    // The date layers set the radius scale: a radius of one of their times.
    const double radius = times[1];
    for (double angle : {0.0, 100.0, 250.0}) {
        EXPECT_EQ(call(key::xCoor, chart, {radius, angle}).Integer(), CPolarChart_getXCoor(c, radius, angle));
        EXPECT_EQ(call(key::yCoor, chart, {radius, angle}).Integer(), CPolarChart_getYCoor(c, radius, angle));
    }
    // Makes sure the agreement above is not that of two constants. With the start at 30 degrees
    // clockwise, the angles 100 and 250 point to 130 and 280 degrees, one right and one left of
    // the centre.
    EXPECT_NE(call(key::xCoor, chart, {radius, 100.0}).Integer(), call(key::xCoor, chart, {radius, 250.0}).Integer());
}

// The radius axis comes back as an object whenever the host knows its class.
TEST_F(PolarClasses, TheRadiusAxisIsAnObjectOfItsClassOrNil)
{
    HostObject chart = host->New("VxPolarChartQb");
    call(key::constructor, chart, {200, 200});
    // Whether the class is registered is read from the host, so the expectation follows the
    // registry: an object if VxRadialAxisQb is there, nil if not.
    bool known = false;
    for (const fw::plugin::HostClass* cls : host->RegisteredClasses()) known |= cls->Name() == "VxRadialAxisQb";
    // Asked twice, since a second request has to give the same answer as the first.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(call(key::radial, chart, {}).Object().IsNil(), !known);
}

// Layers and axes keep their chart: the host's last reference to the chart
// may go first, and each of them still works, over and over.
TEST_F(PolarClasses, LayersAndAxesOutliveTheChartsHostReference)
{
    for (int i = 0; i < 50; ++i) {
        HostObject layer, axis;
        {
            // The chart object lives only in this inner block. When it ends, the layer and the
            // axis are all the host still holds, and the calls after it need the engine chart to
            // be alive through them.
            HostObject chart = host->New("VxPolarChartQb");
            call(key::constructor, chart, {200, 200});
            layer = call(key::addLine, chart, {kRadii}).Object();
            axis = call(key::angular, chart, {}).Object();
        }
        call(key::setMap, layer, {"u.html"});
        call(key::textLabels, axis, {strings({"a", "b", "c"})});
        const std::optional<std::string> map = text(call(key::getMap, layer, {"u.html"}));
        // ASSERT leaves the test here on failure, before the empty optional would be dereferenced
        // on the next line.
        ASSERT_TRUE(map.has_value());
        EXPECT_NE(map->find("u.html?"), std::string::npos);
        // The chart was never drawn, so no label was painted and the label
        // map has no area: an empty text reaches the host as nil.
        EXPECT_EQ(text(call(key::labelMap, axis, {"a.html"})), std::nullopt);
        // The rim map needs no drawing: three segments of the labels' scale.
        const std::optional<std::string> rim = text(call(key::axisMap, axis, {3, 8, "r.html", "{value}"}));
        // Three labels make a scale three units long. Its three segments have their middles at
        // 0.5, 1.5 and 2.5, and the second of these is the value looked for in the link.
        ASSERT_TRUE(rim.has_value());
        EXPECT_NE(rim->find("href=\"r.html?1.5\""), std::string::npos) << *rim;
    }
}

}  // namespace

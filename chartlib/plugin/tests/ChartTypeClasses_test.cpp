// The pie, pyramid and meter classes through the framework's plug-in host:
// their registered texts against classes.txt byte for byte, the arguments
// each method hands the engine (left-out markers, nil arrays and texts),
// sub-objects out of range, views cut off by a later setData or a second
// Constructor, the not-initialised path, and create-call-drop cycles that
// AddressSanitizer and LeakSanitizer watch.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "chartlib/charttypes/AngularMeterImpl.h"
#include "chartlib/charttypes/LinearMeterImpl.h"
#include "chartlib/charttypes/PieChartImpl.h"
#include "chartlib/charttypes/PyramidChartImpl.h"
#include "chartlib/plugin/ChartTypeBindings.h"
#include "chartlib/plugin/ClassRegistry.h"
#include "chartlib/plugin/HostCallbacks.h"
#include "chartlib/plugin/PluginFrame.h"
#include "framework/plugin/PluginHost.h"

namespace pv::plugin {

// These declarations stand outside the unnamed namespace on purpose: inside it they would name
// different objects with internal linkage and not reach the definitions linked in from elsewhere.
extern PluginClassDefinition VxPieChartQbDefinition, VxSectorQbDefinition, VxPyramidChartQbDefinition,
    VxPyramidLayerQbDefinition, VxBaseMeterQbDefinition, VxLinearMeterQbDefinition, VxAngularMeterQbDefinition,
    VxMeterPointerQbDefinition;

namespace {

using fw::plugin::HostObject;
using fw::plugin::PluginException;
using fw::plugin::PluginHost;
using fw::plugin::Value;

// constructorOf searches this table, and the class table test expects to compare exactly as many
// classes as it has entries, eight. A class added here needs that number changed as well.
PluginClassDefinition* const kOwnClasses[] = {&VxPieChartQbDefinition, &VxSectorQbDefinition,
    &VxPyramidChartQbDefinition, &VxPyramidLayerQbDefinition, &VxBaseMeterQbDefinition, &VxLinearMeterQbDefinition,
    &VxAngularMeterQbDefinition, &VxMeterPointerQbDefinition};

// The tests make calls through the host as a program would, then look at the engine objects
// directly through the static accessors below. That shows what a method really handed over, not
// just what a getter reports.
struct ChartTypeClasses : ::testing::Test {
    // This runs before the test body, so the variable is set before the test makes its first
    // chart. The last argument replaces a value already in the environment.
    void SetUp() override { setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 1); }
    // The library's own entry, linked in, so that the test reads the engine
    // objects behind the host objects.
    std::unique_ptr<PluginHost> host = PluginHost::FromEntry(&pluginEntry);

    // New and the Constructor call belong together, because an object without the second has no
    // engine chart. Arguments left off the end take the declared defaults, so a pie chart made
    // without arguments is 640 by 480.
    HostObject construct(const char* className, std::initializer_list<Value> arguments = {})
    {
        HostObject object = host->New(className);
        host->Call(std::string(className) + ".Constructor" + constructorOf(className), object, arguments);
        return object;
    }
    // Returns what follows the 11 letters of "Constructor" in the registered declaration, that is
    // the parameter list with its defaults, so the tests need not repeat it. An unknown class, or
    // one without a constructor, gives an empty string.
    static std::string constructorOf(const char* className)
    {
        for (PluginClassDefinition* d : kOwnClasses)
            if (std::strcmp(d->name, className) == 0)
                for (uintptr_t i = 0; i < d->methodCount; ++i)
                    if (std::strncmp(d->methods[i].declaration, "Constructor", 11) == 0)
                        return d->methods[i].declaration + 11;
        return "";
    }
    Value call(const HostObject& self, const std::string& key, std::initializer_list<Value> arguments = {})
    {
        return host->Call(key, self, arguments);
    }
    // True when the call raised the not-initialised exception.
    bool refused(const HostObject& self, const std::string& key, std::initializer_list<Value> arguments = {})
    {
        // True needs both the class name and the message to match. Another plug-in exception or a
        // call that goes through gives false, and an exception of any other type leaves the helper
        // and fails the test.
        try {
            host->Call(key, self, arguments);
        } catch (const PluginException& e) {
            return e.ClassName == "VxNotInitialzedExceptionQb" && e.Message == "Object not initialzed correctly.";
        }
        return false;
    }
    // The reference points into the host object's own data, so the object has to stay held while
    // it is used.
    static ChartInstanceData& chartData(const HostObject& o) { return *instanceData<ChartInstanceData>(o.Raw()); }
    // The cast is not checked at run time, and the chart pointer is followed without a null test.
    // Pass only an object of this class whose Constructor has run, and fetch the reference again
    // after a second Constructor.
    static PieChartImpl& pie(const HostObject& o) { return *static_cast<PieChartImpl*>(chartData(o).pieChart->pieChart); }
    static PyramidChartImpl& pyramid(const HostObject& o)
    {
        return *static_cast<PyramidChartImpl*>(chartData(o).pyramidChart->pyramidChart);
    }
    static AngularMeterImpl& dial(const HostObject& o)
    {
        return *static_cast<AngularMeterImpl*>(chartData(o).angularMeter->angularMeter);
    }
};

// An entry of nullopt becomes a nil string in the array, which is different from an empty one.
HostObject strings(std::vector<std::optional<std::string>> texts) { return fw::plugin::MakeStringArray(texts); }

TEST_F(ChartTypeClasses, RegisteredTextsMatchTheClassTable)
{
    std::ifstream in(PV_SOURCE_DIR "/chartlib/plugin/classes.txt");
    std::string line, current;
    std::vector<std::string> texts;
    int compared = 0;
    // Compares the methods collected for the class named in current with the registered ones.
    // Classes of the table that are not among kOwnClasses match nothing and are passed over, as is
    // the empty name at the first call.
    auto finish = [&] {
        for (PluginClassDefinition* d : kOwnClasses) {
            if (current != d->name) continue;
            std::vector<std::string> own;
            for (uintptr_t i = 0; i < d->methodCount; ++i) {
                own.push_back(d->methods[i].declaration);
                EXPECT_EQ(d->methods[i].flags, 4u) << current;
            }
            // Whole vectors are compared, so the order and number of the methods count as well as
            // their texts.
            EXPECT_EQ(own, texts) << current;
            EXPECT_EQ(d->sharedMethodCount, 0u);
            EXPECT_EQ(d->constantCount, 0u);
            ++compared;
        }
    };
    while (std::getline(in, line)) {
        if (line.rfind("class\t", 0) == 0) {
            // The previous class has to be checked before its name and method list are overwritten
            // below.
            finish();
            // Fields are separated by tabs. For "class\tA\tB" a is 6, b is 7 and c is npos; the
            // length c - b - 1 is then huge and substr stops at the end of the line, giving "B". A
            // further field after the superclass is cut off by c.
            const size_t a = line.find('\t') + 1, b = line.find('\t', a), c = line.find('\t', b + 1);
            current = line.substr(a, b - a);
            texts.clear();
            for (PluginClassDefinition* d : kOwnClasses)
                if (current == d->name) {
                    const std::string super = line.substr(b + 1, c - b - 1);
                    // A class without a superclass is registered with a null name and written as
                    // "-" in the table.
                    EXPECT_EQ(d->superName ? d->superName : "-", super) << current;
                }
        } else if (line.rfind("method\t", 0) == 0) {
            // Seven characters are "method" and its tab; the rest of the line is the declaration,
            // kept unchanged.
            texts.push_back(line.substr(7));
        }
    }
    // No class line follows the last class, so it has to be finished here.
    finish();
    // Guards against an empty pass: with an unreadable file or a missing class the loops above
    // would compare too little and still report no difference.
    EXPECT_EQ(compared, 8);
    // Sector and layer objects carry instance data of their own. The pie class declares none,
    // although chartData finds a ChartInstanceData in its objects.
    EXPECT_EQ(VxSectorQbDefinition.dataSize, sizeof(SectorInstanceData));
    EXPECT_EQ(VxPyramidLayerQbDefinition.dataSize, sizeof(PyramidLayerInstanceData));
    EXPECT_EQ(VxPieChartQbDefinition.dataSize, 0u);
}

TEST_F(ChartTypeClasses, PieChartForwardsItsArguments)
{
    HostObject chart = construct("VxPieChartQb");
    EXPECT_EQ(pie(chart).getWidth(), 640);
    EXPECT_EQ(pie(chart).getHeight(), 480);
    // Three values come with two labels, the second nil. The shorter array is accepted, and the
    // nil entry arrives as an empty label.
    call(chart, "VxPieChartQb.setData(data() as double, label() as string)",
        {std::vector<double>{1, 2, 3}, Value(strings({"a", std::nullopt}))});
    ASSERT_EQ(pie(chart).sectors.size(), 3u);
    EXPECT_EQ(pie(chart).sectors[0]->label, "a");
    EXPECT_EQ(pie(chart).sectors[1]->label, "");
    call(chart, "VxPieChartQb.set3D(depth as integer=-1, angle as double=-1, shadowMode as boolean=false)");
    EXPECT_EQ(pie(chart).depth, 24);  // 480 / 20
    // The overload with an array is chosen by its key alone. The angle is left out and takes the
    // 45 of this declaration, not the -1 of the one above.
    call(chart, "VxPieChartQb.set3D(depths() as double, angle as double=45, shadowMode as boolean=false)",
        {std::vector<double>{5, 6}});
    EXPECT_EQ(pie(chart).sectorDepths, (std::vector<double>{5, 6}));
    EXPECT_EQ(pie(chart).tiltAngle, 45);
    // Counter-clockwise from 30 degrees is stored as 30 - 360 = -330, the same direction with a
    // negative sign.
    call(chart, "VxPieChartQb.setStartAngle(startAngle as double, clockWise as boolean=true)", {30.0, false});
    EXPECT_EQ(pie(chart).startAngle, -330);
    // The nil text has to reach the engine as an empty string; EXPECT_STREQ would fail on a null
    // pointer.
    call(chart, "VxPieChartQb.setLabelFormat(formatString as string)", {nullptr});
    EXPECT_STREQ(pie(chart).labelPrototype.getText(), "");
    HostObject style = call(chart,
        "VxPieChartQb.setLabelStyle(font as string=\"\", fontsize as double=8, fontColor as integer=&hffff0002) as "
        "VxTextBoxQb", {nullptr, 11.0}).Object();
    EXPECT_FALSE(style.IsNil());
    EXPECT_EQ(pie(chart).labelPrototype.fontSizeSetting(), 11);

    // One sector number, two objects over one sector; nothing past the end.
    HostObject a = call(chart, "VxPieChartQb.sector(sectorNo as integer) as VxSectorQb", {int32_t{1}}).Object();
    HostObject b = call(chart, "VxPieChartQb.sector(sectorNo as integer) as VxSectorQb", {int32_t{1}}).Object();
    EXPECT_FALSE(a.IsNil());
    EXPECT_FALSE(a == b);
    // Sector numbers start at 0, so with three sectors 3 is the first one past the end. It and -1
    // give nil without an exception.
    EXPECT_TRUE(call(chart, "VxPieChartQb.sector(sectorNo as integer) as VxSectorQb", {int32_t{3}}).Object().IsNil());
    EXPECT_TRUE(call(chart, "VxPieChartQb.sector(sectorNo as integer) as VxSectorQb", {int32_t{-1}}).Object().IsNil());
    call(a, "VxSectorQb.setColor(colorvalue as integer, edgeColor as integer=-1, joinLineColor as integer=-1)",
        {int32_t{0x123456}});
    EXPECT_EQ(pie(chart).sectors[1]->color, 0x123456u);
    // The call goes through b although the colour was set through a; both changes land in sector
    // 1. The left-out distance reaches the engine as -1, unresolved.
    call(b, "VxSectorQb.setExplode(distance as integer=-1)");
    EXPECT_EQ(pie(chart).sectors[1]->explodeDistance, -1);
    call(b, "VxSectorQb.setLabelFormat(formatString as string=\"\")", {"x"});
    EXPECT_STREQ(pie(chart).sectors[1]->labelBox.getText(), "x");
    // The coordinates of a sector never laid out: the engine's empty text, nil.
    EXPECT_TRUE(call(a, "VxSectorQb.getImageCoor(offsetX as integer=0, offsetY as integer=0) as string").Object().IsNil());

    // A later setData replaces the sectors: the old objects are refused.
    call(chart, "VxPieChartQb.setData(data() as double)", {std::vector<double>{4, 4}});
    // The new data has a sector 1 too, so the old object could be bound to it by number. It must
    // be refused instead, and the untouched distance of 0 below shows that the 9 went nowhere.
    EXPECT_TRUE(refused(a, "VxSectorQb.setExplode(distance as integer=-1)", {int32_t{9}}));
    EXPECT_EQ(pie(chart).sectors[1]->explodeDistance, 0);
    // A nil array is no data.
    call(chart, "VxPieChartQb.setData(data() as double)", {nullptr});
    EXPECT_TRUE(pie(chart).sectors.empty());
    EXPECT_TRUE(call(chart, "VxPieChartQb.sector(sectorNo as integer) as VxSectorQb", {int32_t{0}}).Object().IsNil());
}

TEST_F(ChartTypeClasses, JoinLineGapsLeaveTheirMarkers)
{
    HostObject chart = construct("VxPyramidChartQb");
    // The three keys differ only in how many values they take, and each is a method of its own. On
    // the chart a left-out margin comes out as 10 and a left-out text gap as 3.
    const std::string one = "VxPyramidChartQb.setJoinLineGap(pyramidGap as integer)";
    const std::string two = "VxPyramidChartQb.setJoinLineGap(pyramidGap as integer, pyramidMargin as integer)";
    const std::string three =
        "VxPyramidChartQb.setJoinLineGap(pyramidGap as integer, pyramidMargin as integer, textGap as integer)";
    call(chart, one, {int32_t{7}});
    EXPECT_EQ(pyramid(chart).pyramidGap, 7);
    EXPECT_EQ(pyramid(chart).pyramidMargin, 10);
    EXPECT_EQ(pyramid(chart).textGap, 3);
    call(chart, two, {int32_t{8}, int32_t{9}});
    EXPECT_EQ(pyramid(chart).pyramidMargin, 9);
    EXPECT_EQ(pyramid(chart).textGap, 3);
    call(chart, three, {int32_t{1}, int32_t{2}, int32_t{4}});
    EXPECT_EQ(pyramid(chart).textGap, 4);

    // Two values make layers 0 and 1, with a label for the first only. Layer 1 is used below and
    // number 2 is past the end.
    call(chart, "VxPyramidChartQb.setData(data() as double, labels() as string)",
        {std::vector<double>{1, 2}, Value(strings({"p"}))});
    HostObject layer =
        call(chart, "VxPyramidChartQb.getLayer(layerNo as integer) as VxPyramidLayerQb", {int32_t{1}}).Object();
    ASSERT_FALSE(layer.IsNil());
    EXPECT_TRUE(call(chart, "VxPyramidChartQb.getLayer(layerNo as integer) as VxPyramidLayerQb", {int32_t{2}})
                    .Object()
                    .IsNil());
    // The reference stays good only until the next setData, which replaces the layers; it is not
    // used after that call.
    PyramidLayerImpl& engine = *pyramid(chart).layers[1];
    call(layer, "VxPyramidLayerQb.setJoinLineGap(pyramidGap as integer)", {int32_t{5}});
    EXPECT_EQ(engine.pyramidGap, 5);
    // On a layer the left-out gaps become kPyramidGapUnset, where the chart's methods gave 10 and
    // 3.
    EXPECT_EQ(engine.pyramidMargin, kPyramidGapUnset);
    EXPECT_EQ(engine.textGap, kPyramidGapUnset);
    call(layer, "VxPyramidLayerQb.setJoinLineGap(pyramidGap as integer, pyramidMargin as integer)",
        {int32_t{5}, int32_t{6}});
    EXPECT_EQ(engine.pyramidMargin, 6);
    EXPECT_EQ(engine.textGap, kPyramidGapUnset);
    call(layer,
        "VxPyramidLayerQb.setJoinLineGap(pyramidGap as integer, pyramidMargin as integer, textGap as integer)",
        {int32_t{5}, int32_t{6}, int32_t{-3}});
    // A negative gap given by the caller is kept as it is and not taken for a left-out one.
    EXPECT_EQ(engine.textGap, -3);
    // Label texts go as texts, never null: the defaults empty the template.
    call(chart, "VxPyramidChartQb.setCenterLabel(labelTemplate as string=\"\", font as string=\"\", fontSize as "
                "double=-1, fontColor as integer=-1) as VxTextBoxQb", {"{label}"});
    call(layer, "VxPyramidLayerQb.setCenterLabel(labelTemplate as string=\"\", font as string=\"\", fontSize as "
                "double=-1, fontColor as integer=-1) as VxTextBoxQb");
    // The qualified name calls exactly TextBoxImpl2's getText, even where a derived class has its
    // own.
    EXPECT_STREQ(pyramid(chart).centerPrototype.TextBoxImpl2::getText(), "{label}");
    EXPECT_STREQ(engine.centerLabel->TextBoxImpl2::getText(), "");

    // A layer from before a later setData is refused; the chart's new layer is untouched.
    call(chart, "VxPyramidChartQb.setData(data() as double)", {std::vector<double>{3, 3}});
    // The new data again has a layer 1. The old object must not pass its colour on to it, which
    // the next line checks.
    EXPECT_TRUE(refused(layer, "VxPyramidLayerQb.setColor(ColorValue as integer)", {int32_t{0x112233}}));
    EXPECT_NE(pyramid(chart).layers[1]->color, 0x112233u);
}

TEST_F(ChartTypeClasses, MetersAndPointersForwardTheirArguments)
{
    HostObject meter = construct("VxAngularMeterQb", {int32_t{300}, int32_t{200}});
    EXPECT_EQ(dial(meter).getWidth(), 300);
    // With only the major length given, the second entry becomes 6. The third is half of the
    // second in both calls: 6 gives 3, and the explicit 8 below gives 4.
    call(meter, "VxBaseMeterQb.setTickLength(majorLen as integer)", {int32_t{10}});
    EXPECT_EQ(dial(meter).tickLength[1], 6);
    EXPECT_EQ(dial(meter).tickLength[2], 3);
    call(meter, "VxBaseMeterQb.setTickLength(majorLen as integer, minorLen as integer)", {int32_t{20}, int32_t{8}});
    EXPECT_EQ(dial(meter).tickLength[2], 4);
    // No scale has been set on this meter yet, so there are no ticks and the result is nil.
    EXPECT_TRUE(call(meter, "VxBaseMeterQb.getTicks as VxArrayQb").Object().IsNil());
    // Nil labels leave the label list empty, while the limits are still taken over.
    call(meter, "VxBaseMeterQb.setScale(lowerLimit as double, upperLimit as double, labels() as string)",
        {0.0, 10.0, nullptr});
    EXPECT_TRUE(dial(meter).labels.empty());
    EXPECT_EQ(dial(meter).upperLimit, 10);
    call(meter, "VxBaseMeterQb.setScale(lowerLimit as double, upperLimit as double, labels() as double, formatstring "
                "as string=\"\")", {0.0, 10.0, std::vector<double>{-2, 3}, nullptr});
    // A negative number gets a backslash before its minus sign, so the text is the three
    // characters \-2.
    EXPECT_EQ(dial(meter).labels[0], "\\-2");
    // The method is called once to test for nil and again for the text, so a nil result shows as
    // "<nil>" in the failure message instead of dereferencing an empty optional. The two labels
    // sit at the ends of the scale 0 to 10, so 10 reads "3".
    const std::string label = call(meter, "VxBaseMeterQb.getLabel(v as double) as string", {10.0}).Object().IsNil()
                                  ? "<nil>"
                                  : *fw::plugin::StringBytes(
                                        call(meter, "VxBaseMeterQb.getLabel(v as double) as string", {10.0}).Object());
    EXPECT_EQ(label, "3");
    // The meter's position has not been set at this point, and the coordinate comes back as 0
    // without an exception.
    EXPECT_EQ(call(meter, "VxBaseMeterQb.getCoor(v as double) as integer", {5.0}).Integer(), 0);
    call(meter, "VxAngularMeterQb.addZone(startValue as double, endValue as double, fillColor as integer, edgeColor "
                "as integer=-1)", {0.0, 5.0, int32_t{0xFF0000}});
    EXPECT_EQ(dial(meter).drawObjs.size(), 1u);

    HostObject pointer = call(meter, "VxBaseMeterQb.addPointer(value as double, fillColor as integer=&hffff0001, "
                                     "edgeColor as integer=-1) as VxMeterPointerQb", {5.0}).Object();
    ASSERT_FALSE(pointer.IsNil());
    // The pointer was added last, after the zone, so back() is the right object. The cast is
    // unchecked: nothing else may be added to the meter between addPointer and this line.
    auto& engine = *static_cast<MeterPointerImpl*>(dial(meter).drawObjs.back());
    call(pointer, "VxMeterPointerQb.setShape(pointerType as integer, lengthRatio as double, widthRatio as double)",
        {int32_t{2}, 0.8, 1.5});
    // The method taking only a type must leave both ratios as the call before set them, 0.8 and
    // 1.5.
    call(pointer, "VxMeterPointerQb.setShape(pointerType as integer)", {int32_t{4}});
    EXPECT_EQ(engine.shape, 4);
    EXPECT_EQ(engine.lengthRatio, 0.8);
    EXPECT_EQ(engine.widthRatio, 1.5);
    // A coordinate list with a length ratio changes those two and again leaves the width ratio at
    // 1.5.
    call(pointer, "VxMeterPointerQb.setShape(pointerCoor() as integer, lengthRatio as double)",
        {std::vector<int32_t>{1, 2, 3, 4}, 0.5});
    EXPECT_EQ(engine.customShape, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(engine.lengthRatio, 0.5);
    EXPECT_EQ(engine.widthRatio, 1.5);
    // An empty list is accepted and removes the custom shape.
    call(pointer, "VxMeterPointerQb.setShape(pointerCoor() as integer)", {std::vector<int32_t>{}});
    EXPECT_TRUE(engine.customShape.empty());
    call(pointer, "VxMeterPointerQb.setColor(fillColor as integer, edgeColor as integer=-1)", {int32_t{0x00FF00}});
    // The default of -1 becomes all ones when stored as an unsigned 32-bit colour.
    EXPECT_EQ(engine.edgeColor, 0xFFFFFFFFu);

    HostObject bar = construct("VxLinearMeterQb", {int32_t{200}, int32_t{100}});
    HostObject zone = call(bar, "VxLinearMeterQb.addZone(startValue as double, endValue as double, colorvalue as "
                                "integer, label as string=\"\") as VxTextBoxQb", {1.0, 2.0, int32_t{0xFF}}).Object();
    // The label was left out, yet the zone still returns a text box.
    EXPECT_FALSE(zone.IsNil());
    call(bar, "VxLinearMeterQb.setMeter(leftX as integer, topY as integer, width as integer, height as integer, "
              "axisPos as integer=4, isReversed as boolean=false)", {int32_t{1}, int32_t{2}, int32_t{3}, int32_t{4}});
    auto& linear = *static_cast<LinearMeterImpl*>(chartData(bar).linearMeter->linearMeter);
    // The axis position comes from the default and the height from the fourth argument; that both
    // are 4 is a coincidence.
    EXPECT_EQ(linear.axisPosition, 4);
    EXPECT_EQ(linear.meterHeight, 4);
}

TEST_F(ChartTypeClasses, ObjectsWithoutEngineObjectsAreRefused)
{
    // Made with New, without Constructor or factory: every method is refused.
    HostObject pie = host->New("VxPieChartQb");
    EXPECT_TRUE(refused(pie, "VxPieChartQb.setPieSize(x as integer, y as integer, r as integer)",
        {int32_t{1}, int32_t{2}, int32_t{3}}));
    // This method gives nil for a number out of range. Without an engine chart it must raise
    // instead, so that the two cases stay distinct.
    EXPECT_TRUE(refused(pie, "VxPieChartQb.sector(sectorNo as integer) as VxSectorQb", {int32_t{0}}));
    HostObject base = host->New("VxBaseMeterQb");
    EXPECT_TRUE(refused(base, "VxBaseMeterQb.getCoor(v as double) as integer", {1.0}));
    HostObject dialWithout = host->New("VxAngularMeterQb");
    EXPECT_TRUE(refused(dialWithout, "VxAngularMeterQb.setCap(radius as integer, fillColor as integer, edgeColor as "
                                     "integer=&hffff0001)", {int32_t{3}, int32_t{0}}));
    // A pointer normally comes from a meter's addPointer. Made directly it belongs to no meter,
    // and the overloads taking an array must refuse it just like the plain ones.
    HostObject pointer = host->New("VxMeterPointerQb");
    EXPECT_TRUE(refused(pointer, "VxMeterPointerQb.setShape(pointerCoor() as integer, lengthRatio as double, "
                                 "widthRatio as double)", {std::vector<int32_t>{1, 2}, 1.0, 1.0}));
    EXPECT_TRUE(refused(pointer, "VxMeterPointerQb.setPos(value as double)", {1.0}));
    HostObject sector = host->New("VxSectorQb");
    EXPECT_TRUE(refused(sector, "VxSectorQb.getLabelCoor(offsetX as integer=0, offsetY as integer=0) as string"));
    HostObject layer = host->New("VxPyramidLayerQb");
    EXPECT_TRUE(refused(layer, "VxPyramidLayerQb.setLayerGap(layerGap as double)", {0.1}));
}

TEST_F(ChartTypeClasses, SecondConstructorReplacesTheChartAndCutsOffItsViews)
{
    HostObject chart = construct("VxPieChartQb");
    call(chart, "VxPieChartQb.setData(data() as double)", {std::vector<double>{1, 2}});
    HostObject sector = call(chart, "VxPieChartQb.sector(sectorNo as integer) as VxSectorQb", {int32_t{0}}).Object();
    // Kept only to compare addresses; after the second Constructor it must not be dereferenced.
    PieChartImpl* first = &pie(chart);
    // The same key as in construct, but without New: the host object stays and only the engine
    // chart behind it is replaced.
    host->Call("VxPieChartQb.Constructor" + constructorOf("VxPieChartQb"), chart,
        {int32_t{200}, int32_t{100}});
    EXPECT_NE(&pie(chart), first);
    EXPECT_EQ(pie(chart).getWidth(), 200);
    EXPECT_TRUE(refused(sector, "VxSectorQb.setExplode(distance as integer=-1)", {int32_t{4}}));
    // The chart object itself is not cut off: it takes data for its new engine chart as usual.
    call(chart, "VxPieChartQb.setData(data() as double)", {std::vector<double>{5}});
    EXPECT_EQ(pie(chart).sectors.size(), 1u);
}

TEST_F(ChartTypeClasses, SecondConstructorCutsOffWhatTheInheritedMethodsHandedOut)
{
    // Titles, legends, texts, lines, tables with their cells and the chart's
    // own surface all belong to the first chart: after a second Constructor
    // they must not reach it (AddressSanitizer watches every call below).
    const std::string title = "VxBaseChartQb.addTitle(text as string, font as string=\"\", fontsize as double=12, "
                              "fontColor as integer=&hffff0002, bgColor as integer=&hff000000, edgeColor as "
                              "integer=&hff000000) as VxTextBoxQb";
    const std::string legend = "VxBaseChartQb.addLegend(x as integer, y as integer, vertical as boolean=true, font "
                               "as string=\"\", fontsize as double=10) as VxLegendBoxQb";
    const std::string line = "VxBaseChartQb.addLine(x1 as integer, y1 as integer, x2 as integer, y2 as integer, "
                             "colorvalue as integer=&hffff0001, lineWidth as integer=1) as VxLineQb";
    const std::string table = "VxBaseChartQb.addTable(x as integer, y as integer, alignment as integer, col as "
                              "integer, row as integer) as VxMLTableQb";
    // All four classes inherit the methods called here, so one set of VxBaseChartQb keys serves
    // each of them.
    for (const char* kind : {"VxPieChartQb", "VxPyramidChartQb", "VxAngularMeterQb", "VxLinearMeterQb"}) {
        SCOPED_TRACE(kind);
        HostObject chart = construct(kind, {int32_t{200}, int32_t{100}});
        HostObject titleBox = call(chart, title, {"T"}).Object();
        HostObject legendBox = call(chart, legend, {int32_t{1}, int32_t{1}}).Object();
        HostObject lineObject = call(chart, line, {int32_t{1}, int32_t{1}, int32_t{5}, int32_t{5}}).Object();
        HostObject tableObject =
            call(chart, table, {int32_t{1}, int32_t{1}, int32_t{5}, int32_t{2}, int32_t{2}}).Object();
        // The cell was handed out by the table, not by the chart, so the cut-off has to reach
        // views of views as well.
        HostObject cell = call(tableObject, "VxMLTableQb.getCell(col as integer, row as integer) as VxTextBoxQb",
            {int32_t{0}, int32_t{0}}).Object();
        HostObject surface = call(chart, "VxBaseChartQb.getDrawArea as VxDrawAreaQb").Object();
        // Stops the test when a view is nil, because the calls below are meant to test cut-off
        // views, not missing ones.
        ASSERT_TRUE(titleBox && legendBox && lineObject && tableObject && cell && surface);
        host->Call(std::string(kind) + ".Constructor" + constructorOf(kind), chart, {int32_t{300}, int32_t{150}});
        // Unlike sectors and layers, which are refused, these views accept calls after the
        // cut-off: an exception here would end the test as a failure.
        call(titleBox, "VxTextBoxQb.setText(text as string)", {"after"});
        call(legendBox, "VxLegendBoxQb.setKeyBorder(edgeColor as integer, raisedEffect as integer=0)",
            {int32_t{1}});
        call(lineObject, "VxLineQb.setColor(c as integer)", {int32_t{1}});
        // The old table had two columns; cut off from its chart it reports 0 and does not reach
        // into the new chart.
        EXPECT_EQ(call(tableObject, "VxMLTableQb.getColCount as integer").Integer(), 0);
        call(cell, "VxTextBoxQb.setText(text as string)", {"after"});
        // The first chart was 200 wide and the new one is 300. A width of 0 shows that the surface
        // reaches neither, and the line drawn next has to be harmless too.
        EXPECT_EQ(call(surface, "VxDrawAreaQb.getWidth as integer").Integer(), 0);
        call(surface, "VxDrawAreaQb.line(x1 as double, y1 as double, x2 as double, y2 as double, c as integer, "
                      "lineWidth as integer=1)", {1.0, 1.0, 5.0, 5.0, int32_t{0}});
        // The new chart works and keeps its own size.
        EXPECT_EQ(call(chart, "VxBaseChartQb.getWidth as integer").Integer(), 300);
    }
}

TEST_F(ChartTypeClasses, ChartsRenderIntoHostPictures)
{
    HostObject chart = construct("VxPieChartQb", {int32_t{120}, int32_t{100}, int32_t{0xFFFFFF}});
    // Two equal values give two halves of 180 degrees each.
    call(chart, "VxPieChartQb.setData(data() as double)", {std::vector<double>{1, 1}});
    call(chart, "VxPieChartQb.setPieSize(x as integer, y as integer, r as integer)",
        {int32_t{60}, int32_t{50}, int32_t{40}});
    call(chart, "VxPieChartQb.setLabelFormat(formatString as string)", {" "});
    HostObject sector = call(chart, "VxPieChartQb.sector(sectorNo as integer) as VxSectorQb", {int32_t{0}}).Object();
    // The edge gets the fill colour too, so the sector is one even blue including its outline.
    call(sector, "VxSectorQb.setColor(colorvalue as integer, edgeColor as integer=-1, joinLineColor as integer=-1)",
        {int32_t{0x0000FF}, int32_t{0x0000FF}});
    HostObject picture = call(chart, "VxBaseChartQb.makeChartPicture as picture").Object();
    ASSERT_EQ(fw::plugin::PictureWidth(picture), 120);
    ASSERT_EQ(fw::plugin::PictureHeight(picture), 100);
    // Sector 0 is the right half, clockwise from 12 o'clock.
    EXPECT_EQ(fw::plugin::PictureRow(picture, 50)[80] & 0xFFFFFF, 0x0000FFu);
    // With the centre at 60 and a radius of 40, columns 80 and 40 lie 20 pixels to either side,
    // well inside the two halves. The mask leaves only the three colour bytes to compare.
    EXPECT_NE(fw::plugin::PictureRow(picture, 50)[40] & 0xFFFFFF, 0x0000FFu);
    // Making the picture laid the sectors out; before that this method returns nil, and
    // dereferencing the result here would not be valid.
    const std::string coords = *fw::plugin::StringBytes(
        call(sector, "VxSectorQb.getImageCoor(offsetX as integer=0, offsetY as integer=0) as string").Object());
    // The outline starts above the centre at x = 60, one pixel beyond the top of the circle: 50 -
    // 40 = 10, so y is 9. Searching backwards from position 0 makes rfind a test for the start of
    // the text.
    EXPECT_EQ(coords.rfind("shape=\"poly\" coords=\"60,9,", 0), 0u) << coords;
}

TEST_F(ChartTypeClasses, CreateCallDropCyclesLeaveNothingBehind)
{
    // The remainders by 2 and 3 vary the steps, so 20 rounds pass through all six combinations
    // several times.
    for (int round = 0; round < 20; ++round) {
        // Declared outside the inner block so that these views outlive the test's references to
        // their charts.
        HostObject sector, layer, pointer, box;
        {
            HostObject pieChart = construct("VxPieChartQb", {int32_t{100}, int32_t{100}});
            call(pieChart, "VxPieChartQb.setData(data() as double)", {std::vector<double>{1, 2, 3}});
            // The three values make sectors 0 to 2, so the remainder is a valid number in every
            // round.
            sector = call(pieChart, "VxPieChartQb.sector(sectorNo as integer) as VxSectorQb", {int32_t{round % 3}})
                         .Object();
            box = call(sector, "VxSectorQb.setLabelStyle(font as string=\"\", fontsize as double=8, fontcolor as "
                               "integer=&hffff0002) as VxTextBoxQb").Object();
            // In odd rounds the sector and its label box lose their engine sector while the test
            // still holds them, so dropping them later must cope with that.
            if (round % 2) call(pieChart, "VxPieChartQb.setData(data() as double)", {std::vector<double>{1}});
            HostObject pyramidChart = construct("VxPyramidChartQb");
            call(pyramidChart, "VxPyramidChartQb.setData(data() as double)", {std::vector<double>{1, 2}});
            layer = call(pyramidChart, "VxPyramidChartQb.getLayer(layerNo as integer) as VxPyramidLayerQb",
                {int32_t{0}}).Object();
            HostObject meter = construct(round % 2 ? "VxLinearMeterQb" : "VxAngularMeterQb", {int32_t{50}, int32_t{50}});
            pointer = call(meter, "VxBaseMeterQb.addPointer(value as double, fillColor as integer=&hffff0001, "
                                  "edgeColor as integer=-1) as VxMeterPointerQb", {1.0}).Object();
            // Every third round also makes a meter that is dropped at the end of the statement
            // without any further call.
            if (round % 3 == 0) construct("VxAngularMeterQb", {int32_t{10}, int32_t{10}});
        }
        // The views keep their charts alive until they go.
        call(pointer, "VxMeterPointerQb.setPos(value as double)", {2.0});
        call(layer, "VxPyramidLayerQb.setColor(ColorValue as integer)", {int32_t{1}});
        // Only in even rounds is the sector still valid. After the second setData of the odd
        // rounds the call would be refused, and the exception would end the test.
        if (round % 2 == 0) call(sector, "VxSectorQb.setExplode(distance as integer=-1)");
    }
}

} // namespace
} // namespace pv::plugin

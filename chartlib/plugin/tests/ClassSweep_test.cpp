// Every method of every registered class, called generically: on objects
// made without their engine object each raises the not-initialised exception
// (or, when the host knows no such class, quietly returns its zero value);
// on real objects of every class, with nil, empty and small arguments, none
// fails, and everything made is freed (the sanitizers watch).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "chartlib/plugin/tests/PluginTestSupport.h"
#include "framework/core/RuntimeException.h"

namespace {

using fw::plugin::HostClass;
using fw::plugin::HostObject;
using fw::plugin::Member;
using fw::plugin::PluginHost;
using fw::plugin::Value;
using fw::plugin::ValueType;

// Filters by the exact signature name, and all three sweeps use it. Constructors still run, but
// only in makers(), which names each one by its declaration text and passes arguments chosen for
// it.
bool skipped(const Member& member)
{
    const std::string& name = member.Signature().name;
    return name == "Constructor" || name == "Destructor";
}

// Arguments for every parameter: zero, nil and empty ones, or small values.
std::vector<Value> argumentsFor(const Member& member, bool values, std::vector<HostObject>& variables)
{
    // Gives one argument per declared parameter, in declaration order. The order of the tests
    // matters: by-reference comes before the type is looked at, and arrays come before the plain
    // kinds, because an array of doubles has the kind Double too.
    std::vector<Value> arguments;
    // The reserve is needed for correctness, not speed. Each by-reference argument holds the
    // address of an element, and a later emplace_back that reallocated would leave the earlier
    // addresses dangling. One slot per parameter is enough, since a parameter adds at most one
    // variable.
    variables.reserve(member.Signature().parameters.size());
    for (const auto& parameter : member.Signature().parameters) {
        const auto& type = parameter.type;
        // A by-reference parameter gets a fresh, default-constructed variable in both modes and
        // whatever its declared type, so the method has somewhere to write.
        if (parameter.byRef) {
            variables.emplace_back();
            // Only the address goes into the argument, so the caller's vector has to outlive the
            // call.
            arguments.push_back(Value::Variable(&variables.back()));
        } else if (type.isArray && values) {
            // Filled arrays are built only when values is true; otherwise an array parameter falls
            // through to the scalar tests below. The double array mixes whole, fractional and
            // negative numbers, the string array has one element without a string, the date array
            // holds one date, and any other element kind gets an empty object array.
            if (type.kind == ValueType::Double)
                arguments.emplace_back(std::vector<double>{1, 2.5, -3});
            else if (type.kind == ValueType::Integer || type.kind == ValueType::Color)
                arguments.emplace_back(std::vector<int32_t>{0, 500, 250, 1000});
            else if (type.kind == ValueType::String)
                arguments.emplace_back(fw::plugin::MakeStringArray(std::vector<std::optional<std::string>>{"a", {}}));
            else if (type.kind == ValueType::Date)
                arguments.emplace_back(
                    fw::plugin::MakeObjectArray(std::vector<HostObject>{fw::plugin::MakeDate(2010, 11, 1)}));
            else
                arguments.emplace_back(fw::plugin::MakeObjectArray({}));
        } else if (type.IsReference()) {
            // Of the reference types only a string gets a real value, "a", when values is true.
            // Object parameters get the default Value in both modes, which is why the sweep over
            // real objects has to accept a nil-object exception.
            arguments.emplace_back(values && type.kind == ValueType::String ? Value("a") : Value());
        } else if (type.kind == ValueType::Double) {
            // 1.5 has a fraction, so a double cut down to an integer on the way would no longer be
            // the same number.
            arguments.emplace_back(values ? 1.5 : 0.0);
        } else if (type.kind == ValueType::Boolean) {
            arguments.emplace_back(values);
        } else {
            // Takes every kind not matched above, so a newly added scalar kind would arrive here
            // as an integer 1 or 0 without any warning.
            arguments.emplace_back(values ? 1 : 0);
        }
    }
    // The returned values may still point into variables, so the two vectors have to be kept
    // together until the method has returned.
    return arguments;
}

// Calls one method with generated arguments and keeps their storage alive for exactly the length
// of the call. What a method writes to a by-reference variable is dropped on return; the sweeps
// look only at the result and at exceptions.
Value call(const PluginHost& host, const Member& member, const HostObject& self, bool values)
{
    // Declared before arguments so that it is destroyed after them: locals go in reverse order,
    // and the argument values hold addresses of these elements.
    std::vector<HostObject> variables;
    std::vector<Value> arguments = argumentsFor(member, values, variables);
    return host.Call(member, self, arguments);
}

// Tells whether a result is the zero value of its kind: nil, 0, false or 0.0. Strings, objects and
// arrays that are not nil fall to the default and count as non-zero, so a method returning such an
// object from a bare instance fails the test.
bool isZero(const Value& value)
{
    switch (value.GetKind()) {
    case Value::Kind::Nil:
        return true;
    case Value::Kind::Integer:
    case Value::Kind::Boolean:
        // Booleans are read through Integer() as well, so false has to come back as 0.
        return value.Integer() == 0;
    case Value::Kind::Double:
        return value.Double() == 0.0;
    default:
        return false;
    }
}

// Covers each class's own methods on a bare instance of that class. Inherited methods are not
// repeated here; they are checked when the loop reaches the class that declares them.
TEST(ClassSweep, ObjectsWithoutTheirEngineObjectRaiseTheNotInitialisedException)
{
    auto host = plugintest::libraryHost();
    for (const HostClass* cls : host->RegisteredClasses()) {
        if (cls->IsException()) continue;
        // New alone does not run the plugin constructor, which makers() calls as a separate step.
        // That gap is what leaves the instance without its engine object, and one such instance
        // serves all methods of the class.
        HostObject bare = host->New(cls->Name());
        for (const Member& member : cls->Methods()) {
            if (skipped(member)) continue;
            try {
                // Zero and nil arguments are enough here, because the method is expected to raise
                // before they matter.
                call(*host, member, bare, false);
                // Reached only when the call returned normally. The failure is recorded without
                // stopping, so one run lists all methods that lack the check.
                ADD_FAILURE() << cls->Name() << "." << member.DeclarationText() << " raised nothing";
            } catch (const fw::plugin::PluginException& error) {
                // Class name and message are compared byte for byte, including their spelling. Any
                // other exception type is not caught here and ends the whole test as a failure.
                EXPECT_EQ(error.ClassName, "VxNotInitialzedExceptionQb");
                EXPECT_EQ(error.Message, "Object not initialzed correctly.");
            }
        }
    }
}

// Runs the same sweep against a host that seems not to know the exception class. The resolver hook
// swaps the host's PluginNewInstance service for a wrapper that refuses that one class name, so
// the library cannot create the exception object and has to return instead.
TEST(ClassSweep, WithoutTheExceptionClassTheyReturnTheirZeroValue)
{
    PluginHost::Options options;
    // Holds the host's real service for the wrapper. It has to be static: the wrapper is a plain
    // function pointer and cannot capture, but a lambda without captures may still use a static
    // local.
    static PluginNewInstanceProc served;
    options.resolverHook = [](const char* name, void* service) -> void* {
        // Other services pass through untouched, so only object creation by class name changes.
        if (std::string(name) != "PluginNewInstance") return service;
        served = reinterpret_cast<PluginNewInstanceProc>(service);
        // The unary plus turns the lambda into an ordinary function pointer, which the cast to
        // void* needs; a closure object could not be cast this way.
        return reinterpret_cast<void*>(+[](const char* className) -> PluginObject {
            // Only this class name yields null. Other names go on to the real service, so methods
            // can still create their usual objects.
            return std::string(className) == "VxNotInitialzedExceptionQb" ? nullptr : served(className);
        });
    };
    // The hook has to be in the options before this call, since it takes effect while the library
    // resolves its services.
    auto host = plugintest::libraryHost(options);
    for (const HostClass* cls : host->RegisteredClasses()) {
        if (cls->IsException()) continue;
        HostObject bare = host->New(cls->Name());
        for (const Member& member : cls->Methods()) {
            if (skipped(member)) continue;
            // Nothing is caught here, so a method that still raises ends the test as a failure.
            // For a method declared as returning an integer, 0 passes and -1 does not.
            EXPECT_TRUE(isZero(call(*host, member, bare, false))) << cls->Name() << "." << member.DeclarationText();
        }
    }
}

// Shared by the surface chart and colour axis makers. It has no class prefix because constructed()
// puts the class name and a dot in front. The text, defaults included, is the lookup key and has
// to follow the registered declaration.
const char* const kSurfaceConstructor = "Constructor(width as integer=640, height as integer=480, bgColor as "
                                        "integer=&hffff0000, edgeColor as integer=&hff000000, raisedEffect as "
                                        "integer=0)";

// Real objects of each built class, made the way programs get them.
std::map<std::string, std::function<HostObject(const PluginHost&)>> makers()
{
    // Makes a new 200 by 150 chart on each call. Only width and height are passed; the other three
    // parameters have defaults in the declaration.
    auto chart = [](const PluginHost& host) {
        HostObject c = host.New("VxXYChartQb");
        host.Call("VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as "
                  "integer=&hFFFF0000, edgeColor as integer=&hFF000000, raisedEffect as integer=0)",
            c, {200, 150});
        return c;
    };
    // Builds a maker for anything an XY chart hands out: a new chart, one method call on it, and
    // the object that call returned. The chart handle is gone when the maker returns, so the
    // object has to stay usable without the test holding its chart.
    auto from = [chart](std::string key, std::initializer_list<Value> arguments) {
        // The list's backing array dies at the end of the statement that calls from(), while the
        // maker runs much later. The values are therefore copied into a vector that the maker
        // owns.
        std::vector<Value> copy(arguments);
        return [chart, key, copy](
                   const PluginHost& host) { return host.Call(host.Bind(key), chart(host), copy).Object(); };
    };
    // Serves both layer classes directly, and the data set and line object makers start from it.
    auto layer = from("VxXYChartQb.addLineLayer(data() as double, colorvalue as integer=-1, name as string=\"\", "
                      "depth as integer=0) as VxLineLayerQb",
        {std::vector<double>{1, 2, 3}});
    // Stands in for four classes in the table below, VxDrawObjQb, VxBoxQb, VxTextBoxQb and
    // VxLegendBoxQb, so the general ones are swept on a concrete legend box.
    auto legend = from("VxBaseChartQb.addLegend(x as integer, y as integer, vertical as boolean=true, font as "
                       "string=\"\", fontsize as double=10) as VxLegendBoxQb",
        {0, 0});
    // For classes that a program creates itself: New, then the constructor on the same object. The
    // default empty argument list suits constructors without parameters and those whose parameters
    // all have defaults.
    auto constructed = [](std::string cls, std::string constructor, std::vector<Value> arguments = {}) {
        return [cls, constructor, arguments](const PluginHost& host) {
            HostObject object = host.New(cls);
            host.Call(host.Bind(cls + "." + constructor), object, arguments);
            return object;
        };
    };
    // The pie, pyramid and meter classes, with data so that their parts exist.
    auto madeWith = [](std::string cls, std::string constructor, std::vector<Value> arguments, std::string setup,
                        std::vector<Value> data) {
        // Captures by copy, because the maker outlives the parameters of madeWith. The setup call
        // comes after the constructor, since it works on the object the constructor has prepared;
        // an empty setup text skips it.
        return [=](const PluginHost& host) {
            HostObject object = host.New(cls);
            host.Call(host.Bind(cls + "." + constructor), object, arguments);
            if (!setup.empty()) host.Call(host.Bind(setup), object, data);
            return object;
        };
    };
    // The two data values are set before anything else, so that the sector maker can ask this pie
    // for sector 1.
    auto pie = madeWith("VxPieChartQb",
        "Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, edgeColor as "
        "integer=&hFF000000, raisedEffect as integer=0)",
        {200, 150}, "VxPieChartQb.setData(data() as double)", {std::vector<double>{1, 2}});
    // Given data for the same reason as the pie: the layer maker asks it for layer 0.
    auto pyramid = madeWith("VxPyramidChartQb",
        "Constructor(width as integer=640, height as integer=480, bgColor as integer=&hffff0000, edgeColor as "
        "integer=&hff000000, raisedEffect as integer=0)",
        {200, 150}, "VxPyramidChartQb.setData(data() as double)", {std::vector<double>{1, 2}});
    // Needs no data, so setup is empty. It also stands in for VxBaseMeterQb. Width and height have
    // no defaults in this declaration and must be passed.
    auto dial = madeWith("VxAngularMeterQb",
        "Constructor(width as integer, height as integer, bgColor as integer=&hffff0000, edgeColor as "
        "integer=&hff000000, raisedEffect as integer=0)",
        {100, 100}, "", {});
    // Swept as VxLinearMeterQb and also used as the owner that the pointer maker adds a pointer
    // to.
    auto bar = madeWith("VxLinearMeterQb",
        "Constructor(width as integer, height as integer, bgColor as integer=&hffff0000, edgeColor as "
        "integer=&hff000000, raisedEffect as integer=0)",
        {100, 50}, "", {});
    // Like from(), but any maker can supply the owner. The owner is made anew on each call and its
    // handle lasts only until the end of the return expression, so chained makers share no state
    // between passes.
    auto part = [](std::function<HostObject(const PluginHost&)> owner, std::string key, std::vector<Value> arguments) {
        return [=](const PluginHost& host) { return host.Call(host.Bind(key), owner(host), arguments).Object(); };
    };
    // Left without data or layers; each polar layer maker below adds its own layer to a new chart
    // of this kind.
    auto polar = madeWith("VxPolarChartQb",
        "Constructor(width as integer=640, height as integer=480, bgColor as integer=&hffff0000, edgeColor as "
        "integer=&hff000000, raisedEffect as integer=0)",
        {200, 150}, "", {});
    // Three points used by all the polar layer makers. The vector layer takes the same list for
    // radii, lengths and directions, which keeps those arrays equally long.
    const std::vector<double> radii{1, 2, 3};
    auto polarLine = part(polar,
        "VxPolarChartQb.addLineLayer(data() as double, colorvalue as integer=-1, name as string=\"\") as "
        "VxPolarLineLayerQb",
        {radii});
    // The key is the class being swept, not necessarily the exact class of the object made, so one
    // maker may appear under several names. A repeated key would be dropped silently, as std::map
    // keeps the first.
    return {
        {"VxPieChartQb", pie},
        {"VxSectorQb", part(pie, "VxPieChartQb.sector(sectorNo as integer) as VxSectorQb", {1})},
        {"VxPyramidChartQb", pyramid},
        {"VxPyramidLayerQb", part(pyramid, "VxPyramidChartQb.getLayer(layerNo as integer) as VxPyramidLayerQb", {0})},
        {"VxBaseMeterQb", dial},
        {"VxAngularMeterQb", dial},
        {"VxLinearMeterQb", bar},
        {"VxMeterPointerQb",
            part(bar,
                "VxBaseMeterQb.addPointer(value as double, fillColor as integer=&hffff0001, edgeColor as integer=-1) "
                "as VxMeterPointerQb",
                {5.0})},
        {"VxBaseChartQb", chart},
        {"VxXYChartQb", chart},
        {"VxMultiChartQb",
            constructed("VxMultiChartQb",
                "Constructor(width as integer=640, height as integer=480, bgColor as "
                "integer=&hffff0000, edgeColor as integer=&hff000000, raisedEffect as "
                "integer=0)")},
        {"VxViewPortManagerQb", constructed("VxViewPortManagerQb", "Constructor")},
        {"VxSurfaceChartQb", constructed("VxSurfaceChartQb", kSurfaceConstructor)},
        {"VxColorAxisQb",
            [constructed](const PluginHost& host) {
                // The surface chart is a temporary that lives until the end of this full
                // expression, so it still exists while the axis is taken from the result.
                return host.Call("VxSurfaceChartQb.colorAxis as VxColorAxisQb",
                               constructed("VxSurfaceChartQb", kSurfaceConstructor)(host), {})
                    .Object();
            }},
        {"VxPlotAreaQb", from("VxXYChartQb.getPlotArea as VxPlotAreaQb", {})},
        {"VxAxisQb", from("VxXYChartQb.xAxis as VxAxisQb", {})},
        {"VxLayerQb", layer},
        {"VxLineLayerQb", layer},
        {"VxDataSetQb",
            [layer](const PluginHost& host) {
                // The line layer was added with one data array, so number 0 is the data set to ask
                // for.
                return host.Call("VxLayerQb.getDataSet(dataSet as integer) as VxDataSetQb", layer(host), {0}).Object();
            }},
        {"VxDrawObjQb", legend},
        {"VxBoxQb", legend},
        {"VxTextBoxQb", legend},
        {"VxLegendBoxQb", legend},
        {"VxMarkQb",
            [](const PluginHost& host) {
                // A mark needs two steps, chart to axis and axis to mark, so the one-call helper
                // from() does not fit. The inner lambda runs at once, and its chart handle is gone
                // before addMark is called on the axis.
                HostObject axis =
                    host.Call("VxXYChartQb.yAxis as VxAxisQb",
                            [&] {
                                HostObject c = host.New("VxXYChartQb");
                                // Passes no arguments at all, so this chart takes all five
                                // declared defaults, 640 by 480 among them.
                                host.Call(
                                    "VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as "
                                    "integer=&hFFFF0000, edgeColor as integer=&hFF000000, raisedEffect as integer=0)",
                                    c, {});
                                return c;
                            }(),
                            {})
                        .Object();
                // Value, colour and text are given, while font and font size are left to their
                // defaults.
                return host
                    .Call("VxAxisQb.addMark(value as double, lineColor as integer, text as string=\"\", font "
                          "as string=\"\", fontsize as double=8) as VxMarkQb",
                        axis, {1.0, 0, "mark"})
                    .Object();
            }},
        {"VxLineQb",
            from("VxBaseChartQb.addLine(x1 as integer, y1 as integer, x2 as integer, y2 as integer, colorvalue as "
                 "integer=&hffff0001, lineWidth as integer=1) as VxLineQb",
                {0, 0, 10, 10})},
        {"VxMLTableQb",
            from("VxBaseChartQb.addTable(x as integer, y as integer, alignment as integer, col as integer, row as "
                 "integer) as VxMLTableQb",
                {10, 10, 7, 2, 2})},
        {"VxPolarChartQb", polar},
        {"VxPolarLayerQb", polarLine},
        {"VxPolarLineLayerQb", polarLine},
        {"VxPolarSplineLineLayerQb",
            part(polar,
                "VxPolarChartQb.addSplineLineLayer(data() as double, colorvalue as integer=-1, name as string=\"\") "
                "as VxPolarSplineLineLayerQb",
                {radii})},
        {"VxPolarAreaLayerQb",
            part(polar,
                "VxPolarChartQb.addAreaLayer(data() as double, colorvalue as integer=-1, name as string=\"\") as "
                "VxPolarAreaLayerQb",
                {radii})},
        {"VxPolarSplineAreaLayerQb",
            part(polar,
                "VxPolarChartQb.addSplineAreaLayer(data() as double, colorvalue as integer=-1, name as string=\"\") "
                "as VxPolarSplineAreaLayerQb",
                {radii})},
        {"VxPolarVectorLayerQb",
            part(polar,
                "VxPolarChartQb.addVectorLayer(rdata() as double, adata() as double, lengths() as double, "
                "directions() as double, lengthScale as integer=0, colorvalue as integer=-1, name as string=\"\") "
                "as VxPolarVectorLayerQb",
                {radii, std::vector<double>{}, radii, radii})},
        {"VxAngularAxisQb", part(polar, "VxPolarChartQb.angularAxis as VxAngularAxisQb", {})},
        {"VxLineObjQb",
            [layer](const PluginHost& host) {
                // The empty argument list leaves dataSet at its declared default of 0.
                return host.Call("VxLineLayerQb.getLine(dataSet as integer=0) as VxLineObjQb", layer(host), {})
                    .Object();
            }},
        {"VxDrawAreaQb", constructed("VxDrawAreaQb", "Constructor")},
        {"VxTTFTextQb",
            [constructed](const PluginHost& host) {
                // The text object comes from a drawing area that has only been constructed. The
                // empty font name is passed explicitly because this declaration gives no defaults.
                return host
                    .Call("VxDrawAreaQb.text(str as string, font as string, fontsize as double) as VxTTFTextQb",
                        constructed("VxDrawAreaQb", "Constructor")(host), {"text", "", 10.0})
                    .Object();
            }},
        {"VxBarLayerQb",
            from("VxXYChartQb.addBarLayer(data() as double, colorvalue as integer=-1, name as string=\"\", depth as "
                 "integer=0) as VxBarLayerQb",
                {std::vector<double>{1, 2, 3}})},
        {"VxScatterLayerQb",
            from("VxXYChartQb.addScatterLayer(xData() as double, yData() as double, name as string=\"\", symbol as "
                 "integer=1, symbolSize as integer=5, fillColor as integer=-1, edgeColor as integer=-1) as "
                 "VxScatterLayerQb",
                {std::vector<double>{1, 2}, std::vector<double>{3, 4}})},
        {"VxSplineLayerQb",
            from("VxXYChartQb.addSplineLayer(data() as double, colorvalue as integer=-1, name as string=\"\") as "
                 "VxSplineLayerQb",
                {std::vector<double>{1, 2, 3}})},
        {"VxStepLineLayerQb",
            from("VxXYChartQb.addStepLineLayer(data() as double, colorvalue as integer=-1, name as string=\"\") as "
                 "VxStepLineLayerQb",
                {std::vector<double>{1, 2, 3}})},
        {"VxAreaLayerQb",
            from("VxXYChartQb.addAreaLayer(data() as double, colorvalue as integer=-1, name as string=\"\", depth as "
                 "integer=0) as VxAreaLayerQb",
                {std::vector<double>{1, 2, 3}})},
        {"VxTrendLayerQb",
            from("VxXYChartQb.addTrendLayer(Data() as double, colorvalue as integer=-1, name as string=\"\", depth "
                 "as integer=0) as VxTrendLayerQb",
                {std::vector<double>{1, 3, 2, 4}})},
        {"VxVectorLayerQb",
            from("VxXYChartQb.addVectorLayer(xData() as double, yData() as double, directions() as double, lengths() "
                 "as double, lengthScale as integer=0, colorvalue as integer=-1, name as string=\"\") as "
                 "VxVectorLayerQb",
                {std::vector<double>{1, 2}, std::vector<double>{1, 2}, std::vector<double>{0, 90},
                    std::vector<double>{5, 5}})},
        {"VxHLOCLayerQb",
            from("VxXYChartQb.addHLOCLayer(highData() as double, lowData() as double, openData() as double, "
                 "closeData() as double, colorValue as integer=-1) as VxHLOCLayerQb",
                {std::vector<double>{5, 6}, std::vector<double>{1, 2}, std::vector<double>{2, 3},
                    std::vector<double>{4, 5}})},
        {"VxCandleStickLayerQb",
            from("VxXYChartQb.addCandleStickLayer(highData() as double, lowData() as double, openData() as double, "
                 "closeData() as double, riseColor as integer=-1, fallColor as integer=0, edgeColor as "
                 "integer=&hffff0001) as VxCandleStickLayerQb",
                {std::vector<double>{5, 6}, std::vector<double>{1, 2}, std::vector<double>{2, 3},
                    std::vector<double>{4, 5}})},
        {"VxBoxWhiskerLayerQb",
            from("VxXYChartQb.addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double, "
                 "minData() as double) as VxBoxWhiskerLayerQb",
                {std::vector<double>{4, 5}, std::vector<double>{2, 3}, std::vector<double>{6, 7},
                    std::vector<double>{1, 1}})},
        {"VxBaseBoxLayerQb",
            from("VxXYChartQb.addBoxLayer(boxTop() as double, boxBottom() as double, colorvalue as integer=-1, name "
                 "as string=\"\") as VxBoxWhiskerLayerQb",
                {std::vector<double>{4, 5}, std::vector<double>{2, 3}})},
        {"VxContourLayerQb",
            from("VxXYChartQb.addContourLayer(xData() as double, yData() as double, zData() as double) as "
                 "VxContourLayerQb",
                {std::vector<double>{0, 1, 0, 1}, std::vector<double>{0, 0, 1, 1}, std::vector<double>{1, 2, 3, 4}})},
        {"VxInterLineLayerQb",
            [](const PluginHost& host) {
                // One chart is kept for the whole maker, because both lines and the layer between
                // them are to belong to the same chart; from() would make a new one for each call.
                HostObject c = host.New("VxXYChartQb");
                host.Call("VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as "
                          "integer=&hFFFF0000, edgeColor as integer=&hFF000000, raisedEffect as integer=0)",
                    c, {});
                // Adds a line layer with the two points y and y + 1 and returns its line object:
                // line(1) has the data 1, 2 and line(2) has 2, 3, so the second line lies one
                // above the first.
                auto line = [&](double y) {
                    HostObject layer = host.Call("VxXYChartQb.addLineLayer(data() as double, colorvalue as "
                                                 "integer=-1, name as string=\"\", depth as integer=0) as "
                                                 "VxLineLayerQb",
                                               c, {std::vector<double>{y, y + 1}})
                                           .Object();
                    return host.Call("VxLineLayerQb.getLine(dataSet as integer=0) as VxLineObjQb", layer, {}).Object();
                };
                // Elements of a braced list are evaluated from left to right, so the layer for
                // line(1) is added to the chart before the one for line(2). The second colour is
                // left at its default of -1.
                return host
                    .Call("VxXYChartQb.addInterLineLayer(line1 as VxLineObjQb, line2 as VxLineObjQb, color12 as "
                          "integer, color21 as integer=-1) as VxInterLineLayerQb",
                        c, {line(1), line(2), 0xFF0000})
                    .Object();
            }},
        {"VxRadialAxisQb",
            [constructed](const PluginHost& host) {
                // Constructs its own polar chart with default size instead of using the 200 by 150
                // one above. As with the colour axis, the owner is a temporary that lasts to the
                // end of the expression.
                return host
                    .Call("VxPolarChartQb.radialAxis as VxRadialAxisQb",
                        constructed("VxPolarChartQb",
                            "Constructor(width as integer=640, height as integer=480, bgColor as integer=&hffff0000, "
                            "edgeColor as integer=&hff000000, raisedEffect as integer=0)")(host),
                        {})
                    .Object();
            }},
        {"VxArrayQb", constructed("VxArrayQb", "Constructor(data() as double)", {std::vector<double>{1, 2, 3}})},
        {"VxRanTableQb",
            constructed("VxRanTableQb", "Constructor(seed as integer, noOfCols as integer, noOfRows as integer)",
                {1, 4, 10})},
        {"VxImageMapHandlerQb",
            constructed("VxImageMapHandlerQb", "Constructor(ImageMap as string)",
                {"<area coords=\"0,0,10,10\" href=\"a?b=1\">"})},
        {"VxFinanceSimulatorQb",
            constructed("VxFinanceSimulatorQb",
                "Constructor(seed as integer, startTime as double, endTime as double, resolution as integer)",
                {1, 63424166400.0, 63425030400.0, 86400})},
        {"VxFinanceChartQb", constructed("VxFinanceChartQb", "Constructor(width as integer)", {640})},
    };
}

// Classes whose objects only a class not registered yet hands out.
const std::map<std::string, std::string> kMadeByPendingClass = {{"VxRadialAxisQb", "VxPolarChartQb"}};

// Each class is swept twice, and each method is also tried on objects of the classes below the one
// that declares it. The object is deliberately kept through a whole pass, so later methods meet
// whatever state earlier ones left.
TEST(ClassSweep, RealObjectsOfEveryClassTakeEveryMethod)
{
    auto host = plugintest::libraryHost();
    const auto made = makers();
    size_t calls = 0;
    for (const HostClass* cls : host->RegisteredClasses()) {
        if (cls->IsException()) continue;
        // A class listed as made by another is skipped only while that other class is not
        // registered. Once the host finds VxPolarChartQb, VxRadialAxisQb is swept like the rest.
        if (auto by = kMadeByPendingClass.find(cls->Name());
            by != kMadeByPendingClass.end() && !host->FindClass(by->second))
            continue;
        auto maker = made.find(cls->Name());
        // Stops the test at once, because the iterator is used right below. A newly registered
        // class that is not an exception therefore needs an entry in makers().
        ASSERT_NE(maker, made.end()) << "no maker for " << cls->Name();
        // The zero pass and the value pass each get a new object, so nothing the nil arguments did
        // carries over to the second pass.
        for (bool values : {false, true}) {
            HostObject object = maker->second(*host);
            ASSERT_FALSE(object.IsNil()) << cls->Name();
            // Walks from the class up through its superclasses, as Methods() lists only what each
            // class declares itself. It stops at the first level without a plugin definition.
            for (const HostClass* level = cls; level && level->Definition(); level = level->Superclass()) {
                for (const Member& member : level->Methods()) {
                    if (skipped(member)) continue;
                    // A method may refuse a nil object argument with the host's nil-object exception.
                    try {
                        // The result is discarded at once, so objects the method returned are
                        // released before the next call.
                        call(*host, member, object, values);
                    } catch (const fw::NilObjectException&) {
                    } catch (...) {
                        // Catches everything else, the not-initialised exception included, since
                        // these objects are complete. The sweep goes on, so one run reports all
                        // failing methods.
                        ADD_FAILURE() << cls->Name() << "." << member.DeclarationText() << " threw";
                    }
                    // Counts refused and failed calls too; it measures how much was tried, not how
                    // much worked.
                    ++calls;
                }
            }
        }
    }
    // Guards against a sweep that passes because a loop found nothing to call.
    EXPECT_GT(calls, 800u);
    // By now the object of every pass has gone out of scope. The makers still hold their
    // arguments, but those are numbers, strings and arrays, so any instance left was leaked by a
    // call.
    EXPECT_EQ(fw::plugin::LiveInstances(), 0);
}

} // namespace

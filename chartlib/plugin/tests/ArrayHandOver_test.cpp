// A VxArrayQb handed to a layer is read in place: the C export receives the
// engine array's own items (no copy on the plug-in's side) and the array
// object is not kept. Seen by recording doubles of the three exports that
// take such items: this program defines and exports them, so the library
// loaded through the host calls these instead of its own. The program holds
// no engine code: the engine's own exports are reached in the loaded library.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/plugin/Bindings.h"
#include "chartlib/plugin/tests/PluginTestSupport.h"

namespace {

struct Received {
    std::string exportName;
    const double* data;
    int count;
};
std::vector<Received> received;

} // namespace

extern "C" {
LineLayer* CXYChart_addLineLayer(XYChart*, const double* data, int count, int, const char*, int)
{
    received.push_back({"CXYChart_addLineLayer", data, count});
    return nullptr;
}
DataSet* CLayer_addDataSet(Layer*, const double* data, int count, int, const char*)
{
    received.push_back({"CLayer_addDataSet", data, count});
    return nullptr;
}
void CLayer_setXData(Layer*, const double* data, int count) { received.push_back({"CLayer_setXData", data, count}); }
}

namespace {

using fw::plugin::HostObject;

TEST(ArrayHandOver, LayersReadTheArraysOwnItemsAndKeepNothing)
{
    auto host = plugintest::libraryHost();
    HostObject chart = host->New("VxXYChartQb");
    host->Call("VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, "
               "edgeColor as integer=&hFF000000, raisedEffect as integer=0)",
        chart, {});
    HostObject layer = host->Call(
        "VxXYChartQb.addLineLayer(dataCombineMethod as integer=0, depth as integer=0) as VxLineLayerQb", chart, {})
                           .Object();
    ASSERT_FALSE(layer.IsNil());
    HostObject array = host->New("VxArrayQb");
    host->Call("VxArrayQb.Constructor(data() as double)", array, {std::vector<double>{1, 2, 3}});

    // Where the engine array keeps its items: the cell in the object's data.
    const uintptr_t offset = host->FindClass("VxArrayQb")->Definition()->dataOffset;
    auto* cell = *reinterpret_cast<pv::plugin::ArrayMathBinding**>(reinterpret_cast<char*>(array.Raw()) + offset);
    void* library = dlopen(plugintest::kLoadedLibrary, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr) << dlerror();
    auto* arrayMathResult = reinterpret_cast<decltype(&CArrayMath_result)>(dlsym(library, "CArrayMath_result"));
    dlclose(library);
    ASSERT_NE(arrayMathResult, nullptr);
    const double* items = nullptr;
    int count = 0;
    arrayMathResult(cell->arrayMath, &items, &count);
    ASSERT_EQ(count, 3);

    const std::string addLineLayer = "VxXYChartQb.addLineLayer(data as VxArrayQb, colorvalue as integer=-1, name as "
                                     "string=\"\", depth as integer=0) as VxLineLayerQb";
    const std::string addDataSet =
        "VxLayerQb.addDataSet(data as VxArrayQb, colorvalue as integer=-1, name as string=\"\") as VxDataSetQb";
    const std::string setXData = "VxLayerQb.setXData(data as VxArrayQb)";
    // What the three exports receive when the methods get the object.
    auto handOver = [&](const HostObject& object) {
        received.clear();
        host->Call(addLineLayer, chart, {object});
        host->Call(addDataSet, layer, {object});
        host->Call(setXData, layer, {object});
        return received;
    };
    struct Case {
        HostObject object;
        const double* data;
        int count;
        size_t calls; // setXData calls nothing without an array
    };
    for (const Case& c : {Case{array, items, 3, 3}, Case{HostObject(), nullptr, 0, 2},
             Case{host->New("VxArrayQb"), nullptr, 0, 2}}) {
        const std::vector<Received> calls = handOver(c.object);
        ASSERT_EQ(calls.size(), c.calls);
        for (const Received& r : calls) {
            EXPECT_EQ(r.data, c.data) << r.exportName;
            EXPECT_EQ(r.count, c.count) << r.exportName;
        }
    }
    EXPECT_EQ(array.ReferenceCount(), 1);
    EXPECT_EQ(fw::plugin::DoubleElements(host->Call("VxArrayQb.Values as double()", array, {}).Object()),
        (std::vector<double>{1, 2, 3}));
}

} // namespace

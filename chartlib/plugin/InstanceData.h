#pragma once
// The plug-in data inside each host object. A class family (a root class and
// its subclasses) shares one record; the root declares its size, subclasses
// declare none, and every method of the family finds the record at the offset
// the host wrote into the ROOT's class definition. Field 0 is the parent (the
// host object that handed this one out, locked while stored; nil for objects
// made by a Constructor), except in ArrayInstanceData; every other field is a
// binding slot, one per class level, each holding the same binding.

#include <cstddef>
#include <cstdint>

#include "chartlib/plugin/Bindings.h"
#include "framework/plugin/PluginApi.h"

namespace pv::plugin {

enum class Family : uint8_t {
    BaseChart,
    Layer,
    PolarLayer,
    Axis,
    DrawArea,
    Array,
    PlotArea,
    DataSet,
    Sector,
    ViewPortManager,
    RanTable,
    DrawObj,
    TTFText,
    AngularAxis,
    LineObj,
    ImageMapHandler,
    FinanceSimulator,
    PyramidLayer,
    Count
};

// The root class of each family, by name.
const char* familyRootName(Family family);
// Records where the host put the data of a registered root; called by the
// registration for every class it registers.
void noteFamilyRoot(const PluginClassDefinition* definition);
// Forgets every root (a new registration follows).
void forgetFamilyRoots();
// The data offset of the family's root, or -1 while the root is unregistered.
std::ptrdiff_t familyDataOffset(Family family);

// Bindings of classes built elsewhere in the layer; their slots are typed now.
struct SurfaceChartBinding;
struct PyramidChartBinding;
struct PieChartBinding;
struct PolarChartBinding;
struct FinanceChart;
struct BaseMeterBinding;
struct AngularMeterBinding;
struct LinearMeterBinding;
struct PolarLayerBinding;
struct PolarAreaLayerBinding;
struct PolarSplineAreaLayerBinding;
struct PolarLineLayerBinding;
struct PolarSplineLineLayerBinding;
struct PolarVectorLayerBinding;
struct SectorBinding;
struct AngularAxisBinding;
struct PyramidLayerBinding;
struct MeterPointerBinding;

struct ChartInstanceData {
    static constexpr Family family = Family::BaseChart;
    PluginObject parent;
    BaseChartBinding* baseChart;
    SurfaceChartBinding* surfaceChart;
    PyramidChartBinding* pyramidChart;
    PieChartBinding* pieChart;
    XYChartBinding* xyChart;
    PolarChartBinding* polarChart;
    MultiChartBinding* multiChart;
    FinanceChart* financeChart;
    BaseMeterBinding* baseMeter;
    AngularMeterBinding* angularMeter;
    LinearMeterBinding* linearMeter;
    void* reserved;
};

struct LayerInstanceData {
    static constexpr Family family = Family::Layer;
    PluginObject parent;
    LayerBinding* layer;
    BarLayerBinding* barLayer;
    InterLineLayerBinding* interLineLayer;
    LineLayerBinding* lineLayer;
    SplineLayerBinding* splineLayer;
    StepLineLayerBinding* stepLineLayer;
    AreaLayerBinding* areaLayer;
    BaseBoxLayerBinding* baseBoxLayer;
    HLOCLayerBinding* hlocLayer;
    CandleStickLayerBinding* candleStickLayer;
    BoxWhiskerLayerBinding* boxWhiskerLayer;
    TrendLayerBinding* trendLayer;
    VectorLayerBinding* vectorLayer;
    ContourLayerBinding* contourLayer;
};

struct PolarLayerInstanceData {
    static constexpr Family family = Family::PolarLayer;
    PluginObject parent;
    PolarLayerBinding* polarLayer;
    PolarAreaLayerBinding* polarAreaLayer;
    PolarSplineAreaLayerBinding* polarSplineAreaLayer;
    PolarLineLayerBinding* polarLineLayer;
    PolarSplineLineLayerBinding* polarSplineLineLayer;
    PolarVectorLayerBinding* polarVectorLayer;
};

struct AxisInstanceData {
    static constexpr Family family = Family::Axis;
    PluginObject parent;
    AxisBinding* axis;
    ColorAxisBinding* colorAxis;
};

struct DrawAreaInstanceData {
    static constexpr Family family = Family::DrawArea;
    PluginObject parent;
    DrawAreaBinding* drawArea;
    uintptr_t owned; // 1 when the host object made the surface itself
    void* reserved;
};

struct ArrayInstanceData {
    static constexpr Family family = Family::Array;
    ArrayMathBinding* array; // no parent: an array always owns its items
};

// Parent and binding: the record of every other root.
template <Family F, class Binding> struct ObjectInstanceData {
    static constexpr Family family = F;
    PluginObject parent;
    Binding* binding;
};

using PlotAreaInstanceData = ObjectInstanceData<Family::PlotArea, PlotAreaBinding>;
using DataSetInstanceData = ObjectInstanceData<Family::DataSet, DataSetBinding>;
using SectorInstanceData = ObjectInstanceData<Family::Sector, SectorBinding>;
using ViewPortManagerInstanceData = ObjectInstanceData<Family::ViewPortManager, ViewPortManagerBinding>;
using RanTableInstanceData = ObjectInstanceData<Family::RanTable, RanTableBinding>;
using DrawObjInstanceData = ObjectInstanceData<Family::DrawObj, DrawObjBinding>;
using TTFTextInstanceData = ObjectInstanceData<Family::TTFText, TTFTextBinding>;
using AngularAxisInstanceData = ObjectInstanceData<Family::AngularAxis, AngularAxisBinding>;
using LineObjInstanceData = ObjectInstanceData<Family::LineObj, LineObj>; // the engine handle itself
using ImageMapHandlerInstanceData = ObjectInstanceData<Family::ImageMapHandler, ImageMapHandlerBinding>;
using FinanceSimulatorInstanceData = ObjectInstanceData<Family::FinanceSimulator, FinanceSimulatorBinding>;
using PyramidLayerInstanceData = ObjectInstanceData<Family::PyramidLayer, PyramidLayerBinding>;

// The object's record, or null for nil (or a family whose root is not registered).
template <class Record> Record* instanceData(PluginObject object)
{
    const std::ptrdiff_t offset = familyDataOffset(Record::family);
    if (!object || offset < 0) return nullptr;
    return reinterpret_cast<Record*>(reinterpret_cast<char*>(object) + offset);
}

// A binding slot as it is; null for nil.
template <class Record, class B> B* slotOf(PluginObject object, B* Record::*slot)
{
    Record* data = instanceData<Record>(object);
    return data ? data->*slot : nullptr;
}

} // namespace pv::plugin

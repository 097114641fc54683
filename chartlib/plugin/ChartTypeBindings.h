#pragma once
// Bindings of the pie, pyramid and meter classes. What such a chart hands
// out (sectors, layers, pointers, label boxes, and the titles, legends,
// texts, lines, tables and surfaces of the inherited chart methods) are
// views over engine objects the chart owns. When those objects go, the
// views are cut off: their engine handles are forgotten, sectors and layers
// (with their label boxes) at the next setData, everything when a second
// Constructor replaces the chart. A view that is cut off takes the
// not-initialised path, or does nothing, instead of reaching freed objects.

#include <vector>

#include "chartlib/plugin/Bindings.h"
#include "chartlib/plugin/HostStrings.h"
#include "chartlib/plugin/InstanceData.h"

namespace pv::plugin {

// Forgets the engine handles of the drawables and surfaces on the list
// (table cells included).
void cutOffDrawables(const OwnedObjectList& owned);

// A chart binding of a chart type: it can cut off every view it handed out.
struct ChartTypeBinding : BaseChartBinding {
    using BaseChartBinding::BaseChartBinding;
    virtual void cutOffViews() { cutOffDrawables(owned); }
};

struct SectorBinding : BindingBase {
    explicit SectorBinding(Sector* s) : sector(s) { }
    void cutOff()
    {
        sector = nullptr;
        cutOffDrawables(owned);
    }
    OwnedObjectList owned;
    Sector* sector;
};

struct PieChartBinding : ChartTypeBinding {
    explicit PieChartBinding(PieChart* chart) : ChartTypeBinding(PieChart2BaseChart(chart)), pieChart(chart) { }
    // The sectors of the last setData are replaced.
    void cutOffSectors();
    void cutOffViews() override;
    PieChart* pieChart;
    std::vector<SectorBinding*> sectors;
};

struct PyramidLayerBinding : BindingBase {
    explicit PyramidLayerBinding(PyramidLayer* l) : layer(l) { }
    void cutOff()
    {
        layer = nullptr;
        cutOffDrawables(owned);
    }
    OwnedObjectList owned;
    PyramidLayer* layer;
};

struct PyramidChartBinding : ChartTypeBinding {
    explicit PyramidChartBinding(PyramidChart* chart)
        : ChartTypeBinding(PyramidChart2BaseChart(chart)), pyramidChart(chart) { }
    // The layers of the last setData are taken out of the chart.
    void cutOffLayers();
    void cutOffViews() override;
    PyramidChart* pyramidChart;
    std::vector<PyramidLayerBinding*> layers;
};

struct MeterPointerBinding : DrawObjBinding {
    explicit MeterPointerBinding(MeterPointer* p) : DrawObjBinding(MeterPointer2DrawObj(p)), pointer(p) { }
    MeterPointer* pointer;
};

struct BaseMeterBinding : ChartTypeBinding {
    explicit BaseMeterBinding(BaseMeter* meter) : ChartTypeBinding(BaseMeter2BaseChart(meter)), baseMeter(meter) { }
    BaseMeter* baseMeter;
};

struct AngularMeterBinding : BaseMeterBinding {
    explicit AngularMeterBinding(AngularMeter* meter)
        : BaseMeterBinding(AngularMeter2BaseMeter(meter)), angularMeter(meter) { }
    AngularMeter* angularMeter;
};

struct LinearMeterBinding : BaseMeterBinding {
    explicit LinearMeterBinding(LinearMeter* meter)
        : BaseMeterBinding(LinearMeter2BaseMeter(meter)), linearMeter(meter) { }
    LinearMeter* linearMeter;
};

// The binding in the slot while it still names its engine object; else the
// not-initialised path (raised) and null.
template <class Record, class B, class H> B* live(PluginObject self, B* Record::*slot, H* B::*handle)
{
    B* binding = slotOf(self, slot);
    if (!binding || !(binding->*handle)) {
        raiseNotInitialized();
        return nullptr;
    }
    return binding;
}

// Constructor of a chart-type class: makes the binding over a new engine
// chart and stores it in the slots. A chart made before on the same object
// is destroyed first; its views are cut off and their bindings kept with the
// new chart's, since host objects may still hold them. Nothing is stored
// when the engine makes no chart or memory runs out.
template <class B, class Chart, class... Slots>
void constructChart(PluginObject self, Chart* chart, BaseChart* base, Slots ChartInstanceData::*... slots)
{
    if (!chart) return;
    ChartInstanceData* data = instanceData<ChartInstanceData>(self);
    B* binding = data ? new (std::nothrow) B(chart) : nullptr;
    if (!binding) {
        CBaseChart_destroy(base);
        return;
    }
    if (auto* old = static_cast<ChartTypeBinding*>(data->baseChart)) {
        if (!binding->owned.push(old)) {
            delete binding;
            return;
        }
        old->cutOffViews();
        CBaseChart_destroy(old->baseChart);
        old->baseChart = nullptr;
    }
    data->baseChart = binding;
    ((data->*slots = binding), ...);
}

PluginObject wrapSector(SectorBinding* binding, PluginObject parent);
PluginObject wrapPyramidLayer(PyramidLayerBinding* binding, PluginObject parent);
PluginObject wrapMeterPointer(MeterPointerBinding* binding, PluginObject parent);

} // namespace pv::plugin

/*
 * Turns bindings into host objects and finds the bindings again from host objects. The wrap
 * functions all go through wrapInto and differ in class name, instance record, tested engine
 * handle and the slots they fill. The get functions read those same slots back, so a wrapper and
 * its look-up must agree on record and slot. newArrayFromDoubles stands apart: it builds its own
 * engine array, takes no parent, and gives the cell to the new object.
 */
#include "chartlib/plugin/Factories.h"

#include "chartlib/plugin/ChartTypeBindings.h"
#include "chartlib/plugin/HostCallbacks.h"

namespace pv::plugin {

namespace {

// The factory pattern: a new host object of the class, the binding in each
// listed slot, the parent stored and locked.
template <class Record, class B, class... Slots>
PluginObject wrapInto(
    const char* className, B* binding, const void* handle, PluginObject parent, Slots Record::*... slots)
{
    // The handle is a separate argument because its type differs per class. Callers work it out
    // before this test runs, which is why each of them guards against a null binding itself. A
    // binding that was cut off has a null handle and so gives nil here.
    if (!binding || !handle) return nullptr;
    PluginObject object = newHostInstance(className);
    if (!object) return nullptr;
    Record* data = instanceData<Record>(object);
    if (!data) {
        // The new object is of no use without its instance record, so the reference just obtained
        // is given back. The binding is left alone, as it belongs to the caller or its owner.
        unlockHostObject(object);
        return nullptr;
    }
    ((data->*slots = binding), ...);
    // The parent is locked only after the last failure exit, so a failed wrap leaves its lock
    // count unchanged and there is nothing to undo. The lock keeps the parent, and through it the
    // owner of the binding, from going while this object refers to it.
    data->parent = parent;
    lockHostObject(parent);
    return object;
}

template <class B> PluginObject wrapLayer(const char* className, B* binding, const void* handle, PluginObject parent)
{
    return wrapInto<LayerInstanceData>(className, binding, handle, parent, &LayerInstanceData::layer);
}

} // namespace

// Fills the base slot as well as the XY slot, so both getBaseChartBinding and getXYChartBinding
// find this chart.
PluginObject wrapXYChart(XYChartBinding* binding, PluginObject parent)
{
    return wrapInto<ChartInstanceData>("VxXYChartQb", binding, binding ? binding->xyChart : nullptr, parent,
        &ChartInstanceData::baseChart, &ChartInstanceData::xyChart);
}

PluginObject wrapPlotArea(PlotAreaBinding* binding, PluginObject parent)
{
    return wrapInto<PlotAreaInstanceData>(
        "VxPlotAreaQb", binding, binding ? binding->plotArea : nullptr, parent, &PlotAreaInstanceData::binding);
}

PluginObject wrapDataSet(DataSetBinding* binding, PluginObject parent)
{
    return wrapInto<DataSetInstanceData>(
        "VxDataSetQb", binding, binding ? binding->dataSet : nullptr, parent, &DataSetInstanceData::binding);
}

PluginObject wrapAxis(AxisBinding* binding, PluginObject parent)
{
    return wrapInto<AxisInstanceData>(
        "VxAxisQb", binding, binding ? binding->axis : nullptr, parent, &AxisInstanceData::axis);
}

// The binding goes into the plain axis slot too, so getAxisBinding accepts a colour axis wherever
// it accepts an axis. The handle tested is the colour axis one.
PluginObject wrapColorAxis(ColorAxisBinding* binding, PluginObject parent)
{
    return wrapInto<AxisInstanceData>("VxColorAxisQb", binding, binding ? binding->colorAxis : nullptr, parent,
        &AxisInstanceData::axis, &AxisInstanceData::colorAxis);
}

// Uses the same binding type, record and slot as wrapAxis; only the host class differs, and with
// it the methods a program sees.
PluginObject wrapRadialAxis(AxisBinding* binding, PluginObject parent)
{
    return wrapInto<AxisInstanceData>(
        "VxRadialAxisQb", binding, binding ? binding->axis : nullptr, parent, &AxisInstanceData::axis);
}

PluginObject wrapDrawArea(DrawAreaBinding* binding, PluginObject parent)
{
    // The owned flag stays 0: a surface handed out belongs to its chart.
    return wrapInto<DrawAreaInstanceData>(
        "VxDrawAreaQb", binding, binding ? binding->drawArea : nullptr, parent, &DrawAreaInstanceData::drawArea);
}

PluginObject wrapTTFText(TTFTextBinding* cell, PluginObject surface)
{
    PluginObject object = wrapInto<TTFTextInstanceData>(
        "VxTTFTextQb", cell, cell ? cell->ttfText : nullptr, surface, &TTFTextInstanceData::binding);
    // wrapInto fills the slot only when it succeeds, so on failure no host object refers to the
    // cell and it can be freed here. The engine text goes first because its pointer is read from
    // the cell. With a null cell there is nothing to release.
    if (!object && cell) {
        CTTFText_destroy(cell->ttfText);
        delete cell;
    }
    return object;
}

// The drawable wrappers share one record with a single slot of the base type DrawObjBinding, so
// getDrawObjBinding works for them all. The handle tested is the box's own rather than the base
// one; cutOffDrawables clears both, so a box that was cut off is not wrapped again.
PluginObject wrapBox(BoxBinding* binding, PluginObject parent)
{
    return wrapInto<DrawObjInstanceData>(
        "VxBoxQb", binding, binding ? binding->box : nullptr, parent, &DrawObjInstanceData::binding);
}

PluginObject wrapTextBox(TextBoxBinding* binding, PluginObject parent)
{
    return wrapInto<DrawObjInstanceData>(
        "VxTextBoxQb", binding, binding ? binding->textBox : nullptr, parent, &DrawObjInstanceData::binding);
}

PluginObject wrapLegendBox(LegendBoxBinding* binding, PluginObject parent)
{
    return wrapInto<DrawObjInstanceData>(
        "VxLegendBoxQb", binding, binding ? binding->legendBox : nullptr, parent, &DrawObjInstanceData::binding);
}

PluginObject wrapMark(MarkBinding* binding, PluginObject parent)
{
    return wrapInto<DrawObjInstanceData>(
        "VxMarkQb", binding, binding ? binding->mark : nullptr, parent, &DrawObjInstanceData::binding);
}

PluginObject wrapLine(LineBinding* binding, PluginObject parent)
{
    return wrapInto<DrawObjInstanceData>(
        "VxLineQb", binding, binding ? binding->line : nullptr, parent, &DrawObjInstanceData::binding);
}

PluginObject wrapVxMLTable(VxMLTableBinding* binding, PluginObject parent)
{
    return wrapInto<DrawObjInstanceData>(
        "VxMLTableQb", binding, binding ? binding->table : nullptr, parent, &DrawObjInstanceData::binding);
}

// The line is passed twice, as the value for the slot and as the handle to test, since no binding
// stands between them.
PluginObject wrapLineObj(LineObj* line, PluginObject parent)
{
    return wrapInto<LineObjInstanceData>("VxLineObjQb", line, line, parent, &LineObjInstanceData::binding);
}

// Each layer wrapper fills the common layer slot plus one slot for each further level of its
// class. Methods of a level read that level's slot, so one left out here would make the object
// look uninitialised to them.
PluginObject wrapBarLayer(BarLayerBinding* binding, PluginObject parent)
{
    return wrapInto<LayerInstanceData>("VxBarLayerQb", binding, binding ? binding->barLayer : nullptr, parent,
        &LayerInstanceData::layer, &LayerInstanceData::barLayer);
}

PluginObject wrapLineLayer(LineLayerBinding* binding, PluginObject parent)
{
    return wrapInto<LayerInstanceData>("VxLineLayerQb", binding, binding ? binding->lineLayer : nullptr, parent,
        &LayerInstanceData::layer, &LayerInstanceData::lineLayer);
}

PluginObject wrapScatterLayer(LineLayerBinding* binding, PluginObject parent)
{
    // A scatter layer is a line layer: its methods are the line layer's.
    return wrapInto<LayerInstanceData>("VxScatterLayerQb", binding, binding ? binding->lineLayer : nullptr, parent,
        &LayerInstanceData::layer, &LayerInstanceData::lineLayer);
}

// Three levels are filled: layer, line layer and spline layer. The middle one lets
// getLineLayerBinding and the line layer's methods work on a spline layer.
PluginObject wrapSplineLayer(SplineLayerBinding* binding, PluginObject parent)
{
    return wrapInto<LayerInstanceData>("VxSplineLayerQb", binding, binding ? binding->splineLayer : nullptr, parent,
        &LayerInstanceData::layer, &LayerInstanceData::lineLayer, &LayerInstanceData::splineLayer);
}

// As with the spline layer, the line layer slot is filled so that inherited line methods find
// their binding.
PluginObject wrapStepLineLayer(StepLineLayerBinding* binding, PluginObject parent)
{
    return wrapInto<LayerInstanceData>("VxStepLineLayerQb", binding, binding ? binding->stepLineLayer : nullptr, parent,
        &LayerInstanceData::layer, &LayerInstanceData::lineLayer, &LayerInstanceData::stepLineLayer);
}

PluginObject wrapAreaLayer(AreaLayerBinding* binding, PluginObject parent)
{
    return wrapInto<LayerInstanceData>("VxAreaLayerQb", binding, binding ? binding->areaLayer : nullptr, parent,
        &LayerInstanceData::layer, &LayerInstanceData::areaLayer);
}

PluginObject wrapInterLineLayer(InterLineLayerBinding* binding, PluginObject parent)
{
    return wrapInto<LayerInstanceData>("VxInterLineLayerQb", binding, binding ? binding->interLineLayer : nullptr,
        parent, &LayerInstanceData::layer, &LayerInstanceData::interLineLayer);
}

PluginObject wrapTrendLayer(TrendLayerBinding* binding, PluginObject parent)
{
    return wrapInto<LayerInstanceData>("VxTrendLayerQb", binding, binding ? binding->trendLayer : nullptr, parent,
        &LayerInstanceData::layer, &LayerInstanceData::trendLayer);
}

PluginObject wrapVectorLayer(VectorLayerBinding* binding, PluginObject parent)
{
    return wrapInto<LayerInstanceData>("VxVectorLayerQb", binding, binding ? binding->vectorLayer : nullptr, parent,
        &LayerInstanceData::layer, &LayerInstanceData::vectorLayer);
}

// The HLOC, candlestick and box-whisker layers also fill baseBoxLayer, the level these three have
// in common.
PluginObject wrapHLOCLayer(HLOCLayerBinding* binding, PluginObject parent)
{
    return wrapInto<LayerInstanceData>("VxHLOCLayerQb", binding, binding ? binding->hlocLayer : nullptr, parent,
        &LayerInstanceData::layer, &LayerInstanceData::baseBoxLayer, &LayerInstanceData::hlocLayer);
}

PluginObject wrapCandleStickLayer(CandleStickLayerBinding* binding, PluginObject parent)
{
    return wrapInto<LayerInstanceData>("VxCandleStickLayerQb", binding, binding ? binding->candleStickLayer : nullptr,
        parent, &LayerInstanceData::layer, &LayerInstanceData::baseBoxLayer, &LayerInstanceData::candleStickLayer);
}

PluginObject wrapBoxWhiskerLayer(BoxWhiskerLayerBinding* binding, PluginObject parent)
{
    return wrapInto<LayerInstanceData>("VxBoxWhiskerLayerQb", binding, binding ? binding->boxWhiskerLayer : nullptr,
        parent, &LayerInstanceData::layer, &LayerInstanceData::baseBoxLayer, &LayerInstanceData::boxWhiskerLayer);
}

PluginObject wrapContourLayer(ContourLayerBinding* binding, PluginObject parent)
{
    return wrapInto<LayerInstanceData>("VxContourLayerQb", binding, binding ? binding->contourLayer : nullptr, parent,
        &LayerInstanceData::layer, &LayerInstanceData::contourLayer);
}

// Angular axes have a record of their own, whereas radial axes share AxisInstanceData with the
// plain axes. getAxisBinding therefore is not the look-up for this object.
PluginObject wrapAngularAxis(AngularAxisBinding* binding, PluginObject parent)
{
    return wrapInto<AngularAxisInstanceData>("VxAngularAxisQb", binding, binding ? binding->angularAxis : nullptr,
        parent, &AngularAxisInstanceData::binding);
}

// The handle tested is that of the general polar layer, while the binding is stored at both the
// polar layer and the polar area level.
PluginObject wrapPolarAreaLayer(PolarAreaLayerBinding* binding, PluginObject parent)
{
    return wrapInto<PolarLayerInstanceData>("VxPolarAreaLayerQb", binding, binding ? binding->polarLayer : nullptr,
        parent, &PolarLayerInstanceData::polarLayer, &PolarLayerInstanceData::polarAreaLayer);
}

// Filled from the general level to the most specific one, so polar area methods work on a spline
// area layer as well.
PluginObject wrapPolarSplineAreaLayer(PolarSplineAreaLayerBinding* binding, PluginObject parent)
{
    return wrapInto<PolarLayerInstanceData>("VxPolarSplineAreaLayerQb", binding,
        binding ? binding->polarSplineAreaLayer : nullptr, parent, &PolarLayerInstanceData::polarLayer,
        &PolarLayerInstanceData::polarAreaLayer, &PolarLayerInstanceData::polarSplineAreaLayer);
}

PluginObject wrapPolarLineLayer(PolarLineLayerBinding* binding, PluginObject parent)
{
    return wrapInto<PolarLayerInstanceData>("VxPolarLineLayerQb", binding, binding ? binding->polarLineLayer : nullptr,
        parent, &PolarLayerInstanceData::polarLayer, &PolarLayerInstanceData::polarLineLayer);
}

// The polar line slot is filled too, for the methods a spline line layer shares with a line layer.
PluginObject wrapPolarSplineLineLayer(PolarSplineLineLayerBinding* binding, PluginObject parent)
{
    return wrapInto<PolarLayerInstanceData>("VxPolarSplineLineLayerQb", binding,
        binding ? binding->polarSplineLineLayer : nullptr, parent, &PolarLayerInstanceData::polarLayer,
        &PolarLayerInstanceData::polarLineLayer, &PolarLayerInstanceData::polarSplineLineLayer);
}

PluginObject wrapPolarVectorLayer(PolarVectorLayerBinding* binding, PluginObject parent)
{
    return wrapInto<PolarLayerInstanceData>("VxPolarVectorLayerQb", binding,
        binding ? binding->polarVectorLayer : nullptr, parent, &PolarLayerInstanceData::polarLayer,
        &PolarLayerInstanceData::polarVectorLayer);
}

PluginObject newArrayFromDoubles(int32_t count, const double* values)
{
    if (!values || count < 1) return nullptr;
    auto* cell = new (std::nothrow) ArrayMathBinding{CArrayMath_create(values, count)};
    // When the non-throwing new returns null, its initialiser is not evaluated, so no engine array
    // exists yet and there is nothing to destroy.
    if (!cell) return nullptr;
    // If the engine made no array, the host is not asked for an object. The null object then
    // passes through instanceData into the clean-up below, so one branch handles a missing engine
    // array, a missing object and a missing record. Both instanceData and unlockHostObject have to
    // accept null for this.
    PluginObject object = cell->arrayMath ? newHostInstance("VxArrayQb") : nullptr;
    ArrayInstanceData* data = instanceData<ArrayInstanceData>(object);
    if (!data) {
        unlockHostObject(object);
        if (cell->arrayMath) CArrayMath_destroy(cell->arrayMath);
        delete cell;
        return nullptr;
    }
    // From here the object holds the cell; earlier exits have released whatever was made.
    data->array = cell;
    return object;
}

// A look-up returns the binding, not a promise that its engine object still exists: after a
// cut-off the binding remains but its handle is null. Callers must test the handle before using
// it.
BaseChartBinding* getBaseChartBinding(PluginObject object) { return slotOf(object, &ChartInstanceData::baseChart); }
XYChartBinding* getXYChartBinding(PluginObject object) { return slotOf(object, &ChartInstanceData::xyChart); }
AxisBinding* getAxisBinding(PluginObject object) { return slotOf(object, &AxisInstanceData::axis); }
LayerBinding* getLayerBinding(PluginObject object) { return slotOf(object, &LayerInstanceData::layer); }
LineLayerBinding* getLineLayerBinding(PluginObject object) { return slotOf(object, &LayerInstanceData::lineLayer); }
DrawAreaBinding* getDrawAreaBinding(PluginObject object) { return slotOf(object, &DrawAreaInstanceData::drawArea); }
DrawObjBinding* getDrawObjBinding(PluginObject object) { return slotOf(object, &DrawObjInstanceData::binding); }
ArrayMathBinding* getArrayMathBinding(PluginObject object) { return slotOf(object, &ArrayInstanceData::array); }
LineObj* getLineObjBinding(PluginObject object) { return slotOf(object, &LineObjInstanceData::binding); }

ArrayItems arrayItems(ArrayMath* array)
{
    ArrayItems items;
    // The engine fills in both the pointer and the count. For a null array the defaults stay, so a
    // loop up to count runs zero times.
    if (array) CArrayMath_result(array, &items.data, &items.count);
    return items;
}

ArrayItems arrayItemsOf(PluginObject array)
{
    ArrayMathBinding* cell = getArrayMathBinding(array);
    // Two things can be missing, the binding or its engine array, and both end as an empty result.
    return arrayItems(cell ? cell->arrayMath : nullptr);
}

// SectorBinding::cutOff clears the sector pointer, so a sector binding kept from before that gives
// nil.
PluginObject wrapSector(SectorBinding* binding, PluginObject parent)
{
    return wrapInto<SectorInstanceData>(
        "VxSectorQb", binding, binding ? binding->sector : nullptr, parent, &SectorInstanceData::binding);
}

PluginObject wrapPyramidLayer(PyramidLayerBinding* binding, PluginObject parent)
{
    return wrapInto<PyramidLayerInstanceData>(
        "VxPyramidLayerQb", binding, binding ? binding->layer : nullptr, parent, &PyramidLayerInstanceData::binding);
}

// A meter pointer is stored as a drawable, so getDrawObjBinding finds it and the shared drawable
// slot serves it.
PluginObject wrapMeterPointer(MeterPointerBinding* binding, PluginObject parent)
{
    return wrapInto<DrawObjInstanceData>(
        "VxMeterPointerQb", binding, binding ? binding->pointer : nullptr, parent, &DrawObjInstanceData::binding);
}

} // namespace pv::plugin

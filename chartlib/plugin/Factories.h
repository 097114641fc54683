#pragma once
// Factories: a host object of a class around a binding that its owner made
// (and keeps on its OwnedObjectList). Each asks the host for a new object by
// class name, stores the binding in the slot of every level of the class and
// the parent (the object the method was called on) in field 0, locked.
// Ownership: the host object returned is a new reference for the host; the
// binding stays its owner's. Nil for a null binding, a binding over a null
// engine handle, or a host that makes no object (for a class not registered
// yet, too).
//
// Look-ups (get...Binding) give the binding an object argument holds, null
// for nil or an object without one.

#include "chartlib/plugin/Bindings.h"
#include "chartlib/plugin/InstanceData.h"
#include "framework/plugin/PluginApi.h"

namespace pv::plugin {

PluginObject wrapXYChart(XYChartBinding* binding, PluginObject parent);
PluginObject wrapPlotArea(PlotAreaBinding* binding, PluginObject parent);
PluginObject wrapDataSet(DataSetBinding* binding, PluginObject parent);
PluginObject wrapAxis(AxisBinding* binding, PluginObject parent);
PluginObject wrapColorAxis(ColorAxisBinding* binding, PluginObject parent);
PluginObject wrapRadialAxis(AxisBinding* binding, PluginObject parent);
PluginObject wrapDrawArea(DrawAreaBinding* binding, PluginObject parent);
// Unlike the others, the laid-out text's object owns its cell: on failure
// (nil) the laid-out text is destroyed and the cell freed here.
PluginObject wrapTTFText(TTFTextBinding* cell, PluginObject surface);

PluginObject wrapBox(BoxBinding* binding, PluginObject parent);
PluginObject wrapTextBox(TextBoxBinding* binding, PluginObject parent);
PluginObject wrapLegendBox(LegendBoxBinding* binding, PluginObject parent);
PluginObject wrapMark(MarkBinding* binding, PluginObject parent);
PluginObject wrapLine(LineBinding* binding, PluginObject parent);
PluginObject wrapVxMLTable(VxMLTableBinding* binding, PluginObject parent);
// The engine's line handle itself, without a binding.
PluginObject wrapLineObj(LineObj* line, PluginObject parent);

PluginObject wrapBarLayer(BarLayerBinding* binding, PluginObject parent);
PluginObject wrapLineLayer(LineLayerBinding* binding, PluginObject parent);
PluginObject wrapScatterLayer(LineLayerBinding* binding, PluginObject parent);
PluginObject wrapSplineLayer(SplineLayerBinding* binding, PluginObject parent);
PluginObject wrapStepLineLayer(StepLineLayerBinding* binding, PluginObject parent);
PluginObject wrapAreaLayer(AreaLayerBinding* binding, PluginObject parent);
PluginObject wrapInterLineLayer(InterLineLayerBinding* binding, PluginObject parent);
PluginObject wrapTrendLayer(TrendLayerBinding* binding, PluginObject parent);
PluginObject wrapVectorLayer(VectorLayerBinding* binding, PluginObject parent);
PluginObject wrapHLOCLayer(HLOCLayerBinding* binding, PluginObject parent);
PluginObject wrapCandleStickLayer(CandleStickLayerBinding* binding, PluginObject parent);
PluginObject wrapBoxWhiskerLayer(BoxWhiskerLayerBinding* binding, PluginObject parent);
PluginObject wrapContourLayer(ContourLayerBinding* binding, PluginObject parent);

PluginObject wrapRadialAxis(AxisBinding* binding, PluginObject parent);
PluginObject wrapAngularAxis(AngularAxisBinding* binding, PluginObject parent);
PluginObject wrapPolarAreaLayer(PolarAreaLayerBinding* binding, PluginObject parent);
PluginObject wrapPolarSplineAreaLayer(PolarSplineAreaLayerBinding* binding, PluginObject parent);
PluginObject wrapPolarLineLayer(PolarLineLayerBinding* binding, PluginObject parent);
PluginObject wrapPolarSplineLineLayer(PolarSplineLineLayerBinding* binding, PluginObject parent);
PluginObject wrapPolarVectorLayer(PolarVectorLayerBinding* binding, PluginObject parent);

// A new VxArrayQb owning a copy of the values; nil for no values or a count below 1.
PluginObject newArrayFromDoubles(int32_t count, const double* values);

BaseChartBinding* getBaseChartBinding(PluginObject object);
XYChartBinding* getXYChartBinding(PluginObject object);
AxisBinding* getAxisBinding(PluginObject object);
LayerBinding* getLayerBinding(PluginObject object);
LineLayerBinding* getLineLayerBinding(PluginObject object);
DrawAreaBinding* getDrawAreaBinding(PluginObject object);
DrawObjBinding* getDrawObjBinding(PluginObject object);
ArrayMathBinding* getArrayMathBinding(PluginObject object);
LineObj* getLineObjBinding(PluginObject object);

// A VxArrayQb's items as its engine array holds them, read in place: valid
// until the array changes, so for the length of the call that reads them.
// None for a null array, or for nil or an object without one.
struct ArrayItems {
    const double* data = nullptr;
    int count = 0;
};
ArrayItems arrayItems(ArrayMath* array);
ArrayItems arrayItemsOf(PluginObject array);

} // namespace pv::plugin

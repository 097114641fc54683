// VxPlotAreaQb: an XY chart's plot area (background, alternating bands,
// quadrant colours, grid). A view: it keeps its chart locked and owns nothing.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Gives plugin code access to the background, grid and position of a chart's plot area. Every
// method gets the engine's plot area through plotAreaOf; when there is none, setters do nothing
// and the position and size getters return 0. Methods that take an axis or layer object first look
// up its binding and hand the engine the handle inside, or a null pointer when there is no
// binding.
PlotArea* plotAreaOf(PluginObject self)
{
    PlotAreaBinding* binding = bound(self, &PlotAreaInstanceData::binding);
    // Callers get the engine handle and not the binding, so a single null test on the result
    // covers a missing binding as well as a binding without a plot area.
    return binding ? binding->plotArea : nullptr;
}

PluginMethodDefinition VxPlotAreaQbMethods[] = {
    PV_METHOD("setGridAxis(xGridAxis as VxAxisQb, yGridAxis as VxAxisQb)",
        [](PluginObject self, PluginObject xAxis, PluginObject yAxis) {
            PlotArea* area = plotAreaOf(self);
            if (!area) return;
            AxisBinding* x = getAxisBinding(xAxis);
            AxisBinding* y = getAxisBinding(yAxis);
            // Each axis is resolved on its own, so one missing binding doesn't stop the call. With
            // a binding for x and none for y, the engine gets the x axis and a null y axis.
            CPlotArea_setGridAxis(area, x ? x->axis : nullptr, y ? y->axis : nullptr);
        }),
    PV_METHOD("moveGridBefore(layer as VxLayerQb=nil)",
        [](PluginObject self, PluginObject layer) {
            PlotArea* area = plotAreaOf(self);
            if (!area) return;
            LayerBinding* binding = getLayerBinding(layer);
            // The layer may be left out, as its declared default is nil. When no binding is found
            // the engine still gets the call, with a null layer.
            CPlotArea_moveGridBefore(area, binding ? binding->layer : nullptr);
        }),
    PV_METHOD("getLeftX as integer",
        [](PluginObject self) -> int32_t {
            PlotArea* area = plotAreaOf(self);
            // 0 stands for a missing plot area but can also be a real left edge, so a caller can't
            // use it to detect failure.
            return area ? CPlotArea_getLeftX(area) : 0;
        }),
    PV_METHOD("getTopY as integer",
        [](PluginObject self) -> int32_t {
            PlotArea* area = plotAreaOf(self);
            return area ? CPlotArea_getTopY(area) : 0;
        }),
    PV_METHOD("getWidth as integer",
        [](PluginObject self) -> int32_t {
            PlotArea* area = plotAreaOf(self);
            return area ? CPlotArea_getWidth(area) : 0;
        }),
    PV_METHOD("getHeight as integer",
        [](PluginObject self) -> int32_t {
            PlotArea* area = plotAreaOf(self);
            return area ? CPlotArea_getHeight(area) : 0;
        }),
    PV_METHOD("setGridColor(hGridColor as integer, vGridColor as integer=&hff000000, minorHGridColor as "
              "integer=-1, minorVGridColor as integer=-1)",
        [](PluginObject self, int32_t h, int32_t v, int32_t minorH, int32_t minorV) {
            if (PlotArea* area = plotAreaOf(self)) CPlotArea_setGridColor(area, h, v, minorH, minorV);
        }),
    PV_METHOD("setGridWidth(hGridWidth as integer, vGridWidth as integer=-1, minorHGridWidth as integer=-1, "
              "minorVGridWidth as integer=-1)",
        [](PluginObject self, int32_t h, int32_t v, int32_t minorH, int32_t minorV) {
            if (PlotArea* area = plotAreaOf(self)) CPlotArea_setGridWidth(area, h, v, minorH, minorV);
        }),
    PV_METHOD("setAltBgColor(horizontal as Boolean, color1 as integer, color2 as integer, edgeColor as "
              "integer=-1)",
        [](PluginObject self, PluginBoolean horizontal, int32_t color1, int32_t color2, int32_t edgeColor) {
            if (PlotArea* area = plotAreaOf(self))
                CPlotArea_setAltBgColor(area, toBool(horizontal), color1, color2, edgeColor);
        }),
    PV_METHOD("set4QBgColor(Q1Color as integer, Q2Color as integer, Q3Color as integer, Q4Color as integer, "
              "edgeColor as integer=-1)",
        [](PluginObject self, int32_t q1, int32_t q2, int32_t q3, int32_t q4, int32_t edgeColor) {
            if (PlotArea* area = plotAreaOf(self)) CPlotArea_set4QBgColor(area, q1, q2, q3, q4, edgeColor);
        }),
    PV_METHOD("setBackground(file as folderitem, align as integer=5)",
        [](PluginObject self, PluginObject file, int32_t align) {
            // The path object is a temporary that lives until this statement ends, so its pointer
            // is valid only during the engine call. The overload below shares the plugin name but
            // takes colours, and calls a different engine function.
            if (PlotArea* area = plotAreaOf(self)) CPlotArea_setBackground2(area, folderItemPath(file).path(), align);
        }),
    PV_METHOD("setBackground(colorvalue as integer, altBgColor as integer=-1, edgeColor as integer=-1)",
        [](PluginObject self, int32_t color, int32_t altBgColor, int32_t edgeColor) {
            if (PlotArea* area = plotAreaOf(self)) CPlotArea_setBackground(area, color, altBgColor, edgeColor);
        }),
};

} // namespace

// This class names no superclass, so it supplies its own instance data size and release function.
// The size and releaseView must name the same struct that plotAreaOf reads, or the slot would be
// looked up in the wrong layout.
PluginClassDefinition VxPlotAreaQbDefinition =
    defineClass("VxPlotAreaQb", nullptr, sizeof(PlotAreaInstanceData), &releaseView<PlotAreaInstanceData>, VxPlotAreaQbMethods);

} // namespace pv::plugin

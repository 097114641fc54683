// VxMultiChartQb: a chart canvas that renders other charts at given places.
// The charts placed in it stay locked until the multi chart dies, so the
// engine never draws a chart whose owner is gone.

#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

MultiChartBinding* multiOf(PluginObject self) { return bound(self, &ChartInstanceData::multiChart); }

PluginMethodDefinition VxMultiChartQbMethods[] = {
    PV_METHOD("addChart(x as integer, y as integer, c as VxBaseChartQb)",
        [](PluginObject self, int32_t x, int32_t y, PluginObject chart) {
            MultiChartBinding* multi = multiOf(self);
            BaseChartBinding* added = getBaseChartBinding(chart);
            // A multi chart holding itself would never die.
            if (!multi || !added || chart == self || !multi->hold(chart)) return;
            CMultiChart_addChart(multi->multiChart, x, y, added->baseChart);
        }),
    PV_METHOD("setMainChart(c as VxBaseChartQb)",
        [](PluginObject self, PluginObject chart) {
            MultiChartBinding* multi = multiOf(self);
            BaseChartBinding* main = getBaseChartBinding(chart);
            if (!multi || !main || chart == self || !multi->hold(chart)) return;
            CMultiChart_setMainChart(multi->multiChart, main->baseChart);
        }),
    PV_METHOD("Constructor(width as integer=640, height as integer=480, bgColor as integer=&hffff0000, edgeColor "
              "as integer=&hff000000, raisedEffect as integer=0)",
        [](PluginObject self, int32_t width, int32_t height, int32_t bgColor, int32_t edgeColor, int32_t raised) {
            ChartInstanceData* data = instanceData<ChartInstanceData>(self);
            // A second call keeps the first chart: its sub-objects may still be in use.
            if (!data || data->baseChart) return;
            MultiChart* chart = CMultiChart_create(width, height, bgColor, edgeColor, raised);
            if (!chart) return;
            auto* binding = new (std::nothrow) MultiChartBinding(chart);
            if (!binding) {
                CBaseChart_destroy(MultiChart2BaseChart(chart));
                return;
            }
            data->baseChart = binding;
            data->multiChart = binding;
        }),
};

} // namespace

PluginClassDefinition VxMultiChartQbDefinition = defineClass("VxMultiChartQb", "VxBaseChartQb", 0, nullptr, VxMultiChartQbMethods);

} // namespace pv::plugin

// VxPieChartQb: the pie chart: its Constructor, data, geometry, 3-D view,
// explodes, label settings and its sectors. A later setData replaces the
// engine's sectors, so the sector objects handed out before are cut off; a
// second Constructor destroys the first chart.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/ChartTypeBindings.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Gives plugin code a pie chart to build, fill and style. The Constructor puts a binding in the
// pieChart slot, and the other methods read it back through pieOf, doing nothing or giving nil
// when it is empty. Most calls then convert their arguments and forward them to one engine
// function. Sectors need more care: their bindings are remembered in pie->sectors so that setData,
// which both data overloads use, can cut them off.
PieChartBinding* pieOf(PluginObject self) { return bound(self, &ChartInstanceData::pieChart); }

// Shared by both setData overloads; labels is null for the one without labels. Keeping the engine
// call and the cut-off together here means neither overload can replace the data and leave old
// sector objects attached.
void setData(PluginObject self, PluginArray data, const StringArrayCopy* labels)
{
    PieChartBinding* pie = pieOf(self);
    if (!pie) return;
    // A named local keeps the converted numbers alive until the engine call below has returned.
    DoubleArrayCopy values = convertDoubleArray(data);
    // Without labels the engine gets a null pointer and a count of 0. The two counts are passed
    // separately and not compared here: 3 values with 2 labels go through as 3 and 2.
    CPieChart_setData(pie->pieChart, values.values(), values.count(), labels ? labels->texts() : nullptr,
        labels ? labels->count() : 0);
    // Acts on the sectors recorded so far. After sector(0) and then setData, the object from that
    // first call is cut off, and sector(0) must be called again to get one for the new data.
    pie->cutOffSectors();
}

PluginMethodDefinition VxPieChartQbMethods[] = {
    PV_METHOD("setSectorStyle(shadingMethod as integer, edgeColor as integer=-1, edgeWidth as integer=-1)",
        [](PluginObject self, int32_t shading, int32_t edgeColor, int32_t edgeWidth) {
            if (PieChartBinding* pie = pieOf(self)) CPieChart_setSectorStyle(pie->pieChart, shading, edgeColor, edgeWidth);
        }),
    PV_METHOD("setLabelLayout(layoutMethod as integer, pos as integer=-1, topBound as integer=-1, bottomBound as "
              "integer=-1)",
        [](PluginObject self, int32_t layout, int32_t pos, int32_t top, int32_t bottom) {
            if (PieChartBinding* pie = pieOf(self)) CPieChart_setLabelLayout(pie->pieChart, layout, pos, top, bottom);
        }),
    PV_METHOD("setExplodeGroup(startSector as integer, endSector as integer, distance as integer=-1)",
        [](PluginObject self, int32_t first, int32_t last, int32_t distance) {
            if (PieChartBinding* pie = pieOf(self)) CPieChart_setExplodeGroup(pie->pieChart, first, last, distance);
        }),
    PV_METHOD("set3D(depths() as double, angle as double=45, shadowMode as boolean=false)",
        [](PluginObject self, PluginArray depths, double angle, PluginBoolean shadowMode) {
            // This overload takes an array of depths and the next one a single integer depth.
            // Their default angles differ too, 45 here and -1 there, so moving a caller from one
            // to the other can change the angle.
            PieChartBinding* pie = pieOf(self);
            if (!pie) return;
            DoubleArrayCopy values = convertDoubleArray(depths);
            CPieChart_set3D2(pie->pieChart, values.values(), values.count(), angle, shadowMode != 0);
        }),
    PV_METHOD("set3D(depth as integer=-1, angle as double=-1, shadowMode as boolean=false)",
        [](PluginObject self, int32_t depth, double angle, PluginBoolean shadowMode) {
            if (PieChartBinding* pie = pieOf(self)) CPieChart_set3D(pie->pieChart, depth, angle, shadowMode != 0);
        }),
    PV_METHOD("setData(data() as double, label() as string)",
        [](PluginObject self, PluginArray data, PluginArray labels) {
            // Tested before the labels are converted, so no work is done for an object without a
            // chart. setData tests again because the overload without labels calls it directly.
            if (!pieOf(self)) return;
            // setData receives only a pointer to this copy, so it has to stay a local that
            // outlives the call.
            const StringArrayCopy texts = convertStringArray(labels);
            setData(self, data, &texts);
        }),
    PV_METHOD("setData(data() as double)", [](PluginObject self, PluginArray data) { setData(self, data, nullptr); }),
    PV_METHOD("Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, edgeColor as "
              "integer=&hFF000000, raisedEffect as integer=0)",
        [](PluginObject self, int32_t width, int32_t height, int32_t bgColor, int32_t edgeColor, int32_t raised) {
            // The engine chart is created before anything in self is looked at, so every call
            // makes a new one, even on an object that already has a chart. constructChart then
            // receives it together with its base chart view and the slot that pieOf reads.
            PieChart* chart = CPieChart_create(width, height, bgColor, edgeColor, raised);
            constructChart<PieChartBinding>(
                self, chart, PieChart2BaseChart(chart), &ChartInstanceData::pieChart);
        }),
    PV_METHOD("setStartAngle(startAngle as double, clockWise as boolean=true)",
        [](PluginObject self, double angle, PluginBoolean clockWise) {
            if (PieChartBinding* pie = pieOf(self)) CPieChart_setStartAngle(pie->pieChart, angle, clockWise != 0);
        }),
    PV_METHOD("setLabelFormat(formatString as string)",
        [](PluginObject self, PluginString format) {
            if (PieChartBinding* pie = pieOf(self)) CPieChart_setLabelFormat(pie->pieChart, toUtf8Text(format).text());
        }),
    PV_METHOD("setLabelPos(pos as integer, joinLineColor as integer=-1)",
        [](PluginObject self, int32_t pos, int32_t joinLineColor) {
            if (PieChartBinding* pie = pieOf(self)) CPieChart_setLabelPos(pie->pieChart, pos, joinLineColor);
        }),
    PV_METHOD("setJoinLine(joinLineColor as integer, joinLineWidth as integer=-1)",
        [](PluginObject self, int32_t color, int32_t width) {
            if (PieChartBinding* pie = pieOf(self)) CPieChart_setJoinLine(pie->pieChart, color, width);
        }),
    PV_METHOD("setLineColor(edgeColor as integer, joinLineColor as integer=-1)",
        [](PluginObject self, int32_t edgeColor, int32_t joinLineColor) {
            if (PieChartBinding* pie = pieOf(self)) CPieChart_setLineColor(pie->pieChart, edgeColor, joinLineColor);
        }),
    PV_METHOD("setDonutSize(x as integer, y as integer, r as integer, r2 as integer)",
        [](PluginObject self, int32_t x, int32_t y, int32_t r, int32_t r2) {
            if (PieChartBinding* pie = pieOf(self)) CPieChart_setDonutSize(pie->pieChart, x, y, r, r2);
        }),
    PV_METHOD("setExplode(sectorNo as integer, distance as integer=-1)",
        [](PluginObject self, int32_t sector, int32_t distance) {
            if (PieChartBinding* pie = pieOf(self)) CPieChart_setExplode(pie->pieChart, sector, distance);
        }),
    PV_METHOD("setPieSize(x as integer, y as integer, r as integer)",
        [](PluginObject self, int32_t x, int32_t y, int32_t r) {
            if (PieChartBinding* pie = pieOf(self)) CPieChart_setPieSize(pie->pieChart, x, y, r);
        }),
    PV_METHOD("sector(sectorNo as integer) as VxSectorQb",
        [](PluginObject self, int32_t sectorNo) -> PluginObject {
            PieChartBinding* pie = pieOf(self);
            if (!pie) return nullptr;
            // The sector number is not checked here. Whatever the engine returns goes through
            // keep, and a null binding ends the call with nil.
            SectorBinding* binding = pie->owned.keep<SectorBinding>(CPieChart_sector(pie->pieChart, sectorNo));
            if (!binding) return nullptr;
            // Recorded only after the null test, so this method never adds a null entry to the
            // list that setData relies on. The list holds plain pointers; the binding itself is
            // kept in pie->owned.
            pie->sectors.push_back(binding);
            return wrapSector(binding, self);
        }),
    PV_METHOD("setLabelStyle(font as string=\"\", fontsize as double=8, fontColor as integer=&hffff0002) as "
              "VxTextBoxQb",
        [](PluginObject self, PluginString font, double fontSize, int32_t fontColor) -> PluginObject {
            PieChartBinding* pie = pieOf(self);
            if (!pie) return nullptr;
            // The font text is a temporary that lasts until this statement ends, long enough for
            // the engine call but not for a stored pointer.
            TextBox* box = CPieChart_setLabelStyle(pie->pieChart, toUtf8Text(font).text(), fontSize, fontColor);
            return wrapTextBox(pie->owned.make<TextBoxBinding>(box), self);
        }),
};

} // namespace

PluginClassDefinition VxPieChartQbDefinition = defineClass("VxPieChartQb", "VxBaseChartQb", 0, nullptr, VxPieChartQbMethods);

} // namespace pv::plugin

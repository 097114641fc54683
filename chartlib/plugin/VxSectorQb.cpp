// VxSectorQb: one sector of a pie chart, handed out by VxPieChartQb.sector:
// its explode, colours, shading and label. A sector object from before the
// chart's next setData is cut off and takes the not-initialised path.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/ChartTypeBindings.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Gives a host script control of one pie sector by passing calls on to the engine sector behind
// the object. sectorOf is the common gate: a method looks the binding up through it and touches
// the engine when the result is non-null, so on an object without a live sector the setters do
// nothing and the other methods return null. The lookup is repeated on every call and its result
// is not stored, because a later setData on the pie chart can cut the binding off. setLabelStyle
// also creates a host object, a text box whose binding goes on the sector binding's own list.
SectorBinding* sectorOf(PluginObject self) { return live(self, &SectorInstanceData::binding, &SectorBinding::sector); }

PluginMethodDefinition VxSectorQbMethods[] = {
    PV_METHOD("setStyle(shadingMethod as integer, edgeColor as integer=-1, edgeWidth as integer=-1)",
        [](PluginObject self, int32_t shading, int32_t edgeColor, int32_t edgeWidth) {
            // An edgeColor or edgeWidth left out arrives as -1 and is passed on unchanged:
            // setStyle(4) reaches the engine as 4, -1, -1.
            if (SectorBinding* s = sectorOf(self)) CSector_setStyle(s->sector, shading, edgeColor, edgeWidth);
        }),
    PV_METHOD("setLabelFormat(formatString as string=\"\")",
        [](PluginObject self, PluginString format) {
            // The converted text is a temporary that lives to the end of this statement, so the
            // pointer from text() holds for the whole engine call; storing that pointer first and
            // using it later could leave it dangling.
            if (SectorBinding* s = sectorOf(self)) CSector_setLabelFormat(s->sector, toUtf8TextOrNull(format).text());
        }),
    PV_METHOD("setLabelStyle(font as string=\"\", fontsize as double=8, fontcolor as integer=&hffff0002) as VxTextBoxQb",
        [](PluginObject self, PluginString font, double fontSize, int32_t fontColor) -> PluginObject {
            SectorBinding* s = sectorOf(self);
            if (!s) return nullptr;
            TextBox* box = CSector_setLabelStyle(s->sector, toUtf8TextOrNull(font).text(), fontSize, fontColor);
            // The binding is made on the sector's list and self is handed to the wrapper, so the
            // text box is tied to this sector object and not straight to the chart.
            return wrapTextBox(s->owned.make<TextBoxBinding>(box), self);
        }),
    PV_METHOD("setExplode(distance as integer=-1)",
        [](PluginObject self, int32_t distance) {
            if (SectorBinding* s = sectorOf(self)) CSector_setExplode(s->sector, distance);
        }),
    PV_METHOD("setLabelPos(pos as integer, joinLineColor as integer=-1)",
        [](PluginObject self, int32_t pos, int32_t joinLineColor) {
            if (SectorBinding* s = sectorOf(self)) CSector_setLabelPos(s->sector, pos, joinLineColor);
        }),
    PV_METHOD("setLabelLayout(layoutMethod as integer, pos as integer=-1)",
        [](PluginObject self, int32_t layoutMethod, int32_t pos) {
            if (SectorBinding* s = sectorOf(self)) CSector_setLabelLayout(s->sector, layoutMethod, pos);
        }),
    PV_METHOD("setJoinLine(joinLineColor as integer, joinLineWidth as integer=1)",
        [](PluginObject self, int32_t color, int32_t width) {
            if (SectorBinding* s = sectorOf(self)) CSector_setJoinLine(s->sector, color, width);
        }),
    PV_METHOD("setColor(colorvalue as integer, edgeColor as integer=-1, joinLineColor as integer=-1)",
        [](PluginObject self, int32_t color, int32_t edgeColor, int32_t joinLineColor) {
            if (SectorBinding* s = sectorOf(self)) CSector_setColor(s->sector, color, edgeColor, joinLineColor);
        }),
    PV_METHOD("getImageCoor(offsetX as integer=0, offsetY as integer=0) as string",
        [](PluginObject self, int32_t offsetX, int32_t offsetY) -> PluginString {
            SectorBinding* s = sectorOf(self);
            return s ? textResult(CSector_getImageCoor(s->sector, offsetX, offsetY)) : nullptr;
        }),
    PV_METHOD("getLabelCoor(offsetX as integer=0, offsetY as integer=0) as string",
        [](PluginObject self, int32_t offsetX, int32_t offsetY) -> PluginString {
            SectorBinding* s = sectorOf(self);
            return s ? textResult(CSector_getLabelCoor(s->sector, offsetX, offsetY)) : nullptr;
        }),
};

} // namespace

// With no parent class to supply storage, the class declares its own instance size and release
// function; both must name SectorInstanceData, the type sectorOf reads.
PluginClassDefinition VxSectorQbDefinition =
    defineClass("VxSectorQb", nullptr, sizeof(SectorInstanceData), releaseView<SectorInstanceData>, VxSectorQbMethods);

} // namespace pv::plugin

// VxDataSetQb: one data set of an XY layer. A view: it keeps its layer
// locked; the text boxes it hands out stay on its binding's list.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Lets host programs set up one data set of a chart: its values, name, colours, symbols, labels
// and the axis it uses. Every method gets the binding through dataSetOf, converts host strings,
// arrays, files or objects where it has them, and hands the result to the engine in one call. With
// no binding the call does nothing, and the one method with a result returns nil.
DataSetBinding* dataSetOf(PluginObject self) { return bound(self, &DataSetInstanceData::binding); }

PluginMethodDefinition VxDataSetQbMethods[] = {
    PV_METHOD("setDataLabelStyle(font as string=\"\", fontsize as double=8, fontcolor as integer=0, fontangle as "
              "double=0) as VxTextBoxQb",
        [](PluginObject self, PluginString font, double fontSize, int32_t fontColor, double angle) -> PluginObject {
            DataSetBinding* dataSet = dataSetOf(self);
            if (!dataSet) return nullptr;
            // The converted font is a temporary that lasts until this statement ends, which covers
            // the engine call. Its text pointer must not be stored for later use.
            TextBox* box =
                CDataSet_setDataLabelStyle(dataSet->dataSet, toUtf8TextOrNull(font).text(), fontSize, fontColor, angle);
            // Passing self ties the new host object to this data set, whose list holds the binding
            // that the object points to.
            return wrapTextBox(dataSet->owned.keep<TextBoxBinding>(box), self);
        }),
    PV_METHOD("setDataSymbol(polygon() as integer, size as integer=11, fillcolor as integer=-1, edgeColor as "
              "integer=-1)",
        [](PluginObject self, PluginArray polygon, int32_t size, int32_t fillColor, int32_t edgeColor) {
            if (DataSetBinding* dataSet = dataSetOf(self)) {
                // Four host methods are called setDataSymbol, and the argument types pick one.
                // This form sends the array with its element count: 8 integers go over as a count
                // of 8, and nothing here groups them into points.
                IntegerArrayCopy points = convertIntegerArray(polygon);
                CDataSet_setDataSymbol4(dataSet->dataSet, points.values(), points.count(), size, fillColor, edgeColor);
            }
        }),
    PV_METHOD("setDataSymbol(drawobj as VxDrawAreaQb)",
        [](PluginObject self, PluginObject drawArea) {
            DataSetBinding* dataSet = dataSetOf(self);
            DrawAreaBinding* surface = getDrawAreaBinding(drawArea);
            // Both objects must be bound; a nil or unbound drawing area leaves the data set's
            // symbol as it was.
            if (dataSet && surface) CDataSet_setDataSymbol3(dataSet->dataSet, surface->drawArea);
        }),
    PV_METHOD("setData(data() as double)",
        [](PluginObject self, PluginArray data) {
            if (DataSetBinding* dataSet = dataSetOf(self)) {
                DoubleArrayCopy values = convertDoubleArray(data);
                CDataSet_setData(dataSet->dataSet, values.values(), values.count());
            }
        }),
    PV_METHOD("setUseYAxis(axis as VxAxisQb)",
        [](PluginObject self, PluginObject axis) {
            DataSetBinding* dataSet = dataSetOf(self);
            AxisBinding* binding = getAxisBinding(axis);
            // An axis object without a binding leaves the data set on the axis it already uses.
            if (dataSet && binding) CDataSet_setUseYAxis(dataSet->dataSet, binding->axis);
        }),
    PV_METHOD("setUseYAxis(b as boolean=true)",
        [](PluginObject self, PluginBoolean b) {
            // The boolean form is a separate engine call, setUseYAxis2; with the argument left out
            // it passes true.
            if (DataSetBinding* dataSet = dataSetOf(self)) CDataSet_setUseYAxis2(dataSet->dataSet, toBool(b));
        }),
    PV_METHOD("setDataLabelFormat(formatString as string)",
        [](PluginObject self, PluginString format) {
            if (DataSetBinding* dataSet = dataSetOf(self))
                CDataSet_setDataLabelFormat(dataSet->dataSet, toUtf8TextOrNull(format).text());
        }),
    PV_METHOD("setDataSymbol(file as folderitem)",
        [](PluginObject self, PluginObject file) {
            if (DataSetBinding* dataSet = dataSetOf(self))
                CDataSet_setDataSymbol2(dataSet->dataSet, folderItemPath(file).path());
        }),
    PV_METHOD("setDataColor(dataColor as integer, edgeColor as integer=-1, shadowColor as integer=-1, "
              "shadowEdgeColor as integer=-1)",
        [](PluginObject self, int32_t dataColor, int32_t edgeColor, int32_t shadowColor, int32_t shadowEdgeColor) {
            // Colours left out arrive as -1, so a call with only a data colour of 255 sends 255,
            // -1, -1, -1.
            if (DataSetBinding* dataSet = dataSetOf(self))
                CDataSet_setDataColor(dataSet->dataSet, dataColor, edgeColor, shadowColor, shadowEdgeColor);
        }),
    PV_METHOD("setDataSymbol(symbol as integer, size as integer=5, fillColor as integer=-1, edgeColor as "
              "integer=-1, lineWidth as integer=1)",
        [](PluginObject self, int32_t symbol, int32_t size, int32_t fillColor, int32_t edgeColor, int32_t lineWidth) {
            // The default size here is 5, while the polygon form above uses 11.
            if (DataSetBinding* dataSet = dataSetOf(self))
                CDataSet_setDataSymbol(dataSet->dataSet, symbol, size, fillColor, edgeColor, lineWidth);
        }),
    PV_METHOD("setLineWidth(w as integer)",
        [](PluginObject self, int32_t width) {
            if (DataSetBinding* dataSet = dataSetOf(self)) CDataSet_setLineWidth(dataSet->dataSet, width);
        }),
    PV_METHOD("setDataName(name as string)",
        [](PluginObject self, PluginString name) {
            if (DataSetBinding* dataSet = dataSetOf(self))
                CDataSet_setDataName(dataSet->dataSet, toUtf8TextOrNull(name).text());
        }),
};

} // namespace

// With no parent class, this one supplies its own storage size and release function. Both name
// DataSetInstanceData and must stay matched, since releaseView works on the block whose size is
// given here.
PluginClassDefinition VxDataSetQbDefinition =
    defineClass("VxDataSetQb", nullptr, sizeof(DataSetInstanceData), &releaseView<DataSetInstanceData>, VxDataSetQbMethods);

} // namespace pv::plugin

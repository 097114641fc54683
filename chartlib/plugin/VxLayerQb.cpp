// VxLayerQb: what every XY layer kind answers: data sets and groups, x
// values, lines and borders, 3-D depth, legend, labels and their styles,
// extra fields, zone colours, coordinates, image maps and drawing order. A
// view: it keeps its chart locked; the data sets and text boxes it hands out
// stay on its binding's list.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Presents the methods common to the XY layer kinds to host programs as a table of lambdas over
// the engine's CLayer calls. A call resolves self to its LayerBinding, turns host strings,
// booleans and arrays into engine types, calls the engine and turns the answer back into a host
// value. Data sets and text boxes that come back from the engine go on the binding's owned list
// before they are wrapped, so the binding is the state shared by one layer's calls. An object
// without a binding makes a method do nothing, or answer nil or 0.
LayerBinding* layerOf(PluginObject self) { return bound(self, &LayerInstanceData::layer); }

// The engine object of a layer or axis argument; null for nil or an unbound object.
Layer* otherLayer(PluginObject layer)
{
    // The argument can be nil or an object that was never bound, so the binding is tested before
    // its engine pointer is read. Callers get the same null for both cases and cannot tell them
    // apart.
    LayerBinding* binding = getLayerBinding(layer);
    return binding ? binding->layer : nullptr;
}
// Null means different things to the callers: setUseYAxis then leaves the layer alone, while
// yZoneColor and getYCoor fall back to the primary y axis.
Axis* axisHandle(PluginObject axis)
{
    AxisBinding* binding = getAxisBinding(axis);
    return binding ? binding->axis : nullptr;
}

// Puts the engine's text box on the layer's owned list and wraps the resulting binding, handing
// self to the wrapper as well. The layer is not checked here, so callers must have ruled out null
// first.
PluginObject keepTextBox(LayerBinding* layer, TextBox* box, PluginObject self)
{
    return wrapTextBox(layer->owned.keep<TextBoxBinding>(box), self);
}

// Common end of both addDataSet overloads: they reduce their input to a pointer and a count, and
// this adds the data set, records it and wraps it. The data pointer is borrowed from the caller,
// whose holder has to outlive this call.
PluginObject addDataSet(PluginObject self, const double* data, int count, int32_t color, PluginString name)
{
    LayerBinding* layer = layerOf(self);
    if (!layer) return nullptr;
    // The UTF-8 holder is a temporary that lives until the end of this statement, which is just
    // long enough for the engine call. Storing the result of text() in a variable first would
    // leave a dangling pointer.
    DataSet* dataSet = CLayer_addDataSet(layer->layer, data, count, color, toUtf8TextOrNull(name).text());
    return wrapDataSet(layer->owned.keep<DataSetBinding>(dataSet), self);
}

// The signature string and the lambda's parameters describe the same list and must agree in order
// and type. Default values exist only in the string, so a lambda takes the full parameter list.
// Entries sharing a name, such as addDataSet or setXData, are overloads told apart by their
// parameter types.
PluginMethodDefinition VxLayerQbMethods[] = {
    PV_METHOD("getLegendIcon(dataSetNo as integer) as string",
        [](PluginObject self, int32_t dataSet) -> PluginString {
            LayerBinding* layer = layerOf(self);
            return layer ? textResult(CLayer_getLegendIcon(layer->layer, dataSet)) : nullptr;
        }),
    PV_METHOD("setBaseLine(BaseLine as double)",
        [](PluginObject self, double baseLine) {
            if (LayerBinding* layer = layerOf(self)) CLayer_setBaseLine(layer->layer, baseLine);
        }),
    PV_METHOD("moveBack(layer as VxLayerQb=nil)",
        [](PluginObject self, PluginObject other) {
            // A nil layer is a valid argument here: it goes to the engine as null instead of
            // cancelling the call. An unbound layer object ends up as the same null.
            if (LayerBinding* layer = layerOf(self)) CLayer_moveBack(layer->layer, otherLayer(other));
        }),
    PV_METHOD("moveFront(layer as VxLayerQb=nil)",
        [](PluginObject self, PluginObject other) {
            if (LayerBinding* layer = layerOf(self)) CLayer_moveFront(layer->layer, otherLayer(other));
        }),
    PV_METHOD("setHTMLImageMap(url as string, queryFormat as string=\"\", extraAttr as string=\"\")",
        [](PluginObject self, PluginString url, PluginString queryFormat, PluginString extraAttr) {
            // The url is always passed as text, while an empty query format or extra attribute
            // string becomes a null pointer, so the engine can tell a value left out from one
            // given. The three temporary holders stay alive until the call returns.
            if (LayerBinding* layer = layerOf(self))
                CLayer_setHTMLImageMap(layer->layer, toUtf8Text(url).text(), toUtf8TextOrNull(queryFormat).text(),
                    toUtf8TextOrNull(extraAttr).text());
        }),
    PV_METHOD("getHTMLImageMap(url as string, queryFormat as string=\"\", extraAttr as string=\"\", offsetX as "
              "integer=0, offsetY as integer=0) as string",
        [](PluginObject self, PluginString url, PluginString queryFormat, PluginString extraAttr, int32_t offsetX,
            int32_t offsetY) -> PluginString {
            LayerBinding* layer = layerOf(self);
            if (!layer) return nullptr;
            // The conversion to a host string is part of the same statement as the engine call, so
            // the argument holders are still alive while the result is being read.
            return textResult(CLayer_getHTMLImageMap(layer->layer, toUtf8Text(url).text(),
                toUtf8TextOrNull(queryFormat).text(), toUtf8TextOrNull(extraAttr).text(), offsetX, offsetY));
        }),
    PV_METHOD("getImageCoor(dataSet as integer, dataItem as integer=&h80000001, offsetX as integer=0, offsetY as "
              "integer=0) as string",
        [](PluginObject self, int32_t dataSet, int32_t item, int32_t offsetX, int32_t offsetY) -> PluginString {
            LayerBinding* layer = layerOf(self);
            // Item and offsets go through unchanged, including the default item number from the
            // signature; this layer does no range check of its own on the data set or item.
            return layer ? textResult(CLayer_getImageCoor(layer->layer, dataSet, item, offsetX, offsetY)) : nullptr;
        }),
    PV_METHOD("getImageCoor2(dataItem as integer, offsetX as integer=0, offsetY as integer=0) as string",
        [](PluginObject self, int32_t item, int32_t offsetX, int32_t offsetY) -> PluginString {
            LayerBinding* layer = layerOf(self);
            return layer ? textResult(CLayer_getImageCoor2(layer->layer, item, offsetX, offsetY)) : nullptr;
        }),
    PV_METHOD("alignLayer(layer as VxLayerQb, dataSet as integer)",
        [](PluginObject self, PluginObject other, int32_t dataSet) {
            LayerBinding* layer = layerOf(self);
            Layer* target = otherLayer(other);
            // Unlike moveBack and moveFront, aligning needs a real target, so a nil or unbound
            // layer argument makes the call do nothing.
            if (layer && target) CLayer_alignLayer(layer->layer, target, dataSet);
        }),
    PV_METHOD("setUseYAxis(axis as VxAxisQb)",
        [](PluginObject self, PluginObject axis) {
            LayerBinding* layer = layerOf(self);
            Axis* target = axisHandle(axis);
            // There is no fallback axis here. With a nil or unbound axis the layer keeps the y
            // axis it already has.
            if (layer && target) CLayer_setUseYAxis(layer->layer, target);
        }),
    PV_METHOD("addCustomGroupLabel(dataGroup as integer, dataItem as integer, label as string, font as string =\"\", "
              "fontSize as double = 8, fontColor as integer = &hffff0002, fontAngle as double=0)",
        [](PluginObject self, int32_t group, int32_t item, PluginString label, PluginString font, double fontSize,
            int32_t fontColor, double angle) {
            // The method returns nothing to the program, yet the new text box is still put on the
            // owned list, as it is for the labels that are handed out. The label goes as text,
            // whereas an empty font name becomes null.
            if (LayerBinding* layer = layerOf(self))
                layer->owned.keep<TextBoxBinding>(CLayer_addCustomGroupLabel(layer->layer, group, item,
                    toUtf8Text(label).text(), toUtf8TextOrNull(font).text(), fontSize, fontColor, angle));
        }),
    PV_METHOD("addCustomAggregateLabel(dataItem as integer, label as string, font as string =\"\", fontSize as "
              "double = 8, fontColor as integer = &hffff0002, fontAngle as double=0)",
        [](PluginObject self, int32_t item, PluginString label, PluginString font, double fontSize, int32_t fontColor,
            double angle) {
            // Same path as addCustomGroupLabel, but an aggregate label is addressed by data item
            // alone, so there is no group or data set number to pass.
            if (LayerBinding* layer = layerOf(self))
                layer->owned.keep<TextBoxBinding>(CLayer_addCustomAggregateLabel(layer->layer, item,
                    toUtf8Text(label).text(), toUtf8TextOrNull(font).text(), fontSize, fontColor, angle));
        }),
    PV_METHOD("addCustomDataLabel(dataSet as integer, dataItem as integer, label as string, font as string =\"\", "
              "fontSize as double = 8, fontColor as integer = &hffff0002, fontAngle as double=0)",
        [](PluginObject self, int32_t dataSet, int32_t item, PluginString label, PluginString font, double fontSize,
            int32_t fontColor, double angle) {
            // Here the first number selects a data set, where addCustomGroupLabel takes a data
            // group. The two signatures are otherwise alike, so mixing up the engine calls would
            // still compile.
            if (LayerBinding* layer = layerOf(self))
                layer->owned.keep<TextBoxBinding>(CLayer_addCustomDataLabel(layer->layer, dataSet, item,
                    toUtf8Text(label).text(), toUtf8TextOrNull(font).text(), fontSize, fontColor, angle));
        }),
    PV_METHOD("xZoneColor(threshold as double, belowColor as integer, aboveColor as integer) as integer",
        [](PluginObject self, double threshold, int32_t below, int32_t above) -> int32_t {
            LayerBinding* layer = layerOf(self);
            // The answer is a colour number for use in other colour arguments. An unbound layer
            // answers 0.
            return layer ? CLayer_xZoneColor(layer->layer, threshold, below, above) : 0;
        }),
    PV_METHOD("yZoneColor(threshold as double, belowColor as integer, aboveColor as integer, yAxis as "
              "boolean=true) as integer",
        [](PluginObject self, double threshold, int32_t below, int32_t above, PluginBoolean primary) -> int32_t {
            LayerBinding* layer = layerOf(self);
            // The host boolean is converted to a C++ bool before it selects the axis; true, the
            // signature's default, is also what the axis overload below uses as its fallback.
            return layer ? CLayer_yZoneColor(layer->layer, threshold, below, above, toBool(primary)) : 0;
        }),
    PV_METHOD("yZoneColor(threshold as double, belowColor as integer, aboveColor as integer, yAxis as VxAxisQb) as "
              "integer",
        [](PluginObject self, double threshold, int32_t below, int32_t above, PluginObject axis) -> int32_t {
            LayerBinding* layer = layerOf(self);
            if (!layer) return 0;
            // Nil or an unbound axis object: the primary y axis.
            Axis* target = axisHandle(axis);
            // The two branches use different engine entries because one takes an axis object and
            // the other a flag. With a nil axis, yZoneColor(50, a, b, nil) becomes
            // CLayer_yZoneColor(layer, 50, a, b, true), the same call as the boolean overload
            // makes with its default.
            return target ? CLayer_yZoneColor2(layer->layer, threshold, below, above, target)
                          : CLayer_yZoneColor(layer->layer, threshold, below, above, true);
        }),
    PV_METHOD("setUseYAxis2(b as boolean=true)",
        [](PluginObject self, PluginBoolean b) {
            if (LayerBinding* layer = layerOf(self)) CLayer_setUseYAxis2(layer->layer, toBool(b));
        }),
    PV_METHOD("getDataSet(dataSet as integer) as VxDataSetQb",
        [](PluginObject self, int32_t index) -> PluginObject {
            LayerBinding* layer = layerOf(self);
            if (!layer) return nullptr;
            // An existing data set takes the same route as a newly added one: the engine pointer
            // is recorded on the owned list and then wrapped. The index is passed on without a
            // range check.
            return wrapDataSet(layer->owned.keep<DataSetBinding>(CLayer_getDataSet(layer->layer, index)), self);
        }),
    PV_METHOD("addDataSet(data() as double, colorvalue as integer=-1, name as string=\"\") as VxDataSetQb",
        [](PluginObject self, PluginArray data, int32_t color, PluginString name) -> PluginObject {
            // The binding is tested before the array is converted, so an unbound object costs no
            // copy. The helper looks the binding up again for itself.
            if (!layerOf(self)) return nullptr;
            // The converted values are held in a named local so that the buffer survives until the
            // helper has returned; it is released when the lambda ends.
            DoubleArrayCopy values = convertDoubleArray(data);
            return addDataSet(self, values.values(), values.count(), color, name);
        }),
    PV_METHOD("addDataSet(data as VxArrayQb, colorvalue as integer=-1, name as string=\"\") as VxDataSetQb",
        [](PluginObject self, PluginObject data, int32_t color, PluginString name) -> PluginObject {
            if (!layerOf(self)) return nullptr;
            // A VxArrayQb already holds doubles, so its pointer and count are used directly, with
            // no conversion holder as in the overload above.
            const ArrayItems items = arrayItemsOf(data);
            return addDataSet(self, items.data, items.count, color, name);
        }),
    PV_METHOD("addDataGroup(name as string)",
        [](PluginObject self, PluginString name) {
            if (LayerBinding* layer = layerOf(self)) CLayer_addDataGroup(layer->layer, toUtf8Text(name).text());
        }),
    PV_METHOD("setDataCombineMethod(m as integer)",
        [](PluginObject self, int32_t method) {
            if (LayerBinding* layer = layerOf(self)) CLayer_setDataCombineMethod(layer->layer, method);
        }),
    PV_METHOD("setDataLabelStyle(font as string=\"\", fontSize as double=8, fontcolor as integer=&hffff0002, "
              "fontAngle as double=0) as VxTextBoxQb",
        [](PluginObject self, PluginString font, double fontSize, int32_t fontColor, double angle) -> PluginObject {
            LayerBinding* layer = layerOf(self);
            if (!layer) return nullptr;
            // The engine returns the text box that carries the label style, and the program gets
            // it wrapped for further styling. The null check on the layer above is what
            // keepTextBox relies on.
            TextBox* box =
                CLayer_setDataLabelStyle(layer->layer, toUtf8TextOrNull(font).text(), fontSize, fontColor, angle);
            return keepTextBox(layer, box, self);
        }),
    PV_METHOD("setAggregateLabelStyle(font as string=\"\", fontSize as double=8, fontcolor as integer=&hffff0002, "
              "fontAngle as double=0) as VxTextBoxQb",
        [](PluginObject self, PluginString font, double fontSize, int32_t fontColor, double angle) -> PluginObject {
            LayerBinding* layer = layerOf(self);
            if (!layer) return nullptr;
            // Mirrors setDataLabelStyle for aggregate labels; only the engine entry differs, so a
            // change to font or angle handling belongs in both.
            TextBox* box =
                CLayer_setAggregateLabelStyle(layer->layer, toUtf8TextOrNull(font).text(), fontSize, fontColor, angle);
            return keepTextBox(layer, box, self);
        }),
    PV_METHOD("setDataLabelFormat(formatString as string)",
        [](PluginObject self, PluginString format) {
            // An empty format string arrives at the engine as null, not as an empty text.
            if (LayerBinding* layer = layerOf(self))
                CLayer_setDataLabelFormat(layer->layer, toUtf8TextOrNull(format).text());
        }),
    PV_METHOD("setAggregateLabelFormat(formatString as string)",
        [](PluginObject self, PluginString format) {
            if (LayerBinding* layer = layerOf(self))
                CLayer_setAggregateLabelFormat(layer->layer, toUtf8TextOrNull(format).text());
        }),
    PV_METHOD("addExtraField(texts() as string)",
        [](PluginObject self, PluginArray texts) {
            if (LayerBinding* layer = layerOf(self)) {
                // The string copy owns the pointer table as well as the count passed with it, so
                // it must stay a named local until the engine call is done.
                StringArrayCopy copy = convertStringArray(texts);
                CLayer_addExtraField(layer->layer, copy.texts(), copy.count());
            }
        }),
    PV_METHOD("addExtraField(numbers() as double)",
        [](PluginObject self, PluginArray numbers) {
            if (LayerBinding* layer = layerOf(self)) {
                DoubleArrayCopy copy = convertDoubleArray(numbers);
                // Numbers need their own engine entry, CLayer_addExtraField2, because the field is
                // given as doubles and not as text pointers.
                CLayer_addExtraField2(layer->layer, copy.values(), copy.count());
            }
        }),
    PV_METHOD("setXData(minValue as double, maxValue as double)",
        [](PluginObject self, double minValue, double maxValue) {
            // Two plain numbers set an x range and go to CLayer_setXData2; the three array
            // overloads further down share CLayer_setXData, which takes a pointer and a count.
            if (LayerBinding* layer = layerOf(self)) CLayer_setXData2(layer->layer, minValue, maxValue);
        }),
    PV_METHOD("setLineWidth(w as integer)",
        [](PluginObject self, int32_t width) {
            if (LayerBinding* layer = layerOf(self)) CLayer_setLineWidth(layer->layer, width);
        }),
    PV_METHOD("setBorderColor(colorvalue as integer, raisedEffect as integer=0)",
        [](PluginObject self, int32_t color, int32_t raised) {
            if (LayerBinding* layer = layerOf(self)) CLayer_setBorderColor(layer->layer, color, raised);
        }),
    PV_METHOD("set3D(d as integer=-1, zGap as integer=0)",
        [](PluginObject self, int32_t depth, int32_t zGap) {
            if (LayerBinding* layer = layerOf(self)) CLayer_set3D(layer->layer, depth, zGap);
        }),
    PV_METHOD("setLegend(m as integer)",
        [](PluginObject self, int32_t mode) {
            if (LayerBinding* layer = layerOf(self)) CLayer_setLegend(layer->layer, mode);
        }),
    PV_METHOD("setLegendOrder(dataSetOrder as integer, layerOrder as integer=-1)",
        [](PluginObject self, int32_t dataSetOrder, int32_t layerOrder) {
            if (LayerBinding* layer = layerOf(self)) CLayer_setLegendOrder(layer->layer, dataSetOrder, layerOrder);
        }),
    PV_METHOD("setXData(data() as double)",
        [](PluginObject self, PluginArray data) {
            if (LayerBinding* layer = layerOf(self)) {
                DoubleArrayCopy values = convertDoubleArray(data);
                CLayer_setXData(layer->layer, values.values(), values.count());
            }
        }),
    PV_METHOD("setXData(dates() as date)",
        [](PluginObject self, PluginArray dates) {
            if (LayerBinding* layer = layerOf(self)) {
                // Dates are converted to the engine's double form first; from there on they are
                // ordinary x values and use the same entry as the number overload.
                DoubleArrayCopy times = convertDateArray(dates);
                CLayer_setXData(layer->layer, times.values(), times.count());
            }
        }),
    PV_METHOD("setXData(data as VxArrayQb)",
        [](PluginObject self, PluginObject data) {
            LayerBinding* layer = layerOf(self);
            ArrayMathBinding* cell = getArrayMathBinding(data);
            // The tests run left to right, so cell is known to be non-null before its arrayMath is
            // read. A nil or unbound array therefore leaves the x data as it was and does not
            // clear it.
            if (!layer || !cell || !cell->arrayMath) return;
            const ArrayItems items = arrayItems(cell->arrayMath);
            CLayer_setXData(layer->layer, items.data, items.count);
        }),
    PV_METHOD("getXCoor(value as double) as integer",
        [](PluginObject self, double value) -> int32_t {
            LayerBinding* layer = layerOf(self);
            return layer ? CLayer_getXCoor(layer->layer, value) : 0;
        }),
    PV_METHOD("getYCoor(value as double, axis as boolean=true) as integer",
        [](PluginObject self, double value, PluginBoolean primary) -> int32_t {
            LayerBinding* layer = layerOf(self);
            return layer ? CLayer_getYCoor(layer->layer, value, toBool(primary)) : 0;
        }),
    PV_METHOD("getYCoor(value as double, axis as VxAxisQb) as integer",
        [](PluginObject self, double value, PluginObject axis) -> int32_t {
            LayerBinding* layer = layerOf(self);
            if (!layer) return 0;
            // Nil or an unbound axis object: the primary y axis.
            Axis* target = axisHandle(axis);
            // Same choice as in yZoneColor: getYCoor(50, nil) ends as CLayer_getYCoor(layer, 50,
            // true), while a bound axis is passed on as an object to CLayer_getYCoor2.
            return target ? CLayer_getYCoor2(layer->layer, value, target) : CLayer_getYCoor(layer->layer, value, true);
        }),
};

} // namespace

// A root class: it has no base name and brings the instance record and its release function.
// Subclasses such as VxLineLayerQb and VxInterLineLayerQb declare size 0 and no release, and read
// their own cells from this same LayerInstanceData, so a new layer kind needs its cell there.
PluginClassDefinition VxLayerQbDefinition =
    defineClass("VxLayerQb", nullptr, sizeof(LayerInstanceData), &releaseView<LayerInstanceData>, VxLayerQbMethods);

} // namespace pv::plugin

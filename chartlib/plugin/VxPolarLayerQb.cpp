// VxPolarLayerQb: what every layer of a polar chart answers: its data and
// angles, line width and border, data symbols and their scaling, data
// labels, image maps and hot spots. A view: it keeps its chart locked; the
// text boxes it hands out stay on its binding's list.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Resolves a script object to its layer binding, the first step of each method in the table that
// follows. A method then converts its script arguments and calls one engine function on the
// polarLayer handle inside that binding. When no binding comes back the engine is not touched:
// setters simply return, and methods with a result return nil. Array arguments are converted only
// after that test, into local copies that last until the engine call has returned. The line,
// spline, area and vector layer classes build on this one and share its instance record.
PolarLayerBinding* polarLayerOf(PluginObject self) { return bound(self, &PolarLayerInstanceData::polarLayer); }

// Each entry pairs a script declaration with the function that serves it: self comes first, then
// one parameter for each declared one, in the same order. Integers arrive as int32_t, strings as
// PluginString and arrays as PluginArray. Default values stand only in the declaration text, so a
// changed default is made there and not in the lambda.
PluginMethodDefinition VxPolarLayerQbMethods[] = {
    PV_METHOD("setHTMLImageMap(url as string, queryFormat as string=\"\", extraAttr as string=\"\")",
        [](PluginObject self, PluginString url, PluginString queryFormat, PluginString extraAttr) {
            // The converted texts are temporaries that live until the end of the full statement,
            // which is just long enough for the engine call. Storing one of their text() pointers
            // in a variable first would leave it dangling.
            if (PolarLayerBinding* layer = polarLayerOf(self))
                CPolarLayer_setHTMLImageMap(layer->polarLayer, toUtf8Text(url).text(),
                    toUtf8TextOrNull(queryFormat).text(), toUtf8TextOrNull(extraAttr).text());
        }),
    PV_METHOD("getHTMLImageMap(url as string, queryFormat as string=\"\", extraAttr as string=\"\", offsetX as "
              "integer=0, offsetY as integer=0) as string",
        [](PluginObject self, PluginString url, PluginString queryFormat, PluginString extraAttr, int32_t offsetX,
            int32_t offsetY) -> PluginString {
            PolarLayerBinding* layer = polarLayerOf(self);
            if (!layer) return nullptr;
            // textResult runs inside the same expression as the engine call, so the converted
            // arguments are still alive while the result is turned into a script string.
            return textResult(CPolarLayer_getHTMLImageMap(layer->polarLayer, toUtf8Text(url).text(),
                toUtf8TextOrNull(queryFormat).text(), toUtf8TextOrNull(extraAttr).text(), offsetX, offsetY));
        }),
    PV_METHOD("getImageCoor(dataItem as integer, offsetX as integer=0, offsetY as integer=0) as string",
        [](PluginObject self, int32_t item, int32_t offsetX, int32_t offsetY) -> PluginString {
            PolarLayerBinding* layer = polarLayerOf(self);
            // An unbound object answers a nil string, as getHTMLImageMap does; the item number
            // goes to the engine without a range check here.
            return layer ? textResult(CPolarLayer_getImageCoor(layer->polarLayer, item, offsetX, offsetY))
                         : nullptr;
        }),
    PV_METHOD("addCustomDataLabel(i as integer, label as string, font as string =\"\", fontSize as double = 8, "
              "fontColor as integer = &hffff0002, fontAngle as double=0)",
        [](PluginObject self, int32_t item, PluginString label, PluginString font, double size, int32_t color,
            double angle) {
            // The label goes through toUtf8Text and the optional font through toUtf8TextOrNull,
            // the split used for required and optional texts throughout this table.
            if (PolarLayerBinding* layer = polarLayerOf(self))
                CPolarLayer_addCustomDataLabel(layer->polarLayer, item, toUtf8Text(label).text(),
                    toUtf8TextOrNull(font).text(), size, color, angle);
        }),
    PV_METHOD("setDataLabelStyle(font as string=\"\", fontsize as double=8, fontcolor as integer=0, fontangle as "
              "double=0) as VxTextBoxQb",
        [](PluginObject self, PluginString font, double size, int32_t color, double angle) -> PluginObject {
            PolarLayerBinding* layer = polarLayerOf(self);
            if (!layer) return nullptr;
            TextBox* style =
                CPolarLayer_setDataLabelStyle(layer->polarLayer, toUtf8TextOrNull(font).text(), size, color, angle);
            // The engine's text box is first put on the layer's owned list as a TextBoxBinding,
            // and only that binding is wrapped for the script. Passing self ties the new object to
            // the layer it came from.
            return wrapTextBox(layer->owned.keep<TextBoxBinding>(style), self);
        }),
    PV_METHOD("setDataSymbol(polygon() as integer, size as integer=11, fillcolor as integer=-1, edgecolor as "
              "integer=-1)",
        [](PluginObject self, PluginArray polygon, int32_t size, int32_t fill, int32_t edge) {
            PolarLayerBinding* layer = polarLayerOf(self);
            if (!layer) return;
            // The copy has a name because both its pointer and its count are needed, and because
            // its storage must outlast the engine call.
            IntegerArrayCopy points = convertIntegerArray(polygon);
            CPolarLayer_setDataSymbol4(layer->polarLayer, points.values(), points.count(), size, fill, edge);
        }),
    PV_METHOD("setDataSymbol(symbol as integer, size as integer=7, fillColor as integer=-1, edgeColor as "
              "integer=-1, lineWidth as integer=1)",
        [](PluginObject self, int32_t symbol, int32_t size, int32_t fill, int32_t edge, int32_t width) {
            // Four script overloads share the name setDataSymbol, and each has its own engine
            // function: the plain one takes a symbol number, setDataSymbol2 an image path,
            // setDataSymbol3 a drawing surface and setDataSymbol4 a polygon. The default size
            // differs too, 7 here but 11 for a polygon.
            if (PolarLayerBinding* layer = polarLayerOf(self))
                CPolarLayer_setDataSymbol(layer->polarLayer, symbol, size, fill, edge, width);
        }),
    PV_METHOD("setDataSymbol(area as VxDrawAreaQb)",
        [](PluginObject self, PluginObject area) {
            // Both objects are resolved before either is tested, so a single condition covers a
            // missing layer and a missing surface.
            PolarLayerBinding* layer = polarLayerOf(self);
            DrawAreaBinding* surface = getDrawAreaBinding(area);
            // A nil or unbound surface leaves the symbol as it is.
            if (layer && surface) CPolarLayer_setDataSymbol3(layer->polarLayer, surface->drawArea);
        }),
    PV_METHOD("setDataSymbol(image as folderitem)",
        [](PluginObject self, PluginObject image) {
            // The path object is a temporary that lasts through the engine call, so its pointer
            // must not be kept beyond this statement.
            if (PolarLayerBinding* layer = polarLayerOf(self))
                CPolarLayer_setDataSymbol2(layer->polarLayer, folderItemPath(image).path());
        }),
    PV_METHOD("setSymbolScale(data() as double, scaleType as integer=0)",
        [](PluginObject self, PluginArray data, int32_t scaleType) {
            PolarLayerBinding* layer = polarLayerOf(self);
            if (!layer) return;
            // The length is read from the converted copy, so pointer and count describe the same
            // block of values.
            DoubleArrayCopy values = convertDoubleArray(data);
            CPolarLayer_setSymbolScale(layer->polarLayer, values.values(), values.count(), scaleType);
        }),
    PV_METHOD("setAngles(data() as double)",
        [](PluginObject self, PluginArray data) {
            PolarLayerBinding* layer = polarLayerOf(self);
            if (!layer) return;
            DoubleArrayCopy values = convertDoubleArray(data);
            CPolarLayer_setAngles(layer->polarLayer, values.values(), values.count());
        }),
    PV_METHOD("setData(data() as double, colorvalue as integer=-1, name as string=\"\")",
        [](PluginObject self, PluginArray data, int32_t color, PluginString name) {
            PolarLayerBinding* layer = polarLayerOf(self);
            if (!layer) return;
            DoubleArrayCopy values = convertDoubleArray(data);
            // The colour is handed on as given, including the declared default of -1; nothing here
            // replaces it with a real colour.
            CPolarLayer_setData(
                layer->polarLayer, values.values(), values.count(), color, toUtf8TextOrNull(name).text());
        }),
    PV_METHOD("setDataLabelFormat(formatString as string)",
        [](PluginObject self, PluginString format) {
            if (PolarLayerBinding* layer = polarLayerOf(self))
                CPolarLayer_setDataLabelFormat(layer->polarLayer, toUtf8Text(format).text());
        }),
    PV_METHOD("setImageMapWidth(width as integer)",
        [](PluginObject self, int32_t width) {
            // This setter and the next two pass their value straight through, so zero or negative
            // numbers reach the engine unchanged.
            if (PolarLayerBinding* layer = polarLayerOf(self)) CPolarLayer_setImageMapWidth(layer->polarLayer, width);
        }),
    PV_METHOD("setLineWidth(w as integer)",
        [](PluginObject self, int32_t width) {
            if (PolarLayerBinding* layer = polarLayerOf(self)) CPolarLayer_setLineWidth(layer->polarLayer, width);
        }),
    PV_METHOD("setBorderColor(edgeColor as integer)",
        [](PluginObject self, int32_t color) {
            if (PolarLayerBinding* layer = polarLayerOf(self)) CPolarLayer_setBorderColor(layer->polarLayer, color);
        }),
};

} // namespace

// The null second argument means there is no base class, so this definition states the record size
// and the release function for the whole family. Derived layer classes name this class as their
// base and pass 0 and nullptr instead. The release function is the one for views, unlike the
// random table's, which is given an engine destroy function.
PluginClassDefinition VxPolarLayerQbDefinition = defineClass(
    "VxPolarLayerQb", nullptr, sizeof(PolarLayerInstanceData), &releaseView<PolarLayerInstanceData>, VxPolarLayerQbMethods);

} // namespace pv::plugin

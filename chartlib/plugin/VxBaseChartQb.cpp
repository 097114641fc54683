// VxBaseChartQb: what every chart class answers (size, background, titles,
// legend, texts, colours and gradients, fonts and formats, layout, output as
// file, bytes, drawing surface or host picture, image map and metrics), its
// method named Destructor, which every chart class inherits, and, from
// VxBaseChartShared.cpp, its shared methods and constants.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/HostPictures.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

// Joins the engine's chart calls to the host language through one table, in which a declaration
// text is paired with a small function. Apart from Destructor, such a function fetches the chart
// behind the host object, converts the arguments, makes one engine call and converts the result;
// without a chart it does nothing or answers 0, false or null. Text boxes, legends, lines, tables
// and drawing surfaces handed out get a binding in the chart's owned store and a host object with
// the chart as parent. At start-up the table, the shared methods and the constants are put
// together into one class definition.
extern PluginMethodDefinition kBaseChartSharedMethods[];
// The count travels beside the array because an array declared without a bound has no size here. A
// const at namespace scope is private to its source file unless declared extern, so the defining
// file needs extern as well. These declarations stand outside the unnamed namespace because names
// inside it could not link to another file.
extern const uintptr_t kBaseChartSharedMethodCount;
extern PluginConstantDefinition kChartConstants[];
extern const uintptr_t kChartConstantCount;

namespace {

// Gives the binding behind a host object, or null when there is none, which is why callers test
// the result first. Two members share a name: ChartInstanceData::baseChart is this binding, while
// chart->baseChart on the binding is the engine's own chart, the one passed to the CBaseChart
// functions.
BaseChartBinding* chartOf(PluginObject self) { return bound(self, &ChartInstanceData::baseChart); }

// The palettes of setDefaultColors, setWhiteOnBlackColors and setTransparentColors.
constexpr int kPaletteSize = 41;
// The count must match kPaletteSize: one value too many does not compile, but one too few compiles
// and leaves a 0 at the end. The last entry needs its cast because 0xFFFFFFFF is an unsigned
// literal, and a brace list refuses to narrow it to int.
constexpr int kDefaultPalette[kPaletteSize] = {0x00FFFFFF, 0x00000000, 0x00000000, 0x00808080, 0x00808080, 0x00808080,
    0x00808080, 0x00808080, 0x00FF3333, 0x0033FF33, 0x006666FF, 0x00FFFF00, 0x00FF66FF, 0x0099FFFF, 0x00FFCC33,
    0x00CCCCCC, 0x00CC9999, 0x00339966, 0x00999900, 0x00CC3300, 0x00669999, 0x00993333, 0x00006600, 0x00990099,
    0x00FF9966, 0x0099FF99, 0x009999FF, 0x00CC6600, 0x0033CC33, 0x00CC99FF, 0x00FF6666, 0x0099CC66, 0x00009999,
    0x00CC3333, 0x009933FF, 0x00FF0000, 0x000000FF, 0x0000FF00, 0x00FFCC99, 0x00999999, static_cast<int>(0xFFFFFFFF)};
// Entries 8 to 39 also feed kTransparentPalette, so changing one of them here changes what
// setTransparentColors hands to the engine as well.
constexpr int kWhiteOnBlackPalette[kPaletteSize] = {0x00000000, 0x00FFFFFF, 0x00FFFFFF, 0x00808080, 0x00808080,
    0x00808080, 0x00808080, 0x00808080, 0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFF00, 0x00FF00FF, 0x0066FFFF,
    0x00FFCC33, 0x00CCCCCC, 0x009966FF, 0x00339966, 0x00999900, 0x00CC3300, 0x0099CCCC, 0x00006600, 0x00660066,
    0x00CC9999, 0x00FF9966, 0x0099FF99, 0x009999FF, 0x00CC6600, 0x0033CC33, 0x00CC99FF, 0x00FF6666, 0x0099CC66,
    0x00009999, 0x00CC3333, 0x009933FF, 0x00FF0000, 0x000000FF, 0x0000FF00, 0x00FFCC99, 0x00999999,
    static_cast<int>(0xFFFFFFFF)};

// The transparent palette: the white-on-black data colours at half transparency.
struct TransparentPalette {
    // A plain array cannot be filled by a loop in its own constant initializer, so it is wrapped
    // in a struct whose constructor does the work. Users pass the member colors, not the struct.
    int colors[kPaletteSize];
    // The member is zeroed first because, before C++20, a constexpr constructor has to initialize
    // each member before its body runs.
    constexpr TransparentPalette() : colors()
    {
        // The whole default palette is copied first, so entries 0 to 7 and entry 40 keep their
        // default values after the next loop. Entry 0 thus stays 0x00FFFFFF, not the 0x00000000 of
        // the white-on-black palette. The order matters: run second, this loop would wipe out the
        // half-transparent colours.
        for (int i = 0; i < kPaletteSize; ++i) colors[i] = kDefaultPalette[i];
        // Replaces the 32 entries from 8 to 39. The top byte is 0 in that part of the source
        // palette, so OR-ing in 0x80000000 sets it to 0x80 and leaves the colour alone: entry 8
        // turns from 0x00FF0000 into 0x80FF0000. The OR is done unsigned, and the result is cast
        // back to the int the engine takes.
        for (int i = 8; i < 40; ++i)
            colors[i] = static_cast<int>(0x80000000u | static_cast<uint32_t>(kWhiteOnBlackPalette[i]));
    }
};
// Worked out at compile time, so the table is ready before any start-up code runs and costs
// nothing per call.
constexpr TransparentPalette kTransparentPalette;

// The first byte of a text as a character, 0 for the empty text.
char firstByte(PluginString text) { return toUtf8Text(text).text()[0]; }

// Shared tail of addText and both addTitle overloads.
PluginObject wrapTextBoxOf(BaseChartBinding* chart, TextBox* textBox, PluginObject self)
{
    // Two steps in a fixed order: the binding is first placed in the chart's owned store, then
    // wrapped in a host object whose parent is self. The store belongs to the chart's binding, so
    // the text box binding goes when that binding is deleted.
    return wrapTextBox(chart->owned.keep<TextBoxBinding>(textBox), self);
}

// Shared tail of layoutLegend, getLegend and both addLegend overloads, with the same
// store-then-wrap order as wrapTextBoxOf.
PluginObject wrapLegendOf(BaseChartBinding* chart, LegendBox* legend, PluginObject self)
{
    return wrapLegendBox(chart->owned.keep<LegendBoxBinding>(legend), self);
}

// Used by getDrawArea and by the makeChart overload without arguments. A null surface from the
// engine gives the host null, and nothing is added to the chart's store.
PluginObject wrapSurfaceOf(BaseChartBinding* chart, DrawArea* area, PluginObject self)
{
    // The surface belongs to the chart: the binding does not own it.
    return area ? wrapDrawArea(chart->owned.make<DrawAreaBinding>(area, false), self) : nullptr;
}

// The method named Destructor, run by the host at the chart object's last
// release: a chart made by a Constructor (no parent) takes its engine chart
// and every binding it handed out with it.
void destroyChart(PluginObject self)
{
    // Reads the instance data directly instead of through chartOf, because the parent is needed as
    // well as the binding.
    ChartInstanceData* data = instanceData<ChartInstanceData>(self);
    if (!data) return;
    // Copied out before the data is cleared below, since it is still needed for the last step.
    PluginObject parent = data->parent;
    // A chart with a parent leaves its binding alone, because that binding was not made for this
    // object to own. Deleting it here would pull the chart out from under the parent. The delete
    // must also come before the data is reset, or the pointer would be lost.
    if (!parent) delete data->baseChart;
    *data = ChartInstanceData{};
    // Comes last on purpose: letting go of the parent may end the parent's life and run more
    // release code. By then this object's data is already blank and refers to nothing that could
    // disappear. The local copy is used because data->parent has been cleared.
    unlockHostObject(parent);
}

// In each entry the declaration text and the function's parameters have to list the same arguments
// in the same order. Default values stand only in the text; the functions receive the full list
// and pass special defaults such as -1 or &h7fffffff to the engine unchanged. Several names occur
// more than once and differ only in their parameters, so a new overload must be distinguishable by
// those.
PluginMethodDefinition VxBaseChartQbMethods[] = {
    PV_METHOD("addTable(x as integer, y as integer, alignment as integer, col as integer, row as integer) as VxMLTableQb",
        [](PluginObject self, int32_t x, int32_t y, int32_t alignment, int32_t col, int32_t row) -> PluginObject {
            // The pattern for methods that return objects: fetch the binding, leave with null if
            // there is none, call the engine, store the binding, wrap it.
            BaseChartBinding* chart = chartOf(self);
            if (!chart) return nullptr;
            VxMLTable* table = CBaseChart_addTable(chart->baseChart, x, y, alignment, col, row);
            return wrapVxMLTable(chart->owned.keep<VxMLTableBinding>(table), self);
        }),
    PV_METHOD("setDropShadow(ColorValue as integer=&hAAAAAA, OffsetX as integer=5, OffsetY as integer=&h7fffffff, "
              "blurRadius as integer=5)",
        [](PluginObject self, int32_t color, int32_t offsetX, int32_t offsetY, int32_t blurRadius) {
            if (BaseChartBinding* chart = chartOf(self))
                CBaseChart_setDropShadow(chart->baseChart, color, offsetX, offsetY, blurRadius);
        }),
    PV_METHOD("adjustBrightness(ColorValue as integer, brightness as double) as integer",
        [](PluginObject self, int32_t color, double brightness) -> int32_t {
            BaseChartBinding* chart = chartOf(self);
            // Without a chart the answer is 0, which is also a possible colour value, so the
            // caller cannot tell the two cases apart from the result.
            return chart ? CBaseChart_adjustBrightness(chart->baseChart, color, brightness) : 0;
        }),
    PV_METHOD("getHeight as integer",
        [](PluginObject self) -> int32_t {
            BaseChartBinding* chart = chartOf(self);
            return chart ? CBaseChart_getHeight(chart->baseChart) : 0;
        }),
    PV_METHOD("getWidth as integer",
        [](PluginObject self) -> int32_t {
            BaseChartBinding* chart = chartOf(self);
            return chart ? CBaseChart_getWidth(chart->baseChart) : 0;
        }),
    PV_METHOD("enableVectorOutput",
        [](PluginObject self) {
            if (BaseChartBinding* chart = chartOf(self)) CBaseChart_enableVectorOutput(chart->baseChart);
        }),
    PV_METHOD("radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, startColor as "
              "integer, endColor as integer, periodic as boolean=false) as integer",
        [](PluginObject self, int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t startColor, int32_t endColor,
            PluginBoolean periodic) -> int32_t {
            BaseChartBinding* chart = chartOf(self);
            // The host's boolean type is turned into a C++ bool by toBool before it reaches the
            // engine. The other boolean arguments in this table go the same way.
            return chart ? CBaseChart_radialGradientColor(
                               chart->baseChart, cx, cy, rx, ry, startColor, endColor, toBool(periodic))
                         : 0;
        }),
    PV_METHOD("radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, data() as integer, "
              "periodic as boolean=false) as integer",
        [](PluginObject self, int32_t cx, int32_t cy, int32_t rx, int32_t ry, PluginArray data,
            PluginBoolean periodic) -> int32_t {
            BaseChartBinding* chart = chartOf(self);
            // The test comes before the array conversion, so no copy is made when there is no
            // chart to use it.
            if (!chart) return 0;
            // The copy is a named local because values() points into it: it has to outlive the
            // engine call and is released when the function returns. The other array methods here
            // follow the same rule.
            IntegerArrayCopy colors = convertIntegerArray(data);
            return CBaseChart_radialGradientColor2(
                chart->baseChart, cx, cy, rx, ry, colors.values(), colors.count(), toBool(periodic));
        }),
    PV_METHOD("setNumberFormat(thousandSeparator as string=\"~\", decimalPointChar as string=\".\", signChar as "
              "string=\"-\")",
        [](PluginObject self, PluginString thousands, PluginString decimalPoint, PluginString sign) {
            // The engine takes single characters, so only the first byte of each text counts:
            // passing "abc" as the thousand separator has the effect of "a". An empty text gives
            // 0.
            if (BaseChartBinding* chart = chartOf(self))
                CBaseChart_setNumberFormat(
                    chart->baseChart, firstByte(thousands), firstByte(decimalPoint), firstByte(sign));
        }),
    PV_METHOD("setDefaultFonts(normal as string, bold as string, italic as string, boldItalic as string)",
        [](PluginObject self, PluginString normal, PluginString bold, PluginString italic, PluginString boldItalic) {
            // Each toUtf8Text result is a temporary that lives until the end of the whole
            // statement, long enough for the engine call. Storing the text() pointers in variables
            // first would leave them dangling once that statement ends.
            if (BaseChartBinding* chart = chartOf(self))
                CBaseChart_setDefaultFonts(chart->baseChart, toUtf8Text(normal).text(), toUtf8Text(bold).text(),
                    toUtf8Text(italic).text(), toUtf8Text(boldItalic).text());
        }),
    PV_METHOD("getColor(index as integer) as integer",
        [](PluginObject self, int32_t index) -> int32_t {
            BaseChartBinding* chart = chartOf(self);
            return chart ? CBaseChart_getColor(chart->baseChart, index) : 0;
        }),
    PV_METHOD("setFontTable(index as integer, font as string)",
        [](PluginObject self, int32_t index, PluginString font) {
            if (BaseChartBinding* chart = chartOf(self))
                CBaseChart_setFontTable(chart->baseChart, index, toUtf8Text(font).text());
        }),
    PV_METHOD("getChartMetrics as string",
        [](PluginObject self) -> PluginString {
            BaseChartBinding* chart = chartOf(self);
            return chart ? textResult(CBaseChart_getChartMetrics(chart->baseChart)) : nullptr;
        }),
    PV_METHOD("getHTMLImageMap(url as string, queryFormat as string=\"\", extraAttr as string=\"\", offsetX as "
              "integer=0, offsetY as integer=0) as string",
        [](PluginObject self, PluginString url, PluginString queryFormat, PluginString extraAttr, int32_t offsetX,
            int32_t offsetY) -> PluginString {
            BaseChartBinding* chart = chartOf(self);
            if (!chart) return nullptr;
            // The url goes through toUtf8Text, while the two optional texts use toUtf8TextOrNull,
            // so that the engine can be handed a null pointer for them. The three converted texts
            // live until this statement ends, which covers both the engine call and textResult.
            return textResult(CBaseChart_getHTMLImageMap(chart->baseChart, toUtf8Text(url).text(),
                toUtf8TextOrNull(queryFormat).text(), toUtf8TextOrNull(extraAttr).text(), offsetX, offsetY));
        }),
    PV_METHOD("setMonthNames(names() as string)",
        [](PluginObject self, PluginArray names) {
            if (BaseChartBinding* chart = chartOf(self)) {
                // The engine gets an array of text pointers with its count. No length is checked
                // here, so the number of names is passed on exactly as the host supplied it.
                StringArrayCopy texts = convertStringArray(names);
                CBaseChart_setMonthNames(chart->baseChart, texts.texts(), texts.count());
            }
        }),
    PV_METHOD("setWeekDayNames(names() as string)",
        [](PluginObject self, PluginArray names) {
            if (BaseChartBinding* chart = chartOf(self)) {
                StringArrayCopy texts = convertStringArray(names);
                CBaseChart_setWeekDayNames(chart->baseChart, texts.texts(), texts.count());
            }
        }),
    PV_METHOD("setAMPM(am as string, pm as string)",
        [](PluginObject self, PluginString am, PluginString pm) {
            if (BaseChartBinding* chart = chartOf(self))
                CBaseChart_setAMPM(chart->baseChart, toUtf8Text(am).text(), toUtf8Text(pm).text());
        }),
    PV_METHOD("formatValue(value as double, formatstring as string) as string",
        [](PluginObject self, double value, PluginString format) -> PluginString {
            BaseChartBinding* chart = chartOf(self);
            return chart ? textResult(CBaseChart_formatValue(chart->baseChart, value, toUtf8Text(format).text()))
                         : nullptr;
        }),
    PV_METHOD("layoutLegend as VxLegendBoxQb",
        [](PluginObject self) -> PluginObject {
            BaseChartBinding* chart = chartOf(self);
            return chart ? wrapLegendOf(chart, CBaseChart_layoutLegend(chart->baseChart), self) : nullptr;
        }),
    PV_METHOD("layout",
        [](PluginObject self) {
            if (BaseChartBinding* chart = chartOf(self)) CBaseChart_layout(chart->baseChart);
        }),
    PV_METHOD("setBorder(colorvalue as integer)",
        [](PluginObject self, int32_t color) {
            if (BaseChartBinding* chart = chartOf(self)) CBaseChart_setBorder(chart->baseChart, color);
        }),
    PV_METHOD("gradientColor(colors() as integer, angle as double=90, scale as double=1.0, startX as integer=0, "
              "startY as integer=0) as integer",
        [](PluginObject self, PluginArray colors, double angle, double scale, int32_t startX,
            int32_t startY) -> int32_t {
            BaseChartBinding* chart = chartOf(self);
            if (!chart) return 0;
            IntegerArrayCopy copy = convertIntegerArray(colors);
            // In the gradient calls the engine function ending in 2 takes a colour array and the
            // one without a number takes start and end colours. The two gradientColor overloads
            // also order their arguments differently: here the start point comes last, in the
            // other one it comes first.
            return CBaseChart_gradientColor2(
                chart->baseChart, copy.values(), copy.count(), angle, scale, startX, startY);
        }),
    PV_METHOD("gradientColor(startX as integer, startY as integer, endX as integer, endY as integer, startColor as "
              "integer, endColor as integer) as integer",
        [](PluginObject self, int32_t startX, int32_t startY, int32_t endX, int32_t endY, int32_t startColor,
            int32_t endColor) -> int32_t {
            BaseChartBinding* chart = chartOf(self);
            return chart ? CBaseChart_gradientColor(chart->baseChart, startX, startY, endX, endY, startColor, endColor)
                         : 0;
        }),
    PV_METHOD("dashLineColor(colorvalue as integer, patternCode as integer=&h0505) as integer",
        [](PluginObject self, int32_t color, int32_t pattern) -> int32_t {
            BaseChartBinding* chart = chartOf(self);
            return chart ? CBaseChart_dashLineColor(chart->baseChart, color, pattern) : 0;
        }),
    PV_METHOD("linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
              "startColor as integer, endColor as integer, periodic as boolean=false) as integer",
        [](PluginObject self, int32_t startX, int32_t startY, int32_t endX, int32_t endY, int32_t startColor,
            int32_t endColor, PluginBoolean periodic) -> int32_t {
            BaseChartBinding* chart = chartOf(self);
            return chart ? CBaseChart_linearGradientColor(
                               chart->baseChart, startX, startY, endX, endY, startColor, endColor, toBool(periodic))
                         : 0;
        }),
    PV_METHOD("linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
              "colors() as integer, periodic as boolean=false) as integer",
        [](PluginObject self, int32_t startX, int32_t startY, int32_t endX, int32_t endY, PluginArray colors,
            PluginBoolean periodic) -> int32_t {
            BaseChartBinding* chart = chartOf(self);
            if (!chart) return 0;
            IntegerArrayCopy copy = convertIntegerArray(colors);
            // Array form of the call above; start and end colours are replaced by the copied
            // values and their count, while periodic stays last.
            return CBaseChart_linearGradientColor2(
                chart->baseChart, startX, startY, endX, endY, copy.values(), copy.count(), toBool(periodic));
        }),
    PV_METHOD("addText(x as integer, y as integer, text as string, font as string=\"\", fontsize as double=8, "
              "fontcolor as integer=&hffff0002, alignment as integer=7, angle as double=0, vertical as "
              "boolean=false) as VxTextBoxQb",
        [](PluginObject self, int32_t x, int32_t y, PluginString text, PluginString font, double fontSize,
            int32_t fontColor, int32_t alignment, double angle, PluginBoolean vertical) -> PluginObject {
            BaseChartBinding* chart = chartOf(self);
            if (!chart) return nullptr;
            // The result is kept in a local and wrapped in a second statement, so the converted
            // texts are already released when the binding is made.
            TextBox* box = CBaseChart_addText(chart->baseChart, x, y, toUtf8Text(text).text(),
                toUtf8TextOrNull(font).text(), fontSize, fontColor, alignment, angle, toBool(vertical));
            return wrapTextBoxOf(chart, box, self);
        }),
    PV_METHOD("addLine(x1 as integer, y1 as integer, x2 as integer, y2 as integer, colorvalue as "
              "integer=&hffff0001, lineWidth as integer=1) as VxLineQb",
        [](PluginObject self, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color,
            int32_t lineWidth) -> PluginObject {
            BaseChartBinding* chart = chartOf(self);
            if (!chart) return nullptr;
            Line* line = CBaseChart_addLine(chart->baseChart, x1, y1, x2, y2, color, lineWidth);
            // Lines have no helper of their own because this is the one place that creates them;
            // the steps are the same as in wrapTextBoxOf.
            return wrapLine(chart->owned.keep<LineBinding>(line), self);
        }),
    PV_METHOD("getDrawArea as VxDrawAreaQb",
        [](PluginObject self) -> PluginObject {
            BaseChartBinding* chart = chartOf(self);
            return chart ? wrapSurfaceOf(chart, CBaseChart_getDrawArea(chart->baseChart), self) : nullptr;
        }),
    PV_METHOD("makeChart as VxDrawAreaQb",
        [](PluginObject self) -> PluginObject {
            BaseChartBinding* chart = chartOf(self);
            // This overload renders to a drawing surface. It shares its host name with the
            // overloads that return bytes or write to a file, and the engine function with the 3
            // belongs to this one.
            return chart ? wrapSurfaceOf(chart, CBaseChart_makeChart3(chart->baseChart), self) : nullptr;
        }),
    PV_METHOD("patternColor(file as folderitem, startX as integer=0, startY as integer=0) as integer",
        [](PluginObject self, PluginObject file, int32_t startX, int32_t startY) -> int32_t {
            BaseChartBinding* chart = chartOf(self);
            // Here the numbering runs the other way from the gradient calls: the function ending
            // in 2 takes a file path, and the plain one takes the colour array.
            return chart ? CBaseChart_patternColor2(chart->baseChart, folderItemPath(file).path(), startX, startY)
                         : 0;
        }),
    PV_METHOD("patternColor(colorvalues() as integer, height as integer, startX as integer=0, startY as "
              "integer=0) as integer",
        [](PluginObject self, PluginArray colors, int32_t height, int32_t startX, int32_t startY) -> int32_t {
            BaseChartBinding* chart = chartOf(self);
            if (!chart) return 0;
            IntegerArrayCopy copy = convertIntegerArray(colors);
            // The engine gets the total number of values and the height, but no width. Neither is
            // checked against the other here.
            return CBaseChart_patternColor(chart->baseChart, copy.values(), copy.count(), height, startX, startY);
        }),
    PV_METHOD("setColor(paletteEntry as integer, colorvalue as integer)",
        [](PluginObject self, int32_t entry, int32_t color) {
            // A single colour is passed as an array of one: the address of the parameter with a
            // count of 1. The parameter lives until the function returns, so the pointer holds for
            // the call.
            if (BaseChartBinding* chart = chartOf(self)) CBaseChart_setColors(chart->baseChart, entry, &color, 1);
        }),
    PV_METHOD("setDefaultColors(paletteEntry as integer=0)",
        [](PluginObject self, int32_t entry) {
            if (BaseChartBinding* chart = chartOf(self))
                CBaseChart_setColors(chart->baseChart, entry, kDefaultPalette, kPaletteSize);
        }),
    PV_METHOD("setWhiteOnBlackColors(paletteEntry as integer=0)",
        [](PluginObject self, int32_t entry) {
            if (BaseChartBinding* chart = chartOf(self))
                CBaseChart_setColors(chart->baseChart, entry, kWhiteOnBlackPalette, kPaletteSize);
        }),
    PV_METHOD("setTransparentColors(paletteEntry as integer=0)",
        [](PluginObject self, int32_t entry) {
            if (BaseChartBinding* chart = chartOf(self))
                CBaseChart_setColors(chart->baseChart, entry, kTransparentPalette.colors, kPaletteSize);
        }),
    PV_METHOD("setColors(paletteEntry as integer, numbers() as integer)",
        [](PluginObject self, int32_t entry, PluginArray numbers) {
            if (BaseChartBinding* chart = chartOf(self)) {
                IntegerArrayCopy copy = convertIntegerArray(numbers);
                CBaseChart_setColors(chart->baseChart, entry, copy.values(), copy.count());
            }
        }),
    PV_METHOD("setColors(numbers() as integer)",
        [](PluginObject self, PluginArray numbers) {
            if (BaseChartBinding* chart = chartOf(self)) {
                IntegerArrayCopy copy = convertIntegerArray(numbers);
                // Same as the overload above with paletteEntry 0. The array comes first there and
                // second here, so a separate entry is used instead of a default value.
                CBaseChart_setColors(chart->baseChart, 0, copy.values(), copy.count());
            }
        }),
    PV_METHOD("halfColor(c as integer) as integer",
        [](PluginObject self, int32_t color) -> int32_t {
            BaseChartBinding* chart = chartOf(self);
            return chart ? CBaseChart_halfColor(chart->baseChart, color) : 0;
        }),
    PV_METHOD("setBackground(colorvalue as integer, edgeColor as integer=&hff000000, raisedEffect as integer=0)",
        [](PluginObject self, int32_t color, int32_t edgeColor, int32_t raisedEffect) {
            if (BaseChartBinding* chart = chartOf(self))
                CBaseChart_setBackground(chart->baseChart, color, edgeColor, raisedEffect);
        }),
    PV_METHOD("setRoundedFrame(extColor as integer=&hFFFFFF, r1 as integer=10, r2 as integer=-1, r3 as "
              "integer=-1, r4 as integer=-1)",
        [](PluginObject self, int32_t extColor, int32_t r1, int32_t r2, int32_t r3, int32_t r4) {
            if (BaseChartBinding* chart = chartOf(self))
                CBaseChart_setRoundedFrame(chart->baseChart, extColor, r1, r2, r3, r4);
        }),
    PV_METHOD("setWallpaper(img as folderitem)",
        [](PluginObject self, PluginObject image) {
            if (BaseChartBinding* chart = chartOf(self))
                CBaseChart_setWallpaper(chart->baseChart, folderItemPath(image).path());
        }),
    PV_METHOD("setBgImage(img as string, align as integer=5)",
        [](PluginObject self, PluginString image, int32_t align) {
            if (BaseChartBinding* chart = chartOf(self))
                CBaseChart_setBgImage(chart->baseChart, toUtf8Text(image).text(), align);
        }),
    PV_METHOD("setTransparentColor(c as integer)",
        [](PluginObject self, int32_t color) {
            if (BaseChartBinding* chart = chartOf(self)) CBaseChart_setTransparentColor(chart->baseChart, color);
        }),
    PV_METHOD("setAntiAlias(shapeAntiAlias as Boolean, textAntiAlias as integer)",
        [](PluginObject self, PluginBoolean shapes, int32_t text) {
            // The two settings differ in type: shapes are switched on or off, while text takes an
            // integer that is passed through unconverted.
            if (BaseChartBinding* chart = chartOf(self)) CBaseChart_setAntiAlias(chart->baseChart, toBool(shapes), text);
        }),
    PV_METHOD("setSearchPath(path as string)",
        [](PluginObject self, PluginString path) {
            if (BaseChartBinding* chart = chartOf(self))
                CBaseChart_setSearchPath(chart->baseChart, toUtf8Text(path).text());
        }),
    PV_METHOD("addExtraField(texts() as string)",
        [](PluginObject self, PluginArray texts) {
            if (BaseChartBinding* chart = chartOf(self)) {
                StringArrayCopy copy = convertStringArray(texts);
                // Texts and file paths share this engine function, since both arrive as arrays of
                // text pointers. Numbers need the one ending in 2.
                CBaseChart_addExtraField(chart->baseChart, copy.texts(), copy.count());
            }
        }),
    PV_METHOD("addExtraField(numbers() as double)",
        [](PluginObject self, PluginArray numbers) {
            if (BaseChartBinding* chart = chartOf(self)) {
                DoubleArrayCopy copy = convertDoubleArray(numbers);
                CBaseChart_addExtraField2(chart->baseChart, copy.values(), copy.count());
            }
        }),
    PV_METHOD("addExtraField(pathes() as folderitem)",
        [](PluginObject self, PluginArray paths) {
            if (BaseChartBinding* chart = chartOf(self)) {
                // The paths are converted into their own copy type, which has to stay alive during
                // the call just like the text and number copies.
                PathArrayCopy copy = convertFolderItemArray(paths);
                CBaseChart_addExtraField(chart->baseChart, copy.paths(), copy.count());
            }
        }),
    PV_METHOD("addTitle(text as string, font as string=\"\", fontsize as double=12, fontColor as "
              "integer=&hffff0002, bgColor as integer=&hff000000, edgeColor as integer=&hff000000) as VxTextBoxQb",
        [](PluginObject self, PluginString text, PluginString font, double fontSize, int32_t fontColor,
            int32_t bgColor, int32_t edgeColor) -> PluginObject {
            BaseChartBinding* chart = chartOf(self);
            if (!chart) return nullptr;
            TextBox* box = CBaseChart_addTitle(chart->baseChart, toUtf8Text(text).text(),
                toUtf8TextOrNull(font).text(), fontSize, fontColor, bgColor, edgeColor);
            return wrapTextBoxOf(chart, box, self);
        }),
    PV_METHOD("addTitle(alignment as integer, text as string, font as string=\"\", fontsize as double=12, "
              "fontColor as integer=&hffff0002, bgColor as integer=&hff000000, edgeColor as integer=&hff000000) as "
              "VxTextBoxQb",
        [](PluginObject self, int32_t alignment, PluginString text, PluginString font, double fontSize,
            int32_t fontColor, int32_t bgColor, int32_t edgeColor) -> PluginObject {
            BaseChartBinding* chart = chartOf(self);
            if (!chart) return nullptr;
            // The alignment overload maps to the engine function ending in 2. The rest of the
            // arguments follow in the same order as in the plain one.
            TextBox* box = CBaseChart_addTitle2(chart->baseChart, alignment, toUtf8Text(text).text(),
                toUtf8TextOrNull(font).text(), fontSize, fontColor, bgColor, edgeColor);
            return wrapTextBoxOf(chart, box, self);
        }),
    PV_PICTURE_METHOD("makeChartPicture as picture",
        [](PluginObject self) -> PluginObject {
            BaseChartBinding* chart = chartOf(self);
            // Both outputs start out empty and are filled in by the engine through the addresses
            // passed below.
            const char* data = nullptr;
            int length = 0;
            // The chart test must stand first, as the || then skips the engine call when there is
            // no chart. If the engine reports failure, the outputs are not read and the host gets
            // null. Format 4 belongs together with bitmapToPicture below: change one and the other
            // has to follow.
            if (!chart || !CBaseChart_makeChart2(chart->baseChart, 4, &data, &length)) return nullptr;
            return bitmapToPicture(data, length);
        }),
    PV_METHOD("makeChart(format as integer) as string",
        [](PluginObject self, int32_t format) -> PluginString {
            BaseChartBinding* chart = chartOf(self);
            const char* data = nullptr;
            int length = 0;
            if (!chart || !CBaseChart_makeChart2(chart->baseChart, format, &data, &length)) return nullptr;
            // The length is passed explicitly because image data may contain zero bytes, which
            // would cut short a text ended by zero. The binary encoding marks the result as bytes,
            // so this does not go through textResult as the text answers do.
            return makeHostString(data, length, kPluginEncodingBinary);
        }),
    PV_METHOD("makeChart(path as folderitem) as boolean",
        [](PluginObject self, PluginObject path) -> PluginBoolean {
            BaseChartBinding* chart = chartOf(self);
            // False therefore has two causes: no chart, or an engine call that did not succeed.
            return chart && CBaseChart_makeChart(chart->baseChart, folderItemPath(path).path());
        }),
    PV_METHOD("setSize(width as integer, height as integer)",
        [](PluginObject self, int32_t width, int32_t height) {
            if (BaseChartBinding* chart = chartOf(self)) CBaseChart_setSize(chart->baseChart, width, height);
        }),
    PV_METHOD("getLegend as VxLegendBoxQb",
        [](PluginObject self) -> PluginObject {
            BaseChartBinding* chart = chartOf(self);
            return chart ? wrapLegendOf(chart, CBaseChart_getLegend(chart->baseChart), self) : nullptr;
        }),
    PV_METHOD("addLegend(x as integer, y as integer, vertical as boolean=true, font as string=\"\", fontsize as "
              "double=10) as VxLegendBoxQb",
        [](PluginObject self, int32_t x, int32_t y, PluginBoolean vertical, PluginString font,
            double fontSize) -> PluginObject {
            BaseChartBinding* chart = chartOf(self);
            if (!chart) return nullptr;
            LegendBox* legend
                = CBaseChart_addLegend(chart->baseChart, x, y, toBool(vertical), toUtf8Text(font).text(), fontSize);
            return wrapLegendOf(chart, legend, self);
        }),
    PV_METHOD("addLegend(x as integer, y as integer, noOfCols as integer, font as string=\"\", fontsize as "
              "double=10) as VxLegendBoxQb",
        [](PluginObject self, int32_t x, int32_t y, int32_t columns, PluginString font,
            double fontSize) -> PluginObject {
            BaseChartBinding* chart = chartOf(self);
            if (!chart) return nullptr;
            LegendBox* legend
                = CBaseChart_addLegend2(chart->baseChart, x, y, columns, toUtf8Text(font).text(), fontSize);
            return wrapLegendOf(chart, legend, self);
        }),
    PV_METHOD("Destructor", [](PluginObject self) { destroyChart(self); }),
};

// A function is used because defineClass takes only the method table; the shared methods and
// constants have to be filled in afterwards, before the finished value is stored.
PluginClassDefinition baseChartDefinition()
{
    // The class has no superclass, hence the null, so it reserves the room for ChartInstanceData
    // itself. That is the block chartOf and destroyChart read.
    PluginClassDefinition definition =
        defineClass("VxBaseChartQb", nullptr, sizeof(ChartInstanceData), nullptr, VxBaseChartQbMethods);
    definition.sharedMethods = kBaseChartSharedMethods;
    // The counts are read while this program part is starting up. They therefore have to be
    // compile-time constants where they are defined: the start-up order between source files is
    // not fixed, and a count computed at run time could still be 0 here.
    definition.sharedMethodCount = kBaseChartSharedMethodCount;
    definition.constants = kChartConstants;
    definition.constantCount = kChartConstantCount;
    return definition;
}

} // namespace

// Defined outside the unnamed namespace so that other files can refer to it, while the table and
// helpers it points to stay private to this one.
PluginClassDefinition VxBaseChartQbDefinition = baseChartDefinition();

} // namespace pv::plugin

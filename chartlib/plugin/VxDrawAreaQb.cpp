// VxDrawAreaQb: the engine's drawing surface for the framework's programs:
// shapes, lines and text, colour effects, whole-image transforms, merging,
// image loading and output to files, binary strings and host pictures. An
// object either owns its surface (made by its Constructor) or shows the
// surface of a chart, which it keeps locked and never destroys.

#include <algorithm>

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/ForwardedMethod.h"
#include "chartlib/plugin/HostPictures.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Draws on, transforms, loads and encodes an image surface for host programs. A host object is
// turned into the engine's surface by areaOf, or by otherArea when it is an argument, and the
// methods written out here do nothing or return 0, false or nil when that gives null. The
// Constructor makes a surface and marks it as owned, and destroySurface reads that mark to decide
// whether to delete it. Encoded bytes become host strings in bytesResult or pictures in
// bitmapToPicture, while text layouts come back as new host objects.
constexpr auto areaOf = levelHandle<&DrawAreaInstanceData::drawArea, &DrawAreaBinding::drawArea>;

// The surface of another surface object; null for nil or an unbound one.
DrawArea* otherArea(PluginObject object)
{
    // The result can be null, so callers test it first, as clone, tile and merge do before their
    // engine call.
    DrawAreaBinding* binding = getDrawAreaBinding(object);
    return binding ? binding->drawArea : nullptr;
}

// Cleans up in a fixed order: delete an owned binding, save the parent, reset the data, unlock the
// parent. The unlock comes last because it may be what lets the host destroy the chart object, and
// by then nothing in this object refers to the chart's surface any more.
void destroySurface(PluginObject self)
{
    DrawAreaInstanceData* data = instanceData<DrawAreaInstanceData>(self);
    // Without instance data there is no binding to delete and no parent to unlock.
    if (!data) return;
    // A chart's surface stays with its chart.
    if (data->owned) delete data->drawArea;
    // The parent is copied out first because the next line wipes the field that holds it.
    PluginObject parent = data->parent;
    *data = DrawAreaInstanceData{};
    unlockHostObject(parent);
}

// A laid-out text as a new VxTTFTextQb that keeps this surface object locked.
PluginObject laidOutText(PluginObject self, TTFText* text)
{
    // A null text means the engine made no layout; the host then gets nil.
    if (!text) return nullptr;
    // Plain new would throw when memory runs out. The nothrow form gives null instead, so the text
    // can still be freed below.
    auto* cell = new (std::nothrow) TTFTextBinding{text};
    if (!cell) {
        // No binding has taken the text yet, so this is the last place that can destroy it.
        CTTFText_destroy(text);
        return nullptr;
    }
    // From here the cell holds the text. The surface object is handed over along with it, because
    // the layout was made on that surface and must not outlive it.
    return wrapTTFText(cell, self);
}

// Output to a file named by a folder item (none: a null path, and false).
template <bool (*Out)(DrawArea*, const char*)> PluginBoolean toFile(PluginObject self, PluginObject file)
{
    // Out is a template argument, which gives the file formats without extra settings one shared
    // body. With no surface the && skips the path conversion as well as the output, and the
    // converted path lasts until the engine call is done.
    DrawArea* area = areaOf(self);
    return area && Out(area, folderItemPath(file).path());
}

// Encoded bytes as a binary host string; nil when nothing came out.
PluginString bytesResult(bool written, const char* data, int length)
{
    // All three conditions count: a reported success with a null pointer or with length 0 still
    // gives nil. The length has to go along because encoded images contain zero bytes and can't be
    // handled as C strings; in a PNG the ninth byte is already 0.
    return written && data && length > 0 ? makeHostString(data, length, kPluginEncodingBinary) : nullptr;
}

// Shared body for the encoders that take nothing but the surface and two output slots. JPG and SVG
// need one more argument, so their methods repeat these steps by hand.
template <bool (*Out)(DrawArea*, const char**, int*)> PluginString toString(PluginObject self)
{
    DrawArea* area = areaOf(self);
    if (!area) return nullptr;
    // Pointer and length start out empty, so an encoder that fails without writing them leaves
    // values that bytesResult turns down.
    const char* data = nullptr;
    int length = 0;
    const bool written = Out(area, &data, &length);
    // The string has to be made before this surface encodes anything else, since a later output
    // can replace the bytes that data points to.
    return bytesResult(written, data, length);
}

// Loading takes its path as a string, while file output takes a folder item, so the conversion
// here is from text. False comes back for an unbound object as well as for a load that failed, and
// the caller can't tell the two apart.
template <bool (*Load)(DrawArea*, const char*)> PluginBoolean load(PluginObject self, PluginString path)
{
    DrawArea* area = areaOf(self);
    return area && Load(area, toUtf8Text(path).text());
}

// How an entry is written follows from its arguments. Engine calls that take just numbers and
// booleans, and answer an integer or nothing, go through forwarded; those with a single leading
// array go through arrayForwarded. Strings, objects, files, paired arrays and arrays further along
// need a function that converts them. Several entries share a host name and are told apart by
// their declared arguments, so a declaration and the signature of its function must change
// together.
PluginMethodDefinition VxDrawAreaQbMethods[] = {
    PV_METHOD("waveTransform(period as integer, amplitude as double, direction as double=0, startAngle as double=0, "
              "longitudinal as boolean=false, bgColor as integer=&hFFFFFF, filter as integer=2, blur as double=1.0)",
        forwarded<areaOf, CDrawArea_waveTransform>),
    PV_METHOD("shearTransform(xShear as double, yShear as double=0, bgColor as integer=&hFFFFFF, filter as "
              "integer=2, blur as double=1.0)",
        forwarded<areaOf, CDrawArea_shearTransform>),
    PV_METHOD("vTriangleTransform(tHeight as integer=-1, bgColor as integer=&hFFFFFF, filter as integer=2, blur as "
              "double=1.0)",
        forwarded<areaOf, CDrawArea_vTriangleTransform>),
    PV_METHOD("hTriangleTransform(tWidth as integer=-1, bgColor as integer=&hFFFFFF, filter as integer=2, blur as "
              "double=1.0)",
        forwarded<areaOf, CDrawArea_hTriangleTransform>),
    PV_METHOD("vCylinderTransform(xDiameter as integer, bgColor as integer=&hFFFFFF, filter as integer=2, blur as "
              "double=1.0)",
        forwarded<areaOf, CDrawArea_vCylinderTransform>),
    PV_METHOD("hCylinderTransform(yDiameter as integer, bgColor as integer=&hFFFFFF, filter as integer=2, blur as "
              "double=1.0)",
        forwarded<areaOf, CDrawArea_hCylinderTransform>),
    PV_METHOD("sphereTransform(xDiameter as integer, yDiameter as integer, bgColor as integer=&hFFFFFF, filter as "
              "integer=2, blur as double=1.0)",
        forwarded<areaOf, CDrawArea_sphereTransform>),
    PV_METHOD("rAffineTransform(a as double, b as double, c as double, d as double, e as double, f as double, "
              "bgColor as integer=&hFFFFFF, filter as integer=2, blur as double=1.0)",
        forwarded<areaOf, CDrawArea_rAffineTransform>),
    PV_METHOD("affineTransform(a as double, b as double, c as double, d as double, e as double, f as double, bgColor "
              "as integer=&hFFFFFF, filter as integer=2, blur as double=1.0)",
        forwarded<areaOf, CDrawArea_affineTransform>),
    PV_METHOD("setColorTable(colors() as integer, offset as integer)", arrayForwarded<areaOf, CDrawArea_setColorTable>),
    PV_METHOD("text(str as string, font as string, fontIndex as integer, fontHeight as double, fontWidth as double, "
              "angle as double, vertical as boolean) as VxTTFTextQb",
        [](PluginObject self, PluginString text, PluginString font, int32_t fontIndex, double fontHeight,
            double fontWidth, double angle, PluginBoolean vertical) -> PluginObject {
            // Four methods are called text: two draw at a position and two return a laid-out text
            // object. This one returns a layout, so it has to answer nil itself when there is no
            // surface.
            DrawArea* area = areaOf(self);
            if (!area) return nullptr;
            // Both converted strings last until the end of this statement, so their pointers hold
            // for the whole engine call nested inside it.
            return laidOutText(self,
                CDrawArea_text4(area, toUtf8Text(text).text(), toUtf8Text(font).text(), fontIndex, fontHeight,
                    fontWidth, angle, toBool(vertical)));
        }),
    PV_METHOD("text(str as string, font as string, fontIndex as integer, fontHeight as double, fontWidth as double, "
              "angle as double, vertical as boolean, x as integer, y as integer, colorvalue as integer, alignment "
              "as integer=7)",
        [](PluginObject self, PluginString text, PluginString font, int32_t fontIndex, double fontHeight,
            double fontWidth, double angle, PluginBoolean vertical, int32_t x, int32_t y, int32_t color,
            int32_t alignment) {
            // The same leading arguments as the layout form, with position, colour and alignment
            // added, go to text2 and nothing is returned. An alignment left out arrives as 7.
            if (DrawArea* area = areaOf(self))
                CDrawArea_text2(area, toUtf8Text(text).text(), toUtf8Text(font).text(), fontIndex, fontHeight,
                    fontWidth, angle, toBool(vertical), x, y, color, alignment);
        }),
    PV_METHOD("text(str as string, font as string, fontsize as double, x as integer, y as integer, colorvalue as "
              "integer)",
        [](PluginObject self, PluginString text, PluginString font, double fontSize, int32_t x, int32_t y,
            int32_t color) {
            // The short drawing form has no font index, separate width, angle or vertical flag,
            // and uses the engine's plain text call.
            if (DrawArea* area = areaOf(self))
                CDrawArea_text(area, toUtf8Text(text).text(), toUtf8Text(font).text(), fontSize, x, y, color);
        }),
    PV_METHOD("text(str as string, font as string, fontsize as double) as VxTTFTextQb",
        [](PluginObject self, PluginString text, PluginString font, double fontSize) -> PluginObject {
            DrawArea* area = areaOf(self);
            if (!area) return nullptr;
            // The new layout goes straight to laidOutText, which either wraps it or destroys it,
            // so no path from here leaks it.
            return laidOutText(self, CDrawArea_text3(area, toUtf8Text(text).text(), toUtf8Text(font).text(), fontSize));
        }),
    PV_METHOD("cylinder(cx as integer, cy as integer, rx as integer, ry as integer, a1 as double, a2 as double, "
              "depthX as integer, depthY as integer, edgeColor as integer, fillColor as integer)",
        forwarded<areaOf, CDrawArea_cylinder>),
    PV_METHOD("circle(cx as integer, cy as integer, rx as integer, ry as integer, edgeColor as integer, fillColor as "
              "integer)",
        forwarded<areaOf, CDrawArea_circle>),
    PV_METHOD("sector(cx as integer, cy as integer, rx as integer, ry as integer, a1 as double, a2 as double, "
              "edgeColor as integer, fillColor as integer)",
        forwarded<areaOf, CDrawArea_sector>),
    PV_METHOD("surface(cx1 as double, y1 as double, x2 as double, y2 as double, depthX as integer, depthY as "
              "integer, edgeColor as integer, fillColor as integer)",
        forwarded<areaOf, CDrawArea_surface>),
    PV_METHOD("polygon(x() as integer, y() as integer, edgeColor as integer, fillColor as integer)",
        [](PluginObject self, PluginArray xs, PluginArray ys, int32_t edgeColor, int32_t fillColor) {
            if (DrawArea* area = areaOf(self)) {
                // Each array is copied and travels with its own count: 4 x values and 4 y values
                // reach the engine as two counts of 4, not as one shared number. Both copies live
                // until the block ends, after the call.
                IntegerArrayCopy x = convertIntegerArray(xs), y = convertIntegerArray(ys);
                CDrawArea_polygon2(area, x.values(), x.count(), y.values(), y.count(), edgeColor, fillColor);
            }
        }),
    PV_METHOD("polygon(x() as double, y() as double, edgeColor as integer, fillColor as integer)",
        [](PluginObject self, PluginArray xs, PluginArray ys, int32_t edgeColor, int32_t fillColor) {
            if (DrawArea* area = areaOf(self)) {
                // Arrays of doubles come to this form. Mind the engine names: polygon takes the
                // doubles and polygon2 the integers.
                DoubleArrayCopy x = convertDoubleArray(xs), y = convertDoubleArray(ys);
                CDrawArea_polygon(area, x.values(), x.count(), y.values(), y.count(), edgeColor, fillColor);
            }
        }),
    PV_METHOD("ringSector(cx as integer, cy as integer, rx as integer, ry as integer, rx2 as integer, ry2 as "
              "integer, a1 as double, a2 as double, edgeColor as integer, fillColor as integer)",
        forwarded<areaOf, CDrawArea_ringSector>),
    PV_METHOD("ring(cx as integer, cy as integer, rx as integer, ry as integer, rx2 as integer, ry2 as integer, "
              "edgeColor as integer, fillColor as integer)",
        forwarded<areaOf, CDrawArea_ring>),
    PV_METHOD("rect(x1 as integer, y1 as integer, x2 as integer, y2 as integer, edgeColor as integer, fillColor as "
              "integer, raisedEffect as integer=0)",
        forwarded<areaOf, CDrawArea_rect>),
    PV_METHOD("line(x1 as double, y1 as double, x2 as double, y2 as double, c as integer, lineWidth as integer=1)",
        forwarded<areaOf, CDrawArea_line>),
    PV_METHOD("arc(cx as integer, cy as integer, rx as integer, ry as integer, a1 as double, a2 as double, c as "
              "integer)",
        forwarded<areaOf, CDrawArea_arc>),
    PV_METHOD("clone(d as VxDrawAreaQb, x as integer, y as integer, align as integer, newWidth as integer=-1, "
              "newHeight as integer=-1, filter as integer=2, blur as double=1.0)",
        [](PluginObject self, PluginObject target, int32_t x, int32_t y, int32_t align, int32_t newWidth,
            int32_t newHeight, int32_t filter, double blur) {
            DrawArea* area = areaOf(self);
            DrawArea* other = otherArea(target);
            // This object's surface goes first and that of d second, the same order as in tile and
            // merge, although the lambda calls it target here and source there. A new width or
            // height left out arrives as -1.
            if (area && other) CDrawArea_clone(area, other, x, y, align, newWidth, newHeight, filter, blur);
        }),
    PV_METHOD("rotate(angle as double, bgColor as integer=&hFFFFFF, cx as double=-1, cy as double=-1, filter as "
              "integer=2, blur as double=1.0)",
        forwarded<areaOf, CDrawArea_rotate>),
    PV_METHOD("move(xOffset as double, yOffset as double, bgColor as integer=&hFFFFFF, filter as integer=2, blur as "
              "double=1.0)",
        forwarded<areaOf, CDrawArea_move>),
    PV_METHOD("setAntiAlias(shapeAntiAlias as boolean=true, textAntiAlias as integer=2)",
        forwarded<areaOf, CDrawArea_setAntiAlias>),
    PV_METHOD("loadGIF(path as string) as boolean", &load<CDrawArea_loadGIF>),
    PV_METHOD("loadPNG(path as string) as boolean", &load<CDrawArea_loadPNG>),
    PV_METHOD("loadJPG(path as string) as boolean", &load<CDrawArea_loadJPG>),
    PV_METHOD("loadWMP(path as string) as boolean", &load<CDrawArea_loadWMP>),
    PV_METHOD("load(path as string) as boolean", &load<CDrawArea_load>),
    PV_METHOD("setSearchPath(path as string)",
        [](PluginObject self, PluginString path) {
            // The search path is a string, like the paths of the load methods, and not a folder
            // item.
            if (DrawArea* area = areaOf(self)) CDrawArea_setSearchPath(area, toUtf8Text(path).text());
        }),
    PV_METHOD("fill(x as integer, y as integer, colorvalue as integer)", forwarded<areaOf, CDrawArea_fill>),
    PV_METHOD("fill(x as integer, y as integer, colorvalue as integer, borderColor as integer)",
        forwarded<areaOf, CDrawArea_fill2>),
    PV_METHOD("hline(x1 as integer, x2 as integer, y as integer, c as integer)", forwarded<areaOf, CDrawArea_hline>),
    PV_METHOD("vline(y1 as integer, y2 as integer, x as integer, c as integer)", forwarded<areaOf, CDrawArea_vline>),
    PV_METHOD("resize(newWidth as integer, newHeight as integer, filter as integer=1, blur as double=1.0)",
        forwarded<areaOf, CDrawArea_resize>),
    PV_METHOD("setClipRect(left as integer, top as integer, right as integer, bottom as integer)",
        forwarded<areaOf, CDrawArea_setClipRect>),
    PV_METHOD("setBgColor(c as integer)", forwarded<areaOf, CDrawArea_setBgColor>),
    PV_METHOD("setSize(width as integer, height as integer, bgColor as integer=&hFFFFFF)",
        forwarded<areaOf, CDrawArea_setSize>),
    PV_METHOD("reduceColors(colorCount as integer, blackAndWhite as boolean=false) as integer",
        forwarded<areaOf, CDrawArea_reduceColors>),
    PV_METHOD("getARGBColor(c as integer) as integer", forwarded<areaOf, CDrawArea_getARGBColor>),
    PV_METHOD("radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, startColor as "
              "integer, endColor as integer, periodic as boolean=false) as integer",
        forwarded<areaOf, CDrawArea_radialGradientColor>),
    PV_METHOD("radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, data() as integer, "
              "periodic as boolean=false) as integer",
        [](PluginObject self, int32_t cx, int32_t cy, int32_t rx, int32_t ry, PluginArray colors,
            PluginBoolean periodic) -> int32_t {
            // This method returns a colour, so an unbound object has to answer something; it
            // answers 0, as the other colour methods written out here do.
            DrawArea* area = areaOf(self);
            if (!area) return 0;
            // The array sits in the middle of the argument list, so arrayForwarded doesn't fit.
            // The copy goes over as pointer and count between ry and the periodic flag.
            IntegerArrayCopy copy = convertIntegerArray(colors);
            return CDrawArea_radialGradientColor2(area, cx, cy, rx, ry, copy.values(), copy.count(), toBool(periodic));
        }),
    PV_METHOD("setFontTable(index as integer, font as string)",
        [](PluginObject self, int32_t index, PluginString font) {
            if (DrawArea* area = areaOf(self)) CDrawArea_setFontTable(area, index, toUtf8Text(font).text());
        }),
    PV_METHOD("setDefaultFonts(normal as string, bold as string, italic as string, boldItalic as string)",
        [](PluginObject self, PluginString normal, PluginString bold, PluginString italic, PluginString boldItalic) {
            // All four converted strings live until the semicolon, so the engine sees four valid
            // pointers at once. Taking one of these pointers into a variable beforehand would
            // leave it dangling.
            if (DrawArea* area = areaOf(self))
                CDrawArea_setDefaultFonts(area, toUtf8Text(normal).text(), toUtf8Text(bold).text(),
                    toUtf8Text(italic).text(), toUtf8Text(boldItalic).text());
        }),
    PV_METHOD("getPixel(x as integer, y as integer) as integer", forwarded<areaOf, CDrawArea_getPixel>),
    PV_METHOD("Pixel(x as integer, y as integer, c as integer)", forwarded<areaOf, CDrawArea_pixel>),
    PV_METHOD("getHeight as integer", forwarded<areaOf, CDrawArea_getHeight>),
    PV_METHOD("getWidth as integer", forwarded<areaOf, CDrawArea_getWidth>),
    PV_METHOD("out(file as folderitem) as boolean", &toFile<CDrawArea_out>),
    PV_METHOD("outGIF(file as folderitem) as boolean", &toFile<CDrawArea_outGIF>),
    PV_METHOD("outPNG(file as folderitem) as boolean", &toFile<CDrawArea_outPNG>),
    PV_METHOD("outJPG(file as folderitem, quality as integer=80) as boolean",
        [](PluginObject self, PluginObject file, int32_t quality) -> PluginBoolean {
            // The quality argument keeps this method off the toFile template, but the steps are
            // the same. A quality left out arrives as 80.
            DrawArea* area = areaOf(self);
            return area && CDrawArea_outJPG(area, folderItemPath(file).path(), quality);
        }),
    PV_METHOD("outWMP(file as folderitem) as boolean", &toFile<CDrawArea_outWMP>),
    PV_METHOD("outBMP(file as folderitem) as boolean", &toFile<CDrawArea_outBMP>),
    PV_METHOD("outSVG(file as folderitem, options as string=\"\") as boolean",
        [](PluginObject self, PluginObject file, PluginString options) -> PluginBoolean {
            DrawArea* area = areaOf(self);
            // The && stops before either conversion when there is no surface. The path and the
            // option text are both temporaries that last through the engine call.
            return area && CDrawArea_outSVG(area, folderItemPath(file).path(), toUtf8Text(options).text());
        }),
    PV_METHOD("outGIF as string", &toString<CDrawArea_outGIF2>),
    PV_METHOD("outPNG as string", &toString<CDrawArea_outPNG2>),
    PV_METHOD("outJPG(quality as integer=80) as string",
        [](PluginObject self, int32_t quality) -> PluginString {
            DrawArea* area = areaOf(self);
            if (!area) return nullptr;
            const char* data = nullptr;
            int length = 0;
            // Quality comes before the two output slots here, while outSVG2 takes its options
            // after them, so neither fits the function type that toString expects.
            const bool written = CDrawArea_outJPG2(area, quality, &data, &length);
            return bytesResult(written, data, length);
        }),
    PV_METHOD("outWMP as string", &toString<CDrawArea_outWMP2>),
    PV_METHOD("outBMP as string", &toString<CDrawArea_outBMP2>),
    PV_METHOD("outSVG(options as string=\"\") as string",
        [](PluginObject self, PluginString options) -> PluginString {
            DrawArea* area = areaOf(self);
            if (!area) return nullptr;
            const char* data = nullptr;
            int length = 0;
            // The option text only has to last for this statement; the encoded bytes are read
            // afterwards through data.
            const bool written = CDrawArea_outSVG2(area, &data, &length, toUtf8TextOrNull(options).text());
            return bytesResult(written, data, length);
        }),
    PV_PICTURE_METHOD("outPicture as picture",
        [](PluginObject self) -> PluginObject {
            DrawArea* area = areaOf(self);
            if (!area) return nullptr;
            // The bytes stay in the surface's output buffer until its next output.
            const char* data = nullptr;
            int length = 0;
            // The two slots are used only after a reported success, so a failed encode gives nil
            // and the picture code never sees them.
            if (!CDrawArea_outBMP2(area, &data, &length)) return nullptr;
            // BMP serves as the step between the two sides: the engine encodes its surface in
            // memory, and the host picture is made from those bytes without a file.
            return bitmapToPicture(data, length);
        }),
    PV_METHOD("patternColor(colors() as integer, height as integer, startX as integer=0, startY as integer=0) as "
              "integer",
        arrayForwarded<areaOf, CDrawArea_patternColor>),
    PV_METHOD("patternColor(file as folderitem, startX as integer=0, startY as integer=0) as integer",
        [](PluginObject self, PluginObject file, int32_t startX, int32_t startY) -> int32_t {
            DrawArea* area = areaOf(self);
            // The file form goes to patternColor2, the array form above to patternColor. The
            // folder item is turned into a path only when there is a surface to use it.
            return area ? CDrawArea_patternColor2(area, folderItemPath(file).path(), startX, startY) : 0;
        }),
    PV_METHOD("gradientColor(colors() as integer, angle as double=90, scale as double=1.0, startX as integer=0, "
              "startY as integer=0) as integer",
        arrayForwarded<areaOf, CDrawArea_gradientColor2>),
    PV_METHOD("gradientColor(startX as integer, startY as integer, endX as integer, endY as integer, startColor as "
              "integer, endColor as integer) as integer",
        forwarded<areaOf, CDrawArea_gradientColor>),
    PV_METHOD("dashLineColor(colorvalue as integer, patternCode as integer=&h0505) as integer",
        forwarded<areaOf, CDrawArea_dashLineColor>),
    PV_METHOD("linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
              "startColor as integer, endColor as integer, periodic as boolean=false) as integer",
        forwarded<areaOf, CDrawArea_linearGradientColor>),
    PV_METHOD("linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, colors() "
              "as integer, periodic as boolean=false) as integer",
        [](PluginObject self, int32_t startX, int32_t startY, int32_t endX, int32_t endY, PluginArray colors,
            PluginBoolean periodic) -> int32_t {
            DrawArea* area = areaOf(self);
            if (!area) return 0;
            // The colour list follows the four coordinates, so it is copied here by hand, as in
            // the radial form. The copy is made after the surface check, which spares an unbound
            // object the work.
            IntegerArrayCopy copy = convertIntegerArray(colors);
            return CDrawArea_linearGradientColor2(
                area, startX, startY, endX, endY, copy.values(), copy.count(), toBool(periodic));
        }),
    PV_METHOD("setAntiAliasText(value as integer)", forwarded<areaOf, CDrawArea_setAntiAliasText>),
    PV_METHOD("setTransparentColor(value as integer)", forwarded<areaOf, CDrawArea_setTransparentColor>),
    PV_METHOD("setDitherMethod(value as integer)", forwarded<areaOf, CDrawArea_setDitherMethod>),
    PV_METHOD("setPaletteMode(value as integer)", forwarded<areaOf, CDrawArea_setPaletteMode>),
    PV_METHOD("setInterlace(value as boolean)", forwarded<areaOf, CDrawArea_setInterlace>),
    PV_METHOD("tile(d as VxDrawAreaQb, transparency as integer)",
        [](PluginObject self, PluginObject source, int32_t transparency) {
            DrawArea* area = areaOf(self);
            DrawArea* other = otherArea(source);
            // A nil d, or one that has no surface of its own, leaves this image untouched.
            if (area && other) CDrawArea_tile(area, other, transparency);
        }),
    PV_METHOD("merge(d as VxDrawAreaQb, x as integer, y as integer, align as integer, transparency as integer)",
        [](PluginObject self, PluginObject source, int32_t x, int32_t y, int32_t align, int32_t transparency) {
            DrawArea* area = areaOf(self);
            DrawArea* other = otherArea(source);
            // Position, alignment and transparency are passed on unchanged, with no range check on
            // this side.
            if (area && other) CDrawArea_merge(area, other, x, y, align, transparency);
        }),
    PV_METHOD("hFlip", forwarded<areaOf, CDrawArea_hFlip>),
    PV_METHOD("vFlip", forwarded<areaOf, CDrawArea_vFlip>),
    PV_METHOD("enableVectorOutput", forwarded<areaOf, CDrawArea_enableVectorOutput>),
    PV_METHOD("halfColor(c as integer) as integer", forwarded<areaOf, CDrawArea_halfColor>),
    PV_METHOD("Constructor",
        [](PluginObject self) {
            // This reads the instance data directly instead of calling areaOf, because an object
            // with no binding is the normal case here and the data is what has to be filled in.
            DrawAreaInstanceData* data = instanceData<DrawAreaInstanceData>(self);
            // A second call keeps the surface the object has: texts may be laid out on it.
            if (!data || data->drawArea) return;
            // If no surface can be made the object stays unbound. Its methods then find a null
            // surface, and destroySurface has no owned binding to delete.
            DrawArea* area = CDrawArea_create();
            if (!area) return;
            // As in laidOutText, the nothrow form turns a lack of memory into a null that can be
            // handled, so the surface just made isn't lost.
            auto* binding = new (std::nothrow) DrawAreaBinding(area, true);
            if (!binding) {
                // Nothing holds the surface yet, so it is destroyed by hand. Once a binding is
                // stored, cleanup is left to destroySurface, which deletes the binding.
                CDrawArea_destroy(area);
                return;
            }
            // The pointer is stored only after both the surface and its binding exist, so the
            // other methods never find a half-built pair.
            data->drawArea = binding;
            // This mark is what makes destroySurface delete the binding. It must be set together
            // with the pointer: without it the surface would leak, and set on an object that shows
            // a chart's surface it would delete a binding the chart still uses.
            data->owned = 1;
        }),
    PV_METHOD("adjustBrightness(c as integer, brightness as double) as integer",
        forwarded<areaOf, CDrawArea_adjustBrightness>),
};

} // namespace

// This class has no parent class and brings its own storage. It needs its own release function
// because its objects differ in ownership: destroySurface has to check the mark in
// DrawAreaInstanceData before it deletes anything.
PluginClassDefinition VxDrawAreaQbDefinition =
    defineClass("VxDrawAreaQb", nullptr, sizeof(DrawAreaInstanceData), &destroySurface, VxDrawAreaQbMethods);

} // namespace pv::plugin

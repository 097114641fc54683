// The C exports of the drawing surface, each a direct call of the surface
// operation of the same name.
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/engine/OStream.h"

#include <climits>
#include <cstdint>

using pv::DrawArea;
using pv::TTFText;
using pv::capi::badArray;

namespace {

using pv::capi::colour;
using pv::capi::asInt;
using pv::capi::colours;

// Hands the caller the bytes an in-memory output left on the surface.
void writeBytes(const unsigned char* bytes, int count, const char** data, int* length)
{
    // Pointer and length are kept in step: a count of 0 or less gives null and 0, so a caller
    // never gets a pointer with no bytes behind it. Nothing is copied; the caller receives the
    // address of the existing bytes.
    if (data) *data = count > 0 ? reinterpret_cast<const char*>(bytes) : nullptr;
    // The two out pointers are tested separately, so either may be null. A negative count is
    // reported as 0.
    if (length) *length = count > 0 ? count : 0;
}

// The writers that fill a (data, length) pair and tell whether they worked.
template <typename Write>
bool outToMemory(DrawArea* self, const char** data, int* length, Write write)
{
    // Both locals start out empty so that a null surface, or a writer that sets nothing, still
    // yields a null pointer and a length of 0.
    const unsigned char* bytes = nullptr;
    int count = 0;
    // The order of this test matters: the writers passed in use the surface without checking it,
    // and the short circuit keeps them from running when it is null.
    const bool ok = self && write(bytes, count);
    // The pair is written whether or not the writer succeeded, so the caller's variables do not
    // keep values from an earlier call.
    writeBytes(bytes, count, data, length);
    // Success is the writer's own answer and is not derived from the count, unlike in
    // CDrawArea_outSVG2.
    return ok;
}

}  // namespace

extern "C" {

DrawArea* CDrawArea_create(void)
try {
    // The caller owns the new surface and gives it back through CDrawArea_destroy. A null result
    // means creation failed; passing it to the other surface functions here does no drawing.
    return pv::createDrawArea();
}
PV_FAILS_WITH(nullptr)

void CDrawArea_destroy(DrawArea* self)
try {
    // The surface is released through its own destroy rather than with delete, so the library that
    // made it also frees it. Null is accepted, but the handle must not be used again afterwards,
    // as the null checks in this interface cannot detect a stale one.
    if (self) self->destroy();
}
PV_FAILS_WITH()

void CDrawArea_enableVectorOutput(DrawArea* self)
try {
    if (self) self->enableVectorOutput();
}
PV_FAILS_WITH()

void CDrawArea_setSize(DrawArea* self, int width, int height, int bgColor)
try {
    // Only the background needs converting; the sizes are passed unchanged, zero and negative
    // values included.
    if (self) self->setSize(width, height, colour(bgColor));
}
PV_FAILS_WITH()

void CDrawArea_resize(DrawArea* self, int newWidth, int newHeight, int filter, double blur)
try {
    if (self) self->resize(newWidth, newHeight, filter, blur);
}
PV_FAILS_WITH()

int CDrawArea_getWidth(DrawArea* self) try { return self ? self->getWidth() : 0; }
// A result of 0 is also what a null surface gives, so it does not prove that the surface is empty.
PV_FAILS_WITH(0)
int CDrawArea_getHeight(DrawArea* self) try { return self ? self->getHeight() : 0; }
PV_FAILS_WITH(0)

void CDrawArea_setClipRect(DrawArea* self, int left, int top, int right, int bottom)
try {
    if (self) self->setClipRect(left, top, right, bottom);
}
PV_FAILS_WITH()

void CDrawArea_setBgColor(DrawArea* self, int c)
try {
    if (self) self->setBgColor(colour(c));
}
PV_FAILS_WITH()

void CDrawArea_move(DrawArea* self, double xOffset, double yOffset, int bgColor, int filter, double blur)
try {
    // The background colour sits between the offsets and the filter settings in both argument
    // lists. As an int it would convert silently if misplaced, so keep the order when editing.
    if (self) self->move(xOffset, yOffset, colour(bgColor), filter, blur);
}
PV_FAILS_WITH()

void CDrawArea_rotate(DrawArea* self, double angle, int bgColor, double cx, double cy, int filter, double blur)
try {
    if (self) self->rotate(angle, colour(bgColor), cx, cy, filter, blur);
}
PV_FAILS_WITH()

void CDrawArea_hFlip(DrawArea* self)
try {
    if (self) self->hFlip();
}
PV_FAILS_WITH()

void CDrawArea_vFlip(DrawArea* self)
try {
    if (self) self->vFlip();
}
PV_FAILS_WITH()

void CDrawArea_clone(DrawArea* self, DrawArea* d, int x, int y, int align, int newWidth, int newHeight, int filter,
                     double blur)
try {
    // Both surfaces are needed, and if either is null the call does nothing and reports nothing.
    if (self && d) self->clone(d, x, y, align, newWidth, newHeight, filter, blur);
}
PV_FAILS_WITH()

void CDrawArea_pixel(DrawArea* self, int x, int y, int c)
try {
    if (self) self->pixel(x, y, colour(c));
}
PV_FAILS_WITH()

int CDrawArea_getPixel(DrawArea* self, int x, int y) try { return self ? asInt(self->getPixel(x, y)) : 0; }
// A missing surface reads as 0, the same value as a pixel whose colour is 0. The colour comes back
// as a signed int, so compare it by bits and not by size.
PV_FAILS_WITH(0)

void CDrawArea_hline(DrawArea* self, int x1, int x2, int y, int c)
try {
    // The two ends come first and the fixed coordinate last: 10, 50, 7 runs from x 10 to x 50 at y
    // 7.
    if (self) self->hline(x1, x2, y, colour(c));
}
PV_FAILS_WITH()

void CDrawArea_vline(DrawArea* self, int y1, int y2, int x, int c)
try {
    // Here the ends are y values and the fixed coordinate is x, so 10, 50, 7 runs from y 10 to y
    // 50 at x 7.
    if (self) self->vline(y1, y2, x, colour(c));
}
PV_FAILS_WITH()

void CDrawArea_line(DrawArea* self, double x1, double y1, double x2, double y2, int c, int lineWidth)
try {
    if (self) self->line(x1, y1, x2, y2, colour(c), lineWidth);
}
PV_FAILS_WITH()

void CDrawArea_arc(DrawArea* self, int cx, int cy, int rx, int ry, double a1, double a2, int c)
try {
    if (self) self->arc(cx, cy, rx, ry, a1, a2, colour(c));
}
PV_FAILS_WITH()

void CDrawArea_rect(DrawArea* self, int x1, int y1, int x2, int y2, int edgeColor, int fillColor, int raisedEffect)
try {
    // The edge colour comes before the fill colour, here and in the other filled shapes of this
    // interface. Both are ints, so a swap would compile without warning.
    if (self) self->rect(x1, y1, x2, y2, colour(edgeColor), colour(fillColor), raisedEffect);
}
PV_FAILS_WITH()

void CDrawArea_polygon(DrawArea* self, const double* x, int xLen, const double* y, int yLen, int edgeColor,
                       int fillColor)
try {
    // The surface takes each count before its array, the reverse of the C argument order. The two
    // counts are tested and passed separately, so 4 x values with 3 y values reach the surface as
    // 4 and 3; this layer does not match them up.
    if (self && !badArray(x, xLen) && !badArray(y, yLen))
        self->polygon(xLen, x, yLen, y, colour(edgeColor), colour(fillColor));
}
PV_FAILS_WITH()

void CDrawArea_polygon2(DrawArea* self, const int* x, int xLen, const int* y, int yLen, int edgeColor,
                        int fillColor)
try {
    // This is the integer form. It has its own name because functions with C linkage cannot be
    // overloaded on their argument types.
    if (self && !badArray(x, xLen) && !badArray(y, yLen))
        self->polygon2(xLen, x, yLen, y, colour(edgeColor), colour(fillColor));
}
PV_FAILS_WITH()

void CDrawArea_surface(DrawArea* self, double cx1, double y1, double x2, double y2, int depthX, int depthY,
                       int edgeColor, int fillColor)
try {
    if (self) self->surface(cx1, y1, x2, y2, depthX, depthY, colour(edgeColor), colour(fillColor));
}
PV_FAILS_WITH()

void CDrawArea_sector(DrawArea* self, int cx, int cy, int rx, int ry, double a1, double a2, int edgeColor,
                      int fillColor)
try {
    if (self) self->sector(cx, cy, rx, ry, a1, a2, colour(edgeColor), colour(fillColor));
}
PV_FAILS_WITH()

void CDrawArea_cylinder(DrawArea* self, int cx, int cy, int rx, int ry, double a1, double a2, int depthX,
                        int depthY, int edgeColor, int fillColor)
try {
    if (self) self->cylinder(cx, cy, rx, ry, a1, a2, depthX, depthY, colour(edgeColor), colour(fillColor));
}
PV_FAILS_WITH()

void CDrawArea_circle(DrawArea* self, int cx, int cy, int rx, int ry, int edgeColor, int fillColor)
try {
    if (self) self->circle(cx, cy, rx, ry, colour(edgeColor), colour(fillColor));
}
PV_FAILS_WITH()

void CDrawArea_ringSector(DrawArea* self, int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2,
                          int edgeColor, int fillColor)
try {
    // Both pairs of radii come before the two angles. The full ring below takes the same arguments
    // without the angles.
    if (self) self->ringSector(cx, cy, rx, ry, rx2, ry2, a1, a2, colour(edgeColor), colour(fillColor));
}
PV_FAILS_WITH()

void CDrawArea_ring(DrawArea* self, int cx, int cy, int rx, int ry, int rx2, int ry2, int edgeColor, int fillColor)
try {
    if (self) self->ring(cx, cy, rx, ry, rx2, ry2, colour(edgeColor), colour(fillColor));
}
PV_FAILS_WITH()

void CDrawArea_fill(DrawArea* self, int x, int y, int colorvalue)
try {
    if (self) self->fill(x, y, colour(colorvalue));
}
PV_FAILS_WITH()

void CDrawArea_fill2(DrawArea* self, int x, int y, int colorvalue, int borderColor)
try {
    // The second colour is the border, converted in the same way as the fill, so both reach the
    // surface in the same unsigned form.
    if (self) self->fill2(x, y, colour(colorvalue), colour(borderColor));
}
PV_FAILS_WITH()

TTFText* CDrawArea_text3w(DrawArea* self, const wchar_t* str, const char* font, double fontsize)
try {
    // The size of wchar_t depends on the platform, 2 bytes on Windows and usually 4 on Linux, so
    // the caller must be built with the same setting as the library.
    return self ? self->text3w(str, font, fontsize) : nullptr;
}
PV_FAILS_WITH(nullptr)

TTFText* CDrawArea_text3(DrawArea* self, const char* str, const char* font, double fontsize)
try {
    // The returned text object is the kind of handle that CDrawArea_close takes. Null means there
    // was no surface or the call failed.
    return self ? self->text3(str, font, fontsize) : nullptr;
}
PV_FAILS_WITH(nullptr)

TTFText* CDrawArea_text4(DrawArea* self, const char* str, const char* font, int fontIndex, double fontHeight,
                         double fontWidth, double angle, bool vertical)
try {
    if (!self) return nullptr;
    // The string and the font name are passed without a check; the guard above covers the surface
    // alone.
    return self->text4(str, font, fontIndex, fontHeight, fontWidth, angle, vertical);
}
PV_FAILS_WITH(nullptr)

TTFText* CDrawArea_text4w(DrawArea* self, const wchar_t* str, const char* font, int fontIndex, double fontHeight,
                          double fontWidth, double angle, bool vertical)
try {
    if (!self) return nullptr;
    return self->text4w(str, font, fontIndex, fontHeight, fontWidth, angle, vertical);
}
PV_FAILS_WITH(nullptr)

void CDrawArea_textw(DrawArea* self, const wchar_t* str, const char* font, double fontsize, int x, int y,
                     int colorvalue)
try {
    if (self) self->textw(str, font, fontsize, x, y, colour(colorvalue));
}
PV_FAILS_WITH()

void CDrawArea_text(DrawArea* self, const char* str, const char* font, double fontsize, int x, int y,
                    int colorvalue)
try {
    // Unlike CDrawArea_text3, this takes the position and colour at once and returns no text
    // object, so there is nothing to pass to CDrawArea_close.
    if (self) self->text(str, font, fontsize, x, y, colour(colorvalue));
}
PV_FAILS_WITH()

void CDrawArea_text2w(DrawArea* self, const wchar_t* str, const char* font, int fontIndex, double fontHeight,
                      double fontWidth, double angle, bool vertical, int x, int y, int colorvalue, int alignment)
try {
    // The position, colour and alignment follow the same font arguments that CDrawArea_text4w
    // takes.
    if (self)
        self->text2w(str, font, fontIndex, fontHeight, fontWidth, angle, vertical, x, y,
                     colour(colorvalue), alignment);
}
PV_FAILS_WITH()

void CDrawArea_text2(DrawArea* self, const char* str, const char* font, int fontIndex, double fontHeight,
                     double fontWidth, double angle, bool vertical, int x, int y, int colorvalue, int alignment)
try {
    if (self)
        self->text2(str, font, fontIndex, fontHeight, fontWidth, angle, vertical, x, y,
                    colour(colorvalue), alignment);
}
PV_FAILS_WITH()

void CDrawArea_close(DrawArea* self, TTFText* text)
try {
    // The text is passed on even when null; the check covers the surface only.
    if (self) self->close(text);
}
PV_FAILS_WITH()

void CDrawArea_merge(DrawArea* self, DrawArea* d, int x, int y, int align, int transparency)
try {
    // The source surface is checked as well as the target, so a failed CDrawArea_create can be
    // passed as either without effect.
    if (self && d) self->merge(d, x, y, align, transparency);
}
PV_FAILS_WITH()

void CDrawArea_tile(DrawArea* self, DrawArea* d, int transparency)
try {
    if (self && d) self->tile(d, transparency);
}
PV_FAILS_WITH()

void CDrawArea_setSearchPath(DrawArea* self, const char* path)
try {
    if (self) self->setSearchPath(path);
}
PV_FAILS_WITH()

bool CDrawArea_loadGIF(DrawArea* self, const char* path) try { return self && self->loadGIF(path); }
// False covers a missing surface, a load that reports failure and an exception alike; the caller
// cannot tell them apart from the result.
PV_FAILS_WITH(false)
bool CDrawArea_loadPNG(DrawArea* self, const char* path) try { return self && self->loadPNG(path); }
PV_FAILS_WITH(false)
bool CDrawArea_loadJPG(DrawArea* self, const char* path) try { return self && self->loadJPG(path); }
PV_FAILS_WITH(false)
bool CDrawArea_loadWMP(DrawArea* self, const char* path) try { return self && self->loadWMP(path); }
PV_FAILS_WITH(false)
bool CDrawArea_load(DrawArea* self, const char* path) try { return self && self->load(path); }
PV_FAILS_WITH(false)

void CDrawArea_rAffineTransform(DrawArea* self, double a, double b, double c, double d, double e, double f,
                                int bgColor, int filter, double blur)
try {
    // The six coefficients are passed in the caller's order. This function and
    // CDrawArea_affineTransform have the same signature, so calling one in place of the other
    // compiles.
    if (self) self->rAffineTransform(a, b, c, d, e, f, colour(bgColor), filter, blur);
}
PV_FAILS_WITH()

void CDrawArea_affineTransform(DrawArea* self, double a, double b, double c, double d, double e, double f,
                               int bgColor, int filter, double blur)
try {
    if (self) self->affineTransform(a, b, c, d, e, f, colour(bgColor), filter, blur);
}
PV_FAILS_WITH()

void CDrawArea_sphereTransform(DrawArea* self, int xDiameter, int yDiameter, int bgColor, int filter, double blur)
try {
    if (self) self->sphereTransform(xDiameter, yDiameter, colour(bgColor), filter, blur);
}
PV_FAILS_WITH()

void CDrawArea_hCylinderTransform(DrawArea* self, int diameter, int bgColor, int filter, double blur)
try {
    if (self) self->hCylinderTransform(diameter, colour(bgColor), filter, blur);
}
PV_FAILS_WITH()

void CDrawArea_vCylinderTransform(DrawArea* self, int diameter, int bgColor, int filter, double blur)
try {
    if (self) self->vCylinderTransform(diameter, colour(bgColor), filter, blur);
}
PV_FAILS_WITH()

void CDrawArea_vTriangleTransform(DrawArea* self, int tHeight, int bgColor, int filter, double blur)
try {
    if (self) self->vTriangleTransform(tHeight, colour(bgColor), filter, blur);
}
PV_FAILS_WITH()

void CDrawArea_hTriangleTransform(DrawArea* self, int tWidth, int bgColor, int filter, double blur)
try {
    if (self) self->hTriangleTransform(tWidth, colour(bgColor), filter, blur);
}
PV_FAILS_WITH()

void CDrawArea_shearTransform(DrawArea* self, double xShear, double yShear, int bgColor, int filter, double blur)
try {
    if (self) self->shearTransform(xShear, yShear, colour(bgColor), filter, blur);
}
PV_FAILS_WITH()

void CDrawArea_waveTransform(DrawArea* self, int period, double amplitude, double direction, double startAngle,
                             bool longitudinal, int bgColor, int filter, double blur)
try {
    // The flag stands between the angle and the background colour. Since bool and int convert to
    // each other silently, a shifted argument here would not stop the build.
    if (self)
        self->waveTransform(period, amplitude, direction, startAngle, longitudinal, colour(bgColor), filter, blur);
}
PV_FAILS_WITH()

bool CDrawArea_out(DrawArea* self, const char* file) try { return self && self->out(file); }
PV_FAILS_WITH(false)

bool CDrawArea_outGIF2(DrawArea* self, const char** data, int* length)
try {
    // The lambda's references bind to the locals of outToMemory, so the surface writes its pointer
    // and count straight into them. Capturing by reference is enough because the lambda runs
    // before this call returns.
    return outToMemory(self, data, length, [&](auto& d, int& n) { return self->outGIF2(d, n); });
}
// An exception leaves outToMemory before it reaches writeBytes, so the handler is given the out
// pair too, along with the false to return.
PV_FAILS_WITH(pv::capi::failed(data, length, false))

bool CDrawArea_outGIF(DrawArea* self, const char* file) try { return self && self->outGIF(file); }
PV_FAILS_WITH(false)

bool CDrawArea_outPNG2(DrawArea* self, const char** data, int* length)
try {
    // No null test is needed in the lambda, as outToMemory checks the same surface before it calls
    // it.
    return outToMemory(self, data, length, [&](auto& d, int& n) { return self->outPNG2(d, n); });
}
PV_FAILS_WITH(pv::capi::failed(data, length, false))

bool CDrawArea_outPNG(DrawArea* self, const char* file) try { return self && self->outPNG(file); }
PV_FAILS_WITH(false)

bool CDrawArea_outJPG2(DrawArea* self, int quality, const char** data, int* length)
try {
    // The quality moves: the C function takes it before the out pair, while the surface takes it
    // last. The lambda exists partly to carry this extra argument, which outToMemory knows nothing
    // about.
    return outToMemory(self, data, length, [&](auto& d, int& n) { return self->outJPG2(d, n, quality); });
}
PV_FAILS_WITH(pv::capi::failed(data, length, false))

bool CDrawArea_outJPG(DrawArea* self, const char* file, int quality) try { return self && self->outJPG(file, quality); }
// In the file form the quality follows the path, whereas the memory form above has it ahead of the
// out pair.
PV_FAILS_WITH(false)

bool CDrawArea_outWMP2(DrawArea* self, const char** data, int* length)
try {
    return outToMemory(self, data, length, [&](auto& d, int& n) { return self->outWMP2(d, n); });
}
PV_FAILS_WITH(pv::capi::failed(data, length, false))

bool CDrawArea_outWMP(DrawArea* self, const char* file) try { return self && self->outWMP(file); }
PV_FAILS_WITH(false)

bool CDrawArea_outBMP2(DrawArea* self, const char** data, int* length)
try {
    return outToMemory(self, data, length, [&](auto& d, int& n) { return self->outBMP2(d, n); });
}
PV_FAILS_WITH(pv::capi::failed(data, length, false))

bool CDrawArea_outBMP(DrawArea* self, const char* file) try { return self && self->outBMP(file); }
PV_FAILS_WITH(false)

bool CDrawArea_outSVG(DrawArea* self, const char* file, const char* options)
try {
    return self && self->outSVG(file, options);
}
PV_FAILS_WITH(false)

bool CDrawArea_outSVG2(DrawArea* self, const char** data, int* length, const char* options)
try {
    // The SVG writer returns a block instead of filling a pointer and a count, so it cannot go
    // through outToMemory. An empty block stands in for a null surface, which lets the lines below
    // handle both cases in the same way.
    const pv::MemBlock block = self ? self->outSVG2(options) : pv::MemBlock{};
    // The block is a local and only its pointer is passed on, so the bytes must not depend on the
    // block's lifetime.
    writeBytes(block.data, block.length, data, length);
    // Success is judged by length, which agrees with what writeBytes stores: a length of 512 gives
    // the pointer, 512 and true, while 0 gives null, 0 and false.
    return block.length > 0;
}
PV_FAILS_WITH(pv::capi::failed(data, length, false))

bool CDrawArea_cacheOutput(DrawArea* self, const char* name) try { return self && self->cacheOutput(name); }
PV_FAILS_WITH(false)

void CDrawArea_setPaletteMode(DrawArea* self, int value)
try {
    // The value is a mode number and not a colour, so it is passed without conversion.
    if (self) self->setPaletteMode(value);
}
PV_FAILS_WITH()

void CDrawArea_setDitherMethod(DrawArea* self, int value)
try {
    if (self) self->setDitherMethod(value);
}
PV_FAILS_WITH()

void CDrawArea_setTransparentColor(DrawArea* self, int value)
try {
    // This value is a colour, unlike the ints of the neighbouring setters, and so it is converted.
    if (self) self->setTransparentColor(colour(value));
}
PV_FAILS_WITH()

void CDrawArea_setAntiAliasText(DrawArea* self, int value)
try {
    if (self) self->setAntiAliasText(value);
}
PV_FAILS_WITH()

void CDrawArea_setAntiAlias(DrawArea* self, bool shapeAntiAlias, int textAntiAlias)
try {
    // The two settings differ in type: shapes take a flag, while text takes an int, as in
    // CDrawArea_setAntiAliasText.
    if (self) self->setAntiAlias(shapeAntiAlias, textAntiAlias);
}
PV_FAILS_WITH()

void CDrawArea_setInterlace(DrawArea* self, bool value)
try {
    if (self) self->setInterlace(value);
}
PV_FAILS_WITH()

void CDrawArea_setColorTable(DrawArea* self, const int* colors, int len, int offset)
try {
    // The whole list is converted through its pointer, not entry by entry as in
    // CColorAxis_setColorGradient. The count is passed as given, without the clamp to 0 used for
    // data sets.
    if (self && !badArray(colors, len)) self->setColorTable(colours(colors), len, offset);
}
PV_FAILS_WITH()

int CDrawArea_getARGBColor(DrawArea* self, int c) try { return self ? asInt(self->getARGBColor(colour(c))) : 0; }
// The colour is converted on the way in and again on the way out, because the C interface carries
// colours as signed ints and the surface works on unsigned ones.
PV_FAILS_WITH(0)
int CDrawArea_halfColor(DrawArea* self, int c) try { return self ? asInt(self->halfColor(colour(c))) : 0; }
PV_FAILS_WITH(0)

int CDrawArea_adjustBrightness(DrawArea* self, int c, double brightness)
try {
    return self ? asInt(self->adjustBrightness(colour(c), brightness)) : 0;
}
PV_FAILS_WITH(0)

int CDrawArea_dashLineColor(DrawArea* self, int colorvalue, int patternCode)
try {
    // The pattern code is a plain number and is not converted. The result has the same int form as
    // the colour arguments of the other functions.
    return self ? asInt(self->dashLineColor(colour(colorvalue), patternCode)) : 0;
}
PV_FAILS_WITH(0)

int CDrawArea_patternColor2(DrawArea* self, const char* file, int startX, int startY)
try {
    return self ? asInt(self->patternColor2(file, startX, startY)) : 0;
}
// A result of 0 stands for a missing surface or a failure, so it should be tested before it is
// used as a colour.
PV_FAILS_WITH(0)

int CDrawArea_patternColor(DrawArea* self, const int* colors, int len, int height, int startX, int startY)
try {
    if (!self || badArray(colors, len)) return 0;
    // The list is converted here because this call expects unsigned colours, while the gradient
    // calls below take the caller's ints directly.
    return asInt(self->patternColor(colours(colors), len, height, startX, startY));
}
PV_FAILS_WITH(0)

int CDrawArea_gradientColor(DrawArea* self, int startX, int startY, int endX, int endY, int startColor,
                            int endColor)
try {
    // The two points come first and the two colours last. The start and end colours are converted
    // separately, as they are not part of a list.
    return self ? asInt(self->gradientColor(startX, startY, endX, endY, colour(startColor), colour(endColor))) : 0;
}
PV_FAILS_WITH(0)

int CDrawArea_gradientColor2(DrawArea* self, const int* colors, int len, double angle, double scale, int startX,
                             int startY)
try {
    if (!self || badArray(colors, len)) return 0;
    // The list is passed as signed ints, with no conversion, and the count goes with it.
    return asInt(self->gradientColor2(colors, len, angle, scale, startX, startY));
}
PV_FAILS_WITH(0)

int CDrawArea_gradientColor2a(DrawArea* self, const int* colors, double angle, double scale, int startX, int startY)
try {
    // The list carries no count: its end mark stops the surface's reading.
    if (!self || !colors) return 0;
    // INT_MAX is only an upper limit that satisfies the count argument. The caller must end the
    // list with its mark, since neither the null check nor this limit would stop a read past the
    // end of an unmarked array.
    return asInt(self->gradientColor2a(colors, INT_MAX, angle, scale, startX, startY));
}
PV_FAILS_WITH(0)

int CDrawArea_linearGradientColor2(DrawArea* self, int startX, int startY, int endX, int endY, const int* colors,
                                   int len, bool periodic)
try {
    if (!self || badArray(colors, len)) return 0;
    // The list and its count come after both points, and the periodic flag stays last.
    return asInt(self->linearGradientColor2(startX, startY, endX, endY, colors, len, periodic));
}
PV_FAILS_WITH(0)

int CDrawArea_linearGradientColor(DrawArea* self, int startX, int startY, int endX, int endY, int startColor,
                                  int endColor, bool periodic)
try {
    if (!self) return 0;
    // This two-colour form needs no array check, so the null surface is the one case to turn away
    // before the call.
    return asInt(self->linearGradientColor(startX, startY, endX, endY, colour(startColor), colour(endColor),
                                           periodic));
}
PV_FAILS_WITH(0)

int CDrawArea_radialGradientColor2(DrawArea* self, int cx, int cy, int rx, int ry, const int* data, int len,
                                   bool periodic)
try {
    if (!self || badArray(data, len)) return 0;
    // The parameter is named data but holds the colour list, and it goes to the surface
    // unconverted, as in CDrawArea_linearGradientColor2.
    return asInt(self->radialGradientColor2(cx, cy, rx, ry, data, len, periodic));
}
PV_FAILS_WITH(0)

int CDrawArea_radialGradientColor(DrawArea* self, int cx, int cy, int rx, int ry, int startColor, int endColor,
                                  bool periodic)
try {
    if (!self) return 0;
    // The centre and the two radii take the place of the start and end points of the linear form;
    // the colours and the flag keep their places.
    return asInt(self->radialGradientColor(cx, cy, rx, ry, colour(startColor), colour(endColor), periodic));
}
PV_FAILS_WITH(0)

int CDrawArea_reduceColors(DrawArea* self, int colorCount, bool blackAndWhite)
try {
    // The result is returned without asInt because it is not a colour. A 0 may also mean that
    // there was no surface.
    return self ? self->reduceColors(colorCount, blackAndWhite) : 0;
}
PV_FAILS_WITH(0)

void CDrawArea_setDefaultFonts(DrawArea* self, const char* normal, const char* bold, const char* italic,
                               const char* boldItalic)
try {
    // All four font names have the same type and are passed unchecked, so their order matters:
    // normal, bold, italic, bold italic.
    if (self) self->setDefaultFonts(normal, bold, italic, boldItalic);
}
PV_FAILS_WITH()

void CDrawArea_setFontTable(DrawArea* self, int index, const char* font)
try {
    // Neither the index nor the font name is checked at this level; both reach the surface as the
    // caller gave them.
    if (self) self->setFontTable(index, font);
}
PV_FAILS_WITH()

}  // extern "C"

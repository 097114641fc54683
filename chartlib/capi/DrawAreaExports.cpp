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
    if (data) *data = count > 0 ? reinterpret_cast<const char*>(bytes) : nullptr;
    if (length) *length = count > 0 ? count : 0;
}

// The writers that fill a (data, length) pair and tell whether they worked.
template <typename Write>
bool outToMemory(DrawArea* self, const char** data, int* length, Write write)
{
    const unsigned char* bytes = nullptr;
    int count = 0;
    const bool ok = self && write(bytes, count);
    writeBytes(bytes, count, data, length);
    return ok;
}

}  // namespace

extern "C" {

DrawArea* CDrawArea_create(void)
{
    return pv::capi::orNull([]() -> DrawArea* { return pv::createDrawArea(); });
}

void CDrawArea_destroy(DrawArea* self)
{
    if (self) self->destroy();
}

void CDrawArea_enableVectorOutput(DrawArea* self)
{
    if (self) self->enableVectorOutput();
}

void CDrawArea_setSize(DrawArea* self, int width, int height, int bgColor)
{
    if (self) self->setSize(width, height, colour(bgColor));
}

void CDrawArea_resize(DrawArea* self, int newWidth, int newHeight, int filter, double blur)
{
    if (self) self->resize(newWidth, newHeight, filter, blur);
}

int CDrawArea_getWidth(DrawArea* self) { return self ? self->getWidth() : 0; }
int CDrawArea_getHeight(DrawArea* self) { return self ? self->getHeight() : 0; }

void CDrawArea_setClipRect(DrawArea* self, int left, int top, int right, int bottom)
{
    if (self) self->setClipRect(left, top, right, bottom);
}

void CDrawArea_setBgColor(DrawArea* self, int c)
{
    if (self) self->setBgColor(colour(c));
}

void CDrawArea_move(DrawArea* self, double xOffset, double yOffset, int bgColor, int filter, double blur)
{
    if (self) self->move(xOffset, yOffset, colour(bgColor), filter, blur);
}

void CDrawArea_rotate(DrawArea* self, double angle, int bgColor, double cx, double cy, int filter, double blur)
{
    if (self) self->rotate(angle, colour(bgColor), cx, cy, filter, blur);
}

void CDrawArea_hFlip(DrawArea* self)
{
    if (self) self->hFlip();
}

void CDrawArea_vFlip(DrawArea* self)
{
    if (self) self->vFlip();
}

void CDrawArea_clone(DrawArea* self, DrawArea* d, int x, int y, int align, int newWidth, int newHeight, int filter,
                     double blur)
{
    if (self && d) self->clone(d, x, y, align, newWidth, newHeight, filter, blur);
}

void CDrawArea_pixel(DrawArea* self, int x, int y, int c)
{
    if (self) self->pixel(x, y, colour(c));
}

int CDrawArea_getPixel(DrawArea* self, int x, int y) { return self ? asInt(self->getPixel(x, y)) : 0; }

void CDrawArea_hline(DrawArea* self, int x1, int x2, int y, int c)
{
    if (self) self->hline(x1, x2, y, colour(c));
}

void CDrawArea_vline(DrawArea* self, int y1, int y2, int x, int c)
{
    if (self) self->vline(y1, y2, x, colour(c));
}

void CDrawArea_line(DrawArea* self, double x1, double y1, double x2, double y2, int c, int lineWidth)
{
    if (self) self->line(x1, y1, x2, y2, colour(c), lineWidth);
}

void CDrawArea_arc(DrawArea* self, int cx, int cy, int rx, int ry, double a1, double a2, int c)
{
    if (self) self->arc(cx, cy, rx, ry, a1, a2, colour(c));
}

void CDrawArea_rect(DrawArea* self, int x1, int y1, int x2, int y2, int edgeColor, int fillColor, int raisedEffect)
{
    if (self) self->rect(x1, y1, x2, y2, colour(edgeColor), colour(fillColor), raisedEffect);
}

void CDrawArea_polygon(DrawArea* self, const double* x, int xLen, const double* y, int yLen, int edgeColor,
                       int fillColor)
{
    if (self && !badArray(x, xLen) && !badArray(y, yLen))
        self->polygon(xLen, x, yLen, y, colour(edgeColor), colour(fillColor));
}

void CDrawArea_polygon2(DrawArea* self, const int* x, int xLen, const int* y, int yLen, int edgeColor,
                        int fillColor)
{
    if (self && !badArray(x, xLen) && !badArray(y, yLen))
        self->polygon2(xLen, x, yLen, y, colour(edgeColor), colour(fillColor));
}

void CDrawArea_surface(DrawArea* self, double cx1, double y1, double x2, double y2, int depthX, int depthY,
                       int edgeColor, int fillColor)
{
    if (self) self->surface(cx1, y1, x2, y2, depthX, depthY, colour(edgeColor), colour(fillColor));
}

void CDrawArea_sector(DrawArea* self, int cx, int cy, int rx, int ry, double a1, double a2, int edgeColor,
                      int fillColor)
{
    if (self) self->sector(cx, cy, rx, ry, a1, a2, colour(edgeColor), colour(fillColor));
}

void CDrawArea_cylinder(DrawArea* self, int cx, int cy, int rx, int ry, double a1, double a2, int depthX,
                        int depthY, int edgeColor, int fillColor)
{
    if (self) self->cylinder(cx, cy, rx, ry, a1, a2, depthX, depthY, colour(edgeColor), colour(fillColor));
}

void CDrawArea_circle(DrawArea* self, int cx, int cy, int rx, int ry, int edgeColor, int fillColor)
{
    if (self) self->circle(cx, cy, rx, ry, colour(edgeColor), colour(fillColor));
}

void CDrawArea_ringSector(DrawArea* self, int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2,
                          int edgeColor, int fillColor)
{
    if (self) self->ringSector(cx, cy, rx, ry, rx2, ry2, a1, a2, colour(edgeColor), colour(fillColor));
}

void CDrawArea_ring(DrawArea* self, int cx, int cy, int rx, int ry, int rx2, int ry2, int edgeColor, int fillColor)
{
    if (self) self->ring(cx, cy, rx, ry, rx2, ry2, colour(edgeColor), colour(fillColor));
}

void CDrawArea_fill(DrawArea* self, int x, int y, int colorvalue)
{
    if (self) self->fill(x, y, colour(colorvalue));
}

void CDrawArea_fill2(DrawArea* self, int x, int y, int colorvalue, int borderColor)
{
    if (self) self->fill2(x, y, colour(colorvalue), colour(borderColor));
}

TTFText* CDrawArea_text3w(DrawArea* self, const wchar_t* str, const char* font, double fontsize)
{
    return self ? self->text3w(str, font, fontsize) : nullptr;
}

TTFText* CDrawArea_text3(DrawArea* self, const char* str, const char* font, double fontsize)
{
    return self ? self->text3(str, font, fontsize) : nullptr;
}

TTFText* CDrawArea_text4(DrawArea* self, const char* str, const char* font, int fontIndex, double fontHeight,
                         double fontWidth, double angle, bool vertical)
{
    if (!self) return nullptr;
    return self->text4(str, font, fontIndex, fontHeight, fontWidth, angle, vertical);
}

TTFText* CDrawArea_text4w(DrawArea* self, const wchar_t* str, const char* font, int fontIndex, double fontHeight,
                          double fontWidth, double angle, bool vertical)
{
    if (!self) return nullptr;
    return self->text4w(str, font, fontIndex, fontHeight, fontWidth, angle, vertical);
}

void CDrawArea_textw(DrawArea* self, const wchar_t* str, const char* font, double fontsize, int x, int y,
                     int colorvalue)
{
    if (self) self->textw(str, font, fontsize, x, y, colour(colorvalue));
}

void CDrawArea_text(DrawArea* self, const char* str, const char* font, double fontsize, int x, int y,
                    int colorvalue)
{
    if (self) self->text(str, font, fontsize, x, y, colour(colorvalue));
}

void CDrawArea_text2w(DrawArea* self, const wchar_t* str, const char* font, int fontIndex, double fontHeight,
                      double fontWidth, double angle, bool vertical, int x, int y, int colorvalue, int alignment)
{
    if (self)
        self->text2w(str, font, fontIndex, fontHeight, fontWidth, angle, vertical, x, y,
                     colour(colorvalue), alignment);
}

void CDrawArea_text2(DrawArea* self, const char* str, const char* font, int fontIndex, double fontHeight,
                     double fontWidth, double angle, bool vertical, int x, int y, int colorvalue, int alignment)
{
    if (self)
        self->text2(str, font, fontIndex, fontHeight, fontWidth, angle, vertical, x, y,
                    colour(colorvalue), alignment);
}

void CDrawArea_close(DrawArea* self, TTFText* text)
{
    if (self) self->close(text);
}

void CDrawArea_merge(DrawArea* self, DrawArea* d, int x, int y, int align, int transparency)
{
    if (self && d) self->merge(d, x, y, align, transparency);
}

void CDrawArea_tile(DrawArea* self, DrawArea* d, int transparency)
{
    if (self && d) self->tile(d, transparency);
}

void CDrawArea_setSearchPath(DrawArea* self, const char* path)
{
    if (self) self->setSearchPath(path);
}

bool CDrawArea_loadGIF(DrawArea* self, const char* path) { return self && self->loadGIF(path); }
bool CDrawArea_loadPNG(DrawArea* self, const char* path) { return self && self->loadPNG(path); }
bool CDrawArea_loadJPG(DrawArea* self, const char* path) { return self && self->loadJPG(path); }
bool CDrawArea_loadWMP(DrawArea* self, const char* path) { return self && self->loadWMP(path); }
bool CDrawArea_load(DrawArea* self, const char* path) { return self && self->load(path); }

void CDrawArea_rAffineTransform(DrawArea* self, double a, double b, double c, double d, double e, double f,
                                int bgColor, int filter, double blur)
{
    if (self) self->rAffineTransform(a, b, c, d, e, f, colour(bgColor), filter, blur);
}

void CDrawArea_affineTransform(DrawArea* self, double a, double b, double c, double d, double e, double f,
                               int bgColor, int filter, double blur)
{
    if (self) self->affineTransform(a, b, c, d, e, f, colour(bgColor), filter, blur);
}

void CDrawArea_sphereTransform(DrawArea* self, int xDiameter, int yDiameter, int bgColor, int filter, double blur)
{
    if (self) self->sphereTransform(xDiameter, yDiameter, colour(bgColor), filter, blur);
}

void CDrawArea_hCylinderTransform(DrawArea* self, int diameter, int bgColor, int filter, double blur)
{
    if (self) self->hCylinderTransform(diameter, colour(bgColor), filter, blur);
}

void CDrawArea_vCylinderTransform(DrawArea* self, int diameter, int bgColor, int filter, double blur)
{
    if (self) self->vCylinderTransform(diameter, colour(bgColor), filter, blur);
}

void CDrawArea_vTriangleTransform(DrawArea* self, int tHeight, int bgColor, int filter, double blur)
{
    if (self) self->vTriangleTransform(tHeight, colour(bgColor), filter, blur);
}

void CDrawArea_hTriangleTransform(DrawArea* self, int tWidth, int bgColor, int filter, double blur)
{
    if (self) self->hTriangleTransform(tWidth, colour(bgColor), filter, blur);
}

void CDrawArea_shearTransform(DrawArea* self, double xShear, double yShear, int bgColor, int filter, double blur)
{
    if (self) self->shearTransform(xShear, yShear, colour(bgColor), filter, blur);
}

void CDrawArea_waveTransform(DrawArea* self, int period, double amplitude, double direction, double startAngle,
                             bool longitudinal, int bgColor, int filter, double blur)
{
    if (self)
        self->waveTransform(period, amplitude, direction, startAngle, longitudinal, colour(bgColor), filter, blur);
}

bool CDrawArea_out(DrawArea* self, const char* file) { return self && self->out(file); }

bool CDrawArea_outGIF2(DrawArea* self, const char** data, int* length)
{
    return outToMemory(self, data, length, [&](auto& d, int& n) { return self->outGIF2(d, n); });
}

bool CDrawArea_outGIF(DrawArea* self, const char* file) { return self && self->outGIF(file); }

bool CDrawArea_outPNG2(DrawArea* self, const char** data, int* length)
{
    return outToMemory(self, data, length, [&](auto& d, int& n) { return self->outPNG2(d, n); });
}

bool CDrawArea_outPNG(DrawArea* self, const char* file) { return self && self->outPNG(file); }

bool CDrawArea_outJPG2(DrawArea* self, int quality, const char** data, int* length)
{
    return outToMemory(self, data, length, [&](auto& d, int& n) { return self->outJPG2(d, n, quality); });
}

bool CDrawArea_outJPG(DrawArea* self, const char* file, int quality) { return self && self->outJPG(file, quality); }

bool CDrawArea_outWMP2(DrawArea* self, const char** data, int* length)
{
    return outToMemory(self, data, length, [&](auto& d, int& n) { return self->outWMP2(d, n); });
}

bool CDrawArea_outWMP(DrawArea* self, const char* file) { return self && self->outWMP(file); }

bool CDrawArea_outBMP2(DrawArea* self, const char** data, int* length)
{
    return outToMemory(self, data, length, [&](auto& d, int& n) { return self->outBMP2(d, n); });
}

bool CDrawArea_outBMP(DrawArea* self, const char* file) { return self && self->outBMP(file); }

bool CDrawArea_outSVG(DrawArea* self, const char* file, const char* options)
{
    return self && self->outSVG(file, options);
}

bool CDrawArea_outSVG2(DrawArea* self, const char** data, int* length, const char* options)
{
    const pv::MemBlock block = self ? self->outSVG2(options) : pv::MemBlock{};
    writeBytes(block.data, block.length, data, length);
    return block.length > 0;
}

bool CDrawArea_cacheOutput(DrawArea* self, const char* name) { return self && self->cacheOutput(name); }

void CDrawArea_setPaletteMode(DrawArea* self, int value)
{
    if (self) self->setPaletteMode(value);
}

void CDrawArea_setDitherMethod(DrawArea* self, int value)
{
    if (self) self->setDitherMethod(value);
}

void CDrawArea_setTransparentColor(DrawArea* self, int value)
{
    if (self) self->setTransparentColor(colour(value));
}

void CDrawArea_setAntiAliasText(DrawArea* self, int value)
{
    if (self) self->setAntiAliasText(value);
}

void CDrawArea_setAntiAlias(DrawArea* self, bool shapeAntiAlias, int textAntiAlias)
{
    if (self) self->setAntiAlias(shapeAntiAlias, textAntiAlias);
}

void CDrawArea_setInterlace(DrawArea* self, bool value)
{
    if (self) self->setInterlace(value);
}

void CDrawArea_setColorTable(DrawArea* self, const int* colors, int len, int offset)
{
    if (self && !badArray(colors, len)) self->setColorTable(colours(colors), len, offset);
}

int CDrawArea_getARGBColor(DrawArea* self, int c) { return self ? asInt(self->getARGBColor(colour(c))) : 0; }
int CDrawArea_halfColor(DrawArea* self, int c) { return self ? asInt(self->halfColor(colour(c))) : 0; }

int CDrawArea_adjustBrightness(DrawArea* self, int c, double brightness)
{
    return self ? asInt(self->adjustBrightness(colour(c), brightness)) : 0;
}

int CDrawArea_dashLineColor(DrawArea* self, int colorvalue, int patternCode)
{
    return self ? asInt(self->dashLineColor(colour(colorvalue), patternCode)) : 0;
}

int CDrawArea_patternColor2(DrawArea* self, const char* file, int startX, int startY)
{
    return self ? asInt(self->patternColor2(file, startX, startY)) : 0;
}

int CDrawArea_patternColor(DrawArea* self, const int* colors, int len, int height, int startX, int startY)
{
    if (!self || badArray(colors, len)) return 0;
    return asInt(self->patternColor(colours(colors), len, height, startX, startY));
}

int CDrawArea_gradientColor(DrawArea* self, int startX, int startY, int endX, int endY, int startColor,
                            int endColor)
{
    return self ? asInt(self->gradientColor(startX, startY, endX, endY, colour(startColor), colour(endColor))) : 0;
}

int CDrawArea_gradientColor2(DrawArea* self, const int* colors, int len, double angle, double scale, int startX,
                             int startY)
{
    if (!self || badArray(colors, len)) return 0;
    return asInt(self->gradientColor2(colors, len, angle, scale, startX, startY));
}

int CDrawArea_gradientColor2a(DrawArea* self, const int* colors, double angle, double scale, int startX, int startY)
{
    // The list carries no count: its end mark stops the surface's reading.
    if (!self || !colors) return 0;
    return asInt(self->gradientColor2a(colors, INT_MAX, angle, scale, startX, startY));
}

int CDrawArea_linearGradientColor2(DrawArea* self, int startX, int startY, int endX, int endY, const int* colors,
                                   int len, bool periodic)
{
    if (!self || badArray(colors, len)) return 0;
    return asInt(self->linearGradientColor2(startX, startY, endX, endY, colors, len, periodic));
}

int CDrawArea_linearGradientColor(DrawArea* self, int startX, int startY, int endX, int endY, int startColor,
                                  int endColor, bool periodic)
{
    if (!self) return 0;
    return asInt(self->linearGradientColor(startX, startY, endX, endY, colour(startColor), colour(endColor),
                                           periodic));
}

int CDrawArea_radialGradientColor2(DrawArea* self, int cx, int cy, int rx, int ry, const int* data, int len,
                                   bool periodic)
{
    if (!self || badArray(data, len)) return 0;
    return asInt(self->radialGradientColor2(cx, cy, rx, ry, data, len, periodic));
}

int CDrawArea_radialGradientColor(DrawArea* self, int cx, int cy, int rx, int ry, int startColor, int endColor,
                                  bool periodic)
{
    if (!self) return 0;
    return asInt(self->radialGradientColor(cx, cy, rx, ry, colour(startColor), colour(endColor), periodic));
}

int CDrawArea_reduceColors(DrawArea* self, int colorCount, bool blackAndWhite)
{
    return self ? self->reduceColors(colorCount, blackAndWhite) : 0;
}

void CDrawArea_setDefaultFonts(DrawArea* self, const char* normal, const char* bold, const char* italic,
                               const char* boldItalic)
{
    if (self) self->setDefaultFonts(normal, bold, italic, boldItalic);
}

void CDrawArea_setFontTable(DrawArea* self, int index, const char* font)
{
    if (self) self->setFontTable(index, font);
}

}  // extern "C"

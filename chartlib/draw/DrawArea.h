#pragma once
// DrawArea: the raster drawing surface every chart, text block and image of
// the engine paints on. Pure interface; DrawAreaImpl implements it.
//
// Use in this order:
//   1. createDrawArea(), then setSize(width, height, background);
//   2. optional settings: setClipRect, setAntiAlias, setPaletteColors ...;
//   3. paint (pixels, lines, shapes, text ...);
//   4. resolvePixels() before reading pixels, transforming or writing output;
//   5. destroy().
// Coordinates: x right, y down; rectangles are inclusive corner pixels.

#include <cstdint>
#include <cstdio>

namespace pv {

class ColorBrush;

struct ClipRect {
    int left, top, right, bottom;
};

class DrawArea {
public:
    virtual ~DrawArea() = default;

    // Deletes the surface.
    virtual void destroy() = 0;

    // Canvas size and clipping.
    virtual void setSize(int width, int height, uint32_t bg) = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    virtual void setClipRect(int left, int top, int right, int bottom) = 0;
    virtual ClipRect getClipRect() const = 0;
    virtual void setBgColor(uint32_t c) = 0;

    // Single pixels.
    virtual void blendPixel(int x, int y, uint32_t c, double coverage) = 0;
    virtual void pixel(int x, int y, uint32_t c) = 0;
    virtual uint32_t getPixel(int x, int y) const = 0;
    virtual uint32_t samplePixel(double x, double y, int filter, double scaleX, double scaleY) = 0;
    virtual void resolvePixels() = 0;

    // Drawing primitives (lines, shapes, fills, brushes, arcs)
    // (interface declarations of the raster operations; implementations are
    // declared in the matching block of DrawAreaImpl.h)

    // Pixel arrays.
    virtual void drawPixels(int count, const uint32_t pixels[], int rowWidth, int x, int y) = 0;
    virtual void setPixels(int count, const uint32_t pixels[], int rowWidth) = 0;

    // Anti-aliasing of shapes and lines, and the text anti-alias mode.
    virtual void setAntiAliasText(int mode) = 0;
    virtual void setAntiAlias(bool shapes, int textMode) = 0;

    // Sub-surfaces for rotated blocks. The caller owns the result.
    virtual DrawArea* createSubArea(int width, int height) = 0;
    virtual void drawOnParent(int x, int y, double angle) = 0;

    // Image transforms, resources and output
    // (interface declarations of the image operations; implementations are
    // declared in the matching block of DrawAreaImpl.h)
    // Transforms: bg is a plain colour, filter a resampling kernel code,
    // blur widens the kernel (1 for none).
    virtual void resize(int width, int height, int filter, double blur) = 0;
    virtual void dropShadow(uint32_t shadow, int dx, int dy, int radius, uint32_t exterior) = 0;
    virtual void move(double dx, double dy, uint32_t bg, int filter, double blur) = 0;
    virtual void rotate(double angle, uint32_t bg, double cx, double cy, int filter, double blur) = 0;
    virtual void hFlip() = 0;
    virtual void vFlip() = 0;
    virtual void clone(DrawArea* target, int x, int y, int align, int width, int height, int filter,
                       double blur) = 0;
    virtual void merge(DrawArea* source, int x, int y, int align, int transparency) = 0;
    virtual void tile(DrawArea* source, int transparency) = 0;
    virtual void rAffineTransform(double a, double b, double c, double d, double e, double f,
                                  uint32_t bg, int filter, double blur) = 0;
    virtual void affineTransform(double a, double b, double c, double d, double e, double f,
                                 uint32_t bg, int filter, double blur) = 0;
    virtual void sphereTransform(int xDiameter, int yDiameter, uint32_t bg, int filter, double blur) = 0;
    virtual void hCylinderTransform(int diameter, uint32_t bg, int filter, double blur) = 0;
    virtual void vCylinderTransform(int diameter, uint32_t bg, int filter, double blur) = 0;
    virtual void vTriangleTransform(int t, uint32_t bg, int filter, double blur) = 0;
    virtual void hTriangleTransform(int t, uint32_t bg, int filter, double blur) = 0;
    virtual void shearTransform(double xShear, double yShear, uint32_t bg, int filter, double blur) = 0;
    virtual void waveTransform(int period, double amplitude, double direction, double phase, bool flag,
                               uint32_t bg, int filter, double blur) = 0;

    // Resources: image search path, font table, image cache and registry.
    virtual void setSearchPath(const char* path) = 0;
    // Null while the path is empty.
    virtual const char* getSearchPath() const = 0;
    // Opens a file along the search path; the caller closes it. Null when none opens.
    virtual std::FILE* openFile(const char* name, const char* mode) = 0;
    virtual void setDefaultFonts(const char* normal, const char* bold, const char* italic,
                                 const char* boldItalic) = 0;
    virtual void setFontTable(int index, const char* file) = 0;
    // Font file for a style name, table reference ("font" + n) or file name.
    virtual const char* resolveFont(const char* name) = 0;
    virtual DrawArea* findCachedImage(const char* key) = 0;
    // The surface owns image from now on.
    virtual void cacheImage(const char* key, DrawArea* image) = 0;
    // The surface owns object from now on; returns its number.
    virtual int registerImage(DrawArea* object) = 0;
    virtual DrawArea* getRegisteredImage(int number) = 0;

    // Indexed output settings and colour reduction.
    virtual void setPaletteMode(int mode) = 0;
    virtual void setDitherMethod(int method) = 0;
    virtual void setTransparentColor(uint32_t colour) = 0;
    virtual void setInterlace(bool interlace) = 0;
    virtual int reduceColors(int colorCount, bool greyscale) = 0;

    // Loading: on failure the surface is left as it was.
    virtual bool loadGIF(const char* path) = 0;
    virtual bool loadPNG(const char* path) = 0;
    virtual bool loadJPG(const char* path) = 0;
    virtual bool loadWMP(const char* path) = 0;
    virtual bool load(const char* path) = 0;

    // Output to a file (format by extension for out), or to memory: the bytes
    // stay owned by the surface until its next output to memory. MemBlock is
    // declared with the byte streams (OStream.h).
    virtual bool out(const char* path) = 0;
    virtual struct MemBlock outGIFMem() = 0;
    virtual bool outGIF2(const unsigned char*& data, int& length) = 0;
    virtual bool outGIF(const char* path) = 0;
    virtual struct MemBlock outPNGMem() = 0;
    virtual bool outPNG2(const unsigned char*& data, int& length) = 0;
    virtual bool outPNG(const char* path) = 0;
    virtual struct MemBlock outJPGMem(int quality) = 0;
    virtual bool outJPG2(const unsigned char*& data, int& length, int quality) = 0;
    virtual bool outJPG(const char* path, int quality) = 0;
    virtual struct MemBlock outWMPMem() = 0;
    virtual bool outWMP2(const unsigned char*& data, int& length) = 0;
    virtual bool outWMP(const char* path) = 0;
    virtual struct MemBlock outBMPMem() = 0;
    virtual bool outBMP2(const unsigned char*& data, int& length) = 0;
    virtual bool outBMP(const char* path) = 0;
    // Moves the bytes of the latest output to memory into the process-wide
    // output cache under name; false for an empty stream or a taken name.
    virtual bool cacheOutput(const char* name) = 0;

    // Colour codes, palette and dynamic colours.
    virtual void setPaletteColors(int count, const uint32_t colours[], int index) = 0;
    virtual void setColorTable(const uint32_t colours[], int count, int index) = 0;
    virtual uint32_t resolveColorAt(uint32_t code, int x, int y) = 0;
    virtual uint32_t getARGBColor(uint32_t code) = 0;
    virtual bool isOpaqueColor(uint32_t code) = 0;
    virtual bool isSpecialColor(uint32_t code) = 0;
    virtual uint32_t halfColor(uint32_t code) = 0;
    virtual uint32_t adjustBrightness(uint32_t code, double factor) = 0;
    // Takes ownership of brush; returns its code, or kTransparent when refused.
    virtual uint32_t addDynamicColor(ColorBrush* brush) = 0;
    virtual void releaseDynamicColor(uint32_t code) = 0;
};

}  // namespace pv

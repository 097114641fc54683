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

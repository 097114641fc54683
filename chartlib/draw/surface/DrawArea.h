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
struct LineStep;
class TTFText;
struct GlyphItem;

struct ClipRect {
    int left, top, right, bottom;
};

class DrawArea {
public:
    virtual ~DrawArea() = default;

    // Deletes the surface.
    virtual void destroy() = 0;

    // Vector output: once enabled (for the life of the surface), every
    // drawing call that has a vector form is also recorded as SVG.
    virtual void enableVectorOutput() = 0;
    virtual bool isVectorOutputEnabled() const = 0;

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
    // Lines; widths below 1 draw nothing.
    virtual void hline(int x1, int x2, int y, uint32_t colour) = 0;
    virtual void vline(int y1, int y2, int x, uint32_t colour) = 0;
    virtual void line(double x1, double y1, double x2, double y2, uint32_t colour,
                      int width = 1) = 0;
    virtual void setLineJoinState(double x1, double y1, double x2, double y2, int width) = 0;
    virtual void clearLineJoinState() = 0;
    virtual void joinedLine(double x1, double y1, double x2, double y2, uint32_t colour,
                            int width) = 0;
    // Boxes, polygons, faces, triangles and flood fills.
    virtual void rect(int x1, int y1, int x2, int y2, uint32_t edgeColor, uint32_t fillColor,
                      int raisedEffect = 0) = 0;
    virtual void roundRect(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                           uint32_t edgeColor, uint32_t fillColor, int raisedEffect) = 0;
    virtual void roundedFrame(int r1, int r2, int r3, int r4, uint32_t exteriorColor) = 0;
    virtual void polygon(int xCount, const double x[], int yCount, const double y[],
                         uint32_t edgeColor, uint32_t fillColor) = 0;
    virtual void polygon2(int xCount, const int x[], int yCount, const int y[],
                          uint32_t edgeColor, uint32_t fillColor) = 0;
    virtual void polygonXY(const int x[], const int y[], int count, uint32_t edgeColor,
                           uint32_t fillColor) = 0;
    virtual void transformedPolygon(int n, const int points[], double cx, double cy,
                                    double angle, double scaleX, double scaleY,
                                    uint32_t edgeColor, uint32_t fillColor) = 0;
    virtual void fillPolygon(int xCount, const double x[], int yCount, const double y[],
                             uint32_t fillColor) = 0;
    virtual void surface(double x1, double y1, double x2, double y2, int depthX, int depthY,
                         uint32_t edgeColor, uint32_t fillColor) = 0;
    virtual void transformedSurface(double x1, double y1, double x2, double y2, int depthX,
                                    int depthY, uint32_t edgeColor, uint32_t fillColor,
                                    bool followFace) = 0;
    virtual void triangle(double x0, double y0, double w0, double x1, double y1, double w1,
                          double x2, double y2, double w2, uint32_t color) = 0;
    virtual void fill(int x, int y, uint32_t color) = 0;
    virtual void fill2(int x, int y, uint32_t color, uint32_t borderColor) = 0;
    // Arcs, sectors, rings, cylinders (angles in degrees, 0 at the top,
    // clockwise) and the band between two curves.
    virtual void arc(int cx, int cy, int rx, int ry, double a1, double a2, uint32_t color) = 0;
    virtual void sector(int cx, int cy, int rx, int ry, double a1, double a2, uint32_t edgeColor,
                        uint32_t fillColor) = 0;
    virtual void cylinder(int cx, int cy, int rx, int ry, double a1, double a2, int depthX,
                          int depthY, uint32_t edgeColor, uint32_t fillColor) = 0;
    virtual void circle(int cx, int cy, int rx, int ry, uint32_t edgeColor,
                        uint32_t fillColor) = 0;
    virtual void ringSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1,
                            double a2, uint32_t edgeColor, uint32_t fillColor) = 0;
    virtual void borderedRingSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1,
                                    double a2, uint32_t startSideColor, uint32_t endSideColor,
                                    uint32_t outerColor, uint32_t innerColor, int edgeWidth,
                                    uint32_t fillColor) = 0;
    virtual void ring(int cx, int cy, int rx, int ry, int rx2, int ry2, uint32_t edgeColor,
                      uint32_t fillColor) = 0;
    virtual void borderedRing(int cx, int cy, int rx, int ry, int rx2, int ry2,
                              uint32_t outerColor, uint32_t innerColor, int edgeWidth,
                              uint32_t fillColor, bool inset) = 0;
    virtual void curve(bool swapXY, class LineObj* sourceA, LineObj* sourceB, uint32_t color1,
                       uint32_t color2, uint32_t gapColor1, uint32_t gapColor2, int start,
                       int offset, int count, int extent) = 0;
    // Colour brushes: each returns the new dynamic colour, or kTransparent.
    virtual uint32_t dashLineColor(uint32_t color, int patternCode = 0x0505) = 0;
    virtual uint32_t patternColor2(const char* path, int startX = 0, int startY = 0) = 0;
    virtual uint32_t patternColor(const uint32_t colors[], int count, int height, int startX = 0,
                                  int startY = 0) = 0;
    virtual uint32_t patternColorGrid(const uint32_t colors[], int width, int height, int startX,
                                      int startY) = 0;
    virtual uint32_t gradientColor(int startX, int startY, int endX, int endY,
                                   uint32_t startColor, uint32_t endColor) = 0;
    virtual uint32_t gradientColor2(const int stops[], int count, double angle = 90,
                                    double scale = 1.0, int startX = 0, int startY = 0) = 0;
    virtual uint32_t gradientColor2a(const int stops[], int count, double angle, double scale,
                                     int startX, int startY) = 0;
    virtual uint32_t linearGradientColor2(int startX, int startY, int endX, int endY,
                                          const int stops[], int count,
                                          bool periodic = false) = 0;
    virtual uint32_t linearGradientColor(int startX, int startY, int endX, int endY,
                                         uint32_t startColor, uint32_t endColor,
                                         bool periodic = false) = 0;
    virtual uint32_t radialGradientColor2(int cx, int cy, int rx, int ry, const int stops[],
                                          int count, bool periodic = false) = 0;
    virtual uint32_t radialGradientColor(int cx, int cy, int rx, int ry, uint32_t startColor,
                                         uint32_t endColor, bool periodic = false) = 0;
    virtual uint32_t lightingColor(const int profile[], int count, const int whiteness[],
                                   int count2, uint32_t baseColor, double angle, double scale,
                                   int startX, int startY) = 0;
    virtual uint32_t linearLightingColor(const int profile[], int count, const int whiteness[],
                                         int count2, uint32_t baseColor, int startX, int startY,
                                         int endX, int endY) = 0;
    virtual uint32_t radialLightingColor(const int profile[], int count, const int whiteness[],
                                         int count2, uint32_t baseColor, int cx, int cy, int rx,
                                         int ry) = 0;
    // The brush takes ownership of boundary.
    virtual uint32_t zoneColor(class SplitLine* boundary, uint32_t colorA, uint32_t colorB) = 0;
    // Register a chart's own brush; the surface owns it from then on.
    virtual uint32_t transformedZColor(ColorBrush* brush) = 0;
    virtual uint32_t zColor(ColorBrush* brush) = 0;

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

    // Text: laid-out text objects for the caller to measure and draw (the
    // caller owns them: destroy or close), and texts drawn at once. Text is
    // UTF-8 (wide: one wchar_t per character) with the in-line mark-up;
    // sizes in points, angles in degrees counter-clockwise; alignment is a
    // keypad code 1-9 naming the point of the box put at (x, y).
    virtual TTFText* text3w(const wchar_t* text, const char* font, double size) = 0;
    virtual TTFText* text3(const char* text, const char* font, double size) = 0;
    virtual TTFText* text4(const char* text, const char* font, int faceIndex, double height,
                           double width, double angle, bool vertical) = 0;
    virtual TTFText* text4w(const wchar_t* text, const char* font, int faceIndex, double height,
                            double width, double angle, bool vertical) = 0;
    virtual void textw(const wchar_t* text, const char* font, double size, int x, int y,
                       uint32_t colour) = 0;
    virtual void text(const char* text, const char* font, double size, int x, int y,
                      uint32_t colour) = 0;
    virtual void text2w(const wchar_t* text, const char* font, int faceIndex, double height,
                        double width, double angle, bool vertical, int x, int y, uint32_t colour,
                        int alignment) = 0;
    virtual void text2(const char* text, const char* font, int faceIndex, double height,
                       double width, double angle, bool vertical, int x, int y, uint32_t colour,
                       int alignment) = 0;
    virtual TTFText* truncatedTextw(const wchar_t* text, const char* font, int faceIndex,
                                    double height, double width, double angle, bool vertical,
                                    int maxWidth, int maxLines) = 0;
    virtual TTFText* truncatedText(const char* text, const char* font, int faceIndex,
                                   double height, double width, double angle, bool vertical,
                                   int maxWidth, int maxLines) = 0;
    // Destroys a text object; null is ignored.
    virtual void close(TTFText* text) = 0;
    // Paints the glyph bitmaps of items [first, end) with the pen origin at
    // (x, y); items of colour -1 take colour.
    virtual void drawGlyphs(const GlyphItem items[], int first, int end, int x, int y,
                            uint32_t colour) = 0;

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
    // SVG: the recorded drawing with vector output on, else the pixels as an
    // embedded picture. Options containing "compress" give gzip'ed SVG.
    virtual struct MemBlock outSVGMem() = 0;
    virtual struct MemBlock outSVG2(const char* options) = 0;
    virtual bool outSVG(const char* path, const char* options) = 0;
    // Moves the bytes of the latest output to memory into the process-wide
    // output cache under name; false for an empty stream or a taken name.
    virtual bool cacheOutput(const char* name) = 0;

    // Colour codes, palette and dynamic colours.
    virtual void setPaletteColors(int count, const uint32_t colours[], int index) = 0;
    virtual void setColorTable(const uint32_t colours[], int count, int index) = 0;
    virtual uint32_t resolveColorAt(uint32_t code, int x, int y) = 0;
    // The same for pixel (x, y) across the line step `step` (LineStep).
    virtual uint32_t resolveColorAcross(uint32_t code, int x, int y, const LineStep& step) = 0;
    virtual uint32_t getARGBColor(uint32_t code) = 0;
    virtual bool isOpaqueColor(uint32_t code) = 0;
    virtual bool isSpecialColor(uint32_t code) = 0;
    virtual uint32_t halfColor(uint32_t code) = 0;
    virtual uint32_t adjustBrightness(uint32_t code, double factor) = 0;
    // With vector output on: code stands for the metal colour metal (its
    // texture has no vector form; the SVG shows the colour beneath it).
    virtual void declareMetalColor(uint32_t code, uint32_t metal) = 0;
    // Takes ownership of brush; returns its code, or kTransparent when refused.
    virtual uint32_t addDynamicColor(ColorBrush* brush) = 0;
    virtual void releaseDynamicColor(uint32_t code) = 0;
};

}  // namespace pv

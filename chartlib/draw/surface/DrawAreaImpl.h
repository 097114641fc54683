#pragma once
// DrawAreaImpl: the raster drawing surface. Owns its pixel store (one
// contiguous array, row after row, of 32-bit cells), its settings, its
// palette and dynamic-colour brushes, its coverage records and the memory
// stream of its last output to memory.
//
// A cell below 0xFF800000 is a final colour 0xAARRGGBB; from 0xFF800000 up it
// is the handle of a coverage record (CoverageRecords) until resolvePixels.
// Operations that overwrite cells wholesale (setBgColor, drawPixels,
// setPixels, resizing) drop the handles they overwrite; those records stay
// allocated until the surface is deleted.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "chartlib/draw/surface/ColorBrush.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/CoverageRecords.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/OStrStream.h"

namespace pv {

// Text anti-alias modes.
inline constexpr int kNoAntiAlias = 0;
inline constexpr int kAntiAlias = 1;
inline constexpr int kAutoAntiAlias = 2;
// Palette modes and dither methods (defaults).
inline constexpr int kTryPalette = 0;
inline constexpr int kQuantize = 0;

class DrawAreaImpl : public DrawArea {
public:
    DrawAreaImpl();
    ~DrawAreaImpl() override;
    DrawAreaImpl(const DrawAreaImpl&) = delete;
    DrawAreaImpl& operator=(const DrawAreaImpl&) = delete;

    void destroy() override;

    // Vector output (DrawAreaVector.cpp).
    void enableVectorOutput() override;
    bool isVectorOutputEnabled() const override { return svg_ != nullptr; }
    // The SVG twin, null while vector output is off.
    class DrawSVG* vectorOutput() const { return svg_.get(); }
    // The twin of another surface, null when it has none.
    static DrawSVG* vectorTwinOf(DrawArea* surface);
    // Hands a new dynamic colour to the twin, as twin(svg, code); returns code.
    template <typename Twin>
    uint32_t withVectorTwin(uint32_t code, Twin twin)
    {
        if (svg_ && code != kTransparent) twin(*svg_, code);
        return code;
    }

    void setSize(int width, int height, uint32_t bg) override;
    int getWidth() const override { return width_; }
    int getHeight() const override { return height_; }
    void setClipRect(int left, int top, int right, int bottom) override;
    ClipRect getClipRect() const override { return {clipLeft_, clipTop_, clipRight_, clipBottom_}; }
    void setBgColor(uint32_t c) override;

    void blendPixel(int x, int y, uint32_t c, double coverage) override;
    void pixel(int x, int y, uint32_t c) override;
    uint32_t getPixel(int x, int y) const override;
    uint32_t samplePixel(double x, double y, int filter, double scaleX, double scaleY) override;
    void resolvePixels() override;

    void drawPixels(int count, const uint32_t pixels[], int rowWidth, int x, int y) override;
    void setPixels(int count, const uint32_t pixels[], int rowWidth) override;

    void setAntiAliasText(int mode) override { antiAliasText_ = mode; }
    void setAntiAlias(bool shapes, int textMode) override;

    DrawArea* createSubArea(int width, int height) override;
    // A sub-surface standing for a layer of width x height that its
    // drawOnParent(x, y, angle) turns onto this surface, with the whole
    // layer's canvas and vector twin (and this surface's anti-alias
    // settings) but only the cells that can show here, kept in room's
    // memory, which must outlive it; null when no cell can show and this
    // surface has no vector output. The caller owns it.
    virtual class SubDrawArea* createVisiblePart(int width, int height, int x, int y, double angle,
                                                 std::vector<uint32_t>& room);
    void drawOnParent(int, int, double) override {}

    void setPaletteColors(int count, const uint32_t colours[], int index) override;
    void setColorTable(const uint32_t colours[], int count, int index) override;
    uint32_t resolveColorAt(uint32_t code, int x, int y) override;
    uint32_t resolveColorAcross(uint32_t code, int x, int y, const LineStep& step) override;
    // The brush of a dynamic code whose colours are colours as they are
    // (ColorBrush::plainColours), which resolves it at any pixel as this
    // surface would; null for any other code.
    virtual ColorBrush* plainBrush(uint32_t code);
    uint32_t getARGBColor(uint32_t code) override;
    bool isOpaqueColor(uint32_t code) override;
    bool isSpecialColor(uint32_t code) override { return isSpecialColorCode(code); }
    uint32_t halfColor(uint32_t code) override;
    uint32_t adjustBrightness(uint32_t code, double factor) override;
    void declareMetalColor(uint32_t code, uint32_t metal) override;
    uint32_t addDynamicColor(ColorBrush* brush) override;
    void releaseDynamicColor(uint32_t code) override;

    // Drawing primitives (lines, shapes, fills, brushes, arcs)
    // Lines (LineRuns.cpp, LineDrawing.cpp, LineJoin.cpp).
    void hline(int x1, int x2, int y, uint32_t colour) override;
    void vline(int y1, int y2, int x, uint32_t colour) override;
    void line(double x1, double y1, double x2, double y2, uint32_t colour, int width = 1) override;
    void setLineJoinState(double x1, double y1, double x2, double y2, int width) override;
    void clearLineJoinState() override;
    void joinedLine(double x1, double y1, double x2, double y2, uint32_t colour,
                    int width) override;
    // The line routine behind line, joinedLine and shape outlines.
    void drawLineCore(double x1, double y1, double x2, double y2, uint32_t colour, int width);

    // Scan conversion (PaintEdgeSpan.cpp, EllipseRunTable.cpp).
    void paintEdgeSpan(int position, const struct EdgeSpan& left, const EdgeSpan& right,
                       uint32_t colour, bool inset, bool vertical);
    // The same once the span is planned (planEdgeSpan).
    void paintEdgeSpan(int position, const struct EdgeSpanPlan& plan, uint32_t colour, bool vertical);
    // Planned spans on rows, painted in their order.
    void paintEdgeSpans(const struct PlannedEdgeSpan* spans, std::size_t count, uint32_t colour);
    std::shared_ptr<const class EllipseRunTable> ellipseRunTable(int rx, int ry);

    // Boxes, polygons, faces and flood fills (Box*.cpp, Polygons.cpp, FloodFill.cpp).
    void rect(int x1, int y1, int x2, int y2, uint32_t edgeColor, uint32_t fillColor,
              int raisedEffect = 0) override;
    void roundRect(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                   uint32_t edgeColor, uint32_t fillColor, int raisedEffect) override;
    void roundedFrame(int r1, int r2, int r3, int r4, uint32_t exteriorColor) override;
    void drawRoundedBox(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                        uint32_t left, uint32_t top, uint32_t right, uint32_t bottom,
                        uint32_t fill);
    void drawRoundedBox1(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                         uint32_t edge, uint32_t fill);
    // A box whose fill is shaded like a cylinder (code: a cylinder effect code).
    void drawEffectBox(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                       uint32_t edge, uint32_t fill, int code);
    void polygon(int xCount, const double x[], int yCount, const double y[], uint32_t edgeColor,
                 uint32_t fillColor) override;
    void polygon2(int xCount, const int x[], int yCount, const int y[], uint32_t edgeColor,
                  uint32_t fillColor) override;
    void polygonXY(const int x[], const int y[], int count, uint32_t edgeColor,
                   uint32_t fillColor) override;
    void transformedPolygon(int n, const int points[], double cx, double cy, double angle,
                            double scaleX, double scaleY, uint32_t edgeColor,
                            uint32_t fillColor) override;
    void fillPolygon(int xCount, const double x[], int yCount, const double y[],
                     uint32_t fillColor) override;
    void surface(double x1, double y1, double x2, double y2, int depthX, int depthY,
                 uint32_t edgeColor, uint32_t fillColor) override;
    void transformedSurface(double x1, double y1, double x2, double y2, int depthX, int depthY,
                            uint32_t edgeColor, uint32_t fillColor, bool followFace) override;
    void triangle(double x0, double y0, double w0, double x1, double y1, double w1, double x2,
                  double y2, double w2, uint32_t color) override;
    void shadedTriangle(double x0, double y0, double w0, double x1, double y1, double w1,
                        double x2, double y2, double w2, uint32_t color);
    void fill(int x, int y, uint32_t color) override;
    void fill2(int x, int y, uint32_t color, uint32_t borderColor) override;

    // Arcs, sectors, rings, cylinders and curve bands (Ellipses.cpp, BorderedRing*.cpp, Curve.cpp).
    void arc(int cx, int cy, int rx, int ry, double a1, double a2, uint32_t color) override;
    void sector(int cx, int cy, int rx, int ry, double a1, double a2, uint32_t edgeColor,
                uint32_t fillColor) override;
    void cylinder(int cx, int cy, int rx, int ry, double a1, double a2, int depthX, int depthY,
                  uint32_t edgeColor, uint32_t fillColor) override;
    void circle(int cx, int cy, int rx, int ry, uint32_t edgeColor, uint32_t fillColor) override;
    void ringSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2,
                    uint32_t edgeColor, uint32_t fillColor) override;
    void borderedRingSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2,
                            uint32_t startSideColor, uint32_t endSideColor, uint32_t outerColor,
                            uint32_t innerColor, int edgeWidth, uint32_t fillColor) override;
    void ring(int cx, int cy, int rx, int ry, int rx2, int ry2, uint32_t edgeColor,
              uint32_t fillColor) override;
    void borderedRing(int cx, int cy, int rx, int ry, int rx2, int ry2, uint32_t outerColor,
                      uint32_t innerColor, int edgeWidth, uint32_t fillColor, bool inset) override;
    void curve(bool swapXY, class LineObj* sourceA, LineObj* sourceB, uint32_t color1,
               uint32_t color2, uint32_t gapColor1, uint32_t gapColor2, int start, int offset,
               int count, int extent) override;

    // Colour brushes; each returns the new dynamic colour, or kTransparent
    // (Brush*.cpp, GradientColors.cpp, LightingColors.cpp).
    uint32_t dashLineColor(uint32_t color, int patternCode = 0x0505) override;
    // A tile of the image in the file at path; kTransparent when it cannot be loaded.
    uint32_t patternColor2(const char* path, int startX = 0, int startY = 0) override;
    uint32_t patternColor(const uint32_t colors[], int count, int height, int startX = 0,
                          int startY = 0) override;
    uint32_t patternColorGrid(const uint32_t colors[], int width, int height, int startX,
                              int startY) override;
    uint32_t gradientColor(int startX, int startY, int endX, int endY, uint32_t startColor,
                           uint32_t endColor) override;
    uint32_t gradientColor2(const int stops[], int count, double angle = 90, double scale = 1.0,
                            int startX = 0, int startY = 0) override;
    uint32_t gradientColor2a(const int stops[], int count, double angle, double scale, int startX,
                             int startY) override;
    uint32_t linearGradientColor2(int startX, int startY, int endX, int endY, const int stops[],
                                  int count, bool periodic = false) override;
    uint32_t linearGradientColor(int startX, int startY, int endX, int endY, uint32_t startColor,
                                 uint32_t endColor, bool periodic = false) override;
    uint32_t radialGradientColor2(int cx, int cy, int rx, int ry, const int stops[], int count,
                                  bool periodic = false) override;
    uint32_t radialGradientColor(int cx, int cy, int rx, int ry, uint32_t startColor,
                                 uint32_t endColor, bool periodic = false) override;
    uint32_t lightingColor(const int profile[], int count, const int whiteness[], int count2,
                           uint32_t baseColor, double angle, double scale, int startX,
                           int startY) override;
    uint32_t linearLightingColor(const int profile[], int count, const int whiteness[], int count2,
                                 uint32_t baseColor, int startX, int startY, int endX,
                                 int endY) override;
    uint32_t radialLightingColor(const int profile[], int count, const int whiteness[], int count2,
                                 uint32_t baseColor, int cx, int cy, int rx, int ry) override;
    // The brush takes ownership of boundary.
    uint32_t zoneColor(class SplitLine* boundary, uint32_t colorA, uint32_t colorB) override;
    // Register a chart's own brush; the surface owns it from then on.
    uint32_t transformedZColor(ColorBrush* brush) override;
    uint32_t zColor(ColorBrush* brush) override;

private:
    // Previous segment of a joined line; endX = kNoValue (1.7e308) when none.
    struct LineJoinState {
        double endX = 1.7e308, endY = 0, startX = 0, startY = 0;
        int width = 0;
    };
    void fillLineCorner(const struct LineCorner& corner, uint32_t c);
    // A dynamic colour sheared by k for an extruded face; other colours stay.
    uint32_t makeTransformedColor(uint32_t colour, const struct TransformCoefficients& k);
    // Stop lists with their colours resolved (positions unchanged).
    std::vector<int> resolvedStops(const int stops[], int count);
    void clampBoxToSurface(int& x1, int& y1, int& x2, int& y2) const;
    // Lays a corner mask of roundedFrame on the image corner of that keypad code.
    void applyCornerMask(DrawAreaImpl& mask, int code, uint32_t exteriorColor);
    // A plain colour's planned span on a row inside the clip.
    void paintPlainSpan(int row, const struct EdgeSpanPlan& plan, uint32_t colour);
    LineJoinState lineJoin_;
    // Outline runs of the last ellipse a plain shape asked for.
    std::shared_ptr<const EllipseRunTable> ellipseRuns_;

public:

    // Direct access to the pixel store: row(y)[x] is cell (x, y), for the
    // cells kept (all of the canvas but on a visible part, see storeWindow);
    // rows lie rowStride() cells apart.
    uint32_t* row(int y) { return cells_.data() + (static_cast<std::ptrdiff_t>(y) * storeWidth_ - storeShift_); }
    const uint32_t* row(int y) const
    {
        return cells_.data() + (static_cast<std::ptrdiff_t>(y) * storeWidth_ - storeShift_);
    }
    int rowStride() const { return storeWidth_; }
    // True when cell (x, y) is kept.
    bool stored(long long x, long long y) const
    {
        return x >= storeLeft_ && y >= storeTop_ && x < storeLeft_ + storeWidth_ && y < storeTop_ + storeHeight_;
    }
    bool insideClip(int x, int y) const
    {
        return x >= clipLeft_ && x <= clipRight_ && y >= clipTop_ && y <= clipBottom_;
    }
    bool antiAlias() const { return antiAlias_; }
    // True when a line between the points lies wholly left, right, above or
    // below the canvas.
    bool lineOffCanvas(double x1, double y1, double x2, double y2) const
    {
        return (x1 < 0 && x2 < 0) || (x1 > width_ - 1 && x2 > width_ - 1) || (y1 < 0 && y2 < 0) ||
               (y1 > height_ - 1 && y2 > height_ - 1);
    }
    int antiAliasText() const { return antiAliasText_; }
    // Cell with code c (resolved at x, y) composited over it.
    uint32_t blendAt(uint32_t cell, uint32_t code, int x, int y);

    // Coverage records of shaded-triangle edges.
    void paintCoverage(uint32_t& cell, uint32_t colour, uint32_t mask);
    void updateCoverage(uint32_t& cell, uint32_t colour, uint32_t mask);
    void addToCoverage(uint32_t handle, uint32_t colour) { coverage_.addToCoverage(handle, colour); }
    uint32_t resolveCoverage(uint32_t handle) { return coverage_.resolveCoverage(handle); }
    const CoverageRecords& coverageRecords() const { return coverage_; }

    // Palette and brushes as stored.
    const std::vector<uint32_t>& palette() const { return palette_; }
    int dynamicColorCount() const { return static_cast<int>(dynamicColors_.size()); }

    // Image transforms, resources and output
    void resize(int width, int height, int filter, double blur) override;
    void dropShadow(uint32_t shadow, int dx, int dy, int radius, uint32_t exterior) override;
    void move(double dx, double dy, uint32_t bg, int filter, double blur) override;
    void rotate(double angle, uint32_t bg, double cx, double cy, int filter, double blur) override;
    void hFlip() override;
    void vFlip() override;
    void clone(DrawArea* target, int x, int y, int align, int width, int height, int filter,
               double blur) override;
    void merge(DrawArea* source, int x, int y, int align, int transparency) override;
    void tile(DrawArea* source, int transparency) override;
    void rAffineTransform(double a, double b, double c, double d, double e, double f, uint32_t bg,
                          int filter, double blur) override;
    void affineTransform(double a, double b, double c, double d, double e, double f, uint32_t bg,
                         int filter, double blur) override;
    void sphereTransform(int xDiameter, int yDiameter, uint32_t bg, int filter, double blur) override;
    void hCylinderTransform(int diameter, uint32_t bg, int filter, double blur) override;
    void vCylinderTransform(int diameter, uint32_t bg, int filter, double blur) override;
    void vTriangleTransform(int t, uint32_t bg, int filter, double blur) override;
    void hTriangleTransform(int t, uint32_t bg, int filter, double blur) override;
    void shearTransform(double xShear, double yShear, uint32_t bg, int filter, double blur) override;
    void waveTransform(int period, double amplitude, double direction, double phase, bool flag,
                       uint32_t bg, int filter, double blur) override;
    // Paints this surface scaled to w x h (negative: own size) into target at (x, y).
    void resampleImage(DrawArea* target, int x, int y, int w, int h, int filter, double blur);
    // Replaces the clip rectangle's cells by filtered samples at the warped points.
    void warpImage(class XYTransform& transform, uint32_t bg, int filter, double blur);

    // Text operations (chartlib/text/DrawAreaText.cpp).
    TTFText* text3w(const wchar_t* text, const char* font, double size) override;
    TTFText* text3(const char* text, const char* font, double size) override;
    TTFText* text4(const char* text, const char* font, int faceIndex, double height, double width,
                   double angle, bool vertical) override;
    TTFText* text4w(const wchar_t* text, const char* font, int faceIndex, double height,
                    double width, double angle, bool vertical) override;
    void textw(const wchar_t* text, const char* font, double size, int x, int y,
               uint32_t colour) override;
    void text(const char* text, const char* font, double size, int x, int y,
              uint32_t colour) override;
    void text2w(const wchar_t* text, const char* font, int faceIndex, double height, double width,
                double angle, bool vertical, int x, int y, uint32_t colour, int alignment) override;
    void text2(const char* text, const char* font, int faceIndex, double height, double width,
               double angle, bool vertical, int x, int y, uint32_t colour, int alignment) override;
    TTFText* truncatedTextw(const wchar_t* text, const char* font, int faceIndex, double height,
                            double width, double angle, bool vertical, int maxWidth,
                            int maxLines) override;
    TTFText* truncatedText(const char* text, const char* font, int faceIndex, double height,
                           double width, double angle, bool vertical, int maxWidth,
                           int maxLines) override;
    void close(TTFText* text) override;
    void drawGlyphs(const GlyphItem items[], int first, int end, int x, int y,
                    uint32_t colour) override;

    void setSearchPath(const char* path) override;
    const char* getSearchPath() const override;
    std::FILE* openFile(const char* name, const char* mode) override;
    void setDefaultFonts(const char* normal, const char* bold, const char* italic,
                         const char* boldItalic) override;
    void setFontTable(int index, const char* file) override;
    const char* resolveFont(const char* name) override;
    DrawArea* findCachedImage(const char* key) override;
    void cacheImage(const char* key, DrawArea* image) override;
    int registerImage(DrawArea* object) override;
    DrawArea* getRegisteredImage(int number) override;
    // Font files by table number: 0-3 normal, bold, italic, bold italic.
    const std::vector<std::string>& fontTable() const { return fontTable_; }

    void setPaletteMode(int mode) override { paletteMode_ = mode; }
    void setDitherMethod(int method) override { ditherMethod_ = method; }
    void setTransparentColor(uint32_t colour) override;
    void setInterlace(bool interlace) override { interlace_ = interlace; }
    int reduceColors(int colorCount, bool greyscale) override;

    bool loadGIF(const char* path) override;
    bool loadPNG(const char* path) override;
    bool loadJPG(const char* path) override;
    bool loadWMP(const char* path) override;
    bool load(const char* path) override;

    bool out(const char* path) override;
    MemBlock outGIFMem() override;
    bool outGIF2(const unsigned char*& data, int& length) override;
    bool outGIF(const char* path) override;
    MemBlock outPNGMem() override;
    bool outPNG2(const unsigned char*& data, int& length) override;
    bool outPNG(const char* path) override;
    MemBlock outJPGMem(int quality) override;
    bool outJPG2(const unsigned char*& data, int& length, int quality) override;
    bool outJPG(const char* path, int quality) override;
    MemBlock outWMPMem() override;
    bool outWMP2(const unsigned char*& data, int& length) override;
    bool outWMP(const char* path) override;
    MemBlock outBMPMem() override;
    bool outBMP2(const unsigned char*& data, int& length) override;
    bool outBMP(const char* path) override;
    MemBlock outSVGMem() override;
    MemBlock outSVG2(const char* options) override;
    bool outSVG(const char* path, const char* options) override;
    bool cacheOutput(const char* name) override;
    // The encoders; false when the stream dropped bytes or memory ran out.
    bool encodeGif(::qtz::ostream& stream);
    bool encodePng(::qtz::ostream& stream);
    bool encodeJpeg(::qtz::ostream& stream, int quality);
    bool encodeBmp(::qtz::ostream& stream);
    bool encodeWbmp(::qtz::ostream& stream);
    bool encodeSvg(::qtz::ostream& stream, const char* options);
    bool decodeWbmp(std::FILE* file);

private:
    // Views for the encoders (OutputPalette.h).
    struct PixelRows pixelRows() const;
    struct PaletteSettings paletteSettings() const;
    void replaceClipCells(const std::vector<uint32_t>& buffer);
    void moveWholePixels(int a, int b, int c, int d, int e, int f, uint32_t bg);
    // Canvas step to w x h, then the cells are replaced by pixels.
    void replaceImage(int w, int h, std::vector<uint32_t>&& pixels);
    // Opens path, runs decode(file, w, h, pixels) and takes the picture when it
    // succeeds; the surface is unchanged otherwise (DrawAreaLoad.cpp).
    template <typename Decode>
    bool loadDecoded(const char* path, Decode decode);
    // Vector output's parts of line and of the loaders (DrawAreaVector.cpp).
    void vectorLine(double x1, double y1, double x2, double y2, uint32_t colour, int width);
    void embedLoadedImage(const char* path);
    // The twin's copy of a glyph run (chartlib/text/VectorGlyphs.cpp).
    void vectorGlyphs(const GlyphItem items[], int first, int end, int x, int y, uint32_t colour);
    // encode(stream) runs one encoder (defined with the outputs).
    template <typename Encode>
    bool outputToFile(const char* path, Encode encode);
    template <typename Encode>
    MemBlock outputToMemory(Encode encode);

    struct SurfaceDeleter {
        void operator()(DrawArea* area) const { area->destroy(); }
    };
    using OwnedSurface = std::unique_ptr<DrawArea, SurfaceDeleter>;
    std::string searchPath_;
    std::vector<std::string> fontTable_{"arial.ttf", "arialbd.ttf", "ariali.ttf", "arialbi.ttf"};
    std::vector<std::pair<std::string, OwnedSurface>> imageCache_;
    std::vector<OwnedSurface> registeredImages_;
public:

protected:
    // Resizes the store keeping the overlap; new cells get bg (see setSize).
    void canvasStep(int w, int h, uint32_t bg);

    struct DerivedColor {
        uint32_t code, key, colour;
    };
    static constexpr uint32_t kBrightnessKey = 0x10000000u;
    bool findDerived(uint32_t code, uint32_t key, uint32_t& colour) const;
    uint32_t metalBaseColor(uint32_t code);
    uint32_t makeMetalColor(uint32_t code);

    // Keeps only the cells [left, left + width) x [top, top + height) of
    // the canvas, held row after row in cells; the clip rectangle must lie
    // within them, and the rest read as clear. Only a visible part of a
    // turned layer keeps less than its canvas (SubDrawArea): it is drawn on
    // through clipped operations alone and never transformed or written out,
    // which expect the whole canvas.
    void storeWindow(int left, int top, int width, int height, std::vector<uint32_t>&& cells);
    // Keeps every cell of the canvas again (after cells_ took a new canvas).
    void storeWholeCanvas();

    std::vector<uint32_t> cells_;
    int width_ = 0;
    int height_ = 0;
    // The cells kept, and row(y)'s offset from y * storeWidth_ (see storeWindow).
    int storeLeft_ = 0, storeTop_ = 0, storeWidth_ = 0, storeHeight_ = 0;
    std::ptrdiff_t storeShift_ = 0;
    int clipLeft_ = 0, clipTop_ = 0, clipRight_ = -1, clipBottom_ = -1;
    // Corner radii of the rounded frame: top-left, top-right, bottom-right, bottom-left.
    int frameRadii_[4] = {0, 0, 0, 0};
    bool interlace_ = false;
    uint32_t transparentColor_ = kTransparent;
    int antiAliasText_ = kAutoAntiAlias;
    bool antiAlias_ = true;
    int paletteMode_ = kTryPalette;
    int ditherMethod_ = kQuantize;
    std::vector<uint32_t> palette_;
    std::vector<std::unique_ptr<ColorBrush>> dynamicColors_;
    // The brushes asked for the colour of the pixel being resolved, counted
    // over every brush that resolves its base colour in turn.
    int brushSteps_ = 0;
    std::vector<DerivedColor> derivedColors_;
    CoverageRecords coverage_;
    // Bytes of the last output to memory.
    ::qtz::ostrstream outputStream_;
    struct SvgDeleter {
        void operator()(DrawSVG* svg) const;
    };
    std::unique_ptr<DrawSVG, SvgDeleter> svg_;
};

// A new 1 x 1 opaque white surface; the caller owns it (release with destroy).
DrawAreaImpl* createDrawArea();

}  // namespace pv

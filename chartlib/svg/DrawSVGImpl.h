#pragma once
// DrawSVGImpl: the SVG writer of one drawing surface. Every element is
// rendered to text once, when it is drawn, and kept: geometry goes into the
// body once with an id "b" + n and no paint, and use elements after it paint
// it. Writing the document is a concatenation of the header, the
// definitions and the body.
//
// Use in this order:
//   1. createDrawSVG(surface), setSize(width, height, background);
//   2. drawing calls and paint servers, as the surface hands them on;
//   3. writeSvgDocument(stream) (again as often as wanted);
//   4. destroy().

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "chartlib/draw/raster/LineCorner.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/svg/SVGBrush.h"
#include "chartlib/svg/SVGShape.h"
#include "chartlib/svg/SvgXmlWriter.h"

namespace pv {

class DrawSVGImpl : public DrawSVG {
public:
    explicit DrawSVGImpl(DrawArea& surface);
    ~DrawSVGImpl() override;

    void destroy() override;
    void setSize(int width, int height, uint32_t bg) override;
    void setClipRect(int x1, int y1, int x2, int y2) override;
    void setBgColor(uint32_t colour) override { background_ = colour; }
    void resize(int width, int height) override;
    void roundedFrame(int r1, int r2, int r3, int r4, uint32_t outside) override;
    void dropShadow(uint32_t colour, int dx, int dy, int blur, uint32_t outside) override;
    void setAntiAlias(bool on) override { antiAlias_ = on; }

    void line(double x1, double y1, double x2, double y2, uint32_t colour, int width) override;
    void joinedLine(double x1, double y1, double x2, double y2, uint32_t colour, int width,
                    const LineCorner* corner) override;
    int64_t fillPolygon(int xCount, const double xs[], int yCount, const double ys[],
                        uint32_t edge, uint32_t fill) override;
    void triangle(double x1, double y1, double k1, double x2, double y2, double k2, double x3,
                  double y3, double k3, uint32_t colour) override;
    void beginSurface() override;
    void endSurface() override;
    void beginMesh() override { inMesh_ = true; }
    void endMesh() override { inMesh_ = false; }
    void rect(double x1, double y1, double x2, double y2, int rTL, int rTR, int rBR, int rBL,
              uint32_t left, uint32_t top, uint32_t right, uint32_t bottom,
              uint32_t fill) override;
    void curve(bool vertical, LineObj* curve1, LineObj* curve2, uint32_t c1, uint32_t c2,
               uint32_t c3, uint32_t c4, int xOffset, int yOffset, int count,
               int limit) override;
    void drawGlyphs(const SvgGlyphItem items[], int first, int end, int x, int y,
                    uint32_t defaultColour) override;

    void drawPixels(int count, const uint32_t pixels[], int rowWidth, int x, int y) override;
    void loadImage(int count, const unsigned char bytes[]) override;
    void drawOnParent(DrawSVG* source, int x, int y, double angle) override;
    void merge(DrawSVG* source, int x, int y, int width, int height, int transparency) override;

    uint32_t adjustBrightness(uint32_t code, uint32_t colour, double factor) override;
    uint32_t dashLineColor(uint32_t code, uint32_t colour, int dash) override;
    uint32_t patternColor(uint32_t code, int count, const uint32_t pixels[], int width,
                          int height, int x, int y) override;
    uint32_t patternColor2(uint32_t code, const char* fileName, const uint32_t tile[], int width, int height, int x,
                           int y) override;
    uint32_t gradientColor(uint32_t code, double x1, double y1, double x2, double y2,
                           uint32_t c1, uint32_t c2) override;
    uint32_t gradientColor2(uint32_t code, int count, const int stops[], double angle,
                            double scale, double x, double y, bool periodic) override;
    uint32_t relativeGradientColor(uint32_t code, int count, const int stops[], double angle,
                                   double scale, double offset) override;
    uint32_t linearGradientColor2(uint32_t code, double x1, double y1, double x2, double y2,
                                  int count, const int stops[], bool periodic) override;
    uint32_t linearGradientColor(uint32_t code, double x1, double y1, double x2, double y2,
                                 uint32_t c1, uint32_t c2, bool periodic) override;
    uint32_t radialGradientColor2(uint32_t code, int cx, int cy, int rx, int ry, int count,
                                  const int stops[], bool periodic) override;
    uint32_t radialGradientColor(uint32_t code, int cx, int cy, int rx, int ry, uint32_t c1,
                                 uint32_t c2, bool periodic) override;
    uint32_t relativeLightingColor(uint32_t code, int count, const int profile[], uint32_t base,
                                   double angle, double scale, double offset) override;
    uint32_t lightingColor(uint32_t code, int count, const int profile[], uint32_t base,
                           double angle, double scale, double x, double y,
                           bool periodic) override;
    uint32_t linearLightingColor(uint32_t code, int count, const int profile[], uint32_t base,
                                 double x1, double y1, double x2, double y2,
                                 bool periodic) override;
    uint32_t radialLightingColor(uint32_t code, int count, const int profile[], uint32_t base,
                                 int cx, int cy, int rx, int ry) override;
    uint32_t metalColor(uint32_t code, uint32_t colour, int textureSize) override;
    uint32_t transformedColor(uint32_t code, uint32_t base, double c0, double c1, double c2,
                              double c3, double c4, double c5) override;
    uint32_t zoneColor(uint32_t code, SplitLine* boundary, uint32_t a, uint32_t b) override;
    uint32_t transformedZColor(uint32_t code, TransformableGradient* scale) override;
    uint32_t zColor(uint32_t code, DynamicGradient* scale) override;

    bool writeSvgDocument(::qtz::ostream& out) override;
    std::unique_ptr<EdgeShape> mirroredShape(std::unique_ptr<EdgeShape> raster) override;

    // Pieces the paint servers use.
    // A definition that stays whatever is painted (a brush's own).
    void addDefinition(SvgXmlWriter& writer);
    // A definition a paint makes, its elements' ids n: one written before
    // with the same content stands for it, so a colour painted on many
    // shapes is defined once. Returns the id to refer to.
    int64_t define(SvgXmlWriter& writer, int64_t n);
    // The definitions made since the mark go with the paint that is taken
    // back.
    std::size_t definitionMark() const { return definitions_.size(); }
    void dropDefinitions(std::size_t mark);
    // Defines a clip path of one rectangle; returns its id (b<id>).
    int64_t defineClipRect(double x, double y, double w, double h);
    void paintWithServer(SvgXmlWriter& out, int64_t geometry, int64_t server);
    // transform may be null.
    void paint(SvgXmlWriter& out, int64_t geometry, uint32_t colour, const char* transform, int dash);
    // Paints colour over one part of the geometry (a side of a zone, the
    // tile cells of one brush) in a group cut to it by the attribute
    // cut='url(#prefix id)'. A part whose chain of brushes goes deeper than
    // the pixels follow, or whose colour is none, is left out alone; false
    // then.
    bool paintPart(SvgXmlWriter& out, int64_t geometry, uint32_t colour, const char* transform,
                   std::string_view cut, std::string_view prefix, int64_t id);
    // Every part of the brush painting now was left out: so is the brush.
    void leaveOutWhole() { chainTooDeep_ = true; }
    // Paints a pattern's cells of one brush, like paintPart. The pixels
    // start a dash again at every jump, and a line crossing the cells jumps
    // from cell to cell: a dash inside the cells paints its colour whole.
    bool paintCells(SvgXmlWriter& out, int64_t geometry, uint32_t colour, const char* transform, int64_t mask);
    // Paints base, then layer over it (a veil, a brightness overlay) only
    // where base painted: where a part of base was left out, so is the
    // layer, and a part dashed alone dashes the layer over it. Over a base
    // that lets what lies under it show, the layer changes the base's colour
    // alone: a layer that only changes brightness gives its factor (x 1024)
    // and the base is painted through a filter of that brightness instead;
    // any other lies over the base made opaque, seen through the base's
    // opacity.
    static constexpr int kNoBrightness = -1;
    void paintLayered(SvgXmlWriter& out, int64_t geometry, uint32_t base, const char* transform,
                      const std::function<void(SvgXmlWriter&)>& layer, int brightness = kNoBrightness);
    // A brightness colour paints its base with its factor k (x 1024) folded
    // into the colours the base reaches, when every one of them takes it
    // (SVGBrush::takesBrightness): a chain of brightness colours then paints
    // once, in the colours the pixels give, not a layer per brightness.
    // False, with nothing written, where one does not; the caller lays the
    // brightness over instead.
    bool paintBrightened(SvgXmlWriter& out, int64_t geometry, const SVGBrush& brush, int k, uint32_t base,
                         const char* transform);
    // How many brightness colours are folded into the paint now
    // (paintBrightened).
    std::size_t brightening() const { return brightness_.size(); }
    // Their factors, outermost first.
    std::vector<int> brightnessFactors() const;
    // A plain colour with the brightness folded in now, factor after
    // factor in 8-bit steps as the pixels take them.
    uint32_t brightened(uint32_t colour) const;
    // A paint through a definition whose colours let what lies under them
    // show (a translucent stop or pixel).
    void noteTranslucentPaint() { ++translucentPaints_; }
    // Painting the silhouette of a paint for a mask: every paint white.
    bool paintingMask() const { return paintingMask_; }
    // Opens a mask element over the whole canvas for the caller's content.
    void startCanvasMask(SvgXmlWriter& writer, int64_t id);
    // Defines a mask over the canvas that shows where the paint server
    // fill (a pattern of cells, a band of a gradient) is white; its id.
    int64_t canvasMask(int64_t fill);
    // The colour a code stands for on the surface (palette and metal codes
    // resolved).
    uint32_t argb(uint32_t code);
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    SVGBrush* findBrush(uint32_t colour);
    // The surface's openFile (its search path); the caller closes the file.
    std::FILE* openFile(const char* name, const char* mode);

    // The recorder the surface's anti-aliased shape builder feeds.
    SVGShape& shapeRecorder() { return shape_; }
    int64_t documentId() const { return documentId_; }

    // Pieces shared by the drawing operations.
    // Writes " name='#rrggbb'" (and an opacity); false for a clear colour.
    bool colorAttribute(SvgXmlWriter& writer, const char* name, uint32_t colour);
    void dashAttributes(SvgXmlWriter& writer, int dash);
    // Writes out the pending joined-line run, then adds text to the body.
    void appendBody(const std::string& text);
    // The use elements that paint geometry with a stroke and a fill colour.
    void paintText(SvgXmlWriter& out, int64_t geometry, uint32_t stroke, uint32_t fill);
    // Geometry text then its paint, both into the body.
    void appendPainted(SvgXmlWriter& geometry, int64_t id, uint32_t stroke, uint32_t fill);
    void registerBrush(uint32_t code, std::unique_ptr<SVGBrush> brush);
    void flushJoinedRun();
    // The joined run as a stroked polyline (a polygon when closed), or, more
    // than a pixel wide, as the outline of what its pixels cover.
    void runStroke(SvgXmlWriter& w, int64_t id);
    void runOutline(SvgXmlWriter& w, int64_t id) const;
    // Writes shape-rendering crisp where the run has no anti-aliased segment.
    void plainEdges(SvgXmlWriter& w) const;
    // The rounded rectangle's path (corners top-left, top-right,
    // bottom-right, bottom-left); id < 0 writes none.
    static void roundedRectPath(SvgXmlWriter& writer, int64_t id, double x1, double y1,
                                double x2, double y2, int r1, int r2, int r3, int r4);

private:
    void paintUse(SvgXmlWriter& out, int64_t geometry, uint32_t fill, uint32_t stroke, int dash);
    // White where colour shows, for a mask; colour itself otherwise.
    uint32_t maskColour(uint32_t colour);
    // Counts a paint of a colour that lets what lies under it show.
    void noteTranslucent(uint32_t colour);
    // A filter over the canvas that changes each colour's brightness as
    // the pixels do (k in 1/1024); its id.
    int64_t brightnessFilter(int k);
    // A filter over the canvas that maps each colour through a colour
    // matrix (4 rows of 5, row after row); its id.
    int64_t colourMatrixFilter(const std::array<double, 20>& matrix);
    // Paints with a brush inside the brushes painting now.
    void paintThrough(SvgXmlWriter& out, int64_t geometry, SVGBrush* brush, const char* transform);
    // Lays a layer of paintLayered over the geometry, once over each of its
    // pixels where it is both filled and stroked.
    void layerOnce(SvgXmlWriter& out, int64_t geometry, const std::function<void(SvgXmlWriter&)>& layer);
    void writeBody(std::string& out);
    void writeShadowFilter(std::string& out);
    void emitSymbol(DrawSVGImpl& source, SvgXmlWriter& out);
    // Draws a shaded triangle alone, anti-aliased; true when its colour
    // painted whole and opaque, with its light and shade over it.
    bool faceAlone(double x1, double y1, double k1, double x2, double y2, double k2, double x3, double y3,
                   double k3, uint32_t colour);
    // Makes the scratch code a veil of light and shade whose brightness
    // factor at (x, y) is B x + C y + K0.
    void shadeTriangle(double B, double C, double K0);
    // Paints the surface's triangles first .. end - 1, all of one colour.
    void paintSurface(std::size_t first, std::size_t end);
    void curveBandPolygon(bool vertical, std::vector<double>& xs, std::vector<double>& us,
                          std::vector<double>& ws, uint32_t colour);
    void writeTspan(SvgXmlWriter& out, const SvgGlyphItem& first, int x, int y, uint32_t colour,
                    bool withFill, const SvgGlyphItem items[], int from, int to);

    struct JoinedRun {
        std::vector<double> points;
        // Whether each segment is drawn anti-aliased (lineAntiAliased).
        std::vector<bool> smooth;
        // The wedges the pixels fill at the run's joins.
        std::vector<LineCorner> corners;
        double endX = 1.7e308, endY = 1.7e308;
        int width = 0;
        uint32_t colour = 0;
    };

    DrawArea& surface_;
    int64_t documentId_;
    std::map<uint32_t, int> brushIndex_;
    // Brushes painting now, each inside the one that paints it as its base,
    // and the innermost of them.
    int brushesPainting_ = 0;
    SVGBrush* painting_ = nullptr;
    // Each brush painting now with the transform it is seen through.
    std::vector<std::pair<const SVGBrush*, std::string>> paintingNow_;
    // The chain being painted goes deeper than the pixels follow it.
    bool chainTooDeep_ = false;
    // Brushes found too deep at a depth in the paint now: a brush reached
    // again there is left out at once, so brushes that name another twice
    // (both sides of a zone) cost a walk per brush, not one per path.
    std::set<std::pair<const SVGBrush*, int>> tooDeepAt_;
    // Parts left out so far, parts that set a dash of their own and paints
    // of colours that let what lies under them show: a layer compares them
    // before and after its base.
    uint64_t partsLeftOut_ = 0;
    uint64_t partsDashed_ = 0;
    uint64_t translucentPaints_ = 0;
    // The brightness colours folded into the paint now (paintBrightened),
    // outermost first, each with its factor; a colour met under them that
    // does not take them, and the brightness colours that reached it, which
    // lay their brightness over from then on.
    std::vector<std::pair<int, const SVGBrush*>> brightness_;
    bool brightnessMissed_ = false;
    std::set<const SVGBrush*> layeredBrightness_;
    bool paintingMask_ = false;
    // Painting a pattern's cells: dashes found inside paint whole.
    bool inCells_ = false;
    std::vector<std::unique_ptr<SVGBrush>> brushes_;
    std::string body_;
    struct Definition {
        std::string text;
        // Made by a paint (define): shared, and dropped with the paint.
        int64_t sharedId;
    };
    std::vector<Definition> definitions_;
    // The ids of the definitions made by paints, by content (ids blanked).
    std::unordered_map<std::string, int64_t> sharedDefinitions_;
    std::vector<int64_t> emittedSymbols_;
    bool clipGroupOpen_ = false;
    int width_ = 100, height_ = 100;
    uint32_t background_ = 0x00FFFFFF;
    int radii_[4] = {0, 0, 0, 0};
    uint32_t underlay_;
    uint32_t shadowColour_;
    int shadowDx_ = 0, shadowDy_ = 0, shadowBlur_ = 0;
    JoinedRun run_;
    // The surface anti-aliases its lines.
    bool antiAlias_ = true;
    // The triangles of the smooth surface being drawn (beginSurface), each
    // corner's position and brightness factor.
    struct SurfaceTriangle {
        double x[3], y[3], k[3];
        uint32_t colour;
    };
    bool inSurface_ = false;
    // Drawing a mesh's faces (beginMesh): each written anti-aliased, then
    // crisp over that.
    bool inMesh_ = false;
    std::vector<SurfaceTriangle> surfaceTriangles_;
    // Paint state of the geometry being painted.
    int dash_ = 0;
    bool fillFlag_ = false, strokeFlag_ = false;
    SVGShapeImpl shape_;
    // Scratch writers of the drawing calls, reused to spare allocations.
    SvgXmlWriter geometryWriter_, paintWriter_;
};

}  // namespace pv

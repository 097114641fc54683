#pragma once
// DrawSVG: the vector output a drawing surface owns once its vector output
// is on. The surface hands it every drawing call that has a vector form
// (with resolved colours) before painting its own cells, and asks it for
// the document when it is written as SVG. The drawing layer owns this
// interface and knows nothing of its implementation: the SVG writer above
// it (DrawSVGImpl) implements it and supplies the factory.
//
// Coordinates are canvas pixels with y down, pixel centres on whole numbers.
// Colours are colour codes of the owning surface. Paint-server operations
// take the dynamic code the surface made and return it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qtz {
class ostream;
}

namespace pv {

class DrawArea;
class EdgeShape;
class SplitLine;
class DynamicGradient;
class TransformableGradient;
class LineObj;
struct LineCorner;

// The face a glyph was rendered with.
struct SvgFontInfo {
    std::string family;  // family name from the font file ("Liberation Sans" ...)
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
};

// One glyph of a laid-out run, in the narrow form the vector output takes:
// the text layer fills these from its own glyph items and faces, so that
// the output does not depend on the font driver.
struct SvgGlyphItem {
    char16_t code = 0;                 // UTF-16 code unit
    const SvgFontInfo* face = nullptr; // null: the item has no glyph
    uint32_t color = 0xFFFFFFFF;       // 0xFFFFFFFF (-1): the default colour
    double x = 0, y = 0;               // pen position, y up
    int xOffset = 0, yOffset = 0;      // whole-pixel offsets
};

class DrawSVG {
public:
    virtual ~DrawSVG() = default;
    // Deletes the writer.
    virtual void destroy() = 0;

    // Canvas, clipping and whole-document settings.
    virtual void setSize(int width, int height, uint32_t bg) = 0;
    virtual void setClipRect(int x1, int y1, int x2, int y2) = 0;
    virtual void setBgColor(uint32_t colour) = 0;
    // Scales everything drawn so far to the new size.
    virtual void resize(int width, int height) = 0;
    virtual void roundedFrame(int r1, int r2, int r3, int r4, uint32_t outside) = 0;
    virtual void dropShadow(uint32_t colour, int dx, int dy, int blur, uint32_t outside) = 0;
    // Whether the surface anti-aliases its shapes: the writer draws each
    // line as the surface's line routine does (lineAntiAliased).
    virtual void setAntiAlias(bool on) = 0;

    // Lines and shapes.
    virtual void line(double x1, double y1, double x2, double y2, uint32_t colour, int width) = 0;
    // corner: the wedge the pixels fill where this segment joins the one
    // before it, null for none.
    virtual void joinedLine(double x1, double y1, double x2, double y2, uint32_t colour, int width,
                            const LineCorner* corner) = 0;
    // The id of the path written, -1 for none.
    virtual int64_t fillPolygon(int xCount, const double xs[], int yCount, const double ys[],
                                uint32_t edge, uint32_t fill) = 0;
    virtual void triangle(double x1, double y1, double k1, double x2, double y2, double k2,
                          double x3, double y3, double k3, uint32_t colour) = 0;
    // The triangles drawn from beginSurface to endSurface are the faces of
    // one smooth surface: each run of them in one colour is painted as one
    // shape, with their light and shade laid over it, so that no seam shows
    // between them.
    virtual void beginSurface() = 0;
    virtual void endSurface() = 0;
    // The triangles drawn from beginMesh to endMesh are faces of a mesh
    // that meet side to side, each in its own paint: each is written as it
    // comes, and again without anti-aliasing, so that two faces share the
    // pixels along their common side as the pixels' faces do, and no seam
    // shows between them.
    virtual void beginMesh() = 0;
    virtual void endMesh() = 0;
    // The sides of the outline the surface shows near the next mesh face
    // (count segments of x1, y1, x2, y2): the pixels they cut blend the
    // surface with what lies under it. The face drawn takes them; a face
    // drawn without them has none.
    void setMeshOutline(int count, const double segments[])
    {
        meshOutline_.assign(segments, segments + 4 * static_cast<std::size_t>(count > 0 ? count : 0));
    }
    virtual void rect(double x1, double y1, double x2, double y2, int rTL, int rTR, int rBR,
                      int rBL, uint32_t left, uint32_t top, uint32_t right, uint32_t bottom,
                      uint32_t fill) = 0;
    virtual void curve(bool vertical, LineObj* curve1, LineObj* curve2, uint32_t c1,
                       uint32_t c2, uint32_t c3, uint32_t c4, int xOffset, int yOffset,
                       int count, int limit) = 0;
    // Laid-out text: items first .. end - 1 with the pen at (x, y).
    virtual void drawGlyphs(const SvgGlyphItem items[], int first, int end, int x, int y,
                            uint32_t defaultColour) = 0;

    // Pictures and other writers.
    virtual void drawPixels(int count, const uint32_t pixels[], int rowWidth, int x, int y) = 0;
    // The bytes of an image file become the whole picture.
    virtual void loadImage(int count, const unsigned char bytes[]) = 0;
    // Places a sub-surface's writer (angle in degrees, counter-clockwise).
    virtual void drawOnParent(DrawSVG* source, int x, int y, double angle) = 0;
    virtual void merge(DrawSVG* source, int x, int y, int width, int height,
                       int transparency) = 0;

    // Paint servers behind dynamic colours.
    virtual uint32_t adjustBrightness(uint32_t code, uint32_t colour, double factor) = 0;
    virtual uint32_t dashLineColor(uint32_t code, uint32_t colour, int dash) = 0;
    virtual uint32_t patternColor(uint32_t code, int count, const uint32_t pixels[], int width,
                                  int height, int x, int y) = 0;
    // A pattern read from a file, with the tile the pixels decoded from it
    // (width x height colours, row after row).
    virtual uint32_t patternColor2(uint32_t code, const char* fileName, const uint32_t tile[],
                                   int width, int height, int x, int y) = 0;
    virtual uint32_t gradientColor(uint32_t code, double x1, double y1, double x2, double y2,
                                   uint32_t c1, uint32_t c2) = 0;
    virtual uint32_t gradientColor2(uint32_t code, int count, const int stops[], double angle,
                                    double scale, double x, double y, bool periodic) = 0;
    virtual uint32_t relativeGradientColor(uint32_t code, int count, const int stops[],
                                           double angle, double scale, double offset) = 0;
    virtual uint32_t linearGradientColor2(uint32_t code, double x1, double y1, double x2,
                                          double y2, int count, const int stops[],
                                          bool periodic) = 0;
    virtual uint32_t linearGradientColor(uint32_t code, double x1, double y1, double x2,
                                         double y2, uint32_t c1, uint32_t c2, bool periodic) = 0;
    virtual uint32_t radialGradientColor2(uint32_t code, int cx, int cy, int rx, int ry,
                                          int count, const int stops[], bool periodic) = 0;
    virtual uint32_t radialGradientColor(uint32_t code, int cx, int cy, int rx, int ry,
                                         uint32_t c1, uint32_t c2, bool periodic) = 0;
    virtual uint32_t relativeLightingColor(uint32_t code, int count, const int profile[],
                                           uint32_t base, double angle, double scale,
                                           double offset) = 0;
    virtual uint32_t lightingColor(uint32_t code, int count, const int profile[], uint32_t base,
                                   double angle, double scale, double x, double y,
                                   bool periodic) = 0;
    virtual uint32_t linearLightingColor(uint32_t code, int count, const int profile[],
                                         uint32_t base, double x1, double y1, double x2,
                                         double y2, bool periodic) = 0;
    virtual uint32_t radialLightingColor(uint32_t code, int count, const int profile[],
                                         uint32_t base, int cx, int cy, int rx, int ry) = 0;
    virtual uint32_t metalColor(uint32_t code, uint32_t colour, int textureSize) = 0;
    virtual uint32_t transformedColor(uint32_t code, uint32_t base, double c0, double c1,
                                      double c2, double c3, double c4, double c5) = 0;
    // boundary stays owned by the caller's brush.
    virtual uint32_t zoneColor(uint32_t code, SplitLine* boundary, uint32_t a, uint32_t b) = 0;
    // The scales stay owned by the chart.
    virtual uint32_t transformedZColor(uint32_t code, TransformableGradient* scale) = 0;
    virtual uint32_t zColor(uint32_t code, DynamicGradient* scale) = 0;

    // The whole document; false when the stream dropped bytes.
    virtual bool writeSvgDocument(::qtz::ostream& out) = 0;

    // A shape of the surface's shape builder that hands every edge to this
    // writer as well, and fills its vector form when the raster one fills.
    virtual std::unique_ptr<EdgeShape> mirroredShape(std::unique_ptr<EdgeShape> raster) = 0;

protected:
    std::vector<double> meshOutline_;
};

// A new writer for surface (which must outlive it); release with destroy.
// Defined by the SVG writer.
DrawSVG* createDrawSVG(DrawArea& surface);

}  // namespace pv

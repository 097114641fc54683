#pragma once
// SVGShape: records the outline an anti-aliased shape builder is given and
// writes it as one path (or, with several outline colours, a filled path and
// one stroked path per edge).
//
// Use in this order:
//   1. clear();
//   2. addLine / addArc / addEllipseEdge in outline order (raster pixel
//      coordinates; arc offsets from the centre with y up);
//   3. rasterize(writer, fill, ...) writes the geometry and its paint.

#include <cstdint>
#include <memory>
#include <vector>

namespace pv {

class DrawSVGImpl;
class SvgXmlWriter;

// One recorded edge, in SVG coordinates.
struct SVGEdge {
    double x1, y1, x2, y2;
    uint32_t colour;
    bool arc = false;
    double rx = 0, ry = 0;
    bool largeArc = false, reversed = false;
    void writeSegment(SvgXmlWriter& writer) const;
};

class SVGShape {
public:
    virtual ~SVGShape() = default;
    virtual void clear() = 0;
    virtual void noteEdgeColor(uint32_t colour) = 0;
    virtual void addLine(double x1, double y1, double x2, double y2, uint32_t colour,
                         bool continued) = 0;
    virtual void addArc(double cx, double cy, int rx, int ry, double a1, double a2, double x1,
                        double y1, double x2, double y2, uint32_t colour, bool continued) = 0;
    virtual void addEllipseEdge(double cx, double cy, int rx, int ry, double x1, double y1,
                                double x2, double y2, uint32_t colour) = 0;
    // The geometry id, -1 when nothing was recorded.
    virtual int64_t rasterize(DrawSVGImpl& writer, uint32_t fill, bool inset,
                              bool noOutline) = 0;
};

class SVGShapeImpl : public SVGShape {
public:
    void clear() override;
    void noteEdgeColor(uint32_t colour) override;
    void addLine(double x1, double y1, double x2, double y2, uint32_t colour,
                 bool continued) override;
    void addArc(double cx, double cy, int rx, int ry, double a1, double a2, double x1, double y1,
                double x2, double y2, uint32_t colour, bool continued) override;
    void addEllipseEdge(double cx, double cy, int rx, int ry, double x1, double y1, double x2,
                        double y2, uint32_t colour) override;
    int64_t rasterize(DrawSVGImpl& writer, uint32_t fill, bool inset, bool noOutline) override;

    int edgeCount() const { return static_cast<int>(edges_.size()); }

private:
    std::vector<SVGEdge> edges_;
    bool uniform_ = true;
    uint32_t uniformColour_ = 0;
};

// Path data of one edge: a move when it does not continue prev (null: none),
// then its segment unless it is empty.
void writeEdge(SvgXmlWriter& writer, const SVGEdge& edge, const SVGEdge* prev);

}  // namespace pv

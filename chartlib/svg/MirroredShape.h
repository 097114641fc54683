#pragma once
// MirroredShape: a shape of a surface with vector output. It wraps the
// raster shape and hands every piece to a recorder of its own as well, so
// that the SVG twin receives the shape when it is filled. Each shape has its
// own recorder: shapes that are built while another is still open (a ring
// drawn inside a bordered sector) do not mix their outlines.

#include <memory>

#include "chartlib/draw/raster/EdgeShape.h"
#include "chartlib/svg/SVGShape.h"

namespace pv {

class DrawSVGImpl;

class MirroredShape : public EdgeShape {
public:
    MirroredShape(std::unique_ptr<EdgeShape> raster, DrawSVGImpl& svg);

    void addLine(double x1, double y1, double x2, double y2, uint32_t colour, bool continued) override;
    void addArc(int cx, int cy, int rx, int ry, double a1, double a2, double x1, double y1, double x2, double y2,
                uint32_t colour, bool continued) override;
    void addEllipseEdge(int cx, int cy, int rx, int ry, double x1, double y1, double x2, double y2,
                        uint32_t colour) override;
    void rasterize(uint32_t fill, bool inset, bool noOutline) override;

protected:
    // Arcs go to the wrapped shape whole, so it splits and rounds them itself.
    void roundArcEnds(double&, double&, double&, double&) const override {}
    void addArcPiece(int, int, int, int, double, double, double, double, uint32_t, bool) override {}
    bool isAntiAliased() const override { return true; }

private:
    std::unique_ptr<EdgeShape> raster_;
    DrawSVGImpl& svg_;
    SVGShapeImpl recorder_;
};

}  // namespace pv

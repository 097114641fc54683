#pragma once

#include <memory>
#include <vector>

#include "chartlib/draw/raster/AAEdge.h"
#include "chartlib/draw/raster/EdgeShape.h"

namespace pv {

// Anti-aliased shape: fractional coverage along its edges, composited through
// the surface's blendPixel; whole interior runs go through hline.
class AAShape : public EdgeShape {
public:
    // noMirror keeps the shape out of a vector twin of the surface.
    AAShape(DrawAreaImpl& surface, int capacity, bool noMirror);
    void addLine(double x1, double y1, double x2, double y2, uint32_t colour,
                 bool continued) override;
    void addEllipseEdge(int cx, int cy, int rx, int ry, double x1, double y1, double x2, double y2,
                        uint32_t colour) override;
    void rasterize(uint32_t fill, bool inset, bool noOutline) override;

protected:
    void roundArcEnds(double&, double&, double&, double&) const override {}
    void addArcPiece(int cx, int cy, int rx, int ry, double x1, double y1, double x2, double y2,
                     uint32_t colour, bool continued) override;
    bool isAntiAliased() const override { return true; }

private:
    void fill(uint32_t colour, bool inset);

    DrawAreaImpl& surface_;
    std::vector<std::unique_ptr<AAEdge>> edges_;
    bool noMirror_;
};

}  // namespace pv

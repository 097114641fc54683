#pragma once

#include <memory>
#include <vector>

#include "chartlib/draw/raster/Edge.h"
#include "chartlib/draw/raster/EdgeShape.h"

namespace pv {

// Plain shape on whole pixels: the inside of each row runs from the pixel
// after one edge's own pixels to the pixel before the next edge's.
class IShape : public EdgeShape {
public:
    IShape(DrawAreaImpl& surface, int capacity);
    void addLine(double x1, double y1, double x2, double y2, uint32_t colour,
                 bool continued) override;
    void addEllipseEdge(int cx, int cy, int rx, int ry, double x1, double y1, double x2, double y2,
                        uint32_t colour) override;
    void rasterize(uint32_t fill, bool inset, bool noOutline) override;

protected:
    void roundArcEnds(double& x1, double& y1, double& x2, double& y2) const override;
    void addArcPiece(int cx, int cy, int rx, int ry, double x1, double y1, double x2, double y2,
                     uint32_t colour, bool continued) override;
    bool isAntiAliased() const override { return false; }

private:
    void fill(uint32_t colour, bool inset);

    DrawAreaImpl& surface_;
    std::vector<std::unique_ptr<Edge>> edges_;
};

}  // namespace pv

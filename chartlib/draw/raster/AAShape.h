#pragma once

#include <cstdint>
#include <vector>

#include "chartlib/draw/raster/AAEdge.h"
#include "chartlib/draw/raster/EdgeShape.h"

namespace pv {

// Anti-aliased shape: fractional coverage along its edges, composited through
// the surface's blendPixel; whole interior runs go through hline.
class AAShape : public EdgeShape {
public:
    AAShape(DrawAreaImpl& surface, int capacity);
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
    template <class EdgeT, class Edges>
    void fill(const Edges& edges, uint32_t colour, bool inset);

    // Pieces are held by value, straight and elliptical apart: a shape of
    // short lines costs no allocation per piece, and a fill of lines only
    // needs no virtual call per row. Once an arc comes, pieces_ keeps the
    // outline's order (lines_ alone keeps it until then).
    struct Piece {
        bool elliptical;
        uint32_t index;
    };
    const AAEdge* pieceEdge(const Piece& p) const
    {
        return p.elliptical ? static_cast<const AAEdge*>(&arcs_[p.index]) : &lines_[p.index];
    }
    DrawAreaImpl& surface_;
    std::vector<AALineEdge> lines_;
    std::vector<AAEllipseEdge> arcs_;
    std::vector<Piece> pieces_;
};

}  // namespace pv

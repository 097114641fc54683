/*
 * Cuts arcs at the top and bottom apex and chooses which kind of shape to build. addArc lets the
 * shape round the end points first, then passes it one to three pieces in clockwise order through
 * addArcPiece. createShape builds the shape and, where vector output asks for it, hands it on to
 * be wrapped.
 */
#include "chartlib/draw/raster/EdgeShape.h"

#include "chartlib/draw/raster/AAShape.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/raster/IShape.h"
#include "chartlib/draw/surface/DrawSVG.h"

namespace pv {

void EdgeShape::addArc(int cx, int cy, int rx, int ry, double a1, double a2, double x1, double y1,
                       double x2, double y2, uint32_t colour, bool continued)
{
    roundArcEnds(x1, y1, x2, y2);
    const double top = ry, bottom = -static_cast<double>(ry);
    auto piece = [&](double px1, double py1, double px2, double py2) {
        addArcPiece(cx, cy, rx, ry, px1, py1, px2, py2, colour, continued);
    };
    if (a1 <= a2) {
        // An arc from 90 to 270 crosses the bottom apex and becomes two pieces; 200 to 300 stays
        // whole.
        if (a2 <= 180 || a1 >= 180) {
            piece(x1, y1, x2, y2);
        } else {
            piece(x1, y1, 0, bottom);
            piece(0, bottom, x2, y2);
        }
        return;
    }
    // The arc passes the top apex.
    if (a1 < 180) {
        // For example 90 to 45: down to the bottom, up the whole left half, then over the top.
        piece(x1, y1, 0, bottom);
        piece(0, bottom, 0, top);
        piece(0, top, x2, y2);
    } else if (a2 <= 180) {
        piece(x1, y1, 0, top);
        // An arc ending at 0 degrees is already complete at the top apex, so an anti-aliased shape
        // gets no further piece.
        if (!(isAntiAliased() && a2 == 0)) piece(0, top, x2, y2);
    } else {
        piece(x1, y1, 0, top);
        piece(0, top, 0, bottom);
        piece(0, bottom, x2, y2);
    }
}

std::unique_ptr<EdgeShape> createShape(DrawAreaImpl& surface, int capacity, bool antiAlias,
                                       bool noMirror)
{
    std::unique_ptr<EdgeShape> shape;
    if (antiAlias)
        shape = std::make_unique<AAShape>(surface, capacity);
    else
        shape = std::make_unique<IShape>(surface, capacity);
    if (noMirror || !surface.vectorOutput()) return shape;
    return surface.vectorOutput()->mirroredShape(std::move(shape));
}

std::unique_ptr<EdgeShape> createShape(DrawAreaImpl& surface, int capacity)
{
    return createShape(surface, capacity, surface.antiAlias(), false);
}

}  // namespace pv

#pragma once
// Scan conversion of closed outlines made of straight and elliptical pieces.
//
// Use in this order:
//   1. createShape(surface, capacity ...);
//   2. add the outline's pieces in order: addLine, addArc, addEllipseEdge;
//   3. rasterize(fill, inset, noOutline): the inside is filled by the even-odd
//      rule with one colour, then every piece draws its own outline;
//   4. delete the shape.

#include <cstdint>
#include <memory>

namespace pv {

class DrawAreaImpl;

class EdgeShape {
public:
    virtual ~EdgeShape() = default;

    // A straight piece in image coordinates.
    virtual void addLine(double x1, double y1, double x2, double y2, uint32_t colour,
                         bool continued) = 0;
    // A clockwise arc from angle a1 to a2 (degrees in [0, 360), 0 at the top)
    // with end points (x1, y1) and (x2, y2) given as offsets from the centre,
    // y pointing up. Split into pieces that do not pass the top or bottom apex.
    virtual void addArc(int cx, int cy, int rx, int ry, double a1, double a2, double x1, double y1,
                        double x2, double y2, uint32_t colour, bool continued);
    // One piece between two points of the ellipse that passes no apex.
    virtual void addEllipseEdge(int cx, int cy, int rx, int ry, double x1, double y1, double x2,
                                double y2, uint32_t colour) = 0;
    // Fills (unless fill is kTransparent) and outlines. inset skips the first
    // row and, anti-aliased, pulls every span's ends half a pixel inwards.
    virtual void rasterize(uint32_t fill, bool inset, bool noOutline) = 0;

protected:
    // Plain shapes work on whole pixels: they round an arc's end points first.
    virtual void roundArcEnds(double& x1, double& y1, double& x2, double& y2) const = 0;
    virtual void addArcPiece(int cx, int cy, int rx, int ry, double x1, double y1, double x2,
                             double y2, uint32_t colour, bool continued) = 0;
    virtual bool isAntiAliased() const = 0;
};

// An anti-aliased shape (antiAlias) or a plain one. capacity is the number of
// pieces the caller will add (an arc counts as three). Unless noMirror is
// set, a surface with vector output gets the shape wrapped so that its SVG
// twin records it too. The caller owns it.
std::unique_ptr<EdgeShape> createShape(DrawAreaImpl& surface, int capacity, bool antiAlias,
                                       bool noMirror);
// The same with the surface's own anti-alias setting, mirroring on.
std::unique_ptr<EdgeShape> createShape(DrawAreaImpl& surface, int capacity);

}  // namespace pv

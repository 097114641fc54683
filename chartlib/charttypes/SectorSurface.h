#pragma once
// SectorSurface: one face of a pie drawing: a radial side face, a piece of
// an outer or inner wall, or a top face. A pie paints its faces farthest
// first, by their depth keys, so nearer faces cover what lies behind them
// without a per-pixel depth test. Angles are radians clockwise from
// 12 o'clock; a face hands them to the surface in degrees.

#include <cstdint>

namespace pv {

class DrawArea;
class MadeColors;

class SectorSurface {
public:
    // Of equal depth keys, side faces paint first, then walls, then tops.
    enum Kind : int { kSideFace = 0, kWallFace = 1, kTopFace = 2 };

    SectorSurface(int kind, double depthKey, uint32_t color) : kind(kind), depthKey(depthKey), color(color) {}
    virtual ~SectorSurface() = default;
    // Paints the face, with palette entry 7 set to its colour first.
    virtual void paint(DrawArea* surface) = 0;

    int kind;
    // 0 nearest to the viewer, pi farthest.
    double depthKey;
    // The sector's colour, which palette entry 7 takes while the face paints.
    uint32_t color;
};

// A radial face from the inner end (x1, y1) to the outer end (x2, y2) of a
// sector edge on the top face, down to the bottom face.
class SideSectorSurface : public SectorSurface {
public:
    SideSectorSurface(double key, double x1, double y1, double x2, double y2, int depthX, int depthY, uint32_t color,
                      uint32_t edgeColor)
        : SectorSurface(kSideFace, key, color), x1(x1), y1(y1), x2(x2), y2(y2), depthX(depthX), depthY(depthY),
          edgeColor(edgeColor) {}
    void paint(DrawArea* surface) override;

    double x1, y1, x2, y2;
    int depthX, depthY;
    uint32_t edgeColor;
};

// A piece of the outer or inner wall between two angles.
class CylinderSectorSurface : public SectorSurface {
public:
    CylinderSectorSurface(double key, int cx, int cy, int rx, int ry, double start, double end, int depthX,
                          int depthY, uint32_t color, uint32_t edgeColor, int shading)
        : SectorSurface(kWallFace, key, color), cx(cx), cy(cy), rx(rx), ry(ry), start(start), end(end),
          depthX(depthX), depthY(depthY), edgeColor(edgeColor), shading(shading) {}
    void paint(DrawArea* surface) override;

    int cx, cy, rx, ry;
    double start, end;
    int depthX, depthY;
    uint32_t edgeColor;
    int shading;
};

// The top face of a sector, shaded by the sector's shading method. The
// split flag leaves out a radial edge along which a sector was cut in two.
class TopSectorSurface : public SectorSurface {
public:
    enum Split : int { kBothEdges = 0, kNoStartEdge = 1, kNoEndEdge = 2 };

    TopSectorSurface(double key, int cx, int cy, int r, int vr, int ir, int vir, double start, double end,
                     uint32_t color, uint32_t edgeColor, int edgeWidth, int shading, int split)
        : SectorSurface(kTopFace, key, color), cx(cx), cy(cy), r(r), vr(vr), ir(ir), vir(vir), start(start),
          end(end), edgeColor(edgeColor), edgeWidth(edgeWidth), shading(shading), split(split) {}
    void paint(DrawArea* surface) override;

    int cx, cy, r, vr, ir, vir;
    double start, end;
    uint32_t edgeColor;
    int edgeWidth, shading, split;

private:
    bool isFullCircle() const;
    void paintRing(DrawArea* surface, int orx, int ory, int irx, int iry, uint32_t startEdge, uint32_t endEdge,
                   uint32_t outerEdge, uint32_t innerEdge, int width, uint32_t fill) const;
    // A ring or ring sector with no edges at all.
    void paintPlain(DrawArea* surface, int orx, int ory, int irx, int iry, uint32_t fill) const;
    void paintConcave(DrawArea* surface, uint32_t edge, MadeColors& made) const;
    void paintGlare(DrawArea* surface, MadeColors& made) const;
    // The vertical extent of the face's own arc, for the local gradient.
    void verticalExtent(int& top, int& bottom) const;
};

// The paint order: a before b when a lies nearer (its key is smaller by
// at least 1e-10); of keys within 1e-10, the greater kind first.
bool compareSurfaces(const SectorSurface& a, const SectorSurface& b);

}  // namespace pv

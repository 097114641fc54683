#pragma once
// Edges of anti-aliased shapes: straight lines and elliptical pieces that
// report fractional crossings per row and draw their own outline.

#include <cmath>
#include <cstdint>

#include "chartlib/draw/raster/EdgeSpan.h"

namespace pv {

class DrawAreaImpl;

// Distances below this count as landing on a whole pixel or a level edge.
constexpr double kSnapDistance = 0.001;

// Any whole number nearest to v will do (a tie is never within the snap
// distance), so the one that adding and taking away 1.5 x 2^52 rounds v to
// serves: two additions in place of a floor. From |v| = 2^51 on it may land
// a unit off, which is no snap either, and v is kept as it should be.
inline double snapToWhole(double v)
{
    constexpr double kRounder = 0x1.8p52;
    const double whole = (v + kRounder) - kRounder;
    return std::fabs(v - whole) <= kSnapDistance ? whole : v;
}

class AAEdge {
public:
    virtual ~AAEdge() = default;
    virtual double top() const = 0;
    virtual double bottom() const = 0;
    // True for top <= row < bottom: an edge never covers its bottom row.
    bool covers(double row) const { return top() <= row && row < bottom(); }
    virtual EdgeSpan spanAt(int row) const = 0;
    // Draws the edge's outline in its own colour (width 1).
    virtual void drawOutline(DrawAreaImpl& surface) const = 0;
};

// A straight edge. Unless it continues the previous piece of an outline, end
// points within 0.001 of a whole pixel are snapped to it (the outline still
// uses the points as given).
class AALineEdge final : public AAEdge {
public:
    AALineEdge(double x1, double y1, double x2, double y2, uint32_t colour, bool continued);
    double top() const override { return minY_; }
    double bottom() const override { return maxY_; }
    EdgeSpan spanAt(int row) const override
    {
        return {snapToWhole(row * slope_ + x0_), cosine_, minX_, maxX_};
    }
    void drawOutline(DrawAreaImpl& surface) const override;
    // The same on every row the edge covers (none for a level edge).
    const EdgeSpanReach& reach() const { return reach_; }

private:
    uint32_t colour_;
    double x1_, y1_, x2_, y2_;
    double minX_, maxX_, minY_, maxY_;
    double cosine_;
    double slope_;  // dx / dy
    double x0_;     // x at y = 0
    EdgeSpanReach reach_{};
};

// A piece of an ellipse between two points given as offsets from the centre
// with y pointing up; the piece never passes the top or bottom apex.
class AAEllipseEdge final : public AAEdge {
public:
    AAEllipseEdge(int cx, int cy, int rx, int ry, double x1, double y1, double x2, double y2,
                  uint32_t colour, bool continued);
    double top() const override { return topRow_; }
    double bottom() const override { return bottomRow_; }
    EdgeSpan spanAt(int row) const override;
    void drawOutline(DrawAreaImpl& surface) const override;

private:
    double outlineX(double row) const;
    void drawOutlineSegment(DrawAreaImpl& surface, double xa, double ya, double xb, double yb,
                            bool bent, double apexRow) const;

    uint32_t colour_;
    int cx_, cy_, rx_, ry_;
    bool left_;
    double topRow_, bottomRow_;
    double topX_, bottomX_;
    bool startsAtBottom_;
    int64_t rxSquared_;
    double ratio_;
    double ratioSquared_;
};

}  // namespace pv

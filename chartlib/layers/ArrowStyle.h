#pragma once
// ArrowStyle: the shape of an arrow, a head polygon and a stem polygon (both
// replaceable) with a head width and length and an icon size. It draws
// arrows of any length and direction, gives an arrow's hot-spot outline and
// makes the legend icon. Directions are compass degrees: 0 up, 90 right,
// clockwise; a point at distance L from (x, y) in direction a is
// (x + sin(a) L, y - cos(a) L). Polygons are x, y pairs with y along the
// arrow and x across it, in tenths of a pixel per unit of head size.

#include <cstdint>
#include <vector>

namespace pv {

class DrawArea;
class VectorShape;

class ArrowStyle {
public:
    ArrowStyle();

    // At least 3 points: the custom head, with head size 1 x 1; otherwise
    // the default head and head size 8 x 8.
    void setHeadPolygon(int count, const int* points);
    // At least 3 points: the custom stem; otherwise none.
    void setStemPolygon(int count, const int* points);
    void setHeadSize(int width, int length);
    void setIconSize(int width, int height)
    {
        iconWidth_ = width;
        iconHeight_ = height;
    }

    void drawArrow(DrawArea* drawArea, int x, int y, double direction, double length, int stemWidth,
                   uint32_t headFill, uint32_t headEdge, uint32_t stemFill, uint32_t stemEdge) const;
    void drawArrowScaled(DrawArea* drawArea, int x, int y, double direction, double length, int headWidth,
                         int headLength, int stemWidth, uint32_t headFill, uint32_t headEdge, uint32_t stemFill,
                         uint32_t stemEdge) const;
    // Hot-spot rectangle of an arrow from (x, y): 8 integers (4 corners)
    // written into scratch.
    void getOutline(int scratch[8], int x, int y, double length, double direction) const;
    // Where drawArrow's pixels can lie, in the arrow's frame: along runs from
    // the start toward the tip, across is x of the polygons (screen
    // (cos a, sin a) for direction a). Padded for anti-aliased edges and
    // the rounding of the head's position.
    struct Extent {
        double alongMin, alongMax, acrossMin, acrossMax;
    };
    Extent extent(double length, int stemWidth) const;
    // The same for the head alone; false when the style draws none.
    bool headExtent(double length, Extent& e) const;
    // drawArrow without the head: the stem as drawArrow draws it.
    void drawStem(DrawArea* drawArea, int x, int y, double direction, double length, int stemWidth,
                  uint32_t stemFill, uint32_t stemEdge) const
    {
        drawArrowScaled(drawArea, x, y, direction, length, 0, headLength_, stemWidth, 0, 0, stemFill, stemEdge);
    }
    // The legend icon of this style, pointing right; the caller owns it.
    VectorShape* makeIcon(int stemWidth, uint32_t headFill, uint32_t headEdge, uint32_t stemFill,
                          uint32_t stemEdge) const;

    int headWidth() const { return headWidth_; }
    int headLength() const { return headLength_; }
    // Largest x, smallest x, largest y, smallest y.
    struct Bounds {
        int maxX, minX, maxY, minY;
    };
    Bounds headBox() const { return headBox_; }
    Bounds stemBox() const { return stemBox_; }

private:
    void computeBoxes();
    double stemLength(double length) const;
    // The head's reach in the arrow's frame for a stem of that length,
    // unpadded; false when the style draws no head.
    bool headSpan(double stem, Extent& e) const;
    const std::vector<int>& headInUse() const;

    std::vector<int> headPolygon_;
    std::vector<int> stemPolygon_;
    int headWidth_ = 8, headLength_ = 8;
    int iconWidth_ = 0, iconHeight_ = 0;
    Bounds headBox_{};
    Bounds stemBox_{0, 0, 100, 0};
};

}  // namespace pv

#pragma once
// BoxItemBounds: the pen of a box layer's item painter. Lines and rectangles
// go to the surface (x and y exchanged when the axes are swapped), and the
// record keeps the screen extent of everything drawn for the item, which
// places the item's data label.

#include <climits>
#include <cstdint>

namespace pv {

class DrawArea;

class BoxItemBounds {
public:
    BoxItemBounds(DrawArea* surface, bool swapXY) : surface_(surface), swapXY_(swapXY) {}

    // Forgets the extent of the previous item.
    void reset();
    bool isEmpty() const { return minX > maxX || minY > maxY; }

    void line(int x1, int y1, int x2, int y2, uint32_t colour, int width);
    void rect(int x1, int y1, int x2, int y2, uint32_t edge, uint32_t fill, int raisedEffect);

    DrawArea* surface() const { return surface_; }
    bool swapXY() const { return swapXY_; }

    // Screen extent; empty as smallest INT_MAX, largest 0x80000001.
    int minX = INT_MAX, minY = INT_MAX;
    int maxX = INT_MIN + 1, maxY = INT_MIN + 1;

private:
    void extend(int x, int y);

    DrawArea* surface_;
    bool swapXY_;
};

}  // namespace pv

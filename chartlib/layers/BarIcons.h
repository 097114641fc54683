#pragma once
// Legend keys of a bar layer: a cylinder-shaded box, and the bar's shape
// polygon (or an ellipse for the cylinder shapes) standing on the key's
// bottom row. The legend owns them once given.

#include <cstdint>
#include <vector>

#include "chartlib/chart/Shape.h"

namespace pv {

class BarPaintContext;

class BarIcon2DCircle : public Shape {
public:
    // swapXY: the bars are horizontal, so the shading runs vertically.
    BarIcon2DCircle(BarPaintContext* context, bool swapXY, int width, int height, uint32_t fill, uint32_t edge)
        : context_(context), swapXY_(swapXY), width_(width), height_(height), fill_(fill), edge_(edge)
    {
    }
    int getWidth() override { return width_; }
    int getHeight() override { return height_; }
    void draw(DrawArea* surface, int x, int y) override;

private:
    BarPaintContext* context_;
    bool swapXY_;
    int width_, height_;
    uint32_t fill_, edge_;
};

class PolygonShape : public Shape {
public:
    // Keeps its own copy of the count integers of the polygon.
    PolygonShape(int count, const int* points, int width, int height, uint32_t fill, uint32_t edge);
    int getWidth() override { return width_; }
    int getHeight() override { return height_; }
    void draw(DrawArea* surface, int x, int y) override;

private:
    std::vector<int> points_;
    int width_, height_;
    uint32_t fill_, edge_;
};

}  // namespace pv

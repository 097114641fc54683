#pragma once
// DrawAreaShape: a legend key icon that copies a caller's drawing surface.
// The surface stays the caller's: deleting the shape leaves it alone.

#include "chartlib/chart/Shape.h"

namespace pv {

class DrawAreaShape : public Shape {
public:
    explicit DrawAreaShape(DrawArea* source) : source_(source) {}
    int getWidth() override;
    int getHeight() override;
    // Copies the surface at its own size (bilinear filter, blur 1).
    void draw(DrawArea* surface, int x, int y) override;

private:
    DrawArea* source_;
};

}  // namespace pv

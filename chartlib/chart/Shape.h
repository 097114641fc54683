#pragma once
// Shape: an icon drawn in a legend key (a user's picture, a layer's symbol).
// The legend owns the shapes its entries are given and deletes them.

namespace pv {

class DrawArea;

class Shape {
public:
    virtual ~Shape() = default;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    // Draws the icon with its top-left corner at (x, y).
    virtual void draw(DrawArea* surface, int x, int y) = 0;
};

}  // namespace pv

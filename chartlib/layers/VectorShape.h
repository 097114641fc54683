#pragma once
// VectorShape: an arrow icon (legend keys, text mark-up) drawn by its arrow
// style pointing right; made by ArrowStyle::makeIcon.

#include <cstdint>

#include "chartlib/chart/Shape.h"

namespace pv {

class ArrowStyle;

class VectorShape : public Shape {
public:
    // The style must outlive the shape.
    const ArrowStyle* style = nullptr;
    int offsetX = 0, offsetY = 0;
    int height = 0, length = 0;
    int headWidth = 0, headLength = 0, stemWidth = 0;
    uint32_t headFillColor = 0, headEdgeColor = 0, stemFillColor = 0, stemEdgeColor = 0;

    // Sizes are pixel values (up to 2e9): one more stays inside int.
    int getWidth() override { return length + 1; }
    int getHeight() override { return height + 1; }
    void draw(DrawArea* surface, int x, int y) override;
};

}  // namespace pv

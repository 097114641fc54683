#pragma once
// Line: a free straight line a chart draws among its other drawable
// objects; LineImpl keeps its end points, colour and width and paints them
// with the surface's line.

#include <cstdint>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawObj.h"

namespace pv {

class Line : public DrawObj {
public:
    // The values are stored unchecked; the surface deals with them.
    virtual void setPos(int x1, int y1, int x2, int y2) = 0;
    virtual void setColor(uint32_t colour) = 0;
    virtual void setWidth(int width) = 0;
};

class LineImpl : public Line {
public:
    void destroy() override { delete this; }
    void paint(DrawArea* surface) override;
    void setPos(int x1, int y1, int x2, int y2) override;
    void setColor(uint32_t colour) override { colour_ = colour; }
    void setWidth(int width) override { width_ = width; }

private:
    int32_t x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    uint32_t colour_ = kLineColor;
    int32_t width_ = 1;
};

// A line from (0, 0) to (0, 0) in the line colour, 1 pixel wide; the caller
// owns it (release with destroy).
Line* createLine();

}  // namespace pv

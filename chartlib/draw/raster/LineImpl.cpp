/*
 * Holds a line's end points until paint hands them, with colour and width, to the surface's line.
 */
#include "chartlib/draw/raster/LineImpl.h"

#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

Line* createLine() { return new LineImpl(); }

void LineImpl::setPos(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
}

void LineImpl::paint(DrawArea* surface) { surface->line(x1_, y1_, x2_, y2_, colour_, width_); }

}  // namespace pv

/*
 * Passes each edge with unchanged arguments to the wrapped raster shape and then to the recorder,
 * so both collect the same outline in the same order. Filling follows the same path, and only then
 * does the recorder get the SVG writer.
 */
#include "chartlib/svg/MirroredShape.h"

#include "chartlib/svg/DrawSVGImpl.h"

namespace pv {

// The raster shape must not be null, as each call goes through it. The writer is held by reference
// and must outlive this shape.
MirroredShape::MirroredShape(std::unique_ptr<EdgeShape> raster, DrawSVGImpl& svg)
    : raster_(std::move(raster)), svg_(svg)
{
}

void MirroredShape::addLine(double x1, double y1, double x2, double y2, uint32_t colour, bool continued)
{
    raster_->addLine(x1, y1, x2, y2, colour, continued);
    recorder_.addLine(x1, y1, x2, y2, colour, continued);
}

void MirroredShape::addArc(int cx, int cy, int rx, int ry, double a1, double a2, double x1, double y1, double x2,
                           double y2, uint32_t colour, bool continued)
{
    raster_->addArc(cx, cy, rx, ry, a1, a2, x1, y1, x2, y2, colour, continued);
    recorder_.addArc(cx, cy, rx, ry, a1, a2, x1, y1, x2, y2, colour, continued);
}

void MirroredShape::addEllipseEdge(int cx, int cy, int rx, int ry, double x1, double y1, double x2, double y2,
                                   uint32_t colour)
{
    raster_->addEllipseEdge(cx, cy, rx, ry, x1, y1, x2, y2, colour);
    recorder_.addEllipseEdge(cx, cy, rx, ry, x1, y1, x2, y2, colour);
}

void MirroredShape::rasterize(uint32_t fill, bool inset, bool noOutline)
{
    raster_->rasterize(fill, inset, noOutline);
    recorder_.rasterize(svg_, fill, inset, noOutline);
}

// The wrapper takes over the raster shape and is bound to this writer.
std::unique_ptr<EdgeShape> DrawSVGImpl::mirroredShape(std::unique_ptr<EdgeShape> raster)
{
    return std::make_unique<MirroredShape>(std::move(raster), *this);
}

}  // namespace pv

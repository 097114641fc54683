// Mark lines and zones of an axis, drawn across the plot region at their
// passes of the XY drawing sequence.

#include "chartlib/chart/Alignment.h"
#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/AxisPainter.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

namespace {

// A position along the axis held to the axis's own stretch.
int clampToAxis(int c, int length)
{
    if (length > 0) {
        c = std::clamp(c, 0, length);
        return c < 1 ? 0 : c;
    }
    return std::clamp(c, length, 0);
}

bool hasVisibleLabel(MarkImpl& mk)
{
    const char* text = mk.getText();
    return text && *text && mk.getFontColor() != kTransparent;
}

}  // namespace

void AxisPainter::placeMarkLineLabel(MarkImpl& mk, int x, int y, int dx, int dy, bool behind)
{
    if (behind) {
        x += dx;
        y -= dy;
    }
    mk.setPos(x, y);
}

void AxisPainter::drawVerticalAxisMarks(DrawArea* surface, int x, int y, int width, int dx, int dy, bool onTop,
                                        bool farSide)
{
    if (!surface) return;
    const bool table = axis_.getLabelTable() != nullptr;
    const bool depth = dx > 0 || dy > 0;
    for (auto& mkPtr : marks_) {
        MarkImpl& mk = *mkPtr;
        if (mk.isDrawOnTop() != onTop || !mk.markInRange()) continue;
        const int h = y - axis_.getCoor(mk.getValue());
        const int lw = mk.getLineWidth();
        const uint32_t color = mk.getMarkColor();
        if (mk.isLineVisible()) {
            if (onTop && !farSide) {
                surface->line(x, h, x + width + dx, h, color, lw);
            } else if (onTop) {
                surface->line(x, h, x + width, h, color, lw);
                if (depth) surface->line(x + width, h, x + width + dx, h - dy, color, lw);
            } else {
                surface->line(x + dx, h - dy, x + width + dx, h - dy, color, lw);
                if (depth) surface->line(x, h, x + dx, h - dy, color, lw);
            }
        }
        const bool atAxis = (noAxisLine || mk.hasDefaultAlignment()) && !table;
        if (atAxis || !hasVisibleLabel(mk)) continue;
        const int a = mk.hasDefaultAlignment() ? (sideCode == 6 ? 9 : 7) : mk.getAlignment();
        placeMarkLineLabel(mk, x + alignOffsetX(width - 1, a) + 1, h - lw / 2 + alignOffsetY(lw, a), dx, dy,
                           !onTop);
        mk.setAnchor(0, 0, flipAlignmentY(a));
        mk.paintAligned(surface, a);
    }
}

void AxisPainter::drawHorizontalAxisMarks(DrawArea* surface, int x, int y, int height, int dx, int dy, bool onTop,
                                          bool farSide)
{
    if (!surface) return;
    const bool table = axis_.getLabelTable() != nullptr;
    const bool depth = dx > 0 || dy > 0;
    const int top = y - height;
    for (auto& mkPtr : marks_) {
        MarkImpl& mk = *mkPtr;
        if (mk.isDrawOnTop() != onTop || !mk.markInRange()) continue;
        const int h = x + axis_.getCoor(mk.getValue());
        const int lw = mk.getLineWidth();
        const uint32_t color = mk.getMarkColor();
        if (mk.isLineVisible()) {
            if (onTop && !farSide) {
                surface->line(h, y, h, top - dy, color, lw);
            } else if (onTop) {
                surface->line(h, y, h, top, color, lw);
                if (depth) surface->line(h, top, h + dx, top - dy, color, lw);
            } else {
                surface->line(h + dx, y - dy, h + dx, top - dy, color, lw);
                if (depth) surface->line(h, y, h + dx, y - dy, color, lw);
            }
        }
        const bool atAxis = (noAxisLine || mk.hasDefaultAlignment()) && !table;
        if (atAxis || !hasVisibleLabel(mk)) continue;
        const int a = mk.hasDefaultAlignment() ? (sideCode == 8 ? 7 : 1) : mk.getAlignment();
        placeMarkLineLabel(mk, h + alignOffsetX(lw, a) - lw / 2, top + alignOffsetY(height - 1, a) + 1, dx, dy,
                           !onTop);
        mk.setAnchor(0, 0, flipAlignmentX(a));
        mk.paintAligned(surface, a);
    }
}

void AxisPainter::drawVerticalAxisZones(DrawArea* surface, int x, int y, int width, int dx, int dy)
{
    if (!surface) return;
    const int length = axis_.getLength();
    for (const Zone& z : zones_) {
        const int c1 = clampToAxis(axis_.getCoor(z.startValue), length);
        const int c2 = clampToAxis(axis_.getCoor(z.endValue), length);
        surface->rect(x + dx, y - std::max(c1, c2) - dy, x + width + dx, y - std::min(c1, c2) - dy, z.color, z.color);
        if (dx > 0 || dy > 0) surface->surface(x, y - c1, x, y - c2, dx, dy, z.color, z.color);
    }
}

void AxisPainter::drawHorizontalAxisZones(DrawArea* surface, int x, int y, int height, int dx, int dy)
{
    if (!surface) return;
    const int length = axis_.getLength();
    for (const Zone& z : zones_) {
        const int c1 = clampToAxis(axis_.getCoor(z.startValue), length);
        const int c2 = clampToAxis(axis_.getCoor(z.endValue), length);
        surface->rect(x + dx + std::min(c1, c2), y - height - dy, x + dx + std::max(c1, c2), y - dy, z.color, z.color);
        if (dx > 0 || dy > 0) surface->surface(x + c1, y, x + c2, y, dx, dy, z.color, z.color);
    }
}

// The circles and rings of a polar chart's radius axis are drawn with the
// polar grid, which is not built yet; the marks and zones are kept.
void AxisPainter::drawRadialMarks(DrawArea*, int, int, int, const double*, bool) {}
void AxisPainter::drawRadialZones(DrawArea*, int, int, int, const double*) {}

}  // namespace pv

// Mark lines and zones of an axis, drawn across the plot region at their
// passes of the XY drawing sequence.

#include "chartlib/chart/Alignment.h"
#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/AxisPainter.h"
#include "chartlib/chart/PolarGrid.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

namespace {

// A position along the axis held to the axis's own stretch.
int clampToAxis(int c, int length)
{
    // The length is negative when the axis runs toward falling coordinates, and std::clamp needs
    // its low bound no greater than its high one, so the bounds trade places. Length 200 turns 250
    // into 200; length -200 turns 30 into 0.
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

// Sets the position and leaves the anchor to the caller. A label behind the plot moves with its
// line onto the back wall, right by dx and up by dy, since y grows downward.
void AxisPainter::placeMarkLineLabel(MarkImpl& mk, int x, int y, int dx, int dy, bool behind)
{
    if (behind) {
        x = clampPixel(0.0 + x + dx);
        y = clampPixel(0.0 + y - dy);
    }
    mk.setPos(x, y);
}

// One call handles one pass: marks whose draw-on-top flag differs from onTop are left to the other
// pass, and marks out of range are skipped in both. The label test below mirrors
// AxisPainter::markShownAtAxis, so that a label is not painted both here and beside the axis.
void AxisPainter::drawVerticalAxisMarks(DrawArea* surface, int x, int y, int width, int dx, int dy, bool onTop,
                                        bool farSide)
{
    if (!surface) return;
    const bool table = axis_.getLabelTable() != nullptr;
    const bool depth = dx > 0 || dy > 0;
    for (auto& mkPtr : marks_) {
        MarkImpl& mk = *mkPtr;
        if (mk.isDrawOnTop() != onTop || !mk.markInRange()) continue;
        const int h = clampPixel(0.0 + y - axis_.getCoor(mk.getValue()));
        const int lw = mk.getLineWidth();
        const uint32_t color = mk.getMarkColor();
        if (mk.isLineVisible()) {
            if (onTop && !farSide) {
                surface->line(x, h, 0.0 + x + width + dx, h, color, lw);
            } else if (onTop) {
                surface->line(x, h, 0.0 + x + width, h, color, lw);
                if (depth) surface->line(0.0 + x + width, h, 0.0 + x + width + dx, 0.0 + h - dy, color, lw);
            } else {
                // In the pass behind the data the line lies on the back wall, and a slanted piece
                // joins it to the front of the axis at (x, h).
                surface->line(0.0 + x + dx, 0.0 + h - dy, 0.0 + x + width + dx, 0.0 + h - dy, color, lw);
                if (depth) surface->line(x, h, 0.0 + x + dx, 0.0 + h - dy, color, lw);
            }
        }
        // Labels at the axis belong to AxisPainter::paint, which places them along with the tick
        // labels. With a label table that function paints the table instead, so those labels have
        // to be drawn here.
        const bool atAxis = (noAxisLine || mk.hasDefaultAlignment()) && !table;
        if (atAxis || !hasVisibleLabel(mk)) continue;
        const int a = mk.hasDefaultAlignment() ? (sideCode == 6 ? 9 : 7) : mk.getAlignment();
        placeMarkLineLabel(mk, clampPixel(0.0 + x + alignOffsetX(width - 1, a) + 1), clampPixel(0.0 + h - lw / 2 + alignOffsetY(lw, a)), dx, dy,
                           !onTop);
        mk.setAnchor(0, 0, flipAlignmentY(a));
        mk.paintAligned(surface, a);
    }
}

// Works like the vertical form with the directions exchanged: a mark stands at x plus its
// coordinate, and its line runs from y up to top.
void AxisPainter::drawHorizontalAxisMarks(DrawArea* surface, int x, int y, int height, int dx, int dy, bool onTop,
                                          bool farSide)
{
    if (!surface) return;
    const bool table = axis_.getLabelTable() != nullptr;
    const bool depth = dx > 0 || dy > 0;
    const int top = clampPixel(0.0 + y - height);
    for (auto& mkPtr : marks_) {
        MarkImpl& mk = *mkPtr;
        if (mk.isDrawOnTop() != onTop || !mk.markInRange()) continue;
        const int h = clampPixel(0.0 + x + axis_.getCoor(mk.getValue()));
        const int lw = mk.getLineWidth();
        const uint32_t color = mk.getMarkColor();
        if (mk.isLineVisible()) {
            if (onTop && !farSide) {
                surface->line(h, y, h, 0.0 + top - dy, color, lw);
            } else if (onTop) {
                surface->line(h, y, h, top, color, lw);
                if (depth) surface->line(h, top, 0.0 + h + dx, 0.0 + top - dy, color, lw);
            } else {
                surface->line(0.0 + h + dx, 0.0 + y - dy, 0.0 + h + dx, 0.0 + top - dy, color, lw);
                if (depth) surface->line(h, y, 0.0 + h + dx, 0.0 + y - dy, color, lw);
            }
        }
        const bool atAxis = (noAxisLine || mk.hasDefaultAlignment()) && !table;
        if (atAxis || !hasVisibleLabel(mk)) continue;
        // A default alignment gets this far only with a label table, because atAxis is true for it
        // otherwise.
        const int a = mk.hasDefaultAlignment() ? (sideCode == 8 ? 7 : 1) : mk.getAlignment();
        placeMarkLineLabel(mk, clampPixel(0.0 + h + alignOffsetX(lw, a) - lw / 2), clampPixel(0.0 + top + alignOffsetY(height - 1, a) + 1), dx, dy,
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
        // The ends are clamped before they are sorted, so a zone partly outside the axis is cut
        // and one wholly outside shrinks to no height. With length 200, ends 50 and 250 become 50
        // and 200; with y 300 and no depth the rectangle runs from 100 to 250.
        const int c1 = clampToAxis(axis_.getCoor(z.startValue), length);
        const int c2 = clampToAxis(axis_.getCoor(z.endValue), length);
        surface->rect(clampPixel(0.0 + x + dx), clampPixel(0.0 + y - std::max(c1, c2) - dy),
                      clampPixel(0.0 + x + width + dx), clampPixel(0.0 + y - std::min(c1, c2) - dy), z.color, z.color);
        // With depth the rectangle sits on the back wall, and this strip carries the zone back to
        // it from the axis edge.
        if (dx > 0 || dy > 0) surface->surface(x, 0.0 + y - c1, x, 0.0 + y - c2, dx, dy, z.color, z.color);
    }
}

void AxisPainter::drawHorizontalAxisZones(DrawArea* surface, int x, int y, int height, int dx, int dy)
{
    if (!surface) return;
    const int length = axis_.getLength();
    for (const Zone& z : zones_) {
        const int c1 = clampToAxis(axis_.getCoor(z.startValue), length);
        const int c2 = clampToAxis(axis_.getCoor(z.endValue), length);
        surface->rect(clampPixel(0.0 + x + dx + std::min(c1, c2)), clampPixel(0.0 + y - height - dy),
                      clampPixel(0.0 + x + dx + std::max(c1, c2)), clampPixel(0.0 + y - dy), z.color, z.color);
        if (dx > 0 || dy > 0) surface->surface(0.0 + x + c1, y, 0.0 + x + c2, y, dx, dy, z.color, z.color);
    }
}

// A radius axis's marks are grid circles (or polygons through the spokes)
// at their radius; their labels are the angled painter's.
void AxisPainter::drawRadialMarks(DrawArea* surface, int cx, int cy, int angleCount, const double* angles,
                                  bool onTop)
{
    if (!surface) return;
    for (auto& mk : marks_) {
        // No labels are painted here, so a mark without a visible line has nothing to draw. The
        // axis coordinate serves directly as the radius.
        if (mk->isDrawOnTop() != onTop || !mk->markInRange() || !mk->isLineVisible()) continue;
        drawPolarGridCircle(surface, cx, cy, axis_.getCoor(mk->getValue()), angleCount, angles, mk->getMarkColor(),
                            mk->getLineWidth());
    }
}

// Zones are bands between their radii, held to the axis; later zones paint
// over earlier ones.
void AxisPainter::drawRadialZones(DrawArea* surface, int cx, int cy, int angleCount, const double* angles)
{
    if (!surface) return;
    const int length = axis_.getLength();
    for (const Zone& z : zones_) {
        const int c1 = clampToAxis(axis_.getCoor(z.startValue), length);
        const int c2 = clampToAxis(axis_.getCoor(z.endValue), length);
        fillPolarGridBand(surface, cx, cy, std::min(c1, c2), std::max(c1, c2), angleCount, angles, z.color);
    }
}

}  // namespace pv

/*
 * Draws an axis of the 3-D box by laying it out in the box's own coordinates and projecting the
 * finished points to pixels. frameOf turns the axis's origin and side code into a start, a
 * direction and a tick direction, and screenPoint places the ticks, labels and line ends from that
 * frame. Ticks with labels are one pass, the line with its title another, and neither needs the
 * other to have run.
 */
#include "chartlib/charttypes/SurfaceAxis3D.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/AxisPainter.h"
#include "chartlib/charttypes/Projection3D.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/TTFText.h"

namespace pv {

namespace {

// The start, direction and tick direction of a projected axis, in model
// coordinates.
struct AxisFrame {
    // The along and tick vectors have length 1, so distances along them are plain model units.
    Point3D start, along, tick;
};

AxisFrame frameOf(const AxisPainter& p)
{
    // A side code of 2 gives ticks along -x and -2 gives +x, both on an axis running up. For codes
    // 1 and 4 the sign has no effect; there the origin's height decides.
    AxisFrame f;
    f.start = {double(p.originX) + p.offsetX, double(p.originY) + p.offsetY, double(p.originZ)};
    const int side = std::abs(p.sideCode);
    const double sign = p.sideCode < 0 ? -1 : 1;
    const double up = p.originY != 0 ? 1 : -1;
    switch (side) {
    case 1: f.along = {1, 0, 0}; f.tick = {0, up, 0}; break;
    case 2: f.along = {0, 1, 0}; f.tick = {-sign, 0, 0}; break;
    case 3: f.along = {0, 1, 0}; f.tick = {0, 0, -sign}; break;
    default: f.along = {0, 0, -1}; f.tick = {0, up, 0}; break;
    }
    return f;
}

// The screen position of the model point start + along * p + tick * d.
void screenPoint(const Projection3D& proj, const AxisFrame& f, double p, double d, double& x, double& y)
{
    // Works on a copy, since both the scaled additions and project change the point they are
    // called with.
    Point3D q = f.start;
    q.addScaledPoint(f.along, p).addScaledPoint(f.tick, d);
    proj.project(q);
    x = proj.toPixelX(q.x);
    y = proj.toPixelY(q.y);
}

// The anchor that keeps a box on the far side of a point from the axis:
// the screen direction in which the ticks point.
int anchorAway(double dx, double dy)
{
    // The larger screen component decides, and a tie counts as horizontal: (8, -3) gives 4, (2,
    // -9) gives 2.
    if (std::fabs(dx) >= std::fabs(dy)) return dx >= 0 ? 4 : 6;
    return dy >= 0 ? 8 : 2;
}

void tickDirection(const Projection3D& proj, const AxisFrame& f, double& dx, double& dy)
{
    // Measured at the axis start only. The length depends on the projection, so callers may use
    // just the direction.
    double x0, y0, x1, y1;
    screenPoint(proj, f, 0, 0, x0, y0);
    screenPoint(proj, f, 0, 10, x1, y1);
    dx = x1 - x0;
    dy = y1 - y0;
}

}  // namespace

void drawTicks3D(Axis* axis, const Projection3D& projection, DrawArea* surface, int thickness)
{
    // A null axis, or one that is not an AxisImpl, also ends here and draws nothing.
    auto* impl = dynamic_cast<AxisImpl*>(axis);
    if (!impl || !surface) return;
    AxisPainter& p = impl->painter();
    const AxisFrame f = frameOf(p);
    double tdx, tdy;
    tickDirection(projection, f, tdx, tdy);
    const int anchor = anchorAway(tdx, tdy);
    const bool labelsShown = p.labelStyle.getFontColor() != kTransparent;
    std::unique_ptr<TextBoxImpl2> label;
    for (double v : axis->getTicks()) {
        if (!axis->isInRange(v)) continue;
        LabelEntry* e = axis->findLabel(v);
        if (!e) continue;
        const double at = axis->getExactCoor(v);
        const bool minor = (e->flags & kLabelMinorTick) != 0;
        const int length = minor ? p.minorTickLength : p.majorTickLength;
        if (!(e->flags & kLabelNoTick) && length != 0) {
            // Minor ticks fall back to the major colour and width, each on its own, when theirs
            // holds the unset marker.
            const uint32_t colour = minor && p.minorTickColor != 0xFFFFFFFFu ? p.minorTickColor : p.majorTickColor;
            const int width = minor && p.minorTickWidth != -1 ? p.minorTickWidth : p.majorTickWidth;
            double x0, y0, x1, y1;
            screenPoint(projection, f, at, thickness, x0, y0);
            screenPoint(projection, f, at, thickness + length, x1, y1);
            if (width > 0 && colour != kTransparent) surface->line(x0, y0, x1, y1, colour, width);
        }
        if (!labelsShown || (e->flags & kLabelNoText) || e->text.empty()) continue;
        double x, y;
        // Measured from the major tick length for minor labels too, so all labels line up; inward
        // (negative) ticks count as 0. Thickness 5, tick 4 and gap 3 put a tick from 5 to 9 and
        // its label at 12.
        screenPoint(projection, f, at, thickness + std::max(p.majorTickLength, 0) + p.labelGap, x, y);
        // One copy of the style serves all labels, made only when the first is needed; the axis's
        // own style stays unchanged.
        if (!label) label = std::make_unique<TextBoxImpl2>(static_cast<const TextBoxImpl2&>(p.labelStyle));
        label->setText(e->text.c_str());
        label->setPos(roundPixel(x), roundPixel(y));
        label->setAnchor(0, 0, p.labelStyle.hasAlignment() ? p.labelStyle.getAlignment() : anchor);
        label->paint(surface);
    }
}

void drawAxisLine3D(Axis* axis, const Projection3D& projection, DrawArea* surface, int thickness)
{
    auto* impl = dynamic_cast<AxisImpl*>(axis);
    if (!impl || !surface) return;
    AxisPainter& p = impl->painter();
    const AxisFrame f = frameOf(p);
    const int length = axis->getLength();
    double x0, y0, x1, y1;
    screenPoint(projection, f, 0, 0, x0, y0);
    screenPoint(projection, f, length, 0, x1, y1);
    if (p.axisWidth > 0 && p.axisColor != kTransparent) surface->line(x0, y0, x1, y1, p.axisColor, p.axisWidth);

    const char* text = p.title.getText();
    if (!text || !*text) return;
    // The title sits beyond the labels, beside the middle of the axis.
    double tdx, tdy;
    tickDirection(projection, f, tdx, tdy);
    const bool acrossScreen = std::fabs(tdx) >= std::fabs(tdy);
    // Stays 0 when labels are hidden, which lets the title move closer.
    int labelRoom = 0;
    if (p.labelStyle.getFontColor() != kTransparent) {
        TextBoxImpl2 label(static_cast<const TextBoxImpl2&>(p.labelStyle));
        for (double v : axis->getTicks()) {
            const LabelEntry* e = axis->isInRange(v) ? axis->findLabel(v) : nullptr;
            if (!e || (e->flags & kLabelNoText) || e->text.empty()) continue;
            label.setText(e->text.c_str());
            labelRoom = std::max(labelRoom, acrossScreen ? label.getWidth() : label.getHeight());
        }
    }
    double x, y;
    screenPoint(projection, f, length / 2.0, thickness + std::max(p.majorTickLength, 0) + p.labelGap, x, y);
    const double n = std::hypot(tdx, tdy);
    const double shift = labelRoom + p.titleGap;
    // The shift is in screen pixels: direction (3, 4) and shift 20 move the title by (12, 16). A
    // tick direction that projects to a single point has n = 0 and must not be divided by.
    if (n > 0) {
        x += tdx / n * shift;
        y += tdy / n * shift;
    }
    p.title.setPos(roundPixel(x), roundPixel(y));
    p.title.setAnchor(0, 0, anchorAway(tdx, tdy));
    p.title.paint(surface);
}

}  // namespace pv

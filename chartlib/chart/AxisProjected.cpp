// Projected axes: the axes of a 3-D surface chart, running along an edge of
// its box and drawn through the chart's projection. The magnitude of the
// side code (1 to 4) picks the axis direction in the scene and the
// direction of its ticks; a negative code turns the ticks of the upright
// axes (2 and 3) round.

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/AxisPainter.h"
#include "chartlib/chart/ChartPi.h"
#include "chartlib/chart/DrawnLabel.h"
#include "chartlib/draw/surface/DrawArea.h"

#include <algorithm>
#include <cmath>

namespace pv {

namespace {

// Draws a projected axis in two calls that share state. drawAxis3D builds a ProjectedFrame from
// the side code, origin and view, places the mark labels, draws ticks and the tick labels that
// miss the marks, then paints the marks and places the title beyond the label rectangles it kept.
// drawAxisLine3D builds its own frame, draws the line and paints the title where the earlier call
// left it, so it has to run second. Lengths are laid out in scene coordinates and projected point
// by point; anchors and title distances are worked out in image pixels.
const double kSin80 = std::sin(80 * kChartPi / 180);
// About 0.174, with kSin80 about 0.985: they bound the directions within 10 degrees of upright and
// of level.
const double kCos80 = std::cos(80 * kChartPi / 180);

ScenePoint along(ScenePoint p, ScenePoint d, double t) { return {p.x + d.x * t, p.y + d.y * t, p.z + d.z * t}; }

// Turns an anchor of the bottom row into the top row and back.
int mirrorRows(int anchor)
{
    // So 1 becomes 7 and 8 becomes 2; the middle row, 4 to 6, comes back unchanged.
    if (anchor >= 1 && anchor <= 3) return anchor + 6;
    if (anchor >= 7 && anchor <= 9) return anchor - 6;
    return anchor;
}

// The box must already be positioned and anchored. The leading 0.0 makes the sums double, so a
// far-off box is clamped instead of overflowing int.
PixelRect rectOf(TextBoxImpl2& box)
{
    const int left = box.getLeftX(), top = box.getTopY();
    return {left, top, clampPixel(0.0 + left + box.getWidth()), clampPixel(0.0 + top + box.getHeight())};
}

// Strict comparisons fit the exclusive edges: a box ending at 20 and one starting at 20 only touch
// and do not overlap.
bool overlaps(const PixelRect& a, const PixelRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

// The geometry of one drawing pass. It borrows the view, so it must not outlive the call that
// built it.
struct AxisPainter::ProjectedFrame {
    const AxisProjection* view = nullptr;
    int magnitude = 1;
    int sign = 1;            // of the side code
    ScenePoint start, direction, tick;
    int extra = 0;           // pixels the ticks and labels are pushed out
    double length = 0;
    // Both stay 0 when the axis is seen end on or its projection is not finite;
    // placeProjectedTitle tests for that.
    double dx = 0, dy = 0;   // unit direction of the axis in the image

    ScenePoint at(double p) const { return along(start, direction, p); }
    double pixelX(ScenePoint p) const { return view->toPixelX(view->project(p).x); }
    double pixelY(ScenePoint p) const { return view->toPixelY(view->project(p).y); }
};

AxisPainter::ProjectedFrame AxisPainter::projectedFrame(const AxisProjection& view, int extraOffset)
{
    ProjectedFrame f;
    f.view = &view;
    // Widened so that negating the lowest int is defined. The clamp turns code 0 into 1 and 7 into
    // 4.
    const long long code = sideCode;
    f.magnitude = static_cast<int>(std::clamp(code < 0 ? -code : code, 1LL, 4LL));
    f.sign = sideCode < 0 ? -1 : 1;
    f.start = {0.0 + originX + offsetX, 0.0 + originY + offsetY, 0.0 + originZ};
    // Ticks of the level axes (1 and 4) follow the origin's y, not the sign of the code; for them
    // the sign picks the side of labels and title.
    const double upOrDown = originY != 0 ? 1 : -1;
    switch (f.magnitude) {
    case 1: f.direction = {1, 0, 0}; f.tick = {0, upOrDown, 0}; break;
    case 2: f.direction = {0, 1, 0}; f.tick = {-1.0 * f.sign, 0, 0}; break;
    case 3: f.direction = {0, 1, 0}; f.tick = {0, 0, -1.0 * f.sign}; break;
    default: f.direction = {0, 0, -1}; f.tick = {0, upOrDown, 0}; break;
    }
    f.extra = extraOffset;
    f.length = axis_.getLength();
    // The image direction comes from the projected ends: a difference of (30, -40) has norm 50 and
    // gives (0.6, -0.8).
    const double ex = f.pixelX(f.at(f.length)) - f.pixelX(f.start), ey = f.pixelY(f.at(f.length)) - f.pixelY(f.start);
    const double norm = std::hypot(ex, ey);
    if (norm > 0 && std::isfinite(norm)) {
        f.dx = ex / norm;
        f.dy = ey / norm;
    }
    return f;
}

void AxisPainter::drawProjectedTick(DrawArea* surface, const ProjectedFrame& f, double p, double length,
                                    uint32_t color, int width)
{
    // Both ends are projected separately, so the view can shorten or slant the tick. A negative
    // length runs to the other side of the axis.
    const ScenePoint a = f.at(p), b = along(a, f.tick, length);
    surface->line(f.pixelX(a), f.pixelY(a), f.pixelX(b), f.pixelY(b), color, width);
}

int AxisPainter::placeProjectedLabel(const ProjectedFrame& f, TextBoxImpl2& box, double p)
{
    const ScenePoint rotatedTick = f.view->rotate(f.tick);
    int anchor;
    double x, y;
    // Upright axes take the gap in the scene along the tick; the level axes below add it in pixels
    // after projection.
    if (f.magnitude == 2 || f.magnitude == 3) {
        const ScenePoint q = along(f.at(p), f.tick, 0.0 + f.extra + majorTick() + gap());
        x = f.pixelX(q);
        y = f.pixelY(q);
        anchor = rotatedTick.x >= 0 ? 4 : 6;
    } else {
        const ScenePoint q = along(f.at(p), f.tick, 0.0 + f.extra + majorTick());
        x = f.pixelX(q);
        y = f.pixelY(q);
        // The clamp keeps rounding just above 1 from giving the square root below a negative
        // argument. share near 1 means the turned axis runs level, near 0 that it does not run
        // sideways.
        const double share = std::clamp(std::fabs(f.view->rotate(f.direction).x), 0.0, 1.0);
        const double v = std::sqrt(1 - share * share);
        const bool up = rotatedTick.y > 0;
        if (share >= kSin80) {
            // Nearly horizontal: the label below (or above) the tick.
            anchor = up ? 2 : 8;
            y += up ? -gap() : gap();
        } else if (share <= kCos80) {
            // Nearly vertical: beside the tick, on the side code's side.
            anchor = f.sign > 0 ? 1 : 3;
            if (up) anchor = mirrorRows(anchor);
            x += f.sign * gap();
        } else {
            anchor = f.sign > 0 ? 7 : 9;
            if (up) anchor = mirrorRows(anchor);
            // Between the limits the label slides from beside the tick to below it. With share
            // 0.6, font height 10 and gap 1, z is 4.8 rounded to 5 and the sideways shift 0.8 *
            // 4.6 = 3.68 rounded to 4.
            const double z = roundHalfUp(1.35 * box.getFontHeight() * (1 - share) - share * gap());
            y += up ? z : -z;
            x += f.sign * roundHalfUp(v * (6 * share + gap()));
        }
    }
    box.setPos(roundPixel(x), roundPixel(y));
    box.setAnchor(0, 0, anchor);
    // A set alignment changes only how the text is aligned; the box keeps the anchor chosen here.
    return labelStyle.hasAlignment() ? labelStyle.getAlignment() : anchor;
}

void AxisPainter::placeProjectedTitle(const ProjectedFrame& f, const std::vector<PixelRect>& labels)
{
    const double mx = f.pixelX(f.at(f.length / 2)), my = f.pixelY(f.at(f.length / 2));
    const ScenePoint tickEnd = along(f.at(f.length / 2), f.tick, 0.0 + f.extra + majorTick());
    const double tx = f.pixelX(tickEnd) - mx, ty = f.pixelY(tickEnd) - my;
    // The unit normal of the axis in the image on its tick side; the
    // title clears the farthest label along it.
    double nx = -f.dy, ny = f.dx;
    // An axis seen end on has no normal, so the tick's image direction stands in, or straight down
    // when the tick vanishes too.
    if (nx == 0 && ny == 0) {
        const double t = std::hypot(tx, ty);
        nx = t > 0 ? tx / t : 0;
        ny = t > 0 ? ty / t : 1;
    } else if (nx * tx + ny * ty < 0) {
        nx = -nx;
        ny = -ny;
    }
    // Starts at the tick end, so a title without labels still clears the ticks.
    double reach = std::max(0.0, nx * tx + ny * ty);
    for (const PixelRect& r : labels) {
        // Any corner may be the farthest along a slanted normal, so all four are tried. With
        // normal (0, 1), my 200 and a label bottom at 230, reach is 30, and a titleGap of 3 puts
        // the title at y 233.
        for (double cx : {0.0 + r.left, 0.0 + r.right})
            for (double cy : {0.0 + r.top, 0.0 + r.bottom}) reach = std::max(reach, nx * (cx - mx) + ny * (cy - my));
    }
    const double distance = reach + titleGap;
    double x = mx + nx * distance, y = my + ny * distance;
    int anchor;
    const bool upright = f.magnitude == 2 || f.magnitude == 3;
    const int code = title.position();
    // Codes 4 and 6 both mean beside the axis; which side follows the turned tick, where the
    // labels are. The default angles set here give way to an angle the user set.
    if (upright && (code == 4 || code == 6)) {
        title.setDefaultAngle(90);
        anchor = f.view->rotate(f.tick).x >= 0 ? 4 : 6;
    } else if (upright) {
        // Level, two label heights beyond the end the view brings nearer.
        title.setDefaultAngle(0);
        const bool farEnd = f.view->rotate(f.direction).z >= 0;
        const double endX = f.pixelX(f.at(farEnd ? f.length : 0)), endY = f.pixelY(f.at(farEnd ? f.length : 0));
        const double out = farEnd ? 1 : -1, beyond = 2 * labelStyle.getFontHeight();
        // Replaces the position found from the labels. Multiplying by out points away from the
        // axis at either end.
        x = endX + out * f.dx * beyond;
        y = endY + out * f.dy * beyond;
        // Image y grows downward, so a step that is not positive goes up, and the bottom-row
        // anchor lets the text extend away from the axis.
        const bool above = out * f.dy <= 0;
        const bool right = tx >= 0;
        anchor = above ? (right ? 1 : 3) : (right ? 7 : 9);
    } else {
        title.setDefaultAngle(0);
        const bool labelsAbove = ny < 0;
        // Measured in the image, unlike the label rule. An end-on axis has dy 0 and lands in this
        // first case; the next one takes axes at 60 degrees or steeper.
        if (std::fabs(f.dy) <= kCos80) anchor = labelsAbove ? 2 : 8;
        else if (std::fabs(f.dx) <= 0.5) anchor = f.sign > 0 ? 4 : 6;
        else anchor = labelsAbove ? mirrorRows(f.sign > 0 ? 7 : 9) : (f.sign > 0 ? 7 : 9);
    }
    title.setPos(roundPixel(x), roundPixel(y));
    title.setAnchor(0, 0, anchor);
    // Kept for drawAxisLine3D, which paints the title with it as alignment.
    projectedTitleAnchor_ = anchor;
}

void AxisPainter::drawAxis3D(DrawArea* surface, const AxisProjection& view, int extraOffset)
{
    if (!surface) return;
    releaseCachedBoxes();
    const std::vector<double> ticks = axis_.getTicks();
    const char* titleText = title.getText();
    const bool blankTitle = !titleText || !*titleText;
    if (!hasData && marks_.empty() && blankTitle && ticks.empty()) return;
    const ProjectedFrame f = projectedFrame(view, extraOffset);

    // Mark labels are placed before any tick label so that they win: a tick label overlapping one
    // is dropped. The alignments wait here until the marks are painted in the last loop.
    std::vector<PixelRect> markRects;
    std::vector<int> markAlignments(marks_.size(), 5);
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        MarkImpl& mk = *marks_[i];
        if (!angledMarkLabelShown(mk)) continue;
        const int alignment = placeProjectedLabel(f, mk, axis_.getExactCoor(mk.getValue()));
        markAlignments[i] = mk.hasDefaultAlignment() ? alignment : mk.getAlignment();
        markRects.push_back(rectOf(mk));
    }
    // The title clears the labels placed; their rectangles are kept, as
    // the labels drawn keep no glyphs to measure them by.
    std::vector<PixelRect> placed = markRects;

    const double tickOffset = axis_.getTickOffsetValue(), labelOffset = axis_.getLabelOffsetValue();
    const double extraTick = axis_.getExtraTickValue();
    const double majorLength = 0.0 + f.extra + majorTick();
    // The push-out is halved in whole numbers: extra 5 adds 2, so a minor tick of 3 reaches 5,
    // while a major tick of 4 reaches 9.
    const double minorLength = f.extra / 2 + 0.0 + minorTick();
    const bool labelsShown = labelStyle.getFontColor() != kTransparent;
    std::unique_ptr<TextBoxImpl2> label;
    for (double v : ticks) {
        LabelEntry* e = axis_.findLabel(v);
        if (!e) continue;
        if (!(e->flags & kLabelNoTick)) {
            const bool minor = (e->flags & kLabelMinorTick) != 0;
            // 0xFFFFFFFF as minor colour and -1 as minor width mean "same as the major tick".
            const uint32_t color = minor && minorTickColor != 0xFFFFFFFFu ? minorTickColor : majorTickColor;
            const int width = minor && minorTickWidth != -1 ? minorTickWidth : majorTickWidth;
            const int length = minor ? minorTick() : majorTick();
            const bool visible = color != kTransparent && length != 0 && width != 0;
            // The extra tick closes the near side of its value: with a tick offset of 0.5, value 0
            // gets this tick at -0.5 besides the usual one at 0.5. It takes the major style and is
            // not range checked.
            if (visible && v == extraTick && majorTick() != 0)
                drawProjectedTick(surface, f, axis_.getExactCoor(v - tickOffset), majorLength, majorTickColor,
                                  majorTickWidth);
            if (visible && axis_.isInRange(v + tickOffset))
                drawProjectedTick(surface, f, axis_.getExactCoor(v + tickOffset), minor ? minorLength : majorLength,
                                  color, width);
        }
        const double p = v + labelOffset;
        if (!labelsShown || (e->flags & kLabelNoText) || e->text.empty() || !axis_.isInRange(p)) continue;
        // Made on first need and reused while labels are rejected. A painted label is handed to
        // its entry, so the next one gets a fresh copy of the style.
        if (!label) label = std::make_unique<TextBoxImpl2>(static_cast<const TextBoxImpl2&>(labelStyle));
        label->setText(e->text.c_str());
        label->setAlignment(placeProjectedLabel(f, *label, axis_.getExactCoor(p)));
        const PixelRect r = rectOf(*label);
        // Tests against marks only; tick labels are not checked against one another.
        if (std::any_of(markRects.begin(), markRects.end(), [&](const PixelRect& m) { return overlaps(m, r); }))
            continue;
        label->paint(surface);
        placed.push_back(r);
        e->drawn = std::make_shared<const DrawnLabel>(std::move(label));
    }

    for (std::size_t i = 0; i < marks_.size(); ++i) {
        MarkImpl& mk = *marks_[i];
        if (!mk.markInRange()) continue;
        // The tick needs only a mark in range; the label has its own test, so a mark may show a
        // tick alone.
        if (mk.tickColor() != kTransparent && majorTick() != 0 && mk.getLineWidth() != 0)
            drawProjectedTick(surface, f, axis_.getExactCoor(mk.getValue()), majorLength, mk.tickColor(),
                              mk.getLineWidth());
        if (angledMarkLabelShown(mk)) mk.paintAligned(surface, markAlignments[i]);
    }
    // Comes last because it needs the rectangles of the labels actually drawn.
    if (!blankTitle) placeProjectedTitle(f, placed);
}

void AxisPainter::drawAxisLine3D(DrawArea* surface, const AxisProjection& view)
{
    if (!surface) return;
    // The push-out is 0 because the line uses only the start, direction and length of the frame.
    const ProjectedFrame f = projectedFrame(view, 0);
    const ScenePoint end = f.at(f.length);
    surface->line(f.pixelX(f.start), f.pixelY(f.start), f.pixelX(end), f.pixelY(end), axisColor, axisWidth);
    const char* text = title.getText();
    if (text && *text) title.paintAligned(surface, projectedTitleAnchor_);
}

}  // namespace pv

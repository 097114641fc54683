/*
 * Paints one axis, or just measures it when given no surface: both run the same layout, so the
 * room reserved matches what is drawn. The layout grows a box of offsets from the drawn origin,
 * first by the axis and its ticks, then by mark labels, then by tick labels that do not run into
 * those, and last by the title, which is placed against the box so far. An axis with a label table
 * sizes the table's cells to the axis instead. Side codes 2, 4, 6 and 8 mean below, left, right
 * and above, while measuring side 5 goes to the angled painter.
 */
#include "chartlib/chart/AxisPainter.h"

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/chart/DrawnLabel.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/VxMLTable.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace pv {

namespace {

// b for angles 15..75 (mod 180), c for 105..165, a otherwise.
int alignmentByAngle(double angle, int a, int b, int c)
{
    // std::fmod keeps the sign of its first argument, so -30 stays -30 and is brought to 150,
    // which gives c. The limits are exclusive: exactly 15 or 75 gives a.
    double r = std::fmod(angle, 180.0);
    if (r < 0) r += 180;
    if (r > 15 && r < 75) return b;
    if (r > 105 && r < 165) return c;
    return a;
}

bool nearCrossing(double position, int crossing)
{
    // The sentinel is tested first so that it is not taken for a position. The slack lets
    // positions one pixel apart match: 101 is near a crossing at 100, 102 is not.
    return crossing != kNoCrossing && std::fabs(position - crossing) <= 1.001;
}

// Grows the box by a text box placed on the surface, relative to (ox, oy).
void growByBox(AxisBox& box, TextBoxImpl2& text, int ox, int oy)
{
    const int left = clampPixel(0.0 + text.getLeftX() - ox), top = clampPixel(0.0 + text.getTopY() - oy);
    box.grow(left, top, clampPixel(0.0 + left + text.getWidth()), clampPixel(0.0 + top + text.getHeight()));
}

bool isBlankText(const char* text) { return !text || !*text; }

// The value after "*!" of a table style text, or false when it has none.
bool markedValue(TextBox* style, double& value)
{
    // A null style counts as unmarked, and value is left untouched on false. The text "*!12.5"
    // gives 12.5; a marker with no number after it still counts and gives 0, as strtod does.
    const char* text = style ? style->getText() : nullptr;
    if (!text || std::strncmp(text, "*!", 2) != 0) return false;
    value = std::strtod(text + 2, nullptr);
    return true;
}

}  // namespace

// A colour axis has a bar in place of a line, so axisWidth is the bar's width there. Setting
// hasData for it keeps paint from returning early when it has no ticks, marks or title. The axis
// is held by reference and must outlive the painter.
AxisPainter::AxisPainter(AxisImpl& axis, DrawArea* surface, bool colorAxis)
    : noAxisLine(colorAxis),
      hasData(colorAxis),
      axisWidth(colorAxis ? 15 : 1),
      labelGap(colorAxis ? 3 : 1),
      labelStyle(surface),
      title(surface),
      axis_(axis),
      surface_(surface)
{
    title.setFontStyle("bold");
    title.setFontSize(8);
}

int AxisPainter::defaultTickSpacing()
{
    // Spacing depends on how much of the axis a label covers. Flat text on an upright axis needs
    // just its height, hence 20, but 50 once turned to about 90 degrees; on a level axis flat text
    // needs 50 and turned text 20. An angled axis at 0 degrees counts as upright, one at 90 as
    // level.
    const double a = std::fmod(std::fabs(labelStyle.getFontAngle()), 180.0);
    const bool nearVertical =
        isVertical() || (sideCode == 5 && (angle <= 60 || angle >= 300 || (angle >= 120 && angle <= 240)));
    if (nearVertical) return a >= 75.1 && a <= 104.9 ? 50 : 20;
    return a >= 15 && a <= 165 ? 20 : 50;
}

AxisBox AxisPainter::measure()
{
    if (sideCode == 5) return paintAngled(nullptr);
    const bool vertical = isVertical();
    // Must be read before the origin is zeroed below, because the crossings are shifted by this
    // amount to keep their distance from the axis.
    const int along = vertical ? drawnY() : drawnX();
    // Crossing positions are absolute along the axis: they move with it.
    const auto moved = [&](int crossing) {
        // The sentinel passes through unshifted; otherwise it would turn into an ordinary position
        // and could match a label.
        return crossing == kNoCrossing ? crossing : clampPixel(0.0 + crossing - along);
    };
    const int saved[] = {originX, originY, offsetX, offsetY, crossingPos1, crossingPos2};
    // The layout runs as if the axis started at zero, so the place of the axis does not enter the
    // result. The members changed here are put back after the paint call.
    originX = originY = offsetX = offsetY = 0;
    crossingPos1 = moved(crossingPos1);
    crossingPos2 = moved(crossingPos2);
    const AxisBox box = paint(nullptr, vertical);
    originX = saved[0], originY = saved[1], offsetX = saved[2], offsetY = saved[3];
    crossingPos1 = saved[4], crossingPos2 = saved[5];
    return box;
}

int AxisPainter::thickness()
{
    // Counts the room on the outer side alone, held at zero or more. On side 6 a box from minX -2
    // to maxX 34 gives 34.
    const AxisBox box = measure();
    switch (sideCode) {
    case 2: return std::max(0, box.maxY);
    case 4: return std::max(0, -box.minX);
    case 6: return std::max(0, box.maxX);
    case 8: return std::max(0, -box.minY);
    default: return 0;
    }
}

MarkImpl* AxisPainter::addMark(double value, uint32_t lineColor, const std::string& text, const std::string& font,
                               double fontSize)
{
    auto mark = std::make_unique<MarkImpl>(&axis_, surface_);
    mark->setValue(value);
    mark->setMarkColor(lineColor);
    mark->setText(text.c_str());
    mark->setFontStyle(font.c_str(), 0);
    mark->setFontSize(fontSize);
    // The painter owns the mark. The pointer returned stays valid when more marks are added, since
    // the vector moves the unique_ptr and not the mark itself.
    marks_.push_back(std::move(mark));
    return marks_.back().get();
}

MarkImpl* AxisPainter::mark(int index)
{
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= marks_.size()) return nullptr;
    return marks_[static_cast<std::size_t>(index)].get();
}

// ---- geometry of labels ----------------------------------------------------

int AxisPainter::labelDistance() const
{
    // A label clears the tick when both lie on the same side: gap 1 and tick 5 give 6. With tick
    // -5 the tick points the other way and the gap of 1 is enough. Zero counts as positive.
    const bool sameSign = (gap() >= 0) == (majorTick() >= 0);
    return sameSign ? gap() + majorTick() : gap();
}

// Doubling and adding one makes a gap of 0 count as outward, where the plain product would be 0
// and have no side. A gap of -3 gives -5 and flips the side.
bool AxisPainter::labelsOnPositiveSide() const { return outward() * (2 * gap() + 1) > 0; }

// Anchors follow a keypad: 7, 8, 9 are the top row and 1, 2, 3 the bottom. The anchor is the part
// of the text facing the axis, so flat labels to the right hang by 4 and flat labels below by 8,
// while slanted ones hang by a corner.
int AxisPainter::anchorFor(double fontAngle, bool vertical, bool positive)
{
    if (vertical) return positive ? alignmentByAngle(fontAngle, 4, 1, 7) : alignmentByAngle(fontAngle, 6, 9, 3);
    return positive ? alignmentByAngle(fontAngle, 8, 9, 7) : alignmentByAngle(fontAngle, 2, 1, 3);
}

int AxisPainter::defaultLabelAlignment(double fontAngle) const { return anchorFor(fontAngle); }

void AxisPainter::placeLabelOnSide(TextBoxImpl2& box, bool vertical, bool positive, int dx, int dy)
{
    const int anchor = anchorFor(box.getFontAngle(), vertical, positive);
    const int h = static_cast<int>(box.getFontHeight());
    const int length = axis_.getLength();
    int x = clampPixel(0.0 + drawnX() + dx), y = clampPixel(0.0 + drawnY() + dy);
    if (vertical) {
        // Slanted text hangs by a corner, so it is moved half a text height along the axis to
        // bring the line of text over the tick. A height of 9 moves it by 5.
        if (anchor == 1 || anchor == 3) y += (h + 1) / 2;
        if (anchor == 7 || anchor == 9) y -= (h + 1) / 2;
        if ((anchor == 4 || anchor == 6) && (nearCrossing(y, crossingPos1) || nearCrossing(y, crossingPos2)))
            y += dy == -length ? box.getHeight() / 2 : -(box.getHeight() / 2);
    } else {
        if (anchor == 1 || anchor == 7) x -= (h + 1) / 2;
        if (anchor == 3 || anchor == 9) x += (h + 1) / 2;
        // A centred label at a crossing would lie on the other axis, so it moves half its width
        // aside: to the left at the far end, to the right elsewhere. With length 300 and width 20,
        // the label at 300 moves by -10 and the one at 0 by 10.
        if ((anchor == 2 || anchor == 8) && (nearCrossing(x, crossingPos1) || nearCrossing(x, crossingPos2)))
            x += dx == length ? -(box.getWidth() / 2) : box.getWidth() / 2;
    }
    box.setPos(x, y);
    box.setAnchor(0, 0, anchor);
}

// Rotated labels collide only near their anchored corner.
LabelSpan AxisPainter::labelSpanOnSide(TextBoxImpl2& box, bool vertical, bool positive)
{
    const int anchor = anchorFor(box.getFontAngle(), vertical, positive);
    LabelSpan span;
    if (vertical) {
        // The box must already have been placed, since the span is read from its position. Both
        // ends are inclusive: top 100 and height 40 give bottom 139, and with font height 10 and
        // anchor 1 the span is 129 to 139.
        const int top = box.getTopY(), bottom = clampPixel(0.0 + top + box.getHeight() - 1);
        const int fh = static_cast<int>(box.getFontHeight());
        if (anchor == 1 || anchor == 3) span = {clampPixel(0.0 + bottom - fh), bottom};
        else if (anchor == 7 || anchor == 9) span = {top, clampPixel(0.0 + top + fh)};
        else span = {top, bottom};
    } else {
        const int left = box.getLeftX(), right = clampPixel(0.0 + left + box.getWidth() - 1);
        const int fw = static_cast<int>(box.getFontWidth());
        if (anchor == 1 || anchor == 7) span = {left, clampPixel(0.0 + left + fw)};
        else if (anchor == 3 || anchor == 9) span = {clampPixel(0.0 + right - fw), right};
        else span = {left, right};
    }
    // An empty box would end one pixel before it starts, so the span is kept at one pixel at
    // least.
    if (span.high < span.low) span.high = span.low;
    return span;
}

// ---- lines and ticks -------------------------------------------------------

void AxisPainter::drawAxisLine(DrawArea* surface, bool vertical)
{
    // The length is added as a double because the sum may not fit an int. A negative length draws
    // the line the other way.
    const int x = drawnX(), y = drawnY(), length = axis_.getLength();
    if (vertical) surface->line(x, y, x, y - static_cast<double>(length), axisColor, axisWidth);
    else surface->line(x, y, x + static_cast<double>(length), y, axisColor, axisWidth);
}

void AxisPainter::drawTick(DrawArea* surface, bool vertical, int at, int length, uint32_t color, int width)
{
    if (!surface || color == kTransparent || length == 0 || width == 0) return;
    // A negative length turns the tick to the side opposite the labels' outward direction.
    const int m = outward();
    const int dir = length > 0 ? m : -m;
    // The tick clears the axis line by a pixel; without a line its far end
    // stops a pixel short instead.
    double inner = 0, outer = static_cast<double>(m) * length;
    // With outward 1 and length 5 the tick covers 1 to 5 beside an axis line, and 0 to 4 without
    // one.
    if (noAxisLine) outer -= dir;
    else inner += dir;
    const double a = std::min(inner, outer), b = std::max(inner, outer);
    if (vertical) {
        const double y = static_cast<double>(drawnY()) - at;
        surface->line(drawnX() + a, y, drawnX() + b, y, color, width);
    } else {
        const double x = static_cast<double>(drawnX()) + at;
        surface->line(x, drawnY() + a, x, drawnY() + b, color, width);
    }
}

// ---- paint or measure ------------------------------------------------------

void AxisPainter::releaseCachedBoxes()
{
    for (auto& [pos, entry] : axis_.labels_.entries()) entry.drawn.reset();
}

bool AxisPainter::markShownAtAxis(MarkImpl& m)
{
    // This condition must stay in step with atAxis in drawVerticalAxisMarks and
    // drawHorizontalAxisMarks, or a label would be painted twice or not at all.
    return (noAxisLine || m.hasDefaultAlignment()) && m.markInRange() && !isBlankText(m.getText()) &&
           m.getFontColor() != kTransparent;
}

// Mark labels at the axis come first and win over tick labels.
void AxisPainter::placeMarkLabels(bool vertical, AxisBox& box, std::vector<LabelSpan>& spans)
{
    const int m = outward();
    // Positions are set here even when measuring, and paintAxisMarks relies on them later in the
    // same pass.
    const int d = labelDistance();
    for (auto& mk : marks_) {
        if (!markShownAtAxis(*mk)) continue;
        const int coor = axis_.getCoor(mk->getValue());
        if (mk->hasDefaultAlignment()) {
            if (vertical) placeLabel(*mk, true, m * d, -coor);
            else placeLabel(*mk, false, coor, m * d);
        } else {
            // Beside the bar of a colour axis, at the turned alignment.
            const int a = mk->getAlignment();
            // Right or bottom codes go to the farther of the bar's edge and the label distance,
            // left or top codes to the opposite extreme, and middle ones to half the bar. With
            // outward 1, width 15 and distance 8 these are 15, 0 and 7.
            const int across = (vertical ? isRightColumn(a) : isBottomRow(a)) ? std::max({0, m * axisWidth, m * d})
                               : (vertical ? (a == 1 || a == 4 || a == 7) : (a >= 7 && a <= 9))
                                   ? std::min({0, m * axisWidth, m * d})
                                   : m * axisWidth / 2;
            // Ten minus the code is the opposite keypad point, so a label at the right edge, code
            // 6, hangs by its left side, 4, and extends away from the bar.
            const int turned = 10 - a;
            if (vertical) mk->setPos(clampPixel(0.0 + drawnX() + across), clampPixel(0.0 + drawnY() - coor));
            else mk->setPos(clampPixel(0.0 + drawnX() + coor), clampPixel(0.0 + drawnY() + across));
            mk->setAnchor(0, 0, turned);
        }
        spans.push_back(labelSpan(*mk, vertical));
        growByBox(box, *mk, drawnX(), drawnY());
    }
}

void AxisPainter::paintTickLabels(DrawArea* surface, bool vertical, AxisBox& box,
                                  const std::vector<LabelSpan>& markSpans)
{
    // Ticks are drawn in the same loop as the labels, so returning here leaves out both.
    if (labelStyle.getFontColor() == kTransparent) return;
    const int m = outward();
    const double tickOffset = axis_.getTickOffsetValue();
    const double labelOffset = axis_.getLabelOffsetValue();
    // Labels standing at their ticks must clear them. When the offsets differ the label falls
    // between ticks, and the gap alone is enough.
    const int distance = m * (labelOffset == tickOffset || noAxisLine ? labelDistance() : gap());
    const double extra = axis_.getExtraTickValue();
    const int length = axis_.getLength();
    const int alignment =
        labelStyle.hasAlignment() ? labelStyle.getAlignment() : defaultLabelAlignment(labelStyle.getFontAngle());
    LabelSpan previous;
    std::unique_ptr<TextBoxImpl2> label;
    for (double v : axis_.getTicks()) {
        LabelEntry* e = axis_.findLabel(v);
        if (!e) continue;
        if (surface && !(e->flags & kLabelNoTick)) {
            // With an offset, ticks stand between labels, and one more is needed before the extra
            // value. For offset 0.5 and extra value 0, ticks go to -0.5 and 0.5.
            if (v == extra) drawTick(surface, vertical, axis_.getCoor(v - tickOffset), majorTick(), majorTickColor,
                                     majorTickWidth);
            if (axis_.isInRange(v + tickOffset)) {
                const bool minor = (e->flags & kLabelMinorTick) != 0;
                // 0xFFFFFFFF and, for the width, -1 mean that the minor tick takes the major
                // tick's setting.
                const uint32_t minorColor = minorTickColor == 0xFFFFFFFFu ? majorTickColor : minorTickColor;
                const int minorWidth = minorTickWidth == -1 ? majorTickWidth : minorTickWidth;
                drawTick(surface, vertical, axis_.getCoor(v + tickOffset), minor ? minorTick() : majorTick(),
                         minor ? minorColor : majorTickColor, minor ? minorWidth : majorTickWidth);
            }
        }
        const double p = v + labelOffset;
        if ((e->flags & kLabelNoText) || e->text.empty() || !axis_.isInRange(p)) continue;
        const int coor = axis_.getCoor(p);
        const int along = clampPixel(vertical ? 0.0 + drawnY() - coor : 0.0 + drawnX() + coor);
        // The test that follows drops a scale-made zero at a crossing anywhere on a vertical axis,
        // but just at the two ends of a horizontal one. Its tick has been drawn by then and stays.
        const bool atCrossing = nearCrossing(along, crossingPos1) || nearCrossing(along, crossingPos2);
        // The automatic "0" where another axis crosses would sit on that axis.
        if (atCrossing && p == 0 && (e->flags & kLabelScaleTick) && (vertical || coor == 0 || coor == length))
            continue;
        // A box left over from a skipped label is reused. After a painted one a new copy is
        // needed, because the old box now belongs to the label entry.
        if (!label) label = std::make_unique<TextBoxImpl2>(static_cast<const TextBoxImpl2&>(labelStyle));
        label->setAlignment(alignment);
        label->setText(e->text.c_str());
        if (vertical) placeLabel(*label, true, distance, -coor);
        else placeLabel(*label, false, coor, distance);
        const LabelSpan span = labelSpan(*label, vertical);
        // Scale-made labels on a horizontal axis are dropped when they overlap the last label
        // kept, with a pixel of slack. After a span of 10 to 40, a label starting at 39 stays and
        // one starting at 38 goes.
        if (!vertical && (e->flags & kLabelScaleTick) &&
            !(previous.low >= span.high - 1 || span.low + 1 >= previous.high))
            continue;
        bool hitsMark = false;
        // Mark labels win against tick labels of either orientation, including those not made by
        // the scale.
        for (const LabelSpan& mk : markSpans) hitsMark = hitsMark || (mk.low < span.high - 1 && mk.high > span.low + 1);
        if (hitsMark) continue;
        if (surface) label->paint(surface);
        previous = span;
        growByBox(box, *label, drawnX(), drawnY());
        // Measuring leaves the entries alone, so the boxes of the last real paint stay available.
        if (surface) e->drawn = std::make_shared<const DrawnLabel>(std::move(label));
        label.reset();
    }
}

void AxisPainter::paintAxisMarks(DrawArea* surface, bool vertical)
{
    for (auto& mk : marks_) {
        if (!markShownAtAxis(*mk)) continue;
        // The mark's tick stands at its own value, without the tick offset, and is as thick as the
        // mark's line.
        drawTick(surface, vertical, axis_.getCoor(mk->getValue()), majorTick(), mk->tickColor(),
                 mk->getLineWidth());
        if (mk->hasDefaultAlignment()) mk->paintAligned(surface, defaultLabelAlignment(mk->getFontAngle()));
        else mk->paint(surface);
    }
}

AxisBox AxisPainter::paint(DrawArea* surface, bool vertical)
{
    if (axis_.getLabelTable()) return paintLabelTable(surface, vertical);
    AxisBox box;
    const int length = axis_.getLength();
    // The length may be negative, so min and max find the two ends.
    if (vertical) box.grow(0, std::min(0, -length), 0, std::max(0, -length));
    else box.grow(std::min(0, length), 0, std::max(0, length), 0);

    // The image map lists the labels of the last paint: a paint that draws
    // none lists none, and measuring keeps them.
    if (surface) releaseCachedBoxes();
    const bool noTicks = axis_.getTicks().empty();
    // An axis with nothing to show still reports its own extent, but draws no line.
    if (!hasData && marks_.empty() && isBlankText(title.getText()) && noTicks) return box;
    if (surface && !noAxisLine) drawAxisLine(surface, vertical);

    const int m = outward();
    // Room is kept for ticks whether or not one is drawn. A negative tick length grows the box on
    // the inner side.
    if (vertical) box.grow(m * majorTick(), 0, m * minorTick(), 0);
    else box.grow(0, m * majorTick(), 0, m * minorTick());

    std::vector<LabelSpan> markSpans;
    placeMarkLabels(vertical, box, markSpans);
    paintTickLabels(surface, vertical, box, markSpans);
    if (surface) paintAxisMarks(surface, vertical);

    if (!noAxisLine) {
        // A line of no width, or less, takes no room.
        const long long w = std::max(axisWidth, 0) - 1LL, half = w / 2;
        // The odd pixel goes to the positive side: a width of 4 gives -1 to 2.
        const int low = clampPixel(-static_cast<double>(half)), high = clampPixel(static_cast<double>(w - half));
        if (vertical) box.grow(low, 0, high, -length);
        else box.grow(0, low, length, high);
    }
    placeTitle(surface, vertical, box);
    return box;
}

// ---- title -----------------------------------------------------------------

bool AxisPainter::zeroNearFarEnd(bool vertical)
{
    const double lo = axis_.getMinValue(), hi = axis_.getMaxValue();
    // When zero is not strictly inside the range, the end closer to zero decides: -100 to -10
    // gives true, 0 to 50 gives false.
    if (!((lo < 0 && hi > 0) || (lo > 0 && hi < 0))) return std::fabs(hi) <= std::fabs(lo);
    const int length = axis_.getLength();
    // Zero counts as near the end from 80 percent of the length, or from 20 or 50 pixels before
    // the end if that comes sooner. At length 200 the limit is 160 on a vertical axis and 150 on a
    // horizontal one.
    const double limit = std::min(0.8 * length, static_cast<double>(length - (vertical ? 20 : 50)));
    return axis_.getCoor(0) >= limit;
}

void AxisPainter::placeTitle(DrawArea* surface, bool vertical, AxisBox& box)
{
    if (isBlankText(title.getText())) return;
    int code = title.position();
    if (code == -1) {
        if (crossingPos1 == kNoCrossing && crossingPos2 == kNoCrossing) {
            code = sideCode;
            // A colour axis has its automatic title on the side across from its labels.
            if (noAxisLine) code = code == 4 ? 6 : code == 6 ? 4 : code == 2 ? 8 : code == 8 ? 2 : code;
        } else {
            // With another axis crossing, the title goes to the end away from zero, where the
            // crossing is less likely to be in its way.
            const bool near = zeroNearFarEnd(vertical);
            code = vertical ? (near ? 2 : 8) : (near ? 1 : 3);
        }
    }
    const int G = titleGap, L = axis_.getLength();
    const int H = static_cast<int>(0.75 * labelStyle.getFontHeight());
    // dx and dy are offsets from the drawn origin. A code without a case below keeps the title at
    // the origin, with the code itself as the anchor.
    int dx = 0, dy = 0, anchor = code;
    if (vertical) {
        // Titles beyond the ends of the axis lie flat and the others are turned by 90 degrees. The
        // end positions do not look at the box, so H adds clearance for them.
        title.setDefaultAngle(code == 2 || code == 8 || (code >= 10 && code <= 13) ? 0 : 90);
        switch (code) {
        case 1: dx = box.minX - G; anchor = 3; break;
        case 2: dy = G + H; anchor = 8; break;
        case 3: dx = box.maxX + G; anchor = 1; break;
        case 4: dx = box.minX - G; dy = -L / 2; anchor = 6; break;
        case 5: dy = -L / 2; anchor = 5; break;
        // With maxX 34, gap 6 and length 200, the title hangs by its left middle at 40, -100.
        case 6: dx = box.maxX + G; dy = -L / 2; anchor = 4; break;
        case 7: dx = box.minX - G; dy = -L; anchor = 9; break;
        case 8: dy = -H - G - L; anchor = 2; break;
        case 9: dx = box.maxX + G; dy = -L; anchor = 7; break;
        case 10: dy = -H - G - L; anchor = 3; break;
        case 11: dy = -H - G - L; anchor = 1; break;
        case 12: dy = G + H; anchor = 9; break;
        case 13: dy = G + H; anchor = 7; break;
        default: break;
        }
    } else {
        title.setDefaultAngle(0);
        switch (code) {
        case 1: dy = box.maxY + G; anchor = 7; break;
        case 2: dx = L / 2; dy = box.maxY + G; anchor = 8; break;
        case 3: dx = L; dy = box.maxY + G; anchor = 9; break;
        case 4: dx = -G; anchor = 6; break;
        case 5: dx = L / 2; anchor = 5; break;
        case 6: dx = L + G; anchor = 4; break;
        case 7: dy = box.minY - G; anchor = 1; break;
        case 8: dx = L / 2; dy = box.minY - G; anchor = 2; break;
        case 9: dx = L; dy = box.minY - G; anchor = 3; break;
        case 10: dx = -G; anchor = 3; break;
        case 11: dx = L + G; anchor = 1; break;
        case 12: dx = -G; anchor = 9; break;
        case 13: dx = L + G; anchor = 7; break;
        default: break;
        }
    }
    title.setPos(clampPixel(0.0 + drawnX() + dx), clampPixel(0.0 + drawnY() + dy));
    title.setAnchor(0, 0, anchor);
    if (surface) title.paintAligned(surface, anchor);
    // The title joins the box last, so that measuring reserves room for it as well.
    growByBox(box, title, drawnX(), drawnY());
}

// ---- label table -----------------------------------------------------------

AxisBox AxisPainter::paintLabelTable(DrawArea* surface, bool vertical)
{
    VxMLTable* table = axis_.getLabelTable();
    // The legend may take room from the plot area, so it is laid out before
    // the table is sized to the axis.
    if (!surface && axis_.getChart()) axis_.getChart()->layoutLegend();
    AxisBox box;
    const int length = axis_.getLength();
    if (vertical) box.grow(0, std::min(0, -length), 0, std::max(0, -length));
    else box.grow(std::min(0, length), 0, std::max(0, length), 0);

    const double offset = axis_.getTickOffsetValue();
    const bool reversed = axis_.isReversedRange();
    const int count = vertical ? table->getRowCount() : table->getColCount();
    auto style = [&](int i) { return vertical ? table->getRowStyle(i) : table->getColStyle(i); };
    // Cells before the first marked one are headings. The marked run ends at the first cell
    // without a marker.
    int first = 0;
    double value = 0;
    while (first < count && !markedValue(style(first), value)) ++first;
    int last = first;
    // Each marked cell spans the stretch of axis from the previous one.
    // Sizes and places are summed in doubles and held in pixel range, as
    // positions of a hostile scale or margin may lie at the ends of int.
    auto size = [](double pixels) { return clampPixel(std::max(pixels, 0.0)); };
    // Rows run down from the top of the axis, where the coordinate is the length, and columns run
    // from 0. With length 200, row ends at 150, 100, 50 and 0 give four heights of 50.
    int previous = vertical ? length : 0;
    while (last < count && markedValue(style(last), value)) {
        if (vertical) {
            const int at = axis_.getCoor(value - offset);
            style(last)->setHeight(size(0.0 + previous - at));
            previous = at;
        } else {
            const int at = axis_.getCoor(value + offset);
            style(last)->setWidth(size(0.0 + at - previous));
            previous = at;
        }
        ++last;
    }
    // For these signs of the offset the last marked cell also takes the stretch left after it:
    // with columns, length 300 and an end at 280 add 20.
    if (last > first && offset != 0 && reversed == (vertical ? offset < 0 : offset > 0)) {
        TextBox* end = style(last - 1);
        if (vertical) end->setHeight(size(0.0 + end->getHeight() + std::max(previous, 0)));
        else end->setWidth(size(0.0 + end->getWidth() + std::max(0.0 + length - previous, 0.0)));
    }
    // Has to come after the sizes are set and before row heights, column widths and the table's
    // own size are read.
    table->layout();
    // Headings are pushed out past the start of the axis, so that the first marked cell begins
    // level with it. Two heading rows of 20 and 15 put the table's top 35 above the axis.
    double before = 0;
    for (int i = 0; i < first; ++i) before += vertical ? table->getRowHeight(i) : table->getColWidth(i);
    // The line's halves on the positive and negative side; a line of no
    // width, or less, takes no room.
    const int lineWidth = std::max(axisWidth, 0);
    const long long lineBelow = (lineWidth - 1LL) / 2, lineAbove = lineWidth / 2;
    int x, y;
    if (vertical) {
        y = clampPixel(0.0 + drawnY() - length - before);
        x = clampPixel(sideCode == 6 ? 0.0 + drawnX() + lineBelow : 0.0 + drawnX() - lineAbove - table->getWidth());
    } else {
        x = clampPixel(0.0 + drawnX() - before);
        y = clampPixel(sideCode == 2 ? 0.0 + drawnY() + lineBelow : 0.0 + drawnY() - lineAbove - table->getHeight());
    }
    // Anchor 7 is the top left corner, which is the point computed above.
    table->setPos(x, y, 7);
    if (surface) {
        if (!noAxisLine) drawAxisLine(surface, vertical);
        table->paint(surface);
    }
    box.grow(clampPixel(0.0 + x - drawnX()), clampPixel(0.0 + y - drawnY()),
             clampPixel(0.0 + x - drawnX() + table->getWidth()), clampPixel(0.0 + y - drawnY() + table->getHeight()));
    placeTitle(surface, vertical, box);
    return box;
}

}  // namespace pv

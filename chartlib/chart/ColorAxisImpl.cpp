/*
 * Draws a colour bar with ticks and answers which colour a value has. autoScale settles the ticks
 * and builds a ColorScale from their values; getColor, mapColors and getLevels read that scale and
 * have nothing to offer before it exists. The extent of bar and labels is measured on demand and
 * kept in box_, which is dropped when width, length or scale changes. Sizes, margins and origin
 * all derive from that box, and drawAxis uses them to place the frame, the bar and finally the
 * ticks. Setters for colours and levels take effect at the next autoScale.
 */
#include "chartlib/chart/ColorAxisImpl.h"

#include "chartlib/chart/Alignment.h"
#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/chart/ZColor.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/BoxFrame.h"

#include <algorithm>

namespace pv {

namespace {

// Dark blue through cyan, green and yellow to red.
const std::vector<uint32_t> kDefaultColors = {0x0000C0, 0x0000FF, 0x0030FF, 0x0060FF, 0x0090FF, 0x00C0FF,
                                              0x00FFFF, 0x30FFC0, 0x60FF90, 0x90FF60, 0xC0FF30, 0xFFFF00,
                                              0xFFCC00, 0xFF8800, 0xFF5500, 0xFF0000};
constexpr int kLevelSpacing = 50;
// Positions and lengths far off any chart are held at this distance, where
// the box arithmetic (alignment offsets, margins, origins, bar ends) still
// fits an int.
constexpr int kFarDistance = 1 << 28;

}  // namespace

ColorAxisImpl::ColorAxisImpl(BaseChartImpl* chart, DrawArea* surface, FormatSettings* settings)
    : AxisImpl(chart, surface, settings, true)
{
    // Ticks as long as the bar is wide cross it completely; setWidth keeps the two equal. The
    // length starts at 16 levels times 50, which is 800.
    setTickLength2(painter().axisWidth, painter().axisWidth);
    AxisImpl::setLength(maxLevels_ * kLevelSpacing);
    setAutoScale(0, 0, 0);
}

void ColorAxisImpl::setColorGradient(bool isContinuous, const std::vector<uint32_t>& colors, uint32_t overflowColor,
                                     uint32_t underflowColor)
{
    // Only stored here: a scale that exists keeps its old colours until autoScale builds a new
    // one.
    isContinuous_ = isContinuous;
    colors_ = colors;
    overflowColor_ = overflowColor;
    underflowColor_ = underflowColor;
}

void ColorAxisImpl::setAxisPos(int x, int y, int alignment)
{
    // kUnsetBoxValue is -16777215, well inside the clamped range, so it passes through unchanged
    // and drawAxis still sees an axis without a position.
    boxX_ = std::clamp(x, -kFarDistance, kFarDistance);
    boxY_ = std::clamp(y, -kFarDistance, kFarDistance);
    boxAlignment_ = alignment;
}

void ColorAxisImpl::setAxisBorder(uint32_t edgeColor, int raisedEffect)
{
    barEdgeColor_ = edgeColor;
    barRaisedEffect_ = raisedEffect;
}

void ColorAxisImpl::setBoundingBox(uint32_t fillColor, uint32_t edgeColor, int raisedEffect)
{
    boxFillColor_ = fillColor;
    boxEdgeColor_ = edgeColor;
    boxRaisedEffect_ = raisedEffect;
    // Setting a margin or a corner radius turns the box on as well, and nothing in this class
    // turns it off again.
    boxEnabled_ = true;
}

void ColorAxisImpl::setBoxMargin2(int leftMargin, int rightMargin, int topMargin, int bottomMargin)
{
    margins_[0] = leftMargin;
    margins_[1] = rightMargin;
    margins_[2] = topMargin;
    margins_[3] = bottomMargin;
    boxEnabled_ = true;
}

void ColorAxisImpl::setRoundedCorners(int r1, int r2, int r3, int r4)
{
    radii_[0] = r1;
    // -1 copies the first radius while 0 is kept: (10, -1, 0, -1) becomes 10, 10, 0, 10.
    radii_[1] = r2 == -1 ? r1 : r2;
    radii_[2] = r3 == -1 ? r1 : r3;
    radii_[3] = r4 == -1 ? r1 : r4;
    boxEnabled_ = true;
}

void ColorAxisImpl::setWidth(int width)
{
    if (width != painter().axisWidth) box_.reset();
    AxisImpl::setWidth(width);
    setTickLength2(width, width);
}

void ColorAxisImpl::setLength(int length)
{
    // Owners pass a negative length for "not given": the bar keeps its length.
    if (length < 0) return;
    length = std::min(length, kFarDistance);
    // The measured box depends on the length, so a new one makes it stale; an unchanged length
    // keeps the measurement.
    if (length != getLength()) box_.reset();
    AxisImpl::setLength(length);
}

// ---- scale -------------------------------------------------------------------

void ColorAxisImpl::autoScale(double minValue, double maxValue)
{
    // Never many more levels than maxLevels: the spacing grows with the length.
    const int b = majorTickSpacing() >= 1 ? majorTickSpacing() : defaultTickSpacing();
    const int c = minorTickSpacing();
    const int s = getLength() / (maxLevels_ < 1 ? 16 : maxLevels_);
    // With length 800 and 16 levels s is 50, so a major spacing of 30 is raised to 50, and one of
    // 60 stays. A minor spacing, where there is one, is raised the same way; -1 is passed when
    // there is none.
    if (s > b || (c > 0 && s > c)) setTickDensity(std::max(b, s), c > 0 ? std::max(c, s) : -1);

    AxisImpl::autoScale(minValue, maxValue);
    autoScaleSynced();

    std::vector<double> levels;
    std::vector<bool> minor;
    getTickValues(levels, minor);
    if (compactAxis_) {
        const long long majors = std::count(minor.begin(), minor.end(), false);
        // Counts major ticks only: 6 of them at a spacing of 30 give 5 intervals and a length of
        // 150. At least one interval is kept, so a single tick does not shrink the bar to nothing.
        setLength(static_cast<int>(std::min<long long>(b * std::max<long long>(majors - 1, 1), INT_MAX)));
    }
    scale_ = std::make_unique<ColorScale>(levels, colors_.empty() ? kDefaultColors : colors_, isContinuous_,
                                          overflowColor_, underflowColor_);
    laidOut_ = true;
    // Needed even if the length stayed the same, since new ticks can bring labels of another size.
    box_.reset();
}

uint32_t ColorAxisImpl::getColor(double z) { return scale_ ? scale_->lookup(z) : kTransparent; }

void ColorAxisImpl::mapColors(uint32_t* out, int count, const double* z, int columns, bool transpose)
{
    if (!out || !z || count <= 0) return;
    if (!transpose || columns <= 0) {
        for (int i = 0; i < count; ++i)
            if (z[i] != kNoValue) out[i] = getColor(z[i]);
        return;
    }
    // Two rows of three values, z0 to z5, are read as z0, z3, z1, z4, z2, z5. Values beyond the
    // last full row are ignored, and k advances past a kNoValue too, so later colours keep their
    // places.
    const int rows = count / columns;
    int k = 0;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r, ++k) {
            const double v = z[static_cast<long long>(r) * columns + c];
            if (v != kNoValue) out[k] = getColor(v);
        }
    }
}

std::vector<double> ColorAxisImpl::getLevels() { return scale_ ? scale_->levels() : std::vector<double>(); }

// ---- box geometry ----------------------------------------------------------

const std::optional<AxisBox>& ColorAxisImpl::cachedBox()
{
    // Stays empty until autoScale has run, as there are no final ticks to measure; callers then
    // count the extent as zero.
    if (!box_ && laidOut_) box_ = measure();
    return box_;
}

int ColorAxisImpl::margin(int index)
{
    if (!boxEnabled_) return 0;
    if (margins_[index] != kUnsetBoxValue) return margins_[index];
    const AxisBox b = cachedBox().value_or(AxisBox{});
    const double fw = painter().labelStyle.getFontWidth(), fh = painter().labelStyle.getFontHeight();
    const int side = getSide();
    // The side of the bar gets one and a half font sizes less what the bar
    // already covers; the others one font size.
    switch (index) {
    // With a font width of 8 and 3 pixels covered by the bar this gives max(8, 12 - 3) = 9; with
    // 10 covered it stays at 8.
    case 0: return static_cast<int>(side == 6 ? std::max(fw, 1.5 * fw - std::max(0, -b.minX)) : fw);
    case 1: return static_cast<int>(side == 4 ? std::max(fw, 1.5 * fw - std::max(0, b.maxX)) : fw);
    case 2: return static_cast<int>(side == 2 ? std::max(fh, 1.5 * fh - std::max(0, -b.minY)) : fh);
    default: return static_cast<int>(side == 8 ? std::max(fh, 1.5 * fh - std::max(0, b.maxY)) : fh);
    }
}

int ColorAxisImpl::getBoxWidth()
{
    // Without a box a horizontal axis is as wide as its bar, and labels reaching past the ends are
    // not counted. The height of a vertical one follows the same rule.
    if (!boxEnabled_ && !isVertical()) return getLength();
    const std::optional<AxisBox>& b = cachedBox();
    return clampPixel((b ? 0.0 + b->maxX - b->minX : 0.0) + margin(0) + margin(1));
}

int ColorAxisImpl::getBoxHeight()
{
    if (!boxEnabled_ && isVertical()) return getLength();
    const std::optional<AxisBox>& b = cachedBox();
    return clampPixel((b ? 0.0 + b->maxY - b->minY : 0.0) + margin(2) + margin(3));
}

void ColorAxisImpl::boxGeometry(int& left, int& top, int& originX, int& originY)
{
    // Positions, sizes and margins come from callers unchecked: the sums
    // are held in range.
    left = clampPixel(0.0 + boxX_ - alignOffsetX(getBoxWidth(), boxAlignment_));
    top = clampPixel(0.0 + boxY_ - alignOffsetY(getBoxHeight(), boxAlignment_));
    const AxisBox b = cachedBox().value_or(AxisBox{});
    // Box extents are relative to the axis origin, so subtracting minX puts the leftmost pixel
    // just inside the margin: left 100, margin 8 and minX -20 give 128.
    originX = clampPixel(0.0 + left + margin(0) - b.minX);
    originY = clampPixel(0.0 + top + margin(2) - b.minY);
    // Here the size along the bar is its bare length, so the origin sits at the bar's own end: the
    // bottom for a vertical bar, which is drawn upwards, and the left for a horizontal one.
    if (!boxEnabled_) {
        if (isVertical()) originY = clampPixel(0.0 + top + getLength());
        else originX = left;
    }
}

// ---- drawing ---------------------------------------------------------------

void ColorAxisImpl::drawAxis()
{
    DrawArea* surface = drawArea();
    if (!surface || boxX_ == kUnsetBoxValue || boxY_ == kUnsetBoxValue) return;
    int left, top, ox, oy;
    boxGeometry(left, top, ox, oy);
    if (boxEnabled_) {
        paintBoxFrame(surface, getChart(), left, top, left + getBoxWidth() - 1, top + getBoxHeight() - 1, radii_,
                      boxEdgeColor_, boxFillColor_, boxRaisedEffect_);
    }
    setPosition(ox, oy, 0);
    const bool horizontal = !isVertical();
    const uint32_t bar =
        surface->zColor(new ZColor(*this, horizontal, horizontal ? painter().drawnX() : painter().drawnY()));
    // m points to the side the bar extends to, with one pixel more on the other: at y = 100 and
    // width 10 it spans 99 to 110 for m = 1 and 90 to 101 for m = -1.
    const int side = getSide(), m = side == 2 || side == 6 ? 1 : -1;
    const int x = painter().drawnX(), y = painter().drawnY();
    // Sums of positions and sizes are held in range: lengths and widths
    // come from callers unchecked.
    const double w = painter().axisWidth, length = getLength();
    auto at = [](double v) { return clampPixel(v); };
    if (horizontal) surface->rect(x, at(std::min<double>(y - m, y + m * w)), at(x + length), at(std::max<double>(y - m, y + m * w)), barEdgeColor_, bar, barRaisedEffect_);
    else surface->rect(at(std::min<double>(x - m, x + m * w)), at(y - length), at(std::max<double>(x - m, x + m * w)), y, barEdgeColor_, bar, barRaisedEffect_);
    // Comes after the bar, which would otherwise cover the ticks that cross it.
    AxisImpl::drawAxis();
}

ColorAxis* createColorAxis(BaseChartImpl* chart, DrawArea* surface, FormatSettings* settings)
{
    return new ColorAxisImpl(chart, surface, settings);
}

}  // namespace pv

// The drawing side of the axis: the tick lists the plot area and the colour
// axis ask for, and the operations that hand over to the painter.

#include "chartlib/chart/AxisImpl.h"

#include "chartlib/chart/ScaleCodes.h"

#include <cmath>

namespace pv {

namespace {

// An entry is dropped only when both flags are set: a label without a tick, or a tick without
// text, still counts.
bool hasTickOrLabel(const LabelEntry& e) { return !((e.flags & kLabelNoTick) && (e.flags & kLabelNoText)); }

}  // namespace

bool AxisImpl::isActive()
{
    const char* titleText = painter_.title.getText();
    return painter_.hasData || !painter_.marks().empty() || (titleText && *titleText) || !labels_.empty();
}

// Shifting ticks by half a step leaves one end label with a tick on one side only. This picks that
// label by its value, and getTickValues adds the tick on its other side.
double AxisImpl::getExtraTickValue()
{
    if (indent_ != 1) return kNoValue;
    // Sorted because a reversed axis can have its minimum above its maximum.
    const double lo = std::min(getMinValue(), getMaxValue()), hi = std::max(getMinValue(), getMaxValue());
    const double offset = getTickOffsetValue();
    if (offset == 0.5) return lo;
    if (offset == -0.5) return hi;
    return kNoValue;
}

std::vector<double> AxisImpl::getLabelValues(bool all)
{
    std::vector<double> values;
    for (const auto& [pos, entry] : labels_.entries()) {
        // The range test uses the label's own position, without the tick offset that getTickValues
        // applies.
        if (all || (isInRange(pos) && hasTickOrLabel(entry))) values.push_back(pos);
    }
    return values;
}

// Both lists are refilled together, so minor[i] always describes values[i].
void AxisImpl::getTickValues(std::vector<double>& values, std::vector<bool>& minor)
{
    values.clear();
    minor.clear();
    const double offset = resolvedGridOffset();
    const double extra = getExtraTickValue();
    for (const auto& [pos, entry] : labels_.entries()) {
        if (entry.flags & kLabelNoTick) continue;
        const bool isMinor = (entry.flags & kLabelMinorTick) != 0;
        const bool extraTick = pos == extra && isInRange(pos - offset);
        // With labels 0 to 3 and an offset of 0.5, label 0 gives -0.5 here and then 0.5 below.
        // Adding the lower one first keeps the values ascending. The extra tick is major even when
        // its label is minor.
        if (extraTick && offset > 0) {
            values.push_back(pos - offset);
            minor.push_back(false);
        }
        // The shifted position is what must be in range, so a label inside the range can still
        // lose its tick.
        if (isInRange(pos + offset)) {
            values.push_back(pos + offset);
            minor.push_back(isMinor);
        }
        // The mirror case: with an offset of -0.5, label 3 gives 2.5 above and then 3.5 here, so
        // the extra tick comes last.
        if (extraTick && offset < 0) {
            values.push_back(pos - offset);
            minor.push_back(false);
        }
    }
}

std::vector<int> AxisImpl::getGridTicks(bool withMinor)
{
    std::vector<double> values;
    std::vector<bool> minor;
    getTickValues(values, minor);
    std::vector<int> ticks;
    ticks.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (minor[i] && !withMinor) continue;
        const int coor = getCoor(values[i]);
        // The top bit marks minor ticks, so a negative offset (an axis of
        // negative length) would read as a minor tick far off: leave it out.
        if (coor < 0) continue;
        // A minor tick at pixel 120 becomes 0x80000078, which is negative as an int; clearing the
        // top bit gives 120 back. The bit also tells a minor tick at 0 from a major one.
        ticks.push_back(minor[i] ? static_cast<int>(static_cast<unsigned>(coor) | 0x80000000u) : coor);
    }
    return ticks;
}

double AxisImpl::resolvedGridOffset()
{
    // An offset counted in tick steps is resolved here too: taken as a raw
    // value it would push every tick out of range.
    const double magnitude = std::fabs(tickOffset_);
    // Dividing tickOffset_ rather than its magnitude keeps the sign: -0.5 * kTickInc with a
    // tickStep_ of 10 gives -5.
    if (magnitude >= 1e194 && magnitude <= 1e206) return tickOffset_ / kTickInc * tickStep_;
    return tickOffset_;
}

Mark* AxisImpl::addMark(double value, uint32_t lineColor, const std::string& text, const std::string& font,
                        double fontSize)
{
    return painter_.addMark(value, lineColor, text, font, fontSize);
}

void AxisImpl::addZone(double startValue, double endValue, uint32_t color)
{
    painter_.addZone(startValue, endValue, color);
}

Mark* AxisImpl::getMark(int index) { return painter_.mark(index); }

void AxisImpl::drawAxis()
{
    if (!surface_) return;
    // An angled axis takes its label orientation from its angle, so isVertical() matters only to
    // the other sides. The extent the painter returns is not needed here.
    if (getSide() == 5) painter_.paintAngled(surface_);
    else painter_.paint(surface_, isVertical());
}

void AxisImpl::drawAxis3D(const AxisProjection& view, int extraOffset)
{
    painter_.drawAxis3D(surface_, view, extraOffset);
}

// Belongs after drawAxis3D, which places the title that is painted here along with the line.
void AxisImpl::drawAxisLine3D(const AxisProjection& view) { painter_.drawAxisLine3D(surface_, view); }

void AxisImpl::drawVerticalAxisMarks(int x, int y, int width, int dx, int dy, bool onTop, bool farSide)
{
    painter_.drawVerticalAxisMarks(surface_, x, y, width, dx, dy, onTop, farSide);
}

void AxisImpl::drawHorizontalAxisMarks(int x, int y, int height, int dx, int dy, bool onTop, bool farSide)
{
    painter_.drawHorizontalAxisMarks(surface_, x, y, height, dx, dy, onTop, farSide);
}

void AxisImpl::drawVerticalAxisZones(int x, int y, int width, int dx, int dy)
{
    painter_.drawVerticalAxisZones(surface_, x, y, width, dx, dy);
}

void AxisImpl::drawHorizontalAxisZones(int x, int y, int height, int dx, int dy)
{
    painter_.drawHorizontalAxisZones(surface_, x, y, height, dx, dy);
}

void AxisImpl::drawRadialMarks(int cx, int cy, int angleCount, const double* angles, bool onTop)
{
    painter_.drawRadialMarks(surface_, cx, cy, angleCount, angles, onTop);
}

void AxisImpl::drawRadialZones(int cx, int cy, int angleCount, const double* angles)
{
    painter_.drawRadialZones(surface_, cx, cy, angleCount, angles);
}

// The text remains the axis's own: copy it before asking for another map, and expect null for a
// disabled query format.
const char* AxisImpl::getAxisImageMap(int noOfSegments, int mapWidth, const std::string& url,
                                      const std::string& queryFormat, const std::string& extraAttr, int offsetX,
                                      int offsetY)
{
    return painter_.axisImageMap(noOfSegments, mapWidth, url, queryFormat, extraAttr, offsetX, offsetY);
}

const char* AxisImpl::getHTMLImageMap(const std::string& url, const std::string& queryFormat,
                                      const std::string& extraAttr, int offsetX, int offsetY)
{
    return painter_.htmlImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
}

}  // namespace pv

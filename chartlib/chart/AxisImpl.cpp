/*
 * Holds the value scale of an axis and converts between values and pixel positions. Setters store
 * looks in painter_ and scale wishes in scale_, while scaleState_ records how the scale was
 * decided. An explicit scale fills mapping_ and labels_ at once; a pending one waits for
 * autoScale, which derives limits and ticks from the data's range and then generates the labels. A
 * synchronised axis asks its master for values and positions and gets its ticks from
 * autoScaleSynced.
 */
#include "chartlib/chart/AxisImpl.h"

#include "chartlib/chart/CalendarStep.h"
#include "chartlib/chart/ScaleCodes.h"
#include "chartlib/chart/TickGenerator.h"
#include "chartlib/engine/Engine.h"
#include "chartlib/text/VxMLTable.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace pv {

namespace {

// NaN differs from kNoValue and so counts as given; code that may meet NaN has to test for it
// separately.
bool isGiven(double v) { return v != kNoValue; }

// A limit that is NaN or infinite leaves that end free; such an increment
// asks for automatic ticks.
double limitOrFree(double v) { return std::isfinite(v) ? v : kNoValue; }
double incrementOrAutomatic(double v) { return std::isfinite(v) ? v : 0; }

bool isWithinDateRange(double v) { return v >= dateLowerBound() && v <= dateUpperBound(); }

// floor(x + 0.5) held inside +-INT_MAX, so that a position can be turned
// round (vertical axes count upward); NaN gives 0.
int roundToInt(double x)
{
    const double v = std::floor(x + 0.5);
    // NaN fails both comparisons below and would reach the cast, where the result is undefined, so
    // it is caught first.
    if (!(v == v)) return 0;
    if (v <= -INT_MAX) return -INT_MAX;
    if (v >= INT_MAX) return INT_MAX;
    return static_cast<int>(v);
}

// Marks an axis as inside a call through its master, so that a cycle of
// synchronised axes ends at the second visit.
class BusyGuard {
public:
    explicit BusyGuard(bool& busy) : busy_(busy) { busy_ = true; }
    // The flag is cleared, not restored to an earlier state, so a method must test busy_ before it
    // creates a guard.
    ~BusyGuard() { busy_ = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    bool& busy_;
};

}  // namespace

// ---- construction ----------------------------------------------------------

AxisImpl::AxisImpl(BaseChartImpl* chart, DrawArea* surface, FormatSettings* settings)
    : AxisImpl(chart, surface, settings, false)
{
}

// colorAxis becomes ownMapping_: when synchronised, such an axis takes its master's values but
// lays them along its own length and margins.
AxisImpl::AxisImpl(BaseChartImpl* chart, DrawArea* surface, FormatSettings* settings, bool colorAxis)
    : ownMapping_(colorAxis), labels_(settings), chart_(chart), surface_(surface), painter_(*this, surface, colorAxis)
{
}

AxisImpl::~AxisImpl()
{
    if (labelTable_) labelTable_->destroy();
}

// ---- settings -------------------------------------------------------------

void AxisImpl::setTickLength2(int majorTickLen, int minorTickLen)
{
    painter_.majorTickLength = majorTickLen;
    painter_.minorTickLength = minorTickLen;
}

// The minor length becomes half the major one: 5 gives 6 / 2 = 3, 4 gives 2 and -5 gives -3.
void AxisImpl::setTickLength(int majorTickLen)
{
    painter_.majorTickLength = majorTickLen;
    // Integer division truncates toward zero, so the half rounds away from
    // it; in 64 bits, as the length may be either end of the int range.
    const int64_t major = majorTickLen;
    painter_.minorTickLength = static_cast<int>(major >= 0 ? (major + 1) / 2 : (major - 1) / 2);
}

// Folds the angle into one turn, because the image map compares it with exact values such as 90
// and 270: 450 is stored as 90, -90 as 270. A non-finite angle changes nothing.
void AxisImpl::setAngle(double angle)
{
    if (!std::isfinite(angle)) return;
    const double a = std::fmod(angle, 360.0);
    painter_.angle = a < 0 ? a + 360 : a;
}

// Returns the painter's own style box, not a copy: later changes through the pointer reach the
// axis, and it dies with the axis.
TextBox* AxisImpl::setLabelStyle(const std::string& font, double fontSize, uint32_t fontColor, double fontAngle)
{
    TextBoxImpl2& style = painter_.labelStyle;
    style.setFontStyle(font.c_str());
    style.setFontSize(fontSize);
    style.setFontColor(fontColor);
    style.setFontAngle(fontAngle);
    return &style;
}

TextBox* AxisImpl::setTitle(const std::string& text, const std::string& font, double fontSize, uint32_t fontColor)
{
    AxisTitle& title = painter_.title;
    title.setText(text.c_str());
    title.setFontStyle(font.empty() ? "bold" : font.c_str());
    title.setFontSize(fontSize);
    title.setFontColor(fontColor);
    return &title;
}

void AxisImpl::setTitlePos(int alignment, int titleGap)
{
    painter_.title.setAlignment(alignment);
    painter_.titleGap = titleGap;
}

// Derived colours are resolved now, from this call's label and axis colours, so changing one of
// those later does not carry over. The minor tick colour is left as it was.
void AxisImpl::setColors(uint32_t axisColor, uint32_t labelColor, uint32_t titleColor, uint32_t tickColor)
{
    painter_.axisColor = axisColor;
    painter_.labelStyle.setFontColor(labelColor);
    painter_.title.setFontColor(titleColor == kAxisDerivedColor ? labelColor : titleColor);
    painter_.majorTickColor = tickColor == kAxisDerivedColor ? axisColor : tickColor;
}

void AxisImpl::setTickWidth(int majorTickWidth, int minorTickWidth)
{
    painter_.majorTickWidth = majorTickWidth;
    painter_.minorTickWidth = minorTickWidth;
}

void AxisImpl::setTickColor(uint32_t majorTickColor, uint32_t minorTickColor)
{
    painter_.majorTickColor = majorTickColor;
    painter_.minorTickColor = minorTickColor;
}

void AxisImpl::setPosition(int x, int y, int z)
{
    painter_.originX = x;
    painter_.originY = y;
    painter_.originZ = z;
}

void AxisImpl::setOffset(int x, int y)
{
    painter_.offsetX = x;
    painter_.offsetY = y;
}

void AxisImpl::setCrossingPositions(int first, int second)
{
    painter_.crossingPos1 = first;
    painter_.crossingPos2 = second;
}

void AxisImpl::setMargin(int topMargin, int bottomMargin)
{
    topMargin_ = topMargin;
    bottomMargin_ = bottomMargin;
}

// Arguments of kNoValue or NaN keep the current setting, and negative extensions count as 0. The
// scale always becomes pending, so a caller that wants another state must set it afterwards.
void AxisImpl::setAutoScale(double topExtension, double bottomExtension, double zeroAffinity)
{
    const double previousTop = scale_.topExtension, previousBottom = scale_.bottomExtension;
    if (isGiven(topExtension) && topExtension == topExtension) scale_.topExtension = std::max(topExtension, 0.0);
    if (isGiven(bottomExtension) && bottomExtension == bottomExtension)
        scale_.bottomExtension = std::max(bottomExtension, 0.0);
    const double t = isGiven(scale_.topExtension) ? scale_.topExtension : 0;
    const double b = isGiven(scale_.bottomExtension) ? scale_.bottomExtension : 0;
    // Extensions that take the whole range would leave no room for the data.
    if (!(t + b < 1)) {
        // Both extensions go back together: 0.6 with 0.5 sums to 1.1, so neither is taken, though
        // the zero affinity below still is.
        scale_.topExtension = previousTop;
        scale_.bottomExtension = previousBottom;
    }
    if (isGiven(zeroAffinity) && zeroAffinity == zeroAffinity) scale_.zeroAffinity = std::clamp(zeroAffinity, 0.0, 1.0);
    scaleState_ = kScaleStatePending;
}

// Explicit scales read roundMin while placing their ticks, so this has to be called before them.
// On a synchronised axis, a roundMin of 0 asks for newly built ticks instead of the master's.
void AxisImpl::setRounding(bool roundMin, bool roundMax)
{
    scale_.roundMin = roundMin ? 1 : 0;
    scale_.roundMax = roundMax ? 1 : 0;
}

void AxisImpl::setTickDensity(int majorTickSpacing, int minorTickSpacing)
{
    majorTickSpacing_ = majorTickSpacing;
    minorTickSpacing_ = minorTickSpacing;
}

void AxisImpl::setAutoScaleDefaults(double topExtension, double bottomExtension, double zeroAffinity)
{
    scale_.defaultTopExtension = topExtension;
    scale_.defaultBottomExtension = bottomExtension;
    scale_.defaultZeroAffinity = zeroAffinity;
}

// Sets a range without ticks. autoScale leaves this state alone, and the image map snaps to whole
// values on such an axis.
void AxisImpl::setFixedScale(double lowerLimit, double upperLimit)
{
    if (!std::isfinite(lowerLimit) || !std::isfinite(upperLimit)) return;
    mapping_.setLinear(lowerLimit, upperLimit);
    scaleState_ = kScaleStateFixed;
}

void AxisImpl::setLimits(double lower, double upper)
{
    // Swapped limits mean a change of direction: 10 and 0 are stored as 0 to 10 and reversed_
    // flips. autoScaleRange needs them in order, as it gives up when the top is below the bottom.
    if (isGiven(lower) && isGiven(upper) && lower > upper) {
        reversed_ = !reversed_;
        std::swap(lower, upper);
    }
    upperLimit_ = upper;
    lowerLimit_ = lower;
    // A given limit gets extension 0, so that it is not widened; a free end keeps the extension it
    // had.
    setAutoScale(isGiven(upper) ? 0 : kNoValue, isGiven(lower) ? 0 : kNoValue, kNoValue);
}

// ---- explicit scales -------------------------------------------------------

void AxisImpl::setLinearScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc)
{
    lowerLimit = limitOrFree(lowerLimit);
    upperLimit = limitOrFree(upperLimit);
    majorTickInc = incrementOrAutomatic(majorTickInc);
    minorTickInc = incrementOrAutomatic(minorTickInc);
    if (isGiven(lowerLimit) && isGiven(upperLimit) && majorTickInc != 0) {
        mapping_.setLinear(lowerLimit, upperLimit);
        scaleState_ = kScaleStateLinear;
        if (!isGiven(majorTickInc)) return;
        // With roundMin 0, a lower limit of 7 and an increment of 5 give 7 - 2 = 5, so ticks lie
        // on multiples of 5; otherwise they count from 7.
        const double reference =
            scale_.roundMin == 0 ? lowerLimit - std::fmod(lowerLimit, majorTickInc) : lowerLimit;
        LinearTickGenerator generator;
        if (generator.enumerate(lowerLimit, upperLimit, reference, majorTickInc, minorTickInc))
            applyTicks(generator.major(), generator.minor());
        return;
    }
    // Has to come first, as it sets extensions that the lines below may override.
    setLimits(lowerLimit, upperLimit);
    scaleState_ = kScaleStatePending;
    scale_.scaleKind = kScaleLinear;
    if (isGiven(lowerLimit) && !isGiven(upperLimit)) {
        // Such a limit already keeps the whole axis on one side of zero, so nothing should pull
        // the scale toward it.
        if (lowerLimit >= 0) scale_.zeroAffinity = 0;
    } else if (isGiven(upperLimit) && !isGiven(lowerLimit)) {
        if (upperLimit <= 0) scale_.zeroAffinity = 0;
    } else if (isGiven(lowerLimit) && isGiven(upperLimit)) {
        scale_.topExtension = scale_.bottomExtension = scale_.zeroAffinity = 0;
    }
}

void AxisImpl::setLogScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc)
{
    lowerLimit = limitOrFree(lowerLimit);
    upperLimit = limitOrFree(upperLimit);
    majorTickInc = incrementOrAutomatic(majorTickInc);
    minorTickInc = incrementOrAutomatic(minorTickInc);
    if (!isGiven(lowerLimit) || !isGiven(upperLimit) || majorTickInc == 0) {
        setLimits(lowerLimit, upperLimit);
        scaleState_ = kScaleStatePending;
        scale_.scaleKind = kScaleLog;
        // Repeats the extensions chosen by setLimits and adds a zero affinity of 0, because a
        // logarithmic scale cannot contain zero.
        setAutoScale(isGiven(upperLimit) ? 0 : kNoValue, isGiven(lowerLimit) ? 0 : kNoValue, 0);
        return;
    }
    // The product is positive only when both limits have the same sign and neither is zero, as
    // logarithms require. Otherwise the axis stays as it was.
    if (!(lowerLimit * upperLimit > 0) || !std::isfinite(lowerLimit) || !std::isfinite(upperLimit)) return;
    mapping_.setLog(lowerLimit, upperLimit);
    scaleState_ = kScaleStateLog;
    if (!(majorTickInc > 0) || !isGiven(majorTickInc)) return;

    // A negative range is worked out on magnitudes: -1000 to -1 gives lo = 1000 and hi = 1, so the
    // logarithms run from 3 down to 0, and toValues puts the sign back.
    const bool negative = lowerLimit < 0;
    const double lo = negative ? -lowerLimit : lowerLimit;
    const double hi = negative ? -upperLimit : upperLimit;
    const double minor = minorTickInc < 0 ? 0 : minorTickInc;
    // Factors become steps on logarithms; the codes are kept.
    double step = isLogStepCode(majorTickInc) ? majorTickInc : std::log10(majorTickInc);
    double minorStep = isLogStepCode(minor) || minor == 0 ? minor : std::log10(minor);
    if (lo > hi) {
        if (isLogStepCode(step)) step = -step;
        if (isLogStepCode(minorStep)) minorStep = -minorStep;
    }
    const double L = std::log10(lo), H = std::log10(hi);
    double reference = L;
    // A code starts at a whole decade: a lower limit of 20 has logarithm 1.301, so the reference
    // is 1, the value 10. An ordinary step goes to a multiple of itself: factor 100 is step 2,
    // which gives reference 0, the value 1.
    if (isLogStepCode(majorTickInc)) reference = std::floor(L);
    else if (scale_.roundMin == 0) reference = L - std::fmod(L, std::fabs(step));

    LogTickGenerator generator;
    if (!generator.enumerate(L, H, reference, step, minorStep)) return;
    auto toValues = [negative](const std::vector<double>& logs) {
        std::vector<double> values;
        values.reserve(logs.size());
        for (double t : logs) values.push_back(negative ? -std::pow(10.0, t) : std::pow(10.0, t));
        return values;
    };
    applyTicks(toValues(generator.major()), toValues(generator.minor()));
}

void AxisImpl::setDateScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc)
{
    lowerLimit = limitOrFree(lowerLimit);
    upperLimit = limitOrFree(upperLimit);
    majorTickInc = incrementOrAutomatic(majorTickInc);
    minorTickInc = incrementOrAutomatic(minorTickInc);
    if (isGiven(lowerLimit) && isGiven(upperLimit) && majorTickInc != 0) {
        mapping_.setLinear(lowerLimit, upperLimit);
        scaleState_ = kScaleStateDate;
        if (!isGiven(majorTickInc)) return;
        const double reference = scale_.roundMin == 0 ? floorToTimeStep(lowerLimit, majorTickInc) : lowerLimit;
        TimeTickGenerator generator;
        if (generator.enumerate(lowerLimit, upperLimit, reference, majorTickInc, minorTickInc))
            applyTicks(generator.major(), generator.minor());
        return;
    }
    setLimits(lowerLimit, upperLimit);
    scaleState_ = kScaleStatePending;
    scale_.scaleKind = kScaleDate;
}

void AxisImpl::placeLabels(double lowerLimit, double upperLimit, const std::vector<std::string>& labels,
                           bool logarithmic)
{
    labels_.entries().clear();
    // Never less than 1, so that a single label lands on the lower limit instead of dividing zero
    // by zero.
    const double last = static_cast<double>(std::max<std::size_t>(labels.size(), 2) - 1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const double f = static_cast<double>(i) / last;
        // Equal ratios on a logarithmic scale, equal distances otherwise: three labels from 1 to
        // 100 stand at 1, 10 and 100, and from 0 to 10 at 0, 5 and 10.
        const double pos = logarithmic ? lowerLimit * std::pow(upperLimit / lowerLimit, f)
                                       : lowerLimit + f * (upperLimit - lowerLimit);
        labels_.add(pos, labels[i]);
    }
}

void AxisImpl::setLinearScale2(double lowerLimit, double upperLimit, const std::vector<std::string>& labels)
{
    if (!std::isfinite(lowerLimit) || !std::isfinite(upperLimit)) return;
    mapping_.setLinear(lowerLimit, upperLimit);
    scaleState_ = kScaleStateLinear;
    placeLabels(lowerLimit, upperLimit, labels, false);
}

void AxisImpl::setDateScale2(double lowerLimit, double upperLimit, const std::vector<std::string>& labels)
{
    // Tested here as well, or the state would turn to date although setLinearScale2 had changed
    // nothing.
    if (!std::isfinite(lowerLimit) || !std::isfinite(upperLimit)) return;
    setLinearScale2(lowerLimit, upperLimit, labels);
    scaleState_ = kScaleStateDate;
}

void AxisImpl::setLogScale2(double lowerLimit, double upperLimit, const std::vector<std::string>& labels)
{
    if (!std::isfinite(lowerLimit) || !std::isfinite(upperLimit)) return;
    if (!(lowerLimit * upperLimit > 0)) return;
    mapping_.setLog(lowerLimit, upperLimit);
    scaleState_ = kScaleStateLog;
    placeLabels(lowerLimit, upperLimit, labels, true);
}

// A value here is the master's times slope plus intercept: slope 1.8 and intercept 32 turn 100
// into 212. Passing null or the axis itself ends the link. The master is not owned, so it must
// live as long as it is in use here.
void AxisImpl::syncAxis(Axis* axis, double slope, double intercept)
{
    master_ = axis == this ? nullptr : axis;
    syncSlope_ = slope;
    syncIntercept_ = intercept;
    scaleState_ = master_ ? kScaleStateSynced : kScaleStatePending;
}

// Links with slope 1 and intercept 0; the separate state makes autoScaleSynced copy the master's
// label entries too.
void AxisImpl::copyAxis(Axis* axis)
{
    master_ = axis == this ? nullptr : axis;
    syncSlope_ = 1;
    syncIntercept_ = 0;
    scaleState_ = master_ ? kScaleStateCopied : kScaleStatePending;
}

// ---- automatic scaling -----------------------------------------------------

void AxisImpl::intervalCounts(int& n, int& m)
{
    // Spacings below 1 fall back to the default. With 300 usable pixels and spacings of 40 and 10,
    // n is 300 / 40 = 7 and m is 300 / 7 / 10 = 4.
    const int spacing = majorTickSpacing_ >= 1 ? majorTickSpacing_ : defaultTickSpacing();
    const int usable = usableLength();
    n = std::max(usable / spacing, 1);
    m = 1;
    if (minorTickSpacing_ > 0) m = std::max(usable / n / minorTickSpacing_, 1);
}

// Only an undecided scale is computed from the data; explicit, fixed and synchronised ones are
// kept, but labels are generated in either case.
void AxisImpl::autoScale(double minValue, double maxValue)
{
    if (scaleState_ == kScaleStateNone || scaleState_ == kScaleStatePending) autoScaleRange(minValue, maxValue);
    generateLabels();
}

void AxisImpl::autoScaleRange(double minValue, double maxValue)
{
    double hi = isGiven(upperLimit_) ? upperLimit_ : maxValue;
    double lo = isGiven(lowerLimit_) ? lowerLimit_ : minValue;
    // Missing, infinite or NaN ends leave the axis as it was.
    if (!isGiven(hi) || !isGiven(lo) || !std::isfinite(hi) || !std::isfinite(lo) || hi < lo) return;
    // The kind is chosen once, and later calls keep it even if the data leaves the date range.
    if (scale_.scaleKind == kScaleNotChosen)
        scale_.scaleKind = isWithinDateRange(lo) && isWithinDateRange(hi) ? kScaleDate : kScaleLinear;
    int n, m;
    intervalCounts(n, m);
    scale_.buildScale(lo, hi, n, m);
    if (scale_.scaleKind == kScaleLog) {
        mapping_.setLog(lo, hi);
        scaleState_ = kScaleStateLog;
    } else {
        mapping_.setLinear(lo, hi);
        scaleState_ = scale_.scaleKind == kScaleDate ? kScaleStateDate : kScaleStateLinear;
    }
    applyTicks(scale_.majorTicks, scale_.minorTicks);
}

void AxisImpl::applyTicks(const std::vector<double>& majors, const std::vector<double>& minors)
{
    // Offsets given in ticks are multiplied by this distance between the first two major ticks;
    // with fewer than two it is 0, and so are they.
    tickStep_ = majors.size() >= 2 ? std::fabs(majors[1] - majors[0]) : 0;
    labels_.addTicks(majors, minors);
}

void AxisImpl::autoScaleSynced()
{
    if (syncedTicksDone_) return;
    // Set before the master is called, so that a cycle of synchronised axes ends here and ticks
    // are made only once.
    syncedTicksDone_ = true;
    if (!master_) return;
    master_->autoScaleSynced();
    if (scaleState_ == kScaleStateCopied) {
        if (auto* source = dynamic_cast<AxisImpl*>(master_)) {
            // emplace keeps an entry that this axis already has at the position.
            for (const auto& [pos, entry] : source->labelMap()) labels_.entries().emplace(pos, entry);
        }
    } else if (scale_.roundMin != 0) {
        for (double x : master_->getTicks()) {
            const double y = x * syncSlope_ + syncIntercept_;
            const LabelEntry* source = master_->getLabelEntry(x);
            if (labels_.entries().count(y) || !source || !(source->flags & kLabelScaleTick)) continue;
            // The master's text is dropped and the fixed flag cleared, as the value differs on
            // this axis.
            labels_.entries()[y] = LabelEntry{y, std::string(), source->flags & ~kLabelTextFixed};
        }
    } else {
        autoScaleSyncedRange();
    }
    generateLabels();
}

void AxisImpl::autoScaleSyncedRange()
{
    int n, m;
    intervalCounts(n, m);
    // A separate record leaves the settings in scale_ untouched. Its extensions, affinity and
    // rounding are 0 because the master decides the range; only the ticks are used.
    ScaleRecord fresh;
    fresh.topExtension = fresh.bottomExtension = fresh.zeroAffinity = 0;
    fresh.roundMin = fresh.roundMax = 0;
    double lo = getMinValue(), hi = getMaxValue();
    if (master_->getScaleState() == kScaleStateLog) fresh.scaleKind = kScaleLog;
    else fresh.scaleKind = isWithinDateRange(lo) && isWithinDateRange(hi) ? kScaleDate : kScaleLinear;
    if (!std::isfinite(lo) || !std::isfinite(hi)) return;
    fresh.buildScale(lo, hi, n, m);
    applyTicks(fresh.majorTicks, fresh.minorTicks);
}

// ---- coordinates -----------------------------------------------------------

int AxisImpl::usableLength() const
{
    // 0LL widens the sum before it can overflow. Margins larger than the length give a negative
    // result, which callers must expect.
    const long long usable = 0LL + length_ - topMargin_ - bottomMargin_;
    return static_cast<int>(std::clamp<long long>(usable, INT_MIN, INT_MAX));
}

double AxisImpl::valueToFraction(double value)
{
    if (isSynced()) {
        // A second visit means the axes form a cycle, and 0 ends it.
        if (busy_) return 0;
        BusyGuard guard(busy_);
        return master_->valueToFraction((value - syncIntercept_) / syncSlope_);
    }
    return mapping_.toFraction(value);
}

double AxisImpl::fractionToValue(double fraction)
{
    if (isSynced()) {
        if (busy_) return 0;
        BusyGuard guard(busy_);
        return master_->fractionToValue(fraction) * syncSlope_ + syncIntercept_;
    }
    return mapping_.fromFraction(fraction);
}

// A synchronised axis normally shares the master's pixel positions outright. With ownMapping_ it
// takes only the fraction from the master and places that by its own length, margins, indent and
// direction.
double AxisImpl::getExactCoor(double value)
{
    if (isSynced() && !ownMapping_) {
        if (busy_) return 0;
        BusyGuard guard(busy_);
        return master_->getExactCoor((value - syncIntercept_) / syncSlope_);
    }
    if (isSynced()) {
        // The master's values, laid along this axis's own length.
        ExactCoorMap map;
        ownGeometry(map);
        return map.place(valueToFraction(value));
    }
    ExactCoorMap map;
    exactCoorMap(map);
    return map.at(value);
}

// An indented axis leaves half a unit free at both ends, so the map needs the span to size that
// room.
void AxisImpl::ownGeometry(ExactCoorMap& map)
{
    map.reversed = reversed_;
    map.indented = indent_ == 1;
    map.span = map.indented ? std::fabs(getMaxValue() - getMinValue()) : 0;
    map.length = usableLength();
    map.margin = bottomMargin_;
}

bool AxisImpl::exactCoorMap(ExactCoorMap& map)
{
    if (isSynced()) return false;
    map.mapping = mapping_;
    ownGeometry(map);
    return true;
}

int AxisImpl::getCoor(double value) { return roundToInt(getExactCoor(value)); }

double AxisImpl::getValueAtCoor(double position)
{
    if (isSynced() && !ownMapping_) {
        if (busy_) return 0;
        BusyGuard guard(busy_);
        return master_->getValueAtCoor(position) * syncSlope_ + syncIntercept_;
    }
    // Margins that leave no length: every position is the start of the axis.
    if (usableLength() <= 0) return getMinValue();
    double f = (position - bottomMargin_) / usableLength();
    if (indent_ == 1) {
        const double s = std::fabs(getMaxValue() - getMinValue());
        // Takes out the half units: values 0 to 4 over 100 pixels have s = 4, and position 10
        // gives f = 0.1, then (5 * 0.1 - 0.5) / 4 = 0, the first value.
        if (s > 0) f = ((s + 1) * f - 0.5) / s;
    }
    if (reversed_) f = 1 - f;
    return ownMapping_ ? fractionToValue(f) : mapping_.fromFraction(f);
}

// This is the value at the start of the axis, so it can be larger than getMaxValue; spans need the
// absolute difference.
double AxisImpl::getMinValue()
{
    if (isSynced()) {
        if (busy_) return 0;
        BusyGuard guard(busy_);
        return master_->getMinValue() * syncSlope_ + syncIntercept_;
    }
    return reversed_ ? mapping_.upper() : mapping_.lower();
}

double AxisImpl::getMaxValue()
{
    if (isSynced()) {
        if (busy_) return 0;
        BusyGuard guard(busy_);
        return master_->getMaxValue() * syncSlope_ + syncIntercept_;
    }
    return reversed_ ? mapping_.lower() : mapping_.upper();
}

bool AxisImpl::isInRange(double value)
{
    double lower = getMinValue(), upper = getMaxValue();
    // The free half units count as inside: 0 to 4 accepts -0.5 to 4.5. The ends are ordered first,
    // as direction may have swapped them.
    if (indent_ == 1) {
        const double a = std::min(lower, upper) - 0.5, b = std::max(lower, upper) + 0.5;
        lower = a;
        upper = b;
    }
    return isWithinMargin(lower, value, upper, 0.0001);
}

// Also answers before the scale is built: a pending axis goes by its chosen kind and otherwise
// counts as linear.
int AxisImpl::getScaleMode()
{
    if (isSynced()) {
        if (busy_) return kScaleStateLinear;
        BusyGuard guard(busy_);
        return master_->getScaleMode();
    }
    if (scaleState_ != kScaleStateNone && scaleState_ != kScaleStatePending) return scaleState_;
    if (scale_.scaleKind == kScaleDate) return kScaleStateDate;
    if (scale_.scaleKind == kScaleLog) return kScaleStateLog;
    return kScaleStateLinear;
}

double AxisImpl::effectiveOffset(double stored, double (Axis::*fromMaster)())
{
    // This axis shows the master's ticks and shifts them alike; an offset is a distance, so the
    // slope applies but not the intercept.
    if (isSynced() && scale_.roundMin != 0) {
        if (busy_) return 0;
        BusyGuard guard(busy_);
        return (master_->*fromMaster)() * syncSlope_;
    }
    const double magnitude = std::fabs(stored);
    // A magnitude in this band marks a multiple of kTickInc, an offset counted in ticks: half of
    // kTickInc with a tick step of 20 gives 10.
    if (magnitude >= 1e194 && magnitude <= 1e206) return stored / kTickInc * tickStep_;
    return stored;
}

double AxisImpl::getTickOffsetValue() { return effectiveOffset(tickOffset_, &Axis::getTickOffsetValue); }

double AxisImpl::getLabelOffsetValue() { return effectiveOffset(labelOffset_, &Axis::getLabelOffsetValue); }

// ---- label map -------------------------------------------------------------

std::vector<double> AxisImpl::getTicks()
{
    std::vector<double> ticks;
    for (const auto& [pos, entry] : labels_.entries()) {
        const bool hidden = (entry.flags & kLabelNoTick) && (entry.flags & kLabelNoText);
        if (!hidden && isInRange(pos)) ticks.push_back(pos);
    }
    return ticks;
}

LabelEntry* AxisImpl::findLabel(double position) { return labels_.find(position); }

// Runs after the ticks are placed, because it hands their step and the final range test to
// labels_.
void AxisImpl::generateLabels()
{
    LabelScale scale;
    scale.inRange = [this](double position) { return isInRange(position); };
    scale.logarithmic = isLogScale();
    scale.tickStep = tickStep();
    scale.twoLineDates = defaultTickSpacing() > 20;
    labels_.generate(scale);
}

}  // namespace pv

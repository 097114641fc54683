#include "chartlib/chart/AngularAxisImpl.h"

#include "chartlib/chart/AxisLabelMap.h"
#include "chartlib/chart/DistinctTickIndex.h"
#include "chartlib/chart/StepGrid.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"

#include <cmath>
#include <new>

namespace pv {

namespace {

// Fills only the fields named "value"; the others are left to the expander.
class ValueOnlyResolver : public TemplateFieldResolver {
public:
    explicit ValueOnlyResolver(double value) : value_(value) {}
    bool resolveField(TemplateExpander& expander, const FormatSettings* settings, const char* name) override
    {
        if (std::string_view(name) != "value") return false;
        expander.appendFormatted(settings, value_);
        return true;
    }

private:
    double value_;
};

bool isMarker(char c) { return c == '-' || c == '~'; }

// Labels a scale may make at most, so that a tiny step over a huge range
// cannot exhaust memory; a step is never finer than the range / 2000
// (majors) or / 10000 (minors) anyway.
constexpr int kMaxScaleLabels = 20000;

}  // namespace

AngularAxisImpl::AngularAxisImpl(AngularAxisHost* chart, DrawArea* drawArea, FormatSettings* formatSettings)
    : chart_(chart), drawArea_(drawArea), formatSettings_(formatSettings), labelStyle_(drawArea)
{
    labelStyle_.setFontStyle("bold");
    labelStyle_.setFontSize(10);
    labelStyle_.setText("{value}");
}

AngularAxis* createAngularAxis(AngularAxisHost* chart, DrawArea* drawArea, FormatSettings* formatSettings)
{
    return new (std::nothrow) AngularAxisImpl(chart, drawArea, formatSettings);
}

TextBox* AngularAxisImpl::setLabelStyle(const char* font, double fontSize, uint32_t fontColor, double fontAngle)
{
    labelStyle_.setFontStyle(font ? font : "", 0);
    labelStyle_.setFontSize(fontSize, 0);
    labelStyle_.setFontColor(fontColor);
    labelStyle_.setFontAngle(fontAngle, false);
    return &labelStyle_;
}

// ---- labels and scales -------------------------------------------------------

void AngularAxisImpl::addLabel(double pos, const char* label)
{
    // A label at no position has no place on the circle, and NaN would
    // make the ordered map take it for every other value.
    if (std::isnan(pos)) return;
    labels_.insert_or_assign(pos, std::string(label ? label : ""));
}

TextBox* AngularAxisImpl::setLabels(const char* const* labels, int count)
{
    if (!labels || count <= 0) return &labelStyle_;
    minValue_ = 0;
    maxValue_ = count;
    labels_.clear();
    for (int i = 0; i < count; ++i) addLabel(i, labels[i]);
    return &labelStyle_;
}

std::string AngularAxisImpl::formatLabelValue(const std::string& tmpl, double value)
{
    ValueOnlyResolver resolver(value);
    return expandTemplateFields(tmpl, TemplateExpander::kNoEscape, resolver, formatSettings_);
}

TextBox* AngularAxisImpl::setLabels2(const double* labels, int count, const char* formatString)
{
    if (!labels || count <= 0) return &labelStyle_;
    minValue_ = 0;
    maxValue_ = count;
    labels_.clear();
    const std::string plain = "{value}";
    const std::string tmpl = formatString && *formatString ? formatString : plain;
    // The labels share the XY axis's budget, so that a long format over many
    // values cannot hold labels times format; past it a label is its plain
    // number.
    std::size_t budget = AxisLabelMap::kLabelTextBudget;
    for (int i = 0; i < count; ++i) {
        const double v = labels[i];
        if (v == kNoValue) {
            addLabel(i, "");
            continue;
        }
        const std::string text = AxisLabelMap::withinBudget(tmpl, budget, [&](const std::string& format) {
            const std::string& t = format.empty() ? plain : format;
            std::string label = formatLabelValue(t, v);
            // A negative number must not read as a minor-label marker.
            if (!label.empty() && label[0] == '-' && t[0] != '-') label.insert(label.begin(), '\\');
            return label;
        });
        addLabel(i, text.c_str());
    }
    return &labelStyle_;
}

void AngularAxisImpl::setLinearScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc)
{
    minValue_ = lowerLimit;
    maxValue_ = upperLimit;
    if (majorTickInc == 0 || majorTickInc == kNoValue || std::isnan(majorTickInc)) return;
    labels_.clear();
    const double lo = std::min(lowerLimit, upperLimit), hi = std::max(lowerLimit, upperLimit);
    const double major = std::max(std::fabs(majorTickInc), (hi - lo) / 2000);
    const double minor = minorTickInc == 0 ? 0 : std::max(std::fabs(minorTickInc), (hi - lo) / 10000);
    const double eps = major * 0.0001;
    int made = 0;
    // Each label counts whole steps from the one it hangs off, so that a
    // long scale does not drift off its values (StepGrid). With limits far
    // from zero a step may be finer than the spacing of the doubles: each
    // walk takes every value once and goes on (nextDistinctIndex).
    const StepGrid majors{lo, major};
    for (double i = 0; made < kMaxScaleLabels;) {
        const double v = majors.at(i);
        if (!(v < hi - eps)) break;
        addLabel(v, "^");
        ++made;
        const double nextI = nextDistinctIndex(majors, i);
        // Minor labels stop at the upper limit too: a major step longer
        // than the scale would otherwise fill a whole step beyond it.
        const double end = std::min(majors.at(nextI), hi) - eps;
        const StepGrid minors{v, minor};
        for (double j = 0; minor != 0 && made < kMaxScaleLabels;) {
            j = nextDistinctIndex(minors, j);
            const double u = minors.at(j);
            if (!(u < end)) break;
            addLabel(u, "-");
            ++made;
        }
        i = nextI;
    }
}

void AngularAxisImpl::setLinearScale2(double lowerLimit, double upperLimit, const char* const* labels, int count)
{
    minValue_ = lowerLimit;
    maxValue_ = upperLimit;
    labels_.clear();
    if (!labels) return;
    for (int i = 0; i < count; ++i) addLabel(lowerLimit + (upperLimit - lowerLimit) / count * i, labels[i]);
}

const char* AngularAxisImpl::getLabelAt(double value)
{
    const auto it = labels_.find(value);
    return it == labels_.end() ? nullptr : it->second.c_str();
}

const std::vector<double>& AngularAxisImpl::getFilteredLabelValues(bool includeDash, bool includeTilde)
{
    valueBuffer_.clear();
    for (const auto& [value, text] : labels_) {
        if (text.empty() || text.compare(0, 2, "~~") == 0) continue;
        if (text[0] == '-' && !includeDash) continue;
        if (text[0] == '~' && !includeTilde) continue;
        valueBuffer_.push_back(value);
    }
    return valueBuffer_;
}

std::optional<std::string> AngularAxisImpl::formatLabelText(const char* text, double value, bool forLink,
                                                            LabelStyleTemplate* style)
{
    if (!text || !*text) return std::nullopt;
    const std::string_view t(text);
    if (t == "^") {
        if (!style) return formatLabelValue(labelStyle_.getText(), value);
        return AxisLabelMap::withinBudget(style->text, style->budget, [&](const std::string& format) {
            // Past the budget, the plain number; an empty style text stays
            // empty.
            return formatLabelValue(format.empty() && !style->text.empty() ? "{value}" : format, value);
        });
    }
    if (isMarker(t[0]) && t.size() >= 2 && t[1] == '~') {
        if (!forLink) return std::nullopt;
        return std::string(t.substr(2));
    }
    if (isMarker(t[0]) && t.size() >= 3 && t[1] == '\\' && t[2] == '~') return std::string(t.substr(2));
    if (isMarker(t[0])) return std::string(t.substr(1));
    if (t[0] == '\\' && t.size() >= 2 && isMarker(t[1])) return std::string(t.substr(1));
    return std::string(t);
}

const char* AngularAxisImpl::getLabelText(double value)
{
    std::optional<std::string> text = formatLabelText(getLabelAt(value), value, true);
    if (!text) return nullptr;
    labelText_ = std::move(*text);
    return labelText_.c_str();
}

// ---- angles ------------------------------------------------------------------

int AngularAxisImpl::getAngle(double value) { return static_cast<int>(std::floor(getExactAngle(value) + 0.5)); }

double AngularAxisImpl::valueAtAngle(double angle) const
{
    const double d = positiveFmod(counterClockwise_ ? startAngle_ - angle : angle - startAngle_, 360.0);
    return minValue_ + (maxValue_ - minValue_) * d / 360;
}

double AngularAxisImpl::wrapValue(double value) const
{
    const double lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    if (value >= lo && value <= hi) return value;
    const double span = hi - lo;
    if (!(span > 0) || !std::isfinite(span)) return lo;
    return lo + positiveFmod(value - lo, span);
}

// ---- zones -------------------------------------------------------------------

void AngularAxisImpl::addZone2(double startValue, double endValue, uint32_t fillColor, uint32_t edgeColor)
{
    addZone(startValue, endValue, kNoValue, kNoValue, fillColor, edgeColor);
}

void AngularAxisImpl::addZone(double startValue, double endValue, double startRadius, double endRadius,
                              uint32_t fillColor, uint32_t edgeColor)
{
    zones_.push_back({startValue, endValue, startRadius, endRadius, fillColor,
                      edgeColor == 0xFFFFFFFFu ? fillColor : edgeColor});
}

}  // namespace pv

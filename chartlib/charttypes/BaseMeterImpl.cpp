#include "chartlib/charttypes/BaseMeterImpl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "chartlib/chart/DistinctTickIndex.h"
#include "chartlib/chart/StepGrid.h"
#include "chartlib/charttypes/ChartTypeMath.h"
#include "chartlib/charttypes/MeterPointerImpl.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"

namespace pv {

using namespace charttypes;

BaseMeterImpl::BaseMeterImpl(int width, int height, uint32_t bgColor, uint32_t edgeColor, int raisedEffect) {
    setSize(width, height);
    setBackground(bgColor, edgeColor, raisedEffect);
}

MeterPointer* BaseMeterImpl::addPointer(double value, uint32_t fill, uint32_t edge) {
    if (edge == 0xFFFFFFFFu) edge = fill;
    MeterPointerImpl* p = createPointer(value == value ? value : 0, fill, edge);
    addDrawObj(p);
    return p;
}

void BaseMeterImpl::addLabel(double v, const char* label) {
    // A position that is not a number has no place in the ordered table.
    if (v != v) return;
    if (label && *label)
        labels[v] = label;
    else
        labels.erase(v);
}

const char* BaseMeterImpl::getLabel(double v) {
    const auto it = labels.find(v);
    return it == labels.end() ? nullptr : it->second.c_str();
}

CountedArray<const double> BaseMeterImpl::getTicks() {
    tickBuffer.clear();
    tickBuffer.reserve(labels.size());
    for (const auto& entry : labels) tickBuffer.push_back(entry.first);
    return countedArray<const double>(tickBuffer.data(), static_cast<int>(tickBuffer.size()));
}

// Limits that are equal, or not both finite numbers, leave the scale as it
// is: such a range maps no value to a place.
static bool usableRange(double lower, double upper) {
    return lower != upper && std::isfinite(lower) && std::isfinite(upper) && std::isfinite(upper - lower);
}

void BaseMeterImpl::setScale(double lower, double upper, double major, double minor, double micro) {
    if (!usableRange(lower, upper)) return;
    lowerLimit = lower;
    upperLimit = upper;
    if (major == 0 || major == kNoValue || major != major) return;
    labels.clear();
    const double lo = std::min(lower, upper), hi = std::max(lower, upper);
    const double R = hi - lo;
    // At most 2000 major, 10000 minor and 50000 micro steps over the range.
    major = std::max(std::fabs(major), R / 2000);
    const bool hasMinor = minor != 0 && minor != kNoValue && minor == minor;
    const bool hasMicro = micro != 0 && micro != kNoValue && micro == micro;
    if (hasMinor) minor = std::max(std::fabs(minor), R / 10000);
    if (hasMicro) micro = std::max(std::fabs(micro), R / 50000);
    const double eps = major * 0.0001;
    // A full circle ends where it starts: no second major tick there.
    const double end = isFullCircle() ? hi - eps : hi + eps;
    // The spacing limits keep a sound scale within some 62,000 positions;
    // a minor step longer than the major one lets every major step's micro
    // ticks run over the rest of the range, so the walk also stops after
    // kMaxScaleSteps positions.
    int budget = kMaxScaleSteps;
    auto add = [&](double at, const char* text) {
        addLabel(at, text);
        return --budget > 0;
    };
    // Each position counts whole steps from the one it hangs off, so that
    // a long scale does not drift off its values (StepGrid). With limits
    // far from zero a step may be finer than the spacing of the doubles:
    // each walk takes every value once and goes on (nextDistinctIndex).
    const StepGrid majors{lo, major};
    for (double i = 0;;) {
        const double v = majors.at(i);
        if (!(v <= end)) break;
        if (!add(v, "^")) return;
        const double nextI = nextDistinctIndex(majors, i), next = majors.at(nextI);
        if (hasMinor) {
            const double minorEnd = std::min(hi, next) - eps;
            const StepGrid minors{v, minor};
            for (double j = 0;;) {
                const double m = minors.at(j);
                if (!(m < minorEnd)) break;
                if (j > 0 && !add(m, "-")) return;
                if (hasMicro) {
                    const double microEnd = std::min(hi, m + minor) - eps;
                    const StepGrid micros{m, micro};
                    for (double k = nextDistinctIndex(micros, 0);; k = nextDistinctIndex(micros, k)) {
                        const double u = micros.at(k);
                        if (!(u < microEnd)) break;
                        if (!add(u, ":")) return;
                    }
                }
                j = nextDistinctIndex(minors, j);
            }
        }
        i = nextI;
    }
}

template <typename LabelOf>
void BaseMeterImpl::setEvenLabels(double lower, double upper, int count, LabelOf labelOf) {
    if (!usableRange(lower, upper)) return;
    lowerLimit = lower;
    upperLimit = upper;
    labels.clear();
    const int n = isFullCircle() ? count : count - 1;
    const double step = (upper - lower) / (n > 1 ? n : 1);
    for (int i = 0; i < count; ++i) {
        const std::string text = labelOf(i);
        addLabel(lower + i * step, text.c_str());
    }
}

void BaseMeterImpl::setScale2(double lower, double upper, const char* const* texts, int count) {
    if (!texts) count = 0;
    setEvenLabels(lower, upper, count, [&](int i) { return std::string(texts[i] ? texts[i] : ""); });
}

void BaseMeterImpl::setScale3(double lower, double upper, const double* values, int count, const char* format) {
    if (!values) count = 0;
    const std::string fmt = format && *format ? format : "{value}";
    setEvenLabels(lower, upper, count, [&](int i) -> std::string {
        const double v = values[i];
        if (v == kMinorTickOnly) return "-";
        if (v == kMicroTickOnly) return ":";
        if (v == kNoValue) return "";
        std::string text = formatMeterLabel(fmt, v);
        // A minus sign must not read as the minor-tick mark.
        if (!text.empty() && text[0] == '-' && fmt[0] != '-') text = "\\" + text;
        return text;
    });
}

TextBox* BaseMeterImpl::setLabelStyle(const char* font, double fontSize, uint32_t fontColor, double fontAngle) {
    labelStyle.setFontStyle(font);
    if (fontSize >= 0) labelStyle.setFontSize(fontSize);
    labelStyle.setFontAngle(fontAngle);
    labelStyle.setFontColor(fontColor);
    return &labelStyle;
}

void BaseMeterImpl::setTickLength(int majorLen, int minorLen, int microLen) {
    if (minorLen == kTickLengthUnset) minorLen = roundPx(majorLen * 0.6);
    if (microLen == kTickLengthUnset) microLen = roundPx(minorLen * 0.5);
    tickLength[kMajorTick] = majorLen;
    tickLength[kMinorTick] = minorLen;
    tickLength[kMicroTick] = microLen;
}

void BaseMeterImpl::setLineWidth(int axis, int major, int minor, int micro) {
    axisWidth = axis;
    tickWidth[kMajorTick] = major;
    tickWidth[kMinorTick] = minor;
    tickWidth[kMicroTick] = micro;
}

void BaseMeterImpl::setMeterColors(uint32_t axis, uint32_t label, uint32_t tick) {
    axisColor = axis;
    if (label != 0xFFFFFFFFu) labelStyle.setFontColor(label);
    if (tick != 0xFFFFFFFFu) tickColor[kMajorTick] = tickColor[kMinorTick] = tickColor[kMicroTick] = tick;
}

int BaseMeterImpl::getCoor(double v) { return roundPx(valueToPosition(v)); }

namespace {

class ValueField : public TemplateFieldResolver {
public:
    explicit ValueField(double v) : v_(v) {}
    bool resolveField(TemplateExpander& e, const FormatSettings* settings, const char* name) override {
        if (std::strcmp(name, "value") != 0) return false;
        e.appendFormatted(settings, v_);
        return true;
    }

private:
    double v_;
};

}  // namespace

std::string BaseMeterImpl::formatMeterLabel(const std::string& text, double v) {
    std::string tmpl = text;
    if (text == "^") {
        tmpl = labelStyle.getText();
        if (tmpl.empty()) tmpl = "{value}";
    }
    ValueField field(v);
    return expandTemplateFields(tmpl, TemplateExpander::kNoEscape, field, &formatSettings);
}

void BaseMeterImpl::drawTicksAndLabels(DrawArea* surface) {
    const CountedArray<const double> ticks = getTicks();
    // The table may not change while it is drawn; the positions are copied.
    const std::vector<double> positions(ticks.data, ticks.data + ticks.count);
    for (double v : positions) {
        const char* stored = getLabel(v);
        if (!stored || !*stored) continue;
        std::string text = stored;
        int kind = kMajorTick;
        bool tick = true;
        switch (text[0]) {
            case '-': kind = kMinorTick; text.erase(0, 1); break;
            case ':': kind = kMicroTick; text.erase(0, 1); break;
            case '~': tick = false; text.erase(0, 1); break;
            case '\\':
                if (text.size() > 1 && (text[1] == '-' || text[1] == '~' || text[1] == ':')) text.erase(0, 1);
                break;
            default: break;
        }
        if (tick) drawTick(surface, v, tickLength[kind], tickWidth[kind], tickColor[kind]);
        TextBoxImpl box(labelStyle);
        box.setText(formatMeterLabel(text, v).c_str());
        placeLabel(surface, box, v);
    }
}

void BaseMeterImpl::drawChart() {
    paintObjectsUpTo(8191);
    drawMeterLine(drawArea, axisColor, axisWidth);
    drawTicksAndLabels(drawArea);
    paintObjectsUpTo(0xFFFE);
}

}  // namespace pv

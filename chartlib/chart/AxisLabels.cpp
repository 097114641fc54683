// The label side of the axis: label entries made from user calls, the texts
// of the scale's ticks, and the label formats.

#include "chartlib/chart/AxisImpl.h"

#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/chart/FormatAssignment.h"
#include "chartlib/chart/LabelFormats.h"
#include "chartlib/chart/LabelMarkers.h"
#include "chartlib/text/FormatSettings.h"
#include "chartlib/text/FormatValue.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <utility>

namespace pv {

namespace {

constexpr double kMinorTickValue = -1.7e308;

// The "value" and "tickInc" fields of a label format.
class LabelFieldResolver : public TemplateFieldResolver {
public:
    LabelFieldResolver(double value, double tickInc) : value_(value), tickInc_(tickInc) {}
    bool resolveField(TemplateExpander& expander, const FormatSettings* settings, const char* name) override
    {
        const std::string_view field(name);
        if (field == "value") expander.appendFormatted(settings, value_);
        else if (field == "tickInc") expander.appendFormatted(settings, tickInc_);
        else return false;
        return true;
    }

private:
    double value_, tickInc_;
};

// The "value" and "label" fields of an axis template.
class AxisTemplateResolver : public TemplateFieldResolver {
public:
    AxisTemplateResolver(AxisImpl& axis, double value) : axis_(axis), value_(value) {}
    bool resolveField(TemplateExpander& expander, const FormatSettings* settings, const char* name) override
    {
        const std::string_view field(name);
        if (field == "value") {
            expander.appendFormatted(settings, value_);
            return true;
        }
        if (field == "label") {
            const std::optional<std::string> text = axis_.getLabelText(expander.getFormat(), value_);
            expander.appendEscaped(text ? std::string_view(*text) : std::string_view());
            return true;
        }
        // Anything else is the chart's: its extra fields, at the item the
        // value stands for.
        BaseChartImpl* chart = axis_.getChart();
        if (!chart) return false;
        const double item = std::floor(value_ + 0.5);
        const int itemIndex = item >= INT_MIN && item <= INT_MAX ? static_cast<int>(item) : -1;
        return chart->lookupTemplateField(expander, settings, 0, itemIndex, name);
    }

private:
    AxisImpl& axis_;
    double value_;
};

// Restores the precision context of the settings on leaving.
class ContextGuard {
public:
    ContextGuard(FormatSettings& settings, int context) : settings_(settings), previous_(settings.setContext(context))
    {
    }
    ~ContextGuard() { settings_.setContext(previous_); }
    ContextGuard(const ContextGuard&) = delete;
    ContextGuard& operator=(const ContextGuard&) = delete;

private:
    FormatSettings& settings_;
    int previous_;
};

}  // namespace

FormatSettings* AxisImpl::formatSettings()
{
    if (settings_) return settings_;
    if (!ownSettings_) ownSettings_ = std::make_unique<FormatSettings>();
    return ownSettings_.get();
}

// ---- entries ---------------------------------------------------------------

void AxisImpl::setLabelText(LabelEntry& entry, const std::string& text)
{
    entry.text = parseLabelText(text, entry.flags);
}

void AxisImpl::addLabel(double pos, const std::string& label)
{
    if (label.empty()) {
        labels_.erase(pos);
        return;
    }
    LabelEntry entry;
    setLabelText(entry, label);
    if (entry.text.empty() && (entry.flags & kLabelNoTick)) {
        labels_.erase(pos);
        return;
    }
    labels_[pos] = std::move(entry);
}

LabelEntry* AxisImpl::addLabelValue(double position, double value, int flags)
{
    if (value == kNoValue) {
        labels_.erase(position);
        return nullptr;
    }
    if (value == kMinorTickValue) {
        value = kNoValue;
        flags |= kLabelMinorTick;
    }
    LabelEntry& entry = labels_[position];
    entry = LabelEntry{value, std::string(), flags};
    return &entry;
}

// The part of an array of count items that the chart's data trimming keeps,
// as the index of its first item and its length.
std::pair<std::size_t, std::size_t> AxisImpl::trimWindow(std::size_t count, bool texts)
{
    if (!chart_ || count == 0) return {0, count};
    const int n = static_cast<int>(std::min<std::size_t>(count, INT_MAX));
    // Only the window matters: the chart answers with a pointer into the
    // array it was given and a count.
    std::vector<double> numbers;
    std::vector<const char*> pointers;
    std::ptrdiff_t first = 0;
    int kept = 0;
    if (texts) {
        pointers.assign(static_cast<std::size_t>(n), "");
        const auto [data, length] = chart_->trimTextArray(pointers.data(), n);
        first = data ? data - pointers.data() : 0;
        kept = data ? length : 0;
    } else {
        numbers.assign(static_cast<std::size_t>(n), 0.0);
        const auto [data, length] = chart_->trimNumberArray(numbers.data(), n);
        first = data ? data - numbers.data() : 0;
        kept = data ? length : 0;
    }
    if (first < 0 || kept <= 0 || static_cast<std::size_t>(first) >= count) return {0, 0};
    return {static_cast<std::size_t>(first), std::min<std::size_t>(static_cast<std::size_t>(kept), count - first)};
}

TextBox* AxisImpl::setLabels(const std::vector<std::string>& labels)
{
    const auto [first, count] = trimWindow(labels.size(), true);
    if (count == 0) return &painter_.labelStyle;
    setFixedScale(0, static_cast<double>(count - 1));
    for (std::size_t i = 0; i < count; ++i) addLabel(static_cast<double>(i), labels[first + i]);
    return &painter_.labelStyle;
}

TextBox* AxisImpl::setLabels2(const std::vector<double>& labels, const std::string& formatString)
{
    const auto [first, count] = trimWindow(labels.size(), false);
    if (count == 0) return &painter_.labelStyle;
    setFixedScale(0, static_cast<double>(count - 1));
    for (std::size_t i = 0; i < count; ++i) {
        LabelEntry* entry = addLabelValue(static_cast<double>(i), labels[first + i], 0);
        if (entry && !formatString.empty()) setLabelText(*entry, formatLabel(entry->value, formatString));
    }
    return &painter_.labelStyle;
}

void AxisImpl::setLabelStep(int majorTickStep, int minorTickStep, double majorTickOffset, int minorTickOffset)
{
    const double c = std::max(majorTickStep, 1);
    double e = std::isfinite(majorTickOffset) ? std::fmod(majorTickOffset, c) : 0;
    if (e < 0) e += c;
    double b = minorTickOffset == -2147483647 ? majorTickOffset : minorTickOffset;
    if (!std::isfinite(b)) b = 0;
    if (minorTickStep > 0) {
        if (b < 0) b = std::floor(e);
        b = std::fmod(std::floor(b), minorTickStep);
        if (b < 0) b += minorTickStep;
    }
    double j = 0;
    for (auto& [pos, entry] : labels_) {
        if (std::fmod(j - e, c) != 0) {
            const bool minor = minorTickStep > 0 && std::fmod(j - b, minorTickStep) == 0;
            entry.flags |= kLabelNoText | (minor ? kLabelMinorTick : kLabelNoTick);
        }
        j += 1;
    }
}

// ---- formats ---------------------------------------------------------------

void AxisImpl::setLabelFormat(const std::string& formatString)
{
    if (!multiFormatUsed_) formats_.clear();
    formats_.push_back(FormatEntry{formatString, 0, 1, false, kNoValue});
}

void AxisImpl::setMultiFormat2(int filter, const std::string& format, int labelSpan, bool promoteFirst)
{
    multiFormatUsed_ = true;
    formats_.push_back(FormatEntry{format, filter, std::max(labelSpan, 1), promoteFirst, kNoValue});
}

void AxisImpl::setMultiFormat(int filter1, const std::string& format1, int filter2, const std::string& format2,
                              int labelSpan, bool promoteFirst)
{
    setMultiFormat2(filter1, format1, labelSpan, promoteFirst);
    setMultiFormat2(filter2, format2, labelSpan, promoteFirst);
}

void AxisImpl::setFormatCondition(const std::string& condition, double operand)
{
    multiFormatUsed_ = true;
    if (condition.empty() || operand == kNoValue) return;
    const std::size_t first = condition.find_first_not_of(" \t");
    const std::size_t last = condition.find_last_not_of(" \t");
    const std::string trimmed = first == std::string::npos ? std::string() : condition.substr(first, last - first + 1);
    formats_.push_back(FormatEntry{trimmed, 0, 1, true, operand});
}

void AxisImpl::setLinearScale3(const std::string& formatString)
{
    scale_.scaleKind = kScaleLinear;
    if (!formatString.empty()) setLabelFormat(formatString);
}

void AxisImpl::setLogScale3(const std::string& formatString)
{
    scale_.scaleKind = kScaleLog;
    if (!formatString.empty()) setLabelFormat(formatString);
}

void AxisImpl::setDateScale3(const std::string& formatString)
{
    scale_.scaleKind = kScaleDate;
    if (!formatString.empty()) setLabelFormat(formatString);
}

std::optional<std::string> AxisImpl::getFirstFormat()
{
    if (formats_.empty()) return std::nullopt;
    return formats_.front().text;
}

// ---- texts -----------------------------------------------------------------

std::string AxisImpl::formatLabel(double value, const std::string& format)
{
    if (value == kNoValue) return {};
    if (value == kMinorTickValue) return "-";
    FormatSettings* settings = formatSettings();
    std::string text;
    bool prefixed = true;
    if (format == "@") text = formatValue(settings, "@", value);
    else if (format.empty() || format == "{value}") text = formatValue(settings, nullptr, value);
    else {
        LabelFieldResolver resolver(value, tickStep());
        text = expandTemplateFields(format, TemplateExpander::kNoEscape, resolver, settings);
        prefixed = format[0] != '-';
    }
    // A leading minus would read as the minor-tick marker.
    if (prefixed && !text.empty() && text[0] == '-') text.insert(text.begin(), '\\');
    return text;
}

void AxisImpl::generateLabels()
{
    std::vector<LabelEntry*> entries;
    std::vector<double> values;
    for (auto& [pos, entry] : labels_) {
        if (entry.flags & (kLabelNoText | kLabelTextFixed)) continue;
        // NaN has no text to show; it stays unlabelled like a missing value.
        if (entry.value == kNoValue || std::isnan(entry.value) || !isInRange(pos)) continue;
        entries.push_back(&entry);
        values.push_back(entry.value);
    }
    if (values.empty()) return;
    bool dates = true;
    for (double v : values) dates = dates && isDateValue(v);
    FormatSettings& settings = *formatSettings();
    ContextGuard context(settings, dates ? -1 : autoDecimals(values, isLogScale()));

    // Conditions alone choose among no formats: the labels keep the default.
    const bool anyFormat =
        std::any_of(formats_.begin(), formats_.end(), [](const FormatEntry& f) { return !f.isCondition(); });
    if (!anyFormat) {
        const std::string format = dates ? chooseDateLabelFormat(values, defaultTickSpacing() > 20) : "@";
        for (std::size_t i = 0; i < entries.size(); ++i) setLabelText(*entries[i], formatLabel(values[i], format));
        return;
    }
    const std::vector<int> assigned = assignFormats(formats_, values);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int k = assigned[i];
        if (k == kFormatNone) setLabelText(*entries[i], "~~");
        else if (k == kFormatBlocked) setLabelText(*entries[i], "-");
        else setLabelText(*entries[i], formatLabel(values[i], formats_[static_cast<std::size_t>(k)].text));
    }
}

std::optional<std::string> AxisImpl::getLabel(double i)
{
    const LabelEntry* entry = getLabelEntry(i);
    if (!entry) return std::nullopt;
    return entry->text;
}

std::optional<std::string> AxisImpl::getLabelText(const std::string& format, double value)
{
    const LabelEntry* entry = getLabelEntry(value);
    if (!entry) return std::nullopt;
    FormatSettings* settings = formatSettings();
    if (!format.empty()) {
        if (entry->value == kNoValue) return entry->text;
        return formatValue(settings, format, entry->value);
    }
    if (!entry->text.empty() || entry->value == kNoValue) return entry->text;
    const double v = entry->value;
    if (!isDateValue(v)) return formatValue(settings, nullptr, v);
    const bool midnight = std::fmod(std::floor(v + 0.5), 86400.0) == 0;
    return formatValue(settings, midnight ? "mmm dd, yyyy" : "mmm dd, yyyy hh:nn:ss", v);
}

std::string AxisImpl::formatLabelTemplate(const std::string& labelTemplate, double value)
{
    return expandAxisTemplate(labelTemplate, value, TemplateExpander::kNoEscape);
}

std::string AxisImpl::expandAxisTemplate(const std::string& labelTemplate, double value, int escapeMode)
{
    AxisTemplateResolver resolver(*this, value);
    return expandTemplateFields(labelTemplate, escapeMode, resolver, formatSettings());
}

}  // namespace pv

// The label calls of the axis: label arrays passed through the chart's data
// trimming, formats handed to the label map, and templates that name the
// axis's labels and the chart's fields.

#include "chartlib/chart/AxisImpl.h"

#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

namespace pv {

namespace {

// The "value" and "label" fields of an axis template.
class AxisTemplateResolver : public TemplateFieldResolver {
public:
    // Keeps a reference to the axis, so it must not outlive it; expandAxisTemplate holds it for
    // one expansion.
    AxisTemplateResolver(AxisImpl& axis, double value) : axis_(axis), value_(value) {}
    bool resolveField(TemplateExpander& expander, const FormatSettings* settings, const char* name) override
    {
        const std::string_view field(name);
        if (field == "value") {
            expander.appendFormatted(settings, value_);
            return true;
        }
        if (field == "label") {
            // The label is looked up at value_ as an exact position. Without an entry there the
            // field becomes empty text but still counts as resolved, so the chart is not asked for
            // it.
            const std::optional<std::string> text = axis_.getLabelText(expander.getFormat(), value_);
            expander.appendEscaped(text ? std::string_view(*text) : std::string_view());
            return true;
        }
        // Anything else is the chart's: its extra fields, at the item the
        // value stands for.
        BaseChartImpl* chart = axis_.getChart();
        if (!chart) return false;
        const double item = std::floor(value_ + 0.5);
        // Casting a double outside the int range is undefined, so such a value becomes item -1.
        // NaN fails both comparisons and ends there too. Within range 2.5 gives item 3.
        const int itemIndex = item >= INT_MIN && item <= INT_MAX ? static_cast<int>(item) : -1;
        return chart->lookupTemplateField(expander, settings, 0, itemIndex, name);
    }

private:
    AxisImpl& axis_;
    double value_;
};

}  // namespace

// ---- entries ---------------------------------------------------------------

void AxisImpl::addLabel(double pos, const std::string& label) { labels_.add(pos, label); }

// The part of an array of count items that the chart's data trimming keeps,
// as the index of its first item and its length.
std::pair<std::size_t, std::size_t> AxisImpl::trimWindow(std::size_t count, bool texts)
{
    // Without a chart there is no trimming and the whole array is kept.
    if (!chart_ || count == 0) return {0, count};
    const int n = static_cast<int>(std::min<std::size_t>(count, INT_MAX));
    // Only the window matters: the chart answers with a pointer into the
    // array it was given and a count.
    std::vector<double> numbers;
    std::vector<const char*> pointers;
    std::ptrdiff_t first = 0;
    int kept = 0;
    if (texts) {
        // Placeholders stand in for the labels, since the chart's answer is used as an offset and
        // a length. A window starting at the third of ten items and five long comes back as 2 and
        // 5.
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
    // A null answer or a start outside the array means that nothing is kept.
    if (first < 0 || kept <= 0 || static_cast<std::size_t>(first) >= count) return {0, 0};
    // The length is cut at the end of the array: with ten items, a start of 8 and a length of 5
    // give 2.
    return {static_cast<std::size_t>(first), std::min<std::size_t>(static_cast<std::size_t>(kept), count - first)};
}

// Labels are numbered from the start of the trimmed window, so labels[first] sits at position 0.
// If trimming leaves nothing, scale and entries stay as they were.
TextBox* AxisImpl::setLabels(const std::vector<std::string>& labels)
{
    const auto [first, count] = trimWindow(labels.size(), true);
    if (count == 0) return &painter_.labelStyle;
    // Five labels give a scale from 0 to 4, with the first and last label on its limits. The
    // subtraction relies on the check above, as count is unsigned and 0 would wrap round.
    setFixedScale(0, static_cast<double>(count - 1));
    for (std::size_t i = 0; i < count; ++i) labels_.add(static_cast<double>(i), labels[first + i]);
    return &painter_.labelStyle;
}

// Places the numbers like setLabels but stores them as values, so that without a format their
// texts can still be made later by the label map's generate.
TextBox* AxisImpl::setLabels2(const std::vector<double>& labels, const std::string& formatString)
{
    const auto [first, count] = trimWindow(labels.size(), false);
    if (count == 0) return &painter_.labelStyle;
    setFixedScale(0, static_cast<double>(count - 1));
    // Declared outside the loop, so the labels of this call draw on one budget.
    std::size_t budget = AxisLabelMap::kLabelTextBudget;
    for (std::size_t i = 0; i < count; ++i) {
        LabelEntry* entry = labels_.addValue(static_cast<double>(i), labels[first + i], 0);
        // The entry is null where the number was kNoValue, which leaves a gap at that position. A
        // minor-tick value has become kNoValue inside the entry and formats to an empty text.
        if (entry && !formatString.empty())
            labels_.setText(*entry, labels_.formatLabel(entry->value, formatString, tickStep(), budget));
    }
    return &painter_.labelStyle;
}

// Acts at once on the entries present now; labels added afterwards are not thinned out.
void AxisImpl::setLabelStep(int majorTickStep, int minorTickStep, double majorTickOffset, int minorTickOffset)
{
    labels_.setStep(majorTickStep, minorTickStep, majorTickOffset, minorTickOffset);
}

// ---- formats ---------------------------------------------------------------

void AxisImpl::setLabelFormat(const std::string& formatString) { labels_.setLabelFormat(formatString); }

void AxisImpl::setMultiFormat2(int filter, const std::string& format, int labelSpan, bool promoteFirst)
{
    labels_.setMultiFormat2(filter, format, labelSpan, promoteFirst);
}

// Adds the two formats in the given order, with the same span and promotion for both.
void AxisImpl::setMultiFormat(int filter1, const std::string& format1, int filter2, const std::string& format2,
                              int labelSpan, bool promoteFirst)
{
    setMultiFormat2(filter1, format1, labelSpan, promoteFirst);
    setMultiFormat2(filter2, format2, labelSpan, promoteFirst);
}

void AxisImpl::setFormatCondition(const std::string& condition, double operand)
{
    labels_.setFormatCondition(condition, operand);
}

// Changes the kind of scale and leaves the limits alone. An empty format keeps the formats set
// before.
void AxisImpl::setLinearScale3(const std::string& formatString)
{
    scale_.scaleKind = kScaleLinear;
    if (!formatString.empty()) setLabelFormat(formatString);
}

// A format given here follows setLabelFormat's rule: it replaces the earlier one, or joins the
// list once multi-formats or conditions are in use.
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

std::optional<std::string> AxisImpl::getFirstFormat() { return labels_.firstFormat(); }

// ---- texts -----------------------------------------------------------------

std::optional<std::string> AxisImpl::getLabel(double i)
{
    // Null means no entry at that exact position. An entry whose text is still empty gives an
    // empty string, whereas getLabelText would make a text from its value.
    const LabelEntry* entry = getLabelEntry(i);
    if (!entry) return std::nullopt;
    return entry->text;
}

std::optional<std::string> AxisImpl::getLabelText(const std::string& format, double value)
{
    return labels_.labelText(format, value);
}

std::string AxisImpl::formatLabelTemplate(const std::string& labelTemplate, double value)
{
    return expandAxisTemplate(labelTemplate, value, TemplateExpander::kNoEscape);
}

// The value need not be a label's position: the value field works for any number, while the label
// field is then empty. Fields of neither name go on to the chart, if the axis has one.
std::string AxisImpl::expandAxisTemplate(const std::string& labelTemplate, double value, int escapeMode)
{
    AxisTemplateResolver resolver(*this, value);
    return expandTemplateFields(labelTemplate, escapeMode, resolver, formatSettings());
}

}  // namespace pv

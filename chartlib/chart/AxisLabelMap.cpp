// The label map of an axis: entries made from user calls and scales, the
// label formats, and the texts of the scale's ticks.

#include "chartlib/chart/AxisLabelMap.h"

#include "chartlib/chart/FormatAssignment.h"
#include "chartlib/chart/LabelFormats.h"
#include "chartlib/chart/LabelMarkers.h"
#include "chartlib/text/FormatValue.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

namespace pv {

namespace {

// Compared by exact equality in addValue and formatLabel, so a caller must pass this very number
// to get a minor tick.
constexpr double kMinorTickValue = -1.7e308;

// The "value" and "tickInc" fields of a label format.
class LabelFieldResolver : public TemplateFieldResolver {
public:
    // tickInc is the axis's tick step, so a template can show the spacing beside the value.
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

// Restores the precision context of the settings on leaving.
class ContextGuard {
public:
    // setContext hands back the context it replaces, which the destructor sets again. Copying is
    // deleted so that the old context is put back once.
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

// Does not return null: without outside settings the map makes its own on first use and keeps them
// for later calls.
FormatSettings* AxisLabelMap::formatSettings()
{
    if (settings_) return settings_;
    if (!ownSettings_) ownSettings_ = std::make_unique<FormatSettings>();
    return ownSettings_.get();
}

// The key must match exactly: a position reached by adding up steps can miss its entry by a
// rounding error. The pointer stays good until that entry is erased, since map nodes do not move.
LabelEntry* AxisLabelMap::find(double position)
{
    auto it = entries_.find(position);
    return it == entries_.end() ? nullptr : &it->second;
}

// ---- entries ---------------------------------------------------------------

void AxisLabelMap::setText(LabelEntry& entry, const std::string& text)
{
    entry.text = parseLabelText(text, entry.flags);
}

// Replaces whatever stood at pos, flags included, because the entry is built afresh.
void AxisLabelMap::add(double pos, const std::string& label)
{
    if (label.empty()) {
        entries_.erase(pos);
        return;
    }
    LabelEntry entry;
    setText(entry, label);
    // Markers alone can leave neither text nor tick. Such an entry would show nothing, so it is
    // dropped like an empty label.
    if (entry.text.empty() && (entry.flags & kLabelNoTick)) {
        entries_.erase(pos);
        return;
    }
    entries_[pos] = std::move(entry);
}

// Position and value may differ: setLabels2 puts the numbers at positions 0, 1, 2 and so on.
// Returns null when the entry was removed.
LabelEntry* AxisLabelMap::addValue(double position, double value, int flags)
{
    if (value == kNoValue) {
        entries_.erase(position);
        return nullptr;
    }
    if (value == kMinorTickValue) {
        // The marker number must not stay as the value, or it would be formatted as a number; the
        // flag carries the meaning from here on.
        value = kNoValue;
        flags |= kLabelMinorTick;
    }
    LabelEntry& entry = entries_[position];
    entry = LabelEntry{value, std::string(), flags};
    return &entry;
}

// Position and value are the same here. Minors are written second, so a position in both lists
// ends as a minor tick without text.
void AxisLabelMap::addTicks(const std::vector<double>& majors, const std::vector<double>& minors)
{
    for (double v : majors) entries_[v] = LabelEntry{v, std::string(), kLabelScaleTick};
    for (double v : minors)
        entries_[v] = LabelEntry{v, std::string(), kLabelScaleTick | kLabelNoText | kLabelMinorTick};
}

// Counts entries by their rank in ascending position, not by value. With steps 4 and 2 and offset
// 1 for both, entries 1, 5 and 9 keep their text, 3 and 7 become minor ticks, and 0, 2 and 4 lose
// text and tick.
void AxisLabelMap::setStep(int majorTickStep, int minorTickStep, double majorTickOffset, int minorTickOffset)
{
    const double c = std::max(majorTickStep, 1);
    double e = std::isfinite(majorTickOffset) ? std::fmod(majorTickOffset, c) : 0;
    // Brings the offset into 0 up to the step: step 3 and offset -1 give 2, so entries 2, 5 and 8
    // are kept.
    if (e < 0) e += c;
    // The default minor offset is a marker meaning the same offset as the major ticks. Other
    // negative offsets fall back to the folded major offset below.
    double b = minorTickOffset == -2147483647 ? majorTickOffset : minorTickOffset;
    if (!std::isfinite(b)) b = 0;
    if (minorTickStep > 0) {
        if (b < 0) b = std::floor(e);
        b = std::fmod(std::floor(b), minorTickStep);
        if (b < 0) b += minorTickStep;
    }
    double j = 0;
    for (auto& [pos, entry] : entries_) {
        if (std::fmod(j - e, c) != 0) {
            const bool minor = minorTickStep > 0 && std::fmod(j - b, minorTickStep) == 0;
            // Flags are added and not cleared, so a second call hides more entries but brings none
            // back.
            entry.flags |= kLabelNoText | (minor ? kLabelMinorTick : kLabelNoTick);
        }
        j += 1;
    }
}

// ---- formats ---------------------------------------------------------------

void AxisLabelMap::setLabelFormat(const std::string& formatString)
{
    // A plain format replaces the earlier one, until a multi-format or condition call has been
    // made; from then on it joins the list.
    if (!multiFormatUsed_) formats_.clear();
    formats_.push_back(FormatEntry{formatString, 0, 1, false, kNoValue});
}

void AxisLabelMap::setMultiFormat2(int filter, const std::string& format, int labelSpan, bool promoteFirst)
{
    multiFormatUsed_ = true;
    formats_.push_back(FormatEntry{format, filter, std::max(labelSpan, 1), promoteFirst, kNoValue});
}

void AxisLabelMap::setFormatCondition(const std::string& condition, double operand)
{
    // Set before the early return, so even a call that adds no condition stops setLabelFormat from
    // clearing the list.
    multiFormatUsed_ = true;
    if (condition.empty() || operand == kNoValue) return;
    const std::size_t first = condition.find_first_not_of(" \t");
    const std::size_t last = condition.find_last_not_of(" \t");
    // A condition of blanks alone has no first character; substr from npos would throw, so it
    // becomes an empty string.
    const std::string trimmed = first == std::string::npos ? std::string() : condition.substr(first, last - first + 1);
    formats_.push_back(FormatEntry{trimmed, 0, 1, true, operand});
}

std::optional<std::string> AxisLabelMap::firstFormat() const
{
    if (formats_.empty()) return std::nullopt;
    return formats_.front().text;
}

// ---- texts -----------------------------------------------------------------

std::string AxisLabelMap::formatLabel(double value, const std::string& format, double tickStep)
{
    if (value == kNoValue) return {};
    if (value == kMinorTickValue) return "-";
    FormatSettings* settings = formatSettings();
    std::string text;
    bool prefixed = true;
    if (format == "@") text = formatValue(settings, "@", value);
    else if (format.empty() || format == "{value}") text = formatValue(settings, nullptr, value);
    else {
        LabelFieldResolver resolver(value, tickStep);
        text = expandTemplateFields(format, TemplateExpander::kNoEscape, resolver, settings);
        // A format that itself starts with a minus asks for the minor-tick marker, so its text is
        // left alone. A value of -5 in another format becomes \-5 and shows its minus.
        prefixed = format[0] != '-';
    }
    // A leading minus would read as the minor-tick marker.
    if (prefixed && !text.empty() && text[0] == '-') text.insert(text.begin(), '\\');
    return text;
}

std::string AxisLabelMap::formatLabel(double value, const std::string& format, double tickStep, std::size_t& budget)
{
    return withinBudget(format, budget, [&](const std::string& f) { return formatLabel(value, f, tickStep); });
}

// Format and text together are free up to 256 bytes; the excess is taken from the budget. With
// 1000 left, a 300-byte format giving 500 bytes of text costs 544 and leaves 456. The next such
// label does not fit, gets the plain number and sets the budget to 0. The third is refused before
// its format is expanded, as 300 is above 256.
std::string AxisLabelMap::withinBudget(const std::string& format, std::size_t& budget,
                                       const std::function<std::string(const std::string&)>& make)
{
    // Once a label was past the budget, no format beyond an ordinary one is
    // read again.
    if (format.size() > kOrdinaryLabelBytes + budget) {
        budget = 0;
        return make(std::string());
    }
    std::string text = make(format);
    const std::size_t cost = format.size() + text.size();
    if (cost <= kOrdinaryLabelBytes) return text;
    if (cost - kOrdinaryLabelBytes > budget) {
        budget = 0;
        return make(std::string());
    }
    budget -= cost - kOrdinaryLabelBytes;
    return text;
}

// Works in two passes, because decimals, date format and format choice depend on the shown values
// together. The two lists run in step, and the entry pointers hold since no entry is added or
// removed meanwhile.
void AxisLabelMap::generate(const LabelScale& scale)
{
    std::vector<LabelEntry*> shown;
    std::vector<double> values;
    for (auto& [pos, entry] : entries_) {
        if (entry.flags & (kLabelNoText | kLabelTextFixed)) continue;
        // NaN has no text to show; it stays unlabelled like a missing value.
        if (entry.value == kNoValue || std::isnan(entry.value) || !scale.inRange(pos)) continue;
        shown.push_back(&entry);
        values.push_back(entry.value);
    }
    if (values.empty()) return;
    bool dates = true;
    // A single value that is no date makes the whole set format as numbers.
    for (double v : values) dates = dates && isDateValue(v);
    FormatSettings& settings = *formatSettings();
    // Stays in force to the end of the function, so the labels share one precision, and is undone
    // on both ways out.
    ContextGuard context(settings, dates ? -1 : autoDecimals(values, scale.logarithmic));

    // Conditions alone choose among no formats: the labels keep the default.
    const bool anyFormat =
        std::any_of(formats_.begin(), formats_.end(), [](const FormatEntry& f) { return !f.isCondition(); });
    std::size_t budget = kLabelTextBudget;
    if (!anyFormat) {
        const std::string format = dates ? chooseDateLabelFormat(values, scale.twoLineDates) : "@";
        for (std::size_t i = 0; i < shown.size(); ++i)
            setText(*shown[i], formatLabel(values[i], format, scale.tickStep, budget));
        return;
    }
    // Gives for each value an index into formats_ or one of two special results, which must be
    // tested before the index is used.
    const std::vector<int> assigned = assignFormats(formats_, values);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int k = assigned[i];
        if (k == kFormatNone) setText(*shown[i], "~~");
        else if (k == kFormatBlocked) setText(*shown[i], "-");
        else
            setText(*shown[i],
                    formatLabel(values[i], formats_[static_cast<std::size_t>(k)].text, scale.tickStep, budget));
    }
}

// A given format is applied to the entry's value, ignoring its stored text unless there is no
// value. Without a format the stored text wins, and a text is made from the value if that is
// empty.
std::optional<std::string> AxisLabelMap::labelText(const std::string& format, double value)
{
    const LabelEntry* entry = find(value);
    if (!entry) return std::nullopt;
    FormatSettings* settings = formatSettings();
    if (!format.empty()) {
        if (entry->value == kNoValue) return entry->text;
        return formatValue(settings, format, entry->value);
    }
    if (!entry->text.empty() || entry->value == kNoValue) return entry->text;
    const double v = entry->value;
    if (!isDateValue(v)) return formatValue(settings, nullptr, v);
    // Rounds to the nearest second before testing for a whole day of 86400 seconds: 172800.4
    // rounds to 172800 and shows the date alone, while 172830 leaves 30 and shows the time too.
    const bool midnight = std::fmod(std::floor(v + 0.5), 86400.0) == 0;
    return formatValue(settings, midnight ? "mmm dd, yyyy" : "mmm dd, yyyy hh:nn:ss", v);
}

}  // namespace pv

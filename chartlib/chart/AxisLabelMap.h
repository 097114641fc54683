#pragma once
// AxisLabelMap: the labels of one axis: the entries under the positions
// where they are drawn, the label formats, and the texts made from both.
// It knows nothing of the scale: what the texts depend on (which positions
// are shown, a log scale, the tick step) comes in as a LabelScale, so the
// axis calls into its labels and never the other way round.

#include "chartlib/chart/FormatEntry.h"
#include "chartlib/chart/LabelEntry.h"
#include "chartlib/text/FormatSettings.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pv {

// What the label texts need of the axis's scale.
struct LabelScale {
    std::function<bool(double)> inRange;  // a position the axis shows
    bool logarithmic = false;
    double tickStep = 0;                  // the "tickInc" field of formats
    bool twoLineDates = false;            // date labels may put the time below
};

class AxisLabelMap {
public:
    using Entries = std::map<double, LabelEntry>;

    explicit AxisLabelMap(FormatSettings* settings) : settings_(settings) {}

    Entries& entries() { return entries_; }
    const Entries& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    LabelEntry* find(double position);

    // The settings the labels are formatted with (not owned); null: the
    // map's own defaults.
    void setFormatSettings(FormatSettings* settings) { settings_ = settings; }
    FormatSettings* formatSettings();

    // ---- entries
    // The text with its leading markers read into the entry's flags.
    void setText(LabelEntry& entry, const std::string& text);
    // An empty text removes the entry at pos.
    void add(double pos, const std::string& label);
    // kNoValue removes the entry; the minor-tick value makes a minor tick.
    LabelEntry* addValue(double position, double value, int flags);
    // The entries a scale made, their texts still to be generated.
    void addTicks(const std::vector<double>& majors, const std::vector<double>& minors);
    // Hides the texts (and ticks) of all but every majorTickStep-th entry.
    void setStep(int majorTickStep, int minorTickStep, double majorTickOffset, int minorTickOffset);

    // ---- formats
    void setLabelFormat(const std::string& formatString);
    void setMultiFormat2(int filter, const std::string& format, int labelSpan, bool promoteFirst);
    void setFormatCondition(const std::string& condition, double operand);
    std::optional<std::string> firstFormat() const;

    // ---- texts
    // The text of value in format ("" and "{value}": the plain number).
    std::string formatLabel(double value, const std::string& format, double tickStep);
    // The labels one call makes from formats share a budget for what their
    // formats and texts take beyond an ordinary label: a long format over
    // many labels would otherwise hold and cost labels times format, while
    // an ordinary format labels any number of values. A label the budget no
    // longer covers gets the plain number.
    static constexpr std::size_t kLabelTextBudget = std::size_t{16} << 20;
    static constexpr std::size_t kOrdinaryLabelBytes = 256;
    std::string formatLabel(double value, const std::string& format, double tickStep, std::size_t& budget);
    // The budget's rule for any label maker: make(format) while the budget
    // covers the format and its text, else make("") (the plain number).
    static std::string withinBudget(const std::string& format, std::size_t& budget,
                                    const std::function<std::string(const std::string&)>& make);
    // Fills in the texts of the entries the scale made.
    void generate(const LabelScale& scale);
    // The entry's text at value, or its value in format; null: no entry.
    std::optional<std::string> labelText(const std::string& format, double value);

private:
    Entries entries_;
    std::vector<FormatEntry> formats_;
    bool multiFormatUsed_ = false;
    FormatSettings* settings_ = nullptr;
    std::unique_ptr<FormatSettings> ownSettings_;
};

}  // namespace pv

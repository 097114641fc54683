/*
 * Checks how an axis turns values, strings and tick positions into label texts and tick flags.
 * Free helpers for decimals, markers, date formats and filters are called directly. The other
 * tests set up an AxisImpl, feed it labels or a data range, and read the result back through
 * labelMap(), findLabel() or getLabel(). Where a scale or a multi-format is involved, the setup
 * calls come first and autoScale() follows, because the tests read the texts after that call.
 * Passing kNoValue for both ends means the axis has its own labels and no data range. Many tests
 * run a table of rows against a fresh axis per row, so no state carries over.
 */
#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/FormatAssignment.h"
#include "chartlib/chart/LabelFilter.h"
#include "chartlib/chart/LabelFormats.h"
#include "chartlib/chart/LabelMarkers.h"
#include "chartlib/chart/tests/XYChartTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace pv {
namespace {

using test::kDay;
using test::kMar15th2007;
using test::kMinute;
using test::kNov1st2010;
// Chart times from Python's datetime: (datetime(...) - datetime(1, 1, 1)).total_seconds().
// 1 March 2007 ... 1 February 2008.
const std::vector<double> kMonths = {63308304000, 63310982400, 63313574400, 63316252800, 63318844800, 63321523200,
                                     63324201600, 63326793600, 63329472000, 63332064000, 63334742400, 63337420800};
using test::kBottom;
using test::kLeft;
// Shorthand for the flag tables below. Labels given by the caller are expected to carry kFixed,
// while major ticks produced by the scale carry kScale as well.
constexpr int kFixed = kLabelTextFixed, kScale = kLabelScaleTick;

// Builds an expected list as start followed by f(0) to f(count - 1). This lets a row state regular
// tick texts as a formula instead of spelling out each one.
std::vector<std::string> texts(const std::vector<std::string>& start, int count, const std::function<std::string(int)>& f)
{
    std::vector<std::string> out = start;
    for (int i = 0; i < count; ++i) out.push_back(f(i));
    return out;
}

// Texts of the major ticks, in position order.
std::vector<std::string> majorTexts(const AxisImpl& axis)
{
    // Minor ticks are skipped because the scaling rows list major texts alone. A major tick
    // without text would still add an empty string and so show up as a mismatch.
    std::vector<std::string> out;
    for (const auto& [pos, entry] : axis.labelMap())
        if (!(entry.flags & kLabelMinorTick)) out.push_back(entry.text);
    return out;
}

// Keeps an entry for every tick, including minor and hidden ones, whose text may be empty. An
// index into the result is therefore the tick's rank by position, which the tests use when they
// write allTexts(axis)[1].
std::vector<std::string> allTexts(const AxisImpl& axis)
{
    std::vector<std::string> out;
    for (const auto& [pos, entry] : axis.labelMap()) out.push_back(entry.text);
    return out;
}

// The string constructor takes a repeat count, so 4 gets one leading zero ("04") and 14 gets none.
// It is meant for values from 0 to 99.
std::string twoDigits(int v) { return std::string(v < 10 ? 1 : 0, '0') + std::to_string(v); }

// The number of decimals follows from the gaps between neighbouring values: a gap of 0.25 needs 2,
// a gap of 20 needs 0. A result of -1 means that no fixed precision applies. Without a positive
// gap the values themselves still matter, as {7} gives -1 but {0.5, 0.5} gives 1.
TEST(AxisLabels, AutomaticDecimals)
{
    struct Row {
        std::vector<double> values;
        bool log;
        int decimals;
    };
    // A NaN in the middle of a row must not spoil the result: {0, nan, 1} still has to give 0
    // decimals.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Row> rows = {
        {{0, 0.5, 1, 1.5}, false, 1},
        {{0, 0.25, 0.5}, false, 2},
        {{0, 20, 40}, false, 0},
        {{7}, false, -1},
        {{0, 0.0999999, 0.2}, false, 1},  // a gap a hair under 0.1 still needs one
        {{0, 0.125}, false, 3},
        {{0, 0.0001, 0.0002}, false, 4},
        {{1, 1, 2, 2, 3}, false, 0},      // repeated values: zero gaps are no gaps
        {{0.5, 0.5}, false, 1},
        {{1, 10, 100}, true, -1},         // log gaps growing tenfold: no fixed precision
        {{1, 2, 3}, true, 0},
        {{0, nan, 1}, false, 0},
    };
    // The row's size is printed on failure as a rough hint to which row broke, since these rows
    // have no names.
    for (const Row& row : rows) EXPECT_EQ(autoDecimals(row.values, row.log), row.decimals) << row.values.size();
}

// Label arrays given after setTrimData keep only the chart's window, like
// the data arrays: the labels are renumbered from 0 and the fixed scale
// spans only them.
TEST(AxisLabels, LabelArraysFollowTheChartsDataTrimming)
{
    // Letters and numbers run in parallel, so one window can be checked on both label setters:
    // index 2 is "c" on the x axis and 12 on the y axis.
    const std::vector<std::string> ten = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    const std::vector<double> tenValues = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    // trimStart and trimLength describe the window and count says how many of the ten labels are
    // handed over. With start 2, length 3 and only 4 labels, indices 2 and 3 remain, giving "c"
    // and "d".
    struct Row {
        const char* name;
        int trimStart, trimLength;
        std::size_t count;
        std::vector<std::string> texts;  // kept labels at 0, 1, ...
        std::vector<double> values;
    } rows[] = {
        {"no trimming", 0, 0x7FFFFFFF, 4, {"a", "b", "c", "d"}, {10, 11, 12, 13}},
        {"window inside", 2, 3, 10, {"c", "d", "e"}, {12, 13, 14}},
        {"window past the end", 2, 3, 4, {"c", "d"}, {12, 13}},
        {"nothing kept", -5, 0, 10, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::ChartPtr chart = test::newChart();
        // The trimming has to be set before the label arrays are given, since it is applied to
        // arrays that arrive later.
        chart->setTrimData(row.trimStart, row.trimLength);
        auto* x = dynamic_cast<AxisImpl*>(chart->xAxis());
        auto* y = dynamic_cast<AxisImpl*>(chart->yAxis());
        x->setLabels(std::vector<std::string>(ten.begin(), ten.begin() + static_cast<long>(row.count)));
        y->setLabels2(std::vector<double>(tenValues.begin(), tenValues.begin() + static_cast<long>(row.count)), "v{value}");
        // These are ASSERTs rather than EXPECTs because the loop below dereferences findLabel(i),
        // which is null at a position that holds no label.
        ASSERT_EQ(x->labelMap().size(), row.texts.size());
        ASSERT_EQ(y->labelMap().size(), row.values.size());
        for (std::size_t i = 0; i < row.texts.size(); ++i) {
            EXPECT_EQ(x->getLabel(static_cast<double>(i)), std::optional<std::string>(row.texts[i]));
            EXPECT_EQ(y->findLabel(static_cast<double>(i))->value, row.values[i]);
            EXPECT_EQ(y->getLabel(static_cast<double>(i)),
                      std::string("v") + std::to_string(static_cast<int>(row.values[i])));
        }
        // The fixed scale runs over the kept labels only; with none the axis
        // keeps its initial 0 to 100.
        const double last = row.texts.empty() ? 100 : static_cast<double>(row.texts.size() - 1);
        // Kept labels sit at 0, 1, 2 and so on, so the scale ends at their count minus one: three
        // kept labels give a maximum of 2.
        EXPECT_EQ(x->getMaxValue(), last);
        EXPECT_EQ(y->getMaxValue(), last);
    }
}

// A leading "-" sets flag 1 and a leading "~" sets flag 2. A "~" after either of them sets flag 4,
// which hides the text but still returns it.
TEST(AxisLabels, MarkerPrefixes)
{
    struct Row {
        const char* label;
        const char* text;
        int flags;
    };
    // A backslash before "-" or "~" makes that character plain text and is itself dropped, while
    // "\\x" keeps its backslash because x is no marker. Just one "-" is consumed, so "--5" yields
    // a minor tick with the text "-5". An empty label counts as a hidden tick, the same as "~".
    const std::vector<Row> rows = {
        {"", "", 2 | kFixed},         {"-", "", 1 | kFixed},           {"~", "", 2 | kFixed},
        {"-~abc", "abc", 1 | 4 | kFixed}, {"~~abc", "abc", 2 | 4 | kFixed}, {"-\\~x", "~x", 1 | kFixed},
        {"~\\~x", "~x", 2 | kFixed},  {"-abc", "abc", 1 | kFixed},     {"--5", "-5", 1 | kFixed},
        {"\\-5", "-5", kFixed},       {"\\~a", "~a", kFixed},          {"\\x", "\\x", kFixed},
        {"abc", "abc", kFixed},
    };
    for (const Row& row : rows) {
        // Reset for each row, because the function reports the flags through this reference.
        int flags = 0;
        EXPECT_EQ(parseLabelText(row.label, flags), row.text) << row.label;
        EXPECT_EQ(flags, row.flags) << row.label;
    }
}

// Each call works on position 3, so every step also checks that a new label replaces the previous
// one with its flags.
TEST(AxisLabels, AddLabelMarkers)
{
    AxisImpl axis;
    axis.addLabel(3, "-");
    ASSERT_NE(axis.findLabel(3), nullptr);
    EXPECT_EQ(axis.findLabel(3)->flags, kLabelMinorTick | kFixed);
    EXPECT_EQ(axis.getLabel(3), "");
    // A bare "~" removes the entry altogether, so getLabel() returns nullopt. This differs from
    // "-", which leaves an entry whose text is empty. The empty label at the end of the test
    // removes the entry in the same way.
    axis.addLabel(3, "~");
    EXPECT_EQ(axis.findLabel(3), nullptr);
    EXPECT_EQ(axis.getLabel(3), std::nullopt);
    axis.addLabel(3, "~~hidden");
    EXPECT_EQ(axis.getLabel(3), "hidden");
    EXPECT_EQ(axis.findLabel(3)->flags, kLabelNoTick | kLabelNoText | kFixed);
    axis.addLabel(3, "\\-12");
    EXPECT_EQ(axis.getLabel(3), "-12");
    EXPECT_EQ(axis.findLabel(3)->flags, kFixed);
    axis.addLabel(3, "");
    EXPECT_EQ(axis.findLabel(3), nullptr);
}

// Texts the scale's ticks get, for the rows of the scaling table.
TEST(AxisLabels, TextsOfScaledTicks)
{
    // setup configures side, length and density before scaling. The expected texts therefore
    // depend on the chosen tick step as well as on the formatting.
    struct Row {
        const char* name;
        std::function<void(AxisImpl&)> setup;
        double dataMin, dataMax;
        std::vector<std::string> texts;
    };
    // The time rows can be worked out by hand. In the 10-minute row i / 6 is the hour and i % 6
    // the tens of minutes, so i = 8 gives 01:20:00, the last tick within 5000 seconds. In the
    // 5-minute rows the data starts at 00:03:20, the first tick falls on 00:04 and the tenth on
    // 00:49. The yearly row starts in March 2007, so its first January is 2008.
    const std::vector<Row> rows = {
        {"0..120 step 20", [](AxisImpl& a) { a.setSide(kLeft); a.setLength(200); a.setAutoScaleDefaults(0.1, 0.1, 0.8); },
         50, 100, {"0", "20", "40", "60", "80", "100", "120"}},
        {"7.7..8.3 with one decimal",
         [](AxisImpl& a) {
             a.setSide(kLeft);
             a.setLength(175);
             a.setAutoScaleDefaults(0.1, 0.1, 0.8);
             a.setTickDensity(30);
         },
         7.8, 8.2, {"7.7", "7.8", "7.9", "8.0", "8.1", "8.2", "8.3"}},
        {"negative tick keeps its minus as text",
         [](AxisImpl& a) { a.setSide(kBottom); a.setLength(250); a.setAutoScale(0, 0, 0); },
         -5, 10, {"-5", "0", "5", "10"}},
        {"10-minute ticks, two lines",
         [](AxisImpl& a) { a.setSide(kBottom); a.setLength(600); },
         kNov1st2010, kNov1st2010 + 5000,
         texts({}, 9, [](int i) { return "11/01/10\n0" + std::to_string(i / 6) + ":" + std::to_string(i % 6) + "0:00"; })},
        {"5-minute ticks within one hour",
         [](AxisImpl& a) { a.setSide(kBottom); a.setLength(600); },
         kNov1st2010 + 200, kNov1st2010 + 3200,
         texts({}, 10, [](int i) { return "11/01/10\n00:" + twoDigits(4 + 5 * i) + ":00"; })},
        {"5-minute ticks on a vertical axis: one line",
         [](AxisImpl& a) { a.setSide(kLeft); a.setLength(600); a.setTickDensity(50); },
         kNov1st2010 + 200, kNov1st2010 + 3200,
         texts({}, 10, [](int i) { return "11/01/10 00:" + twoDigits(4 + 5 * i) + ":00"; })},
        {"yearly", [](AxisImpl& a) { a.setSide(kBottom); a.setLength(400); }, kMar15th2007, kMar15th2007 + 1278 * kDay,
         {"2008", "2009", "2010"}},
        {"daily", [](AxisImpl& a) { a.setSide(kBottom); a.setLength(600); }, kNov1st2010, kNov1st2010 + 7 * kDay,
         texts({}, 8, [](int i) { return "11/0" + std::to_string(i + 1) + "/2010"; })},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AxisImpl axis;
        row.setup(axis);
        axis.autoScale(row.dataMin, row.dataMax);
        EXPECT_EQ(majorTexts(axis), row.texts);
        // Compares the whole flag value, so any extra bit on a major tick fails. Minor ticks must
        // exist without text.
        for (const auto& [pos, entry] : axis.labelMap()) {
            if (entry.flags & kLabelMinorTick) EXPECT_EQ(entry.text, "") << pos;
            else EXPECT_EQ(entry.flags, kScale | kFixed) << pos;  // no minor flag from a minus sign
        }
    }
}

// The second argument allows a line break between date and time. It has no effect on formats
// without a time part, as the month row shows, and an empty list falls back to the year format.
TEST(AxisLabels, DateFormatChoice)
{
    const double six = 63424188000, noon = 63424209600;  // 2010-11-01 06:00 and 12:00
    EXPECT_EQ(chooseDateLabelFormat(kMonths, true), "{value|mm/yyyy}");
    EXPECT_EQ(chooseDateLabelFormat({six, noon}, false), "{value|mm/dd/yy hh:nn:ss}");
    EXPECT_EQ(chooseDateLabelFormat({six, noon}, true), "{value|mm/dd/yy\nhh:nn:ss}");
    EXPECT_EQ(chooseDateLabelFormat({kNov1st2010, kNov1st2010 + 30}, false), "{value|mm/dd/yy hh:nn:ss}");
    EXPECT_EQ(chooseDateLabelFormat({}, false), "{value|yyyy}");
}

TEST(AxisLabels, FormatsAndTemplates)
{
    AxisImpl axis;
    axis.setSide(kLeft);
    axis.setLength(200);
    axis.setAutoScaleDefaults(0.1, 0.1, 0.8);
    axis.setLabelFormat("{value|1} m");
    axis.setLabelFormat("{value|2} kg");  // replaces the first
    EXPECT_EQ(axis.getFirstFormat(), "{value|2} kg");
    axis.autoScale(50, 100);
    EXPECT_EQ(allTexts(axis)[1], "20.00 kg");
    // {label} expands to the value run through the axis's own format, unit included. {label|3}
    // replaces that format with three decimals and drops the unit, and an unknown field such as
    // {other} is left as written.
    EXPECT_EQ(axis.formatLabelTemplate("{value|1} / {label} / {label|3} / {other}", 40), "40.0 / 40.00 kg / 40.000 / {other}");
    // 41 is not a tick position, so there is no label to return; the result is nullopt rather than
    // a formatted 41.
    EXPECT_EQ(axis.getLabelText("", 41), std::nullopt);

    AxisImpl step;
    step.setLinearScale(0, 100, 25);
    // {tickInc} expands to the distance between ticks, so with a step of 25 the tick at 25 reads
    // "25/25".
    step.setLinearScale3("{value}/{tickInc}");
    step.autoScale(0, 100);
    EXPECT_EQ(allTexts(step)[1], "25/25");

    AxisImpl fresh;
    EXPECT_EQ(fresh.getFirstFormat(), std::nullopt);
}

TEST(AxisLabels, NumberLabelsAndLabelTextForAValue)
{
    AxisImpl axis;
    // The axis positions are the indices 0 to 3, not the values. getLabelText("", 2) therefore
    // formats the third value, and values as large as chart times are written as dates. The time
    // of day appears only when it is not midnight, as for the value ten minutes later.
    axis.setLabels2({-5, 2.5, kNov1st2010, kNov1st2010 + 10 * kMinute}, "");
    EXPECT_EQ(axis.getScaleState(), kScaleStateFixed);
    EXPECT_EQ(axis.getLabelText("", 2), "Nov 01, 2010");
    EXPECT_EQ(axis.getLabelText("", 3), "Nov 01, 2010 00:10:00");
    EXPECT_EQ(axis.getLabelText("yyyy", 2), "2010");
    EXPECT_EQ(axis.getLabelText("", 1), "2.5");

    // The minus sign of -5 comes from the value and not from the template, so it must stay in the
    // text and not turn the tick into a minor one.
    AxisImpl formatted;
    formatted.setLabels2({-5, 7}, "{value}");
    EXPECT_EQ(formatted.getLabel(0), "-5");
    EXPECT_EQ(formatted.findLabel(0)->flags, kFixed);
    // A template that starts with a minus asks for a minor tick itself.
    formatted.setLabels2({-5, 7}, "-{value|1}");
    EXPECT_EQ(formatted.getLabel(1), "7.0");
    EXPECT_EQ(formatted.findLabel(1)->flags, kLabelMinorTick | kFixed);

    // Labels given as strings have no number to format, so the format argument makes no
    // difference.
    AxisImpl text;
    text.setLabels({"Jan", "Feb"});
    EXPECT_EQ(text.getLabelText("0.00", 1), "Feb");
    EXPECT_EQ(text.getLabelText("", 1), "Feb");

    // Empty arrays must not fix the scale, and scaling without data must not invent ticks.
    AxisImpl empty;
    empty.setLabels({});
    empty.setLabels2({});
    EXPECT_EQ(empty.getScaleState(), kScaleStateNone);
    EXPECT_TRUE(empty.labelMap().empty());
    empty.autoScale(kNoValue, kNoValue);
    EXPECT_TRUE(empty.labelMap().empty());
}

// January 2008 is at index 10, so the year format selects that label alone and the month format
// names the rest. The first label, March 2007, is promoted to the year format so that the reader
// knows the year from the start.
TEST(AxisLabels, MultiFormatsPromoteTheFirstLabel)
{
    AxisImpl axis;
    axis.setLabels2(kMonths);
    axis.setMultiFormat(makeLabelFilterCode(kStartOfYearFilterTag, 0, 1), "{value|yyyy}",
                        makeLabelFilterCode(kStartOfMonthFilterTag, 0, 1), "{value|mmm}");
    axis.autoScale(kNoValue, kNoValue);
    EXPECT_EQ(allTexts(axis), (std::vector<std::string>{"2007", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
                                                        "Dec", "2008", "Feb"}));
}

// The format of the larger period selects nothing when the range holds no
// start of it: the smaller period's labels show, the first one promoted.
TEST(AxisLabels, MultiFormatsOnRangesWithoutTheLargerPeriodsStart)
{
    // The ranges are chosen to miss the larger period's start: March to October has no January, 5
    // to 10 March has no first of the month, and 13:00 to 17:00 has no midnight.
    const double mar5th2007 = kMar15th2007 - 10 * kDay, hour = 3600;
    const std::vector<double> marchToOctober(kMonths.begin(), kMonths.begin() + 8);
    std::vector<double> days, hours;
    for (int i = 0; i < 6; ++i) days.push_back(mar5th2007 + i * kDay);
    for (int i = 0; i < 5; ++i) hours.push_back(mar5th2007 + (13 + i) * hour);
    struct Row {
        const char* name;
        std::vector<double> values;
        int largerTag, smallerTag;
        const char *largerFormat, *smallerFormat;
        std::vector<std::string> texts;
    };
    const std::vector<Row> rows = {
        {"months without a January", marchToOctober, kStartOfYearFilterTag, kStartOfMonthFilterTag, "{value|yyyy}",
         "{value|mmm}", {"2007", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct"}},
        {"days without a first", days, kStartOfMonthFilterTag, kStartOfDayFilterTag, "{value|mmm yy}", "{value|d}",
         {"Mar 07", "6", "7", "8", "9", "10"}},
        {"hours without a midnight", hours, kStartOfDayFilterTag, kStartOfHourFilterTag, "{value|d mmm}",
         "{value|hh:nn}", {"5 Mar", "14:00", "15:00", "16:00", "17:00"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AxisImpl axis;
        axis.setLabels2(row.values);
        axis.setMultiFormat(makeLabelFilterCode(row.largerTag, 0, 1), row.largerFormat,
                            makeLabelFilterCode(row.smallerTag, 0, 1), row.smallerFormat);
        axis.autoScale(kNoValue, kNoValue);
        EXPECT_EQ(allTexts(axis), row.texts);
    }

    // The none-pass filter labels nothing, so the next format takes over.
    AxisImpl none;
    // Formats are tried in the order they were added. If the first one labelled anything, an "X"
    // would appear here.
    none.setLabels2({1, 2, 3});
    none.setMultiFormat2(makeLabelFilterCode(kNonePassFilterTag, 0, 0), "X", 1, false);
    none.setMultiFormat2(makeLabelFilterCode(kAllPassFilterTag, 0, 0), "<{value}>", 1, false);
    none.autoScale(kNoValue, kNoValue);
    EXPECT_EQ(allTexts(none), (std::vector<std::string>{"<1>", "<2>", "<3>"}));
}

// A condition governs the formats added after it, up to the next condition, and is decided once
// for the whole axis. That is why 0 becomes "A0" as soon as another value exceeds the limit.
TEST(AxisLabels, FormatConditions)
{
    auto label = [](std::vector<double> values) {
        AxisImpl axis;
        axis.setLabels2(values);
        const int all = makeLabelFilterCode(kAllPassFilterTag, 0, 0);
        // The blanks and the tab around the operator check that surrounding white space is
        // ignored.
        axis.setFormatCondition(" > \t", 1000);
        axis.setMultiFormat2(all, "A{value}");
        axis.setFormatCondition("else");
        axis.setMultiFormat2(all, "B{value}");
        axis.setFormatCondition("<", kNoValue);  // ignored
        axis.autoScale(kNoValue, kNoValue);
        return allTexts(axis);
    };
    EXPECT_EQ(label({0, 1000, 2000}), (std::vector<std::string>{"A0", "A1000", "A2000"}));
    EXPECT_EQ(label({0, -2000}), (std::vector<std::string>{"A0", "A-2000"}));  // magnitudes count
    // The comparison is strict: a largest value of exactly 1000 does not satisfy "> 1000", so the
    // else branch is used.
    EXPECT_EQ(label({0, 500, 1000}), (std::vector<std::string>{"B0", "B500", "B1000"}));

    // An aligned condition: 1-day ticks are not aligned to 2 days.
    AxisImpl aligned;
    // 86400 is not a multiple of 172800, so the condition fails for the axis as a whole. Even the
    // ticks at 0 and 172800, which are multiples, get the else format.
    aligned.setLabels2({0, 86400, 172800});
    aligned.setFormatCondition("align", 172800);
    aligned.setMultiFormat2(0, "even");
    aligned.setFormatCondition("else");
    aligned.setMultiFormat2(0, "odd");
    aligned.autoScale(kNoValue, kNoValue);
    EXPECT_EQ(allTexts(aligned), (std::vector<std::string>{"odd", "odd", "odd"}));

    // Conditions without any format after them choose nothing: the labels
    // keep their default texts instead of all disappearing.
    AxisImpl conditionsOnly;
    conditionsOnly.setLabels2({0, 0.5, 1});
    conditionsOnly.setFormatCondition(">", 1000);
    conditionsOnly.setFormatCondition("else");
    conditionsOnly.autoScale(kNoValue, kNoValue);
    EXPECT_EQ(allTexts(conditionsOnly), (std::vector<std::string>{"0.0", "0.5", "1.0"}));
    EXPECT_EQ(conditionsOnly.findLabel(1)->flags, kFixed);
}

// The filter accepts every value, but a span of 2 leaves room for every second label. The skipped
// ones become minor ticks, unlike ticks that no filter selects, which are hidden completely.
TEST(AxisLabels, LabelSpanAndUnselectedTicks)
{
    AxisImpl axis;
    axis.setLabels2({1, 2, 3, 4, 5});
    axis.setMultiFormat2(makeLabelFilterCode(kRegularSpacingFilterTag, 0, 1), "{value}", 2, false);
    axis.autoScale(kNoValue, kNoValue);
    EXPECT_EQ(allTexts(axis), (std::vector<std::string>{"1", "", "3", "", "5"}));
    EXPECT_EQ(axis.findLabel(1)->flags, kLabelMinorTick | kFixed);

    // Ticks no format selects show neither tick nor label.
    AxisImpl picked;
    picked.setLabels2({1, 2, 3});
    picked.setMultiFormat2(makeLabelFilterCode(kSelectItemFilterTag, 0, 1), "<{value}>");
    picked.autoScale(kNoValue, kNoValue);
    EXPECT_EQ(allTexts(picked), (std::vector<std::string>{"", "<2>", ""}));
    EXPECT_EQ(picked.findLabel(0)->flags, kLabelNoTick | kLabelNoText | kFixed);
}

// The filter returns a list of the same length with kNoValue in place of each rejected value, so
// positions stay aligned with the input. Comparing the vectors relies on kNoValue being equal to
// itself, which a NaN would not be.
TEST(AxisLabels, Filters)
{
    const std::vector<double> v = {10, 11, 12, 13, 14, 15};
    const double n = kNoValue;
    // Start at 1 (fraction 1/4095 gives field 1), every second value.
    EXPECT_EQ(applyLabelFilter(makeLabelFilterCode(kRegularSpacingFilterTag, 1.0 / 4095, 2), v),
              (std::vector<double>{n, 11, n, 13, n, 15}));
    // A period of 0 selects the start item alone, here index 2. Selecting an item past the end
    // gives nothing, and tag 12 lets everything through.
    EXPECT_EQ(applyLabelFilter(makeLabelFilterCode(kRegularSpacingFilterTag, 2.0 / 4095, 0), v),
              (std::vector<double>{n, n, 12, n, n, n}));
    EXPECT_EQ(applyLabelFilter(makeLabelFilterCode(kSelectItemFilterTag, 0, 9), v), std::vector<double>(6, n));
    EXPECT_EQ(applyLabelFilter(makeLabelFilterCode(kNonePassFilterTag, 0, 0), v), std::vector<double>(6, n));
    EXPECT_EQ(applyLabelFilter(makeLabelFilterCode(12, 0, 0), v), v);
    // Hourly ticks from 00:00: starts of every second hour.
    std::vector<double> hours;
    // The values are 1800 seconds apart, so every second hour falls on each fourth entry: index 0
    // is 00:00 and index 4 is 02:00.
    for (int i = 0; i < 8; ++i) hours.push_back(kNov1st2010 + i * 1800);
    EXPECT_EQ(applyLabelFilter(makeLabelFilterCode(kStartOfHourFilterTag, 0, 2), hours),
              (std::vector<double>{hours[0], n, n, n, hours[4], n, n, n}));
    // Monthly: every third month counted from January.
    EXPECT_EQ(applyLabelFilter(makeLabelFilterCode(kStartOfMonthFilterTag, 0, 3), kMonths),
              (std::vector<double>{n, kMonths[1], n, n, kMonths[4], n, n, kMonths[7], n, n, kMonths[10], n}));
}

// Flag 6 is a hidden tick and text, flag 5 a minor tick with hidden text. In the call (4, 2, -1)
// labels count from -1 in steps of 4, which reaches index 3, and minor ticks count from -1 in
// steps of 2, which adds index 1. A step of 0 changes nothing.
TEST(AxisLabels, LabelSteps)
{
    auto flagsAfter = [](const std::function<void(AxisImpl&)>& step) {
        AxisImpl axis;
        axis.setLabels({"a", "b", "c", "d", "e"});
        step(axis);
        std::vector<int> flags;
        // kFixed is masked out because it is set on these labels anyway and would clutter the
        // expected lists.
        for (const auto& [pos, entry] : axis.labelMap()) flags.push_back(entry.flags & ~kFixed);
        return flags;
    };
    EXPECT_EQ(flagsAfter([](AxisImpl& a) { a.setLabelStep(2); }), (std::vector<int>{0, 6, 0, 6, 0}));
    EXPECT_EQ(flagsAfter([](AxisImpl& a) { a.setLabelStep(2, 1); }), (std::vector<int>{0, 5, 0, 5, 0}));
    EXPECT_EQ(flagsAfter([](AxisImpl& a) { a.setLabelStep(3, 0, 1); }), (std::vector<int>{6, 0, 6, 6, 0}));
    EXPECT_EQ(flagsAfter([](AxisImpl& a) { a.setLabelStep(4, 2, -1); }), (std::vector<int>{6, 5, 6, 0, 6}));
    EXPECT_EQ(flagsAfter([](AxisImpl& a) { a.setLabelStep(0); }), (std::vector<int>{0, 0, 0, 0, 0}));
}

// Extreme steps, spans and formats must neither overflow nor lead to very long loops or texts. The
// assertions mostly check sizes, since finishing at all is the main point.
TEST(AxisLabels, BadInputEndsQuickly)
{
    std::vector<std::string> many(100000, "x");
    std::vector<double> values;
    // Every seventh value is NaN, beginning with index 0, so the first value that can carry a
    // label is 0.5 at index 1.
    for (int i = 0; i < 100000; ++i) values.push_back(i % 7 == 0 ? std::nan("") : i * 0.5);

    AxisImpl text;
    text.setLabels(many);
    text.setLabelStep(7, 3, -1e300, -2147483647);
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so
    // negating that literal would not give an int constant.
    text.setLabelStep(-2147483647 - 1, -5, std::nan(""), 5);
    EXPECT_EQ(text.labelMap().size(), 100000u);

    AxisImpl numbers;
    numbers.setLabels2(values);
    numbers.setMultiFormat2(0, "{value|1}", 2147483647);
    numbers.setMultiFormat2(makeLabelFilterCode(kStartOfDayFilterTag, 1, 3), "{value|yyyy}", 5);
    numbers.autoScale(kNoValue, kNoValue);
    EXPECT_EQ(numbers.getLabel(1), "0.5");  // the only label the huge span allows
    EXPECT_EQ(numbers.getLabel(0), "");     // NaN is left without text
    EXPECT_EQ(numbers.getLabel(2), "");

    AxisImpl huge;
    huge.setSide(kLeft);
    huge.setLength(200);
    // A run of about a million braces and a precision of a million digits exercise the template
    // parser, and autoScale() then applies that format to every tick.
    huge.setLabelFormat(std::string(1 << 20, '{') + "value|" + std::string(1 << 20, '9') + "}");
    huge.autoScale(0, 100);
    huge.setLabelFormat(std::string(1 << 20, 'y'));
    EXPECT_LE(huge.formatLabelTemplate("{label|" + std::string(1 << 20, 'y') + "}", 20).size(), 300u);

    AxisImpl tiny;
    // 5e-324 is the smallest positive double, so telling these values apart would take more than
    // 300 decimals. The text length has to be capped instead of following the gap.
    tiny.setLabels2({0, 5e-324, 1e-323});
    tiny.autoScale(kNoValue, kNoValue);
    EXPECT_LE(tiny.getLabel(1)->size(), 200u);
}

}  // namespace
}  // namespace pv

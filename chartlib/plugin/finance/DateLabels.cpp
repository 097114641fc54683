/*
 * Decides how the shared date axis is labelled and hands that decision to the engine.
 * planDateLabels does the arithmetic alone, without touching a chart; setDateLabels stores the
 * time stamps on the axis, asks for a plan and turns it into label filters. addIndicator calls it
 * for the first chart, so data, margins, spacing and formats must be set by then.
 */
#include "chartlib/plugin/finance/DateLabels.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "chartlib/plugin/finance/ChartCodes.h"
#include "chartlib/plugin/finance/FinanceChart.h"

namespace pv::plugin::finance {

namespace {

// Seconds, the unit the time stamps must be in.
constexpr double kHour6 = 21600, kDay = 86400, kWeek = 604800, kDays30 = 2592000, kDays31 = 2678400;
constexpr double kDays60 = 5184000, kDays90 = 7776000, kDays360 = 31104000, kDays720 = 62208000;

// Label-filter tags of the engine: the starts of hours, days, months, years.
constexpr int kHourTag = 1, kDayTag = 2, kMonthTag = 4, kYearTag = 5;

} // namespace

bool planDateLabels(const double* t, int n, int s, int plotWidth, int spacing, DateLabelPlan& plan)
{
    // s is used as an index below and must not be negative; setData holds extraPoints at 0 or
    // more.
    if (!t || s >= n || plotWidth <= 0) return false;
    plan = {};
    if (n < 2) return true;
    const int visible = n - s;
    const double span = t[n - 1] - t[s];
    // Multiplied in 64 bits; the + 1 makes up for the truncation, so labels do not come closer
    // than the spacing.
    int64_t step = int64_t{spacing} * visible / plotWidth + 1;
    double perLabel = span / plotWidth * spacing; // the time one label spacing covers
    if (visible * perLabel <= span) {
        // Every visible point fits at the spacing: label each one.
        step = 1;
        // The gap of the last two stamps serves instead, which also works when one visible point
        // makes span 0.
        perLabel = t[n - 1] - t[n - 2];
    }
    plan.span = clampToInt(step);
    // A long span accepts a coarser unit sooner. For 250 daily points on 500 pixels at spacing 50,
    // a label covers 24.9 days: under 30, but over a week with a span past 60 days, so Months.
    if (perLabel > kDays360 || (perLabel > kDays90 && span >= kDays720)) {
        plan.kind = DateLabelKind::Years;
    } else if (perLabel >= kDays30 || (perLabel > kWeek && span >= kDays60)) {
        plan.kind = DateLabelKind::Months;
        // Whole months of 31 days; a span beyond any calendar keeps its step in range.
        plan.monthStep = static_cast<int>(std::fmin(1 + std::trunc(perLabel / kDays31), 0xFFFF));
    } else if (perLabel >= kDay || (perLabel > kHour6 && span >= kDay)) {
        plan.kind = DateLabelKind::Days;
    } else {
        plan.kind = DateLabelKind::Hours;
    }
    return true;
}

} // namespace pv::plugin::finance

namespace pv::plugin {

void FinanceChart::setDateLabels(Axis* x)
{
    using namespace finance;
    const int n = static_cast<int>(timeStamps.size());
    CAxis_setLabels2(x, timeStamps.data(), n, nullptr);
    DateLabelPlan plan;
    // Without a plan the axis keeps its stamps but gets no label filters.
    if (!planDateLabels(timeStamps.data(), n, extraPoints, plotWidth(), dateLabelSpacing, plan)) return;
    auto filter = [](int tag, int step, double margin) { return CChart_encodeFilter(tag, step, margin); };
    switch (plan.kind) {
    case DateLabelKind::Years:
        CAxis_setMultiFormat2(x, filter(kYearTag, 1, 0.05), yearFormat.c_str(), plan.span, true);
        break;
    case DateLabelKind::Months:
        // monthStep thins the labels here, so the point span passed is 1 and not plan.span.
        CAxis_setMultiFormat(x, filter(kYearTag, 1, 0.05), firstMonthFormat.c_str(),
                             filter(kMonthTag, plan.monthStep, 0.05), otherMonthFormat.c_str(), 1, true);
        // Takes month starts with step 1 whatever monthStep is, with "-" as the text instead of a
        // month name.
        CAxis_setMultiFormat2(x, filter(kMonthTag, 1, 0.05), "-", 1, false);
        break;
    case DateLabelKind::Days:
        CAxis_setMultiFormat(x, filter(kMonthTag, 1, 0.05), firstDayFormat.c_str(), filter(kDayTag, 1, 0.5),
                             otherDayFormat.c_str(), plan.span, true);
        break;
    case DateLabelKind::Hours:
        CAxis_setMultiFormat(x, filter(kDayTag, 1, 0.5), firstHourFormat.c_str(), filter(kHourTag, 1, 0.5),
                             otherHourFormat.c_str(), plan.span, true);
        break;
    }
}

} // namespace pv::plugin

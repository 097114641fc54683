#pragma once
// The date labels of the composite's x axis: which calendar unit the labels
// mark and how many points lie between two labels, from the visible span of
// the time stamps, the plot width and the least distance between labels.

namespace pv::plugin::finance {

enum class DateLabelKind { Years, Months, Days, Hours };

struct DateLabelPlan {
    DateLabelKind kind = DateLabelKind::Days;
    int span = 1;      // points from one label to the next
    int monthStep = 1; // months between labels of Months
};

// False when no plan applies: no visible point (extraPoints at or past the
// count) or a plot width of 0 or less.
bool planDateLabels(const double* timeStamps, int count, int extraPoints, int plotWidth, int spacing,
                    DateLabelPlan& plan);

} // namespace pv::plugin::finance

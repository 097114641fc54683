// The label table of an axis: one cell per visible label, laid out as a
// row (horizontal axes) or a column (vertical axes), drawn in place of the
// labels. Each cell's column (row) style carries "*!" and the label's
// position, from which the painter sizes the cell to its stretch of axis.

#include "chartlib/chart/AxisImpl.h"

#include "chartlib/text/VxMLTableImpl.h"

#include <cstdio>

namespace pv {

namespace {

// Printed with every digit: the painter sizes the cells and the image map
// names the values from this text, and six digits would move a date by hours.
std::string positionStyle(double position)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "*!%20.17g", position);
    return buffer;
}

}  // namespace

VxMLTable* AxisImpl::makeLabelTable()
{
    setIndent(true);
    setTickOffset(0.5);
    generateLabels();

    std::vector<std::pair<double, const LabelEntry*>> visible;
    const double labelOffset = getLabelOffsetValue();
    for (double tick : getTicks()) {
        const LabelEntry* e = findLabel(tick);
        if (e && !(e->flags & kLabelNoText) && !e->text.empty() && isInRange(tick + labelOffset))
            visible.emplace_back(tick, e);
    }
    if (labelTable_) labelTable_->destroy();
    labelTable_ = nullptr;

    const bool reversed = isReversedRange();
    const int n = static_cast<int>(visible.size());
    if (isVertical()) {
        // Rows run from the top: the largest position first.
        if (!reversed) std::reverse(visible.begin(), visible.end());
        labelTable_ = createVxMLTable(surface_, 1, n);
        if (!labelTable_) return nullptr;
        labelTable_->getColStyle(0)->setText("*!0");
        for (int r = 0; r < n; ++r) {
            labelTable_->setText(0, r, visible[static_cast<std::size_t>(r)].second->text.c_str());
            labelTable_->getRowStyle(r)->setText(positionStyle(visible[static_cast<std::size_t>(r)].first).c_str());
        }
    } else {
        if (reversed) std::reverse(visible.begin(), visible.end());
        labelTable_ = createVxMLTable(surface_, n, 1);
        if (!labelTable_) return nullptr;
        labelTable_->getRowStyle(0)->setText("*!0");
        for (int c = 0; c < n; ++c) {
            labelTable_->setText(c, 0, visible[static_cast<std::size_t>(c)].second->text.c_str());
            labelTable_->getColStyle(c)->setText(positionStyle(visible[static_cast<std::size_t>(c)].first).c_str());
        }
    }
    return labelTable_;
}

}  // namespace pv

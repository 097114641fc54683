#pragma once
// The radius axis of a polar chart: labels centred in boxes on the axis,
// automatic scales that start at 0 for positive data, and mark labels with
// a box of their own.

#include "chartlib/chart/AxisImpl.h"

namespace pv {

class RadialAxisImpl : public AxisImpl {
public:
    RadialAxisImpl(BaseChartImpl* chart, DrawArea* surface, FormatSettings* settings);
    Mark* addMark(double value, uint32_t lineColor, const std::string& text = "", const std::string& font = "",
                  double fontSize = 8) override;
};

}  // namespace pv

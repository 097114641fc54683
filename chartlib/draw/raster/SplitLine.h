#pragma once

namespace pv {

// The boundary of a two-colour zone: a split at a value of an axis, made by
// the chart and owned by the zone brush that receives it.
class SplitLine {
public:
    virtual ~SplitLine() = default;
    // True when the split belongs to a vertical axis (it then compares pixel y).
    virtual bool isVertical() = 0;
    // False when the two zone colours swap (a reversed axis).
    virtual bool keepsOrder() = 0;
    // Pixel position of the split value on its axis.
    virtual double splitPosition() = 0;
};

}  // namespace pv

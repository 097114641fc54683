#pragma once
// The conversion between an axis value and its fraction 0..1 along the axis,
// linear or logarithmic.

#include <cmath>

namespace pv {

class ValueMapping {
public:
    // Equal ends are widened by 0.00001 so the factor stays finite.
    void setLinear(double lower, double upper);
    // Equal ends are multiplied by 0.99999 and 1.00001 first.
    void setLog(double lower, double upper);

    // Inline: layers map every point of a series through it.
    double toFraction(double x) const
    {
        if (logarithmic_) {
            double ratio = x / origin_;
            if (ratio <= 0) return factor_ < 0 ? 1 : 0;
            return std::log(ratio) * factor_;
        }
        if (halved_) return (x / 2 - origin_ / 2) * factor_;
        return (x - origin_) * factor_;
    }
    double fromFraction(double f) const;

    bool isLog() const { return logarithmic_; }
    double lower() const { return lower_; }
    double upper() const { return upper_; }

private:
    bool logarithmic_ = false;
    double lower_ = 0, upper_ = 100, origin_ = 0, factor_ = 0.01;
    // A linear span beyond the double range is measured in halves.
    bool halved_ = false;
};

}  // namespace pv

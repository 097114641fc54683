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
    // toFraction() of count values, the kind of scale decided once.
    void toFractions(const double* in, double* out, int count) const
    {
        if (logarithmic_) {
            for (int k = 0; k < count; ++k) out[k] = toFraction(in[k]);
            return;
        }
        const double origin = origin_, factor = factor_;
        if (halved_) {
            for (int k = 0; k < count; ++k) out[k] = (in[k] / 2 - origin / 2) * factor;
            return;
        }
        for (int k = 0; k < count; ++k) out[k] = (in[k] - origin) * factor;
    }
    double fromFraction(double f) const;
    // The plain linear case, (x - origin) * factor, for loops that fuse it
    // with further steps; false for log and halved scales.
    bool linearTerms(double& origin, double& factor) const
    {
        origin = origin_;
        factor = factor_;
        return !logarithmic_ && !halved_;
    }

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

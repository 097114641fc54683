// The value ranges a layer reports for auto-scaling: folds over the x
// values and over the y values with the stacking and percentage rules.

#include <algorithm>

#include "chartlib/layers/LayerImpl.h"

namespace pv {

double foldNeutral(ValueFold f)
{
    return f == ValueFold::Min || f == ValueFold::MinPositive ? kNoValue : -kNoValue;
}

double foldValue(ValueFold f, double r, double v)
{
    if (v == kNoValue) return r;
    switch (f) {
    case ValueFold::Min: return std::min(r, v);
    case ValueFold::Max: return std::max(r, v);
    case ValueFold::MinPositive: return v > 0 && v < r ? v : r;
    case ValueFold::MaxNegative: return v < 0 && v > r ? v : r;
    }
    return r;
}

namespace {

// One fold over many values, with the fold fixed at compile time so that
// the switch in foldValue leaves the loop: the range of a million-point
// series is asked for several times per render. Four partial folds run side
// by side, so that no value waits for the comparison before it; every fold
// here picks one of its values, so the order of picking changes nothing but
// the sign of a zero among zeros, which a single scan then settles.
template <ValueFold F>
double foldEach(double r, const std::vector<double>& values)
{
    const std::size_t n = values.size(), whole = n / 4 * 4;
    double partial[4] = {r, r, r, r};
    for (std::size_t i = 0; i < whole; i += 4)
        for (std::size_t k = 0; k < 4; ++k) partial[k] = foldValue(F, partial[k], values[i + k]);
    for (std::size_t i = whole; i < n; ++i) partial[0] = foldValue(F, partial[0], values[i]);
    const double folded = foldValue(F, foldValue(F, partial[0], partial[1]), foldValue(F, partial[2], partial[3]));
    if (folded != 0) return folded;
    for (double v : values) r = foldValue(F, r, v);
    return r;
}

double foldAll(ValueFold f, double r, const std::vector<double>& values)
{
    switch (f) {
    case ValueFold::Min: return foldEach<ValueFold::Min>(r, values);
    case ValueFold::Max: return foldEach<ValueFold::Max>(r, values);
    case ValueFold::MinPositive: return foldEach<ValueFold::MinPositive>(r, values);
    case ValueFold::MaxNegative: return foldEach<ValueFold::MaxNegative>(r, values);
    }
    return r;
}

}  // namespace

double LayerImpl::reduceXValues(ValueFold f)
{
    double r = foldNeutral(f);
    if (!xData_.empty()) return foldAll(f, r, xData_);
    if (xMin_ != kNoValue && xMax_ != kNoValue) return foldValue(f, foldValue(f, r, xMin_), xMax_);
    if (itemCount_ < 1) return r;
    return foldValue(f, foldValue(f, r, 0), itemCount_ - 1);
}

bool LayerImpl::groupCountsForAxis(int g, Axis* axis) const
{
    const int first = firstDataSetOfGroup(g);
    return first < dataSetCount() && resolveYAxis(dataSets_[static_cast<std::size_t>(first)]->yAxis()) == axis;
}

double LayerImpl::reduceYValues(Axis* axis, ValueFold f)
{
    axis = resolveYAxis(axis);
    const double neutral = foldNeutral(f);
    double r = neutral;
    if (dataCombineMethod_ == kStack) {
        // Each group on this axis (its first data set decides) is stacked
        // on its own: the range covers every single value and each group's
        // positive and negative stack heights.
        std::vector<std::pair<int, int>> groups;
        for (int g = 0; g < dataGroupCount(); ++g)
            if (groupCountsForAxis(g, axis)) groups.emplace_back(firstDataSetOfGroup(g), endOfGroup(g));
        for (int i = 0; i < itemCount_; ++i) {
            for (const auto& [from, to] : groups) {
                double positives = 0, negatives = 0;
                for (int d = from; d < to; ++d) {
                    const double v = dataSets_[static_cast<std::size_t>(d)]->getValue(i);
                    if (v == kNoValue) continue;
                    r = foldValue(f, r, v);
                    (v >= 0 ? positives : negatives) += v;
                }
                if (r == neutral) continue;
                if (r > 0) r = foldValue(f, r, positives);
                if (r < 0) r = foldValue(f, r, negatives);
            }
        }
        return r;
    }
    if (isPercentageAxis(axis)) return foldValue(f, foldValue(f, r, 0), 100);
    for (const auto& ds : dataSets_) {
        if (resolveYAxis(ds->yAxis()) != axis) continue;
        r = foldAll(f, r, ds->values());
    }
    return r;
}

bool LayerImpl::isPercentageAxis(Axis* axis)
{
    if (dataCombineMethod_ != kPercentage || dataSets_.empty()) return false;
    axis = resolveYAxis(axis);
    for (int g = 0; g < dataGroupCount(); ++g)
        if (groupCountsForAxis(g, axis)) return true;
    return false;
}

double LayerImpl::getMinPositiveX()
{
    const double r = reduceXValues(ValueFold::MinPositive);
    return r <= 0 ? kNoValue : r;
}

double LayerImpl::getMaxNegativeX()
{
    const double r = reduceXValues(ValueFold::MaxNegative);
    return r >= 0 ? -kNoValue : r;
}

double LayerImpl::getMinPositiveY(Axis* axis)
{
    const double r = reduceYValues(axis, ValueFold::MinPositive);
    return r <= 0 ? kNoValue : r;
}

double LayerImpl::getMaxNegativeY(Axis* axis)
{
    const double r = reduceYValues(axis, ValueFold::MaxNegative);
    return r >= 0 ? -kNoValue : r;
}

}  // namespace pv

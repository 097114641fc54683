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

// Partial folds side by side, so that no value waits for the comparison
// before it. Every fold here picks one of its values, so the order of
// picking changes nothing but the sign of a zero among zeros, which a
// single scan then settles.
constexpr std::size_t kPartials = 4;

template <ValueFold F>
double combined(const double (&partial)[kPartials])
{
    return foldValue(F, foldValue(F, partial[0], partial[1]), foldValue(F, partial[2], partial[3]));
}

template <ValueFold F>
double scan(double r, const std::vector<double>& values)
{
    for (double v : values) r = foldValue(F, r, v);
    return r;
}

// The fold over the values, from its neutral value.
template <ValueFold F>
double foldEach(const std::vector<double>& values)
{
    const std::size_t n = values.size(), whole = n / kPartials * kPartials;
    double partial[kPartials];
    std::fill(std::begin(partial), std::end(partial), foldNeutral(F));
    for (std::size_t i = 0; i < whole; i += kPartials)
        for (std::size_t k = 0; k < kPartials; ++k) partial[k] = foldValue(F, partial[k], values[i + k]);
    for (std::size_t i = whole; i < n; ++i) partial[0] = foldValue(F, partial[0], values[i]);
    const double folded = combined<F>(partial);
    return folded != 0 ? folded : scan<F>(foldNeutral(F), values);
}

// Min and Max in one pass.
void foldMinMax(const std::vector<double>& values, double& lowest, double& highest)
{
    const std::size_t n = values.size(), whole = n / kPartials * kPartials;
    double low[kPartials], high[kPartials];
    std::fill(std::begin(low), std::end(low), foldNeutral(ValueFold::Min));
    std::fill(std::begin(high), std::end(high), foldNeutral(ValueFold::Max));
    for (std::size_t i = 0; i < whole; i += kPartials)
        for (std::size_t k = 0; k < kPartials; ++k) {
            low[k] = foldValue(ValueFold::Min, low[k], values[i + k]);
            high[k] = foldValue(ValueFold::Max, high[k], values[i + k]);
        }
    for (std::size_t i = whole; i < n; ++i) {
        low[0] = foldValue(ValueFold::Min, low[0], values[i]);
        high[0] = foldValue(ValueFold::Max, high[0], values[i]);
    }
    lowest = combined<ValueFold::Min>(low);
    highest = combined<ValueFold::Max>(high);
    if (lowest == 0) lowest = scan<ValueFold::Min>(foldNeutral(ValueFold::Min), values);
    if (highest == 0) highest = scan<ValueFold::Max>(foldNeutral(ValueFold::Max), values);
}

// The fold over the values, from its neutral value.
double foldOf(ValueFold f, const std::vector<double>& values)
{
    switch (f) {
    case ValueFold::Min: return foldEach<ValueFold::Min>(values);
    case ValueFold::Max: return foldEach<ValueFold::Max>(values);
    case ValueFold::MinPositive: return foldEach<ValueFold::MinPositive>(values);
    case ValueFold::MaxNegative: return foldEach<ValueFold::MaxNegative>(values);
    }
    return foldNeutral(f);
}

}  // namespace

double LayerImpl::reduceXValues(ValueFold f)
{
    double r = foldNeutral(f);
    // Folding r with the values' own fold is folding r over them: each
    // fold picks one of its values.
    if (!xData_.empty()) return foldValue(f, r, foldOf(f, xData_));
    if (xMin_ != kNoValue && xMax_ != kNoValue) return foldValue(f, foldValue(f, r, xMin_), xMax_);
    if (itemCount_ < 1) return r;
    return foldValue(f, foldValue(f, r, 0), itemCount_ - 1);
}

double DataSetImpl::fold(int f) const
{
    static_assert(static_cast<int>(ValueFold::Min) == 0 && static_cast<int>(ValueFold::Max) == 1);
    if (f < 0 || f > 3) return 0;
    if (!(foldsKnown_ >> f & 1)) {
        if (f <= static_cast<int>(ValueFold::Max)) {
            foldMinMax(values_, folds_[0], folds_[1]);
            foldsKnown_ |= 3;
        } else {
            folds_[f] = foldOf(static_cast<ValueFold>(f), values_);
            foldsKnown_ |= 1u << f;
        }
    }
    return folds_[f];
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
        r = foldValue(f, r, ds->fold(static_cast<int>(f)));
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

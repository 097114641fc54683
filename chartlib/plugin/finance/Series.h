#pragma once
// Series: one intermediate of the financial indicators, an engine ArrayMath
// reached through the C interface and destroyed with the Series. Operations
// change the series in place and return it, so that a recipe reads as a
// chain: close.copy().delta(1).abs(). A missing value is kNoValue; every
// operation keeps it missing, and the moving windows count valid values only.
// A series whose engine array could not be made is empty and stays empty.
//
// SeriesView is a borrowed (count, values) pair; Prices holds the views of
// the composite's price and volume series that the indicators read.

#include <cstddef>
#include <vector>

#include "chartlib/capi/PlotvaneApi.h"

namespace pv::plugin::finance {

inline constexpr double kNoValue = 1.7e308;

struct SeriesView {
    const double* values = nullptr;
    int count = 0;
};

struct Prices {
    SeriesView high, low, open, close, volume;
    int extraPoints = 0;
};

class Series {
public:
    Series() = default;
    Series(const double* values, int count);
    explicit Series(SeriesView view) : Series(view.values, view.count) { }
    explicit Series(const std::vector<double>& values);
    Series(Series&& other) noexcept : array_(other.array_) { other.array_ = nullptr; }
    Series& operator=(Series&& other) noexcept;
    Series(const Series&) = delete;
    Series& operator=(const Series&) = delete;
    ~Series();

    Series copy() const { return Series(view()); }
    // The values as they are now; valid until the next operation on this series.
    SeriesView view() const;
    int count() const { return view().count; }
    std::vector<double> toVector() const;

    // Element-wise with another series, over the shorter of the two.
    Series& add(const Series& other);
    Series& sub(const Series& other);
    Series& mul(const Series& other);
    // this / other; zeroByZero where both are 0, missing where only other is.
    Series& financeDiv(const Series& other, double zeroByZero);
    // With one number, over every value.
    Series& add2(double value);
    Series& sub2(double value);
    Series& mul2(double value);
    Series& div2(double value);
    // Offsets and running sums over the valid values.
    Series& shift(int offset, double fill = kNoValue);
    Series& delta(int offset);
    Series& rate(int offset);
    Series& abs();
    Series& acc();
    // Keep a value where the decision is > 0 (< 0, = 0), else fill.
    Series& selectGTZ(const Series& decision, double fill = 0);
    Series& selectLTZ(const Series& decision, double fill = 0);
    Series& selectEQZ(const Series& decision, double fill = 0);
    // The series' own values decide.
    Series& selectGTZ(double fill = 0);
    Series& movAvg(int period);
    Series& movMax(int period);
    Series& movMin(int period);
    Series& movStdDev(int period);
    Series& expAvg(double smoothingFactor);
    // Largest valid value; -1.7E+308 when there is none.
    double max() const;

private:
    ArrayMath* array_ = nullptr;
};

// The exponential and simple averages of the indicator recipes. The
// exponential one smooths by 2 / (period + 1), so period 0 takes 2; period
// -1, which would divide by zero, keeps the series as period 1 does.
int atLeastOne(int period);
Series ema(Series series, int period);
Series sma(Series series, int period);
// a / b with the zero-by-zero value, as a new series.
Series fdiv(const Series& a, const Series& b, double zeroByZero);

} // namespace pv::plugin::finance

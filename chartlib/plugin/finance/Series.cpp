/*
 * Puts an engine array behind chainable operations: the arithmetic methods hand the array to a C
 * call that changes it in place, then return the series through the comma operator. Operations
 * with a second series first borrow its values through view(), so that operand has to stay alive
 * during the call. The averaging functions at the end take their series by value, so a caller
 * passes a copy to keep its own or moves it in to give it up.
 */
#include "chartlib/plugin/finance/Series.h"

#include <utility>

namespace pv::plugin::finance {

// A null pointer forces the count to 0, so the engine is never handed a length without data behind
// it.
Series::Series(const double* values, int count) : array_(CArrayMath_create(values, values ? count : 0)) { }

Series::Series(const std::vector<double>& values) : Series(values.data(), static_cast<int>(values.size())) { }

// The swap leaves the old array with other, whose destructor releases it later. Assigning a series
// to itself changes nothing.
Series& Series::operator=(Series&& other) noexcept
{
    std::swap(array_, other.array_);
    return *this;
}

Series::~Series()
{
    if (array_) CArrayMath_destroy(array_);
}

// The view starts as null and 0, which is what a default-made or moved-from series returns. Null
// values also force the count to 0, so toVector() and loops over count never step from a null
// pointer.
SeriesView Series::view() const
{
    SeriesView v;
    if (array_) CArrayMath_result(array_, &v.values, &v.count);
    if (!v.values) v.count = 0;
    return v;
}

std::vector<double> Series::toVector() const
{
    const SeriesView v = view();
    return std::vector<double>(v.values, v.values + v.count);
}

namespace {

using PairOp = ArrayMath* (*)(ArrayMath*, const double*, int);

void withOther(ArrayMath* array, const Series& other, PairOp op)
{
    // A series with itself reads the values it writes, position by position.
    const SeriesView v = other.view();
    if (array) op(array, v.values, v.count);
}

} // namespace

Series& Series::add(const Series& other) { return withOther(array_, other, CArrayMath_add), *this; }
Series& Series::sub(const Series& other) { return withOther(array_, other, CArrayMath_sub), *this; }
Series& Series::mul(const Series& other) { return withOther(array_, other, CArrayMath_mul), *this; }

// The extra zeroByZero argument does not fit PairOp, so the steps of withOther are repeated here.
Series& Series::financeDiv(const Series& other, double zeroByZero)
{
    const SeriesView v = other.view();
    if (array_) CArrayMath_financeDiv(array_, v.values, v.count, zeroByZero);
    return *this;
}

Series& Series::add2(double value) { return CArrayMath_add2(array_, value), *this; }
Series& Series::sub2(double value) { return CArrayMath_sub2(array_, value), *this; }
Series& Series::mul2(double value) { return CArrayMath_mul2(array_, value), *this; }
Series& Series::div2(double value) { return CArrayMath_div2(array_, value), *this; }
Series& Series::shift(int offset, double fill) { return CArrayMath_shift(array_, offset, fill), *this; }
Series& Series::delta(int offset) { return CArrayMath_delta(array_, offset), *this; }
Series& Series::rate(int offset) { return CArrayMath_rate(array_, offset), *this; }
Series& Series::abs() { return CArrayMath_abs(array_), *this; }
Series& Series::acc() { return CArrayMath_acc(array_), *this; }

namespace {

using SelectOp = ArrayMath* (*)(ArrayMath*, const double*, int, double);

void select(ArrayMath* array, const Series& decision, double fill, SelectOp op)
{
    // The engine lets an empty decision mean "the array decides for itself";
    // here it is the shorter operand like any other and changes nothing.
    const SeriesView d = decision.view();
    if (array && d.count > 0) op(array, d.values, d.count, fill);
}

} // namespace

Series& Series::selectGTZ(const Series& d, double fill) { return select(array_, d, fill, CArrayMath_selectGTZ), *this; }
Series& Series::selectLTZ(const Series& d, double fill) { return select(array_, d, fill, CArrayMath_selectLTZ), *this; }
Series& Series::selectEQZ(const Series& d, double fill) { return select(array_, d, fill, CArrayMath_selectEQZ), *this; }
// Null with count 0 is how the engine is told to let the array decide for itself, the very case
// that select() keeps away from the other overloads.
Series& Series::selectGTZ(double fill) { return CArrayMath_selectGTZ(array_, nullptr, 0, fill), *this; }

Series& Series::movAvg(int period) { return CArrayMath_movAvg(array_, period), *this; }
Series& Series::movMax(int period) { return CArrayMath_movMax(array_, period), *this; }
Series& Series::movMin(int period) { return CArrayMath_movMin(array_, period), *this; }
Series& Series::movStdDev(int period) { return CArrayMath_movStdDev(array_, period), *this; }
Series& Series::expAvg(double smoothingFactor) { return CArrayMath_expAvg(array_, smoothingFactor), *this; }

double Series::max() const { return array_ ? CArrayMath_max(array_) : -kNoValue; }

int atLeastOne(int period) { return period < 1 ? 1 : period; }

// Period 9 gives 2 / 10 = 0.2 and period 1 gives 1. Period -1 is caught before the division and
// gets the same factor 1.
Series ema(Series series, int period)
{
    series.expAvg(period == -1 ? 1.0 : 2.0 / (static_cast<double>(period) + 1));
    return series;
}

Series sma(Series series, int period)
{
    series.movAvg(period);
    return series;
}

// Divides a copy, so both operands keep their values.
Series fdiv(const Series& a, const Series& b, double zeroByZero)
{
    Series out = a.copy();
    out.financeDiv(b, zeroByZero);
    return out;
}

} // namespace pv::plugin::finance

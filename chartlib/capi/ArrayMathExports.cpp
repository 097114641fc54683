// The C exports of ArrayMath.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/utility/ArrayMath.h"

using namespace pv;
using pv::capi::badArray;

namespace {

using ArrayOp = ArrayMath* (ArrayMath::*)(DoubleArray);

ArrayMath* withArray(ArrayMath* self, const double* values, int len, ArrayOp op)
{
    if (!self || badArray(values, len)) return self;
    return (self->*op)(countedArray(values, len));
}

using SelectOp = ArrayMath* (ArrayMath::*)(DoubleArray, double);

ArrayMath* select(ArrayMath* self, const double* decision, int len, double fillValue, SelectOp op)
{
    if (!self || badArray(decision, len)) return self;
    return (self->*op)(countedArray(decision, len), fillValue);
}

}  // namespace

extern "C" {

ArrayMath* CArrayMath_create(const double* data, int len)
{
    if (badArray(data, len)) return nullptr;
    return capi::orNull([&] { return createArrayMath(len, data); });
}

void CArrayMath_destroy(ArrayMath* self)
{
    if (self) self->destroy();
}

ArrayMath* CArrayMath_add2(ArrayMath* self, double v) { return self ? self->add2(v) : nullptr; }
ArrayMath* CArrayMath_add(ArrayMath* self, const double* v, int n) { return withArray(self, v, n, &ArrayMath::add); }
ArrayMath* CArrayMath_sub2(ArrayMath* self, double v) { return self ? self->sub2(v) : nullptr; }
ArrayMath* CArrayMath_sub(ArrayMath* self, const double* v, int n) { return withArray(self, v, n, &ArrayMath::sub); }
ArrayMath* CArrayMath_mul2(ArrayMath* self, double v) { return self ? self->mul2(v) : nullptr; }
ArrayMath* CArrayMath_mul(ArrayMath* self, const double* v, int n) { return withArray(self, v, n, &ArrayMath::mul); }
ArrayMath* CArrayMath_div2(ArrayMath* self, double v) { return self ? self->div2(v) : nullptr; }
ArrayMath* CArrayMath_div(ArrayMath* self, const double* v, int n) { return withArray(self, v, n, &ArrayMath::div); }

ArrayMath* CArrayMath_financeDiv(ArrayMath* self, const double* values, int len, double zeroByZeroValue)
{
    if (!self || badArray(values, len)) return self;
    return self->financeDiv(countedArray(values, len), zeroByZeroValue);
}

ArrayMath* CArrayMath_shift(ArrayMath* self, int offset, double fillValue)
{
    return self ? self->shift(offset, fillValue) : nullptr;
}
ArrayMath* CArrayMath_delta(ArrayMath* self, int offset) { return self ? self->delta(offset) : nullptr; }
ArrayMath* CArrayMath_rate(ArrayMath* self, int offset) { return self ? self->rate(offset) : nullptr; }
ArrayMath* CArrayMath_abs(ArrayMath* self) { return self ? self->abs() : nullptr; }
ArrayMath* CArrayMath_acc(ArrayMath* self) { return self ? self->acc() : nullptr; }

ArrayMath* CArrayMath_selectGTZ(ArrayMath* self, const double* d, int n, double fill)
{
    return select(self, d, n, fill, &ArrayMath::selectGTZ);
}
ArrayMath* CArrayMath_selectGEZ(ArrayMath* self, const double* d, int n, double fill)
{
    return select(self, d, n, fill, &ArrayMath::selectGEZ);
}
ArrayMath* CArrayMath_selectLTZ(ArrayMath* self, const double* d, int n, double fill)
{
    return select(self, d, n, fill, &ArrayMath::selectLTZ);
}
ArrayMath* CArrayMath_selectLEZ(ArrayMath* self, const double* d, int n, double fill)
{
    return select(self, d, n, fill, &ArrayMath::selectLEZ);
}
ArrayMath* CArrayMath_selectEQZ(ArrayMath* self, const double* d, int n, double fill)
{
    return select(self, d, n, fill, &ArrayMath::selectEQZ);
}
ArrayMath* CArrayMath_selectNEZ(ArrayMath* self, const double* d, int n, double fill)
{
    return select(self, d, n, fill, &ArrayMath::selectNEZ);
}

ArrayMath* CArrayMath_selectStartOfHour(ArrayMath* self, int k, double m)
{
    return self ? self->selectStartOfHour(k, m) : nullptr;
}
ArrayMath* CArrayMath_selectStartOfDay(ArrayMath* self, int k, double m)
{
    return self ? self->selectStartOfDay(k, m) : nullptr;
}
ArrayMath* CArrayMath_selectStartOfWeek(ArrayMath* self, int k, double m)
{
    return self ? self->selectStartOfWeek(k, m) : nullptr;
}
ArrayMath* CArrayMath_selectStartOfMonth(ArrayMath* self, int k, double m)
{
    return self ? self->selectStartOfMonth(k, m) : nullptr;
}
ArrayMath* CArrayMath_selectStartOfYear(ArrayMath* self, int k, double m)
{
    return self ? self->selectStartOfYear(k, m) : nullptr;
}
ArrayMath* CArrayMath_selectRegularSpacing(ArrayMath* self, int major, int minor, int margin)
{
    return self ? self->selectRegularSpacing(major, minor, margin) : nullptr;
}

ArrayMath* CArrayMath_trim(ArrayMath* self, int startIndex, int len)
{
    return self ? self->trim(startIndex, len) : nullptr;
}

ArrayMath* CArrayMath_insert2(ArrayMath* self, double value, int len, int insertPoint)
{
    if (!self) return nullptr;
    return capi::orNull([&] { return self->insert2(value, len, insertPoint); });
}

ArrayMath* CArrayMath_insert(ArrayMath* self, const double* values, int len, int insertPoint)
{
    if (!self || badArray(values, len)) return self;
    return capi::orNull([&] { return self->insert(countedArray(values, len), insertPoint); });
}

ArrayMath* CArrayMath_replace(ArrayMath* self, double a, double b) { return self ? self->replace(a, b) : nullptr; }
ArrayMath* CArrayMath_movAvg(ArrayMath* self, int n) { return self ? self->movAvg(n) : nullptr; }
ArrayMath* CArrayMath_expAvg(ArrayMath* self, double s) { return self ? self->expAvg(s) : nullptr; }
ArrayMath* CArrayMath_movMed(ArrayMath* self, int n) { return self ? self->movMed(n) : nullptr; }
ArrayMath* CArrayMath_movPercentile(ArrayMath* self, int n, double p)
{
    return self ? self->movPercentile(n, p) : nullptr;
}
ArrayMath* CArrayMath_movMax(ArrayMath* self, int n) { return self ? self->movMax(n) : nullptr; }
ArrayMath* CArrayMath_movMin(ArrayMath* self, int n) { return self ? self->movMin(n) : nullptr; }
ArrayMath* CArrayMath_movStdDev(ArrayMath* self, int n) { return self ? self->movStdDev(n) : nullptr; }

ArrayMath* CArrayMath_movCorr(ArrayMath* self, int interval, const double* values, int len)
{
    if (!self || badArray(values, len)) return self;
    return self->movCorr(interval, countedArray(values, len));
}

ArrayMath* CArrayMath_lowess2(ArrayMath* self, const double* xValues, int len, double smoothness, int iteration)
{
    if (!self || badArray(xValues, len)) return self;
    return self->lowess2(countedArray(xValues, len), smoothness, iteration);
}

ArrayMath* CArrayMath_lowess(ArrayMath* self, double smoothness, int iteration)
{
    return self ? self->lowess(smoothness, iteration) : nullptr;
}

void CArrayMath_result(ArrayMath* self, const double** data, int* len)
{
    capi::writeArray(self ? self->result() : DoubleArray{}, data, len);
}

double CArrayMath_max(ArrayMath* self) { return self ? self->max() : 0; }
double CArrayMath_min(ArrayMath* self) { return self ? self->min() : 0; }
double CArrayMath_avg(ArrayMath* self) { return self ? self->avg() : 0; }
double CArrayMath_sum(ArrayMath* self) { return self ? self->sum() : 0; }
double CArrayMath_med(ArrayMath* self) { return self ? self->med() : 0; }
double CArrayMath_stdDev(ArrayMath* self) { return self ? self->stdDev() : 0; }
double CArrayMath_percentile(ArrayMath* self, double p) { return self ? self->percentile(p) : 0; }
int CArrayMath_maxIndex(ArrayMath* self) { return self ? self->maxIndex() : -1; }
int CArrayMath_minIndex(ArrayMath* self) { return self ? self->minIndex() : -1; }

void CArrayMath_aggregate(ArrayMath* self, double* srcArray, int len, int aggregateMethod, double param,
                          double** data, int* count)
{
    CountedArray<double> out;
    if (self && !badArray(srcArray, len))
        out = capi::orNull([&] { return self->aggregate(countedArray(srcArray, len), aggregateMethod, param); });
    capi::writeArray(out, data, count);
}

}  // extern "C"

// The C exports of ArrayMath.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/utility/ArrayMath.h"

using namespace pv;
using pv::capi::badArray;

namespace {

using ArrayOp = ArrayMath* (ArrayMath::*)(DoubleArray);

// Shared path of the exports that combine the object with a second array: add, sub, mul and div
// each pass their member function as op. The ArrayOp type fixes the signature, so naming an
// overloaded member would still pick the form that takes a single DoubleArray. The answer is
// whatever the operation returns, which lets a C caller chain calls.
ArrayMath* withArray(ArrayMath* self, const double* values, int len, ArrayOp op)
{
    // Both cases answer self, but with different meaning. A null object stays null through a whole
    // chain of calls, while a bad array skips the operation and hands the object back unchanged,
    // so the chain goes on. Null values with len 5 are refused this way; null values with len 0
    // pass and reach the operation as an empty array.
    if (!self || badArray(values, len)) return self;
    // The parentheses around self->*op are required, because a call binds tighter than the ->*
    // operator.
    return (self->*op)(countedArray(values, len));
}

using SelectOp = ArrayMath* (ArrayMath::*)(DoubleArray, double);

// Counterpart of withArray for the six sign tests, selectGTZ to selectNEZ, whose members take a
// fill value after the decision array.
ArrayMath* select(ArrayMath* self, const double* decision, int len, double fillValue, SelectOp op)
{
    // A refused decision array leaves the object as it was: fillValue is not applied to any
    // element.
    if (!self || badArray(decision, len)) return self;
    return (self->*op)(countedArray(decision, len), fillValue);
}

}  // namespace

extern "C" {

// Start of a chain. Later exports accept the nullptr of a failed creation, so a caller may test
// once at the end instead of after each step.
ArrayMath* CArrayMath_create(const double* data, int len)
try {
    // Null data is refused only together with a count; null data with len 0 still goes on to
    // createArrayMath.
    if (badArray(data, len)) return nullptr;
    // The order turns round here: the export takes the data first, createArrayMath the length
    // first.
    return createArrayMath(len, data);
}
// The macro supplies the handler of the function try block, so it must directly follow the closing
// brace. It keeps C++ exceptions from crossing into a C caller, and its argument is the answer
// given on failure.
PV_FAILS_WITH(nullptr)

void CArrayMath_destroy(ArrayMath* self)
try {
    // Counterpart of CArrayMath_create; a null handle is accepted and ignored.
    if (self) self->destroy();
}
PV_FAILS_WITH()

ArrayMath* CArrayMath_add2(ArrayMath* self, double v) try { return self ? self->add2(v) : nullptr; }
// An operation that throws answers nullptr although nothing here has destroyed the object. Callers
// must therefore keep the handle from CArrayMath_create and not rely on the last answer of a
// chain.
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_add(ArrayMath* self, const double* v, int n)
try {
    return withArray(self, v, n, &ArrayMath::add);
}
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_sub2(ArrayMath* self, double v) try { return self ? self->sub2(v) : nullptr; }
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_sub(ArrayMath* self, const double* v, int n)
try {
    return withArray(self, v, n, &ArrayMath::sub);
}
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_mul2(ArrayMath* self, double v) try { return self ? self->mul2(v) : nullptr; }
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_mul(ArrayMath* self, const double* v, int n)
try {
    return withArray(self, v, n, &ArrayMath::mul);
}
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_div2(ArrayMath* self, double v) try { return self ? self->div2(v) : nullptr; }
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_div(ArrayMath* self, const double* v, int n)
try {
    return withArray(self, v, n, &ArrayMath::div);
}
PV_FAILS_WITH(nullptr)

ArrayMath* CArrayMath_financeDiv(ArrayMath* self, const double* values, int len, double zeroByZeroValue)
try {
    // Does the same checks as withArray, written out because financeDiv takes an extra argument
    // that fits neither ArrayOp nor SelectOp.
    if (!self || badArray(values, len)) return self;
    return self->financeDiv(countedArray(values, len), zeroByZeroValue);
}
PV_FAILS_WITH(nullptr)

ArrayMath* CArrayMath_shift(ArrayMath* self, int offset, double fillValue)
try {
    return self ? self->shift(offset, fillValue) : nullptr;
}
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_delta(ArrayMath* self, int offset) try { return self ? self->delta(offset) : nullptr; }
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_rate(ArrayMath* self, int offset) try { return self ? self->rate(offset) : nullptr; }
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_abs(ArrayMath* self) try { return self ? self->abs() : nullptr; }
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_acc(ArrayMath* self) try { return self ? self->acc() : nullptr; }
PV_FAILS_WITH(nullptr)

ArrayMath* CArrayMath_selectGTZ(ArrayMath* self, const double* d, int n, double fill)
try {
    return select(self, d, n, fill, &ArrayMath::selectGTZ);
}
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_selectGEZ(ArrayMath* self, const double* d, int n, double fill)
try {
    return select(self, d, n, fill, &ArrayMath::selectGEZ);
}
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_selectLTZ(ArrayMath* self, const double* d, int n, double fill)
try {
    return select(self, d, n, fill, &ArrayMath::selectLTZ);
}
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_selectLEZ(ArrayMath* self, const double* d, int n, double fill)
try {
    return select(self, d, n, fill, &ArrayMath::selectLEZ);
}
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_selectEQZ(ArrayMath* self, const double* d, int n, double fill)
try {
    return select(self, d, n, fill, &ArrayMath::selectEQZ);
}
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_selectNEZ(ArrayMath* self, const double* d, int n, double fill)
try {
    return select(self, d, n, fill, &ArrayMath::selectNEZ);
}
PV_FAILS_WITH(nullptr)

ArrayMath* CArrayMath_selectStartOfHour(ArrayMath* self, int k, double m)
try {
    return self ? self->selectStartOfHour(k, m) : nullptr;
}
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_selectStartOfDay(ArrayMath* self, int k, double m)
try {
    return self ? self->selectStartOfDay(k, m) : nullptr;
}
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_selectStartOfWeek(ArrayMath* self, int k, double m)
try {
    return self ? self->selectStartOfWeek(k, m) : nullptr;
}
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_selectStartOfMonth(ArrayMath* self, int k, double m)
try {
    return self ? self->selectStartOfMonth(k, m) : nullptr;
}
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_selectStartOfYear(ArrayMath* self, int k, double m)
try {
    return self ? self->selectStartOfYear(k, m) : nullptr;
}
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_selectRegularSpacing(ArrayMath* self, int major, int minor, int margin)
try {
    return self ? self->selectRegularSpacing(major, minor, margin) : nullptr;
}
PV_FAILS_WITH(nullptr)

ArrayMath* CArrayMath_trim(ArrayMath* self, int startIndex, int len)
try {
    return self ? self->trim(startIndex, len) : nullptr;
}
PV_FAILS_WITH(nullptr)

ArrayMath* CArrayMath_insert2(ArrayMath* self, double value, int len, int insertPoint)
try {
    if (!self) return nullptr;
    // The inserted run is described by one value and a count, so there is no pointer to check and
    // len goes on as given.
    return self->insert2(value, len, insertPoint);
}
PV_FAILS_WITH(nullptr)

ArrayMath* CArrayMath_insert(ArrayMath* self, const double* values, int len, int insertPoint)
try {
    // A refused array inserts nothing, and insertPoint is then not looked at.
    if (!self || badArray(values, len)) return self;
    return self->insert(countedArray(values, len), insertPoint);
}
PV_FAILS_WITH(nullptr)

ArrayMath* CArrayMath_replace(ArrayMath* self, double a, double b) try { return self ? self->replace(a, b) : nullptr; }
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_movAvg(ArrayMath* self, int n) try { return self ? self->movAvg(n) : nullptr; }
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_expAvg(ArrayMath* self, double s) try { return self ? self->expAvg(s) : nullptr; }
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_movMed(ArrayMath* self, int n) try { return self ? self->movMed(n) : nullptr; }
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_movPercentile(ArrayMath* self, int n, double p)
try {
    return self ? self->movPercentile(n, p) : nullptr;
}
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_movMax(ArrayMath* self, int n) try { return self ? self->movMax(n) : nullptr; }
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_movMin(ArrayMath* self, int n) try { return self ? self->movMin(n) : nullptr; }
PV_FAILS_WITH(nullptr)
ArrayMath* CArrayMath_movStdDev(ArrayMath* self, int n) try { return self ? self->movStdDev(n) : nullptr; }
PV_FAILS_WITH(nullptr)

ArrayMath* CArrayMath_movCorr(ArrayMath* self, int interval, const double* values, int len)
try {
    if (!self || badArray(values, len)) return self;
    // The interval comes before the array here, so this call cannot share withArray.
    return self->movCorr(interval, countedArray(values, len));
}
PV_FAILS_WITH(nullptr)

ArrayMath* CArrayMath_lowess2(ArrayMath* self, const double* xValues, int len, double smoothness, int iteration)
try {
    if (!self || badArray(xValues, len)) return self;
    return self->lowess2(countedArray(xValues, len), smoothness, iteration);
}
PV_FAILS_WITH(nullptr)

ArrayMath* CArrayMath_lowess(ArrayMath* self, double smoothness, int iteration)
try {
    return self ? self->lowess(smoothness, iteration) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CArrayMath_result(ArrayMath* self, const double** data, int* len)
try {
    // A null object is reported as an empty array through the same writeArray call, so the outputs
    // are handled alike in both cases.
    capi::writeArray(self ? self->result() : DoubleArray{}, data, len);
}
// Parameters of a function are still in scope in the handler of its try block, which lets failed
// take data and len here.
PV_FAILS_WITH(pv::capi::failed(data, len))

double CArrayMath_max(ArrayMath* self) try { return self ? self->max() : 0; }
// 0 stands for a null object and for a failure, and it can also be a real maximum. A caller who
// must tell them apart has to check the handle first.
PV_FAILS_WITH(0)
double CArrayMath_min(ArrayMath* self) try { return self ? self->min() : 0; }
PV_FAILS_WITH(0)
double CArrayMath_avg(ArrayMath* self) try { return self ? self->avg() : 0; }
PV_FAILS_WITH(0)
double CArrayMath_sum(ArrayMath* self) try { return self ? self->sum() : 0; }
PV_FAILS_WITH(0)
double CArrayMath_med(ArrayMath* self) try { return self ? self->med() : 0; }
PV_FAILS_WITH(0)
double CArrayMath_stdDev(ArrayMath* self) try { return self ? self->stdDev() : 0; }
PV_FAILS_WITH(0)
double CArrayMath_percentile(ArrayMath* self, double p) try { return self ? self->percentile(p) : 0; }
PV_FAILS_WITH(0)
int CArrayMath_maxIndex(ArrayMath* self) try { return self ? self->maxIndex() : -1; }
// The index exports answer -1 instead of 0, since 0 is a valid position, that of the first
// element.
PV_FAILS_WITH(-1)
int CArrayMath_minIndex(ArrayMath* self) try { return self ? self->minIndex() : -1; }
PV_FAILS_WITH(-1)

void CArrayMath_aggregate(ArrayMath* self, double* srcArray, int len, int aggregateMethod, double param,
                          double** data, int* count)
try {
    // Declared empty before the test, so a null object or a bad source array still ends in
    // writeArray with an empty result.
    CountedArray<double> out;
    if (self && !badArray(srcArray, len))
        out = self->aggregate(countedArray(srcArray, len), aggregateMethod, param);
    capi::writeArray(out, data, count);
}
// The handler can name data and count because they are parameters; the local out no longer exists
// at this point.
PV_FAILS_WITH(pv::capi::failed(data, count))

}  // extern "C"

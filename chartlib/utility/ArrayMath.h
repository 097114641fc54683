#pragma once
// ArrayMath holds a private copy of an array of doubles and transforms it in
// place or reduces it to one number. kNoValue marks a missing item: the
// statistics skip it, arithmetic keeps it missing, and it is written where no
// value can be computed. Modifying operations return the object so calls chain.

#include "chartlib/engine/EngineMath.h"  // kNoValue, and kMinorTickOnly written by the selections
#include "chartlib/utility/CountedArray.h"

namespace pv {

enum AggregateMethod {
    kAggregateSum = 0,
    kAggregateAvg = 1,
    kAggregateStdDev = 2,
    kAggregateMin = 3,
    kAggregateMed = 4,
    kAggregateMax = 5,
    kAggregatePercentile = 6,
    kAggregateFirst = 7,
    kAggregateLast = 8,
    kAggregateCount = 9,
};

class ArrayMath {
public:
    // Deletes the object.
    virtual void destroy() = 0;
    virtual ~ArrayMath() = default;

    virtual ArrayMath* add2(double value) = 0;
    virtual ArrayMath* add(DoubleArray values) = 0;
    virtual ArrayMath* sub2(double value) = 0;
    virtual ArrayMath* sub(DoubleArray values) = 0;
    virtual ArrayMath* mul2(double value) = 0;
    virtual ArrayMath* mul(DoubleArray values) = 0;
    virtual ArrayMath* div2(double value) = 0;
    virtual ArrayMath* div(DoubleArray values) = 0;
    virtual ArrayMath* financeDiv(DoubleArray values, double zeroByZeroValue) = 0;
    virtual ArrayMath* shift(int offset, double fillValue) = 0;
    virtual ArrayMath* delta(int offset) = 0;
    virtual ArrayMath* rate(int offset) = 0;
    virtual ArrayMath* abs() = 0;
    virtual ArrayMath* acc() = 0;
    virtual ArrayMath* selectGTZ(DoubleArray decision, double fillValue) = 0;
    virtual ArrayMath* selectGEZ(DoubleArray decision, double fillValue) = 0;
    virtual ArrayMath* selectLTZ(DoubleArray decision, double fillValue) = 0;
    virtual ArrayMath* selectLEZ(DoubleArray decision, double fillValue) = 0;
    virtual ArrayMath* selectEQZ(DoubleArray decision, double fillValue) = 0;
    virtual ArrayMath* selectNEZ(DoubleArray decision, double fillValue) = 0;
    virtual ArrayMath* selectStartOfHour(int majorTickStep, double initialMargin) = 0;
    virtual ArrayMath* selectStartOfDay(int majorTickStep, double initialMargin) = 0;
    virtual ArrayMath* selectStartOfWeek(int majorTickStep, double initialMargin) = 0;
    virtual ArrayMath* selectStartOfMonth(int majorTickStep, double initialMargin) = 0;
    virtual ArrayMath* selectStartOfYear(int majorTickStep, double initialMargin) = 0;
    virtual ArrayMath* selectRegularSpacing(int majorTickStep, int minorTickStep, int initialMargin) = 0;
    virtual ArrayMath* trim(int startIndex, int len) = 0;
    virtual ArrayMath* insert2(double value, int len, int insertPoint) = 0;
    virtual ArrayMath* insert(DoubleArray values, int insertPoint) = 0;
    virtual ArrayMath* replace(double a, double b) = 0;
    virtual ArrayMath* movAvg(int interval) = 0;
    virtual ArrayMath* expAvg(double smoothingFactor) = 0;
    virtual ArrayMath* movMed(int interval) = 0;
    virtual ArrayMath* movPercentile(int interval, double percentile) = 0;
    virtual ArrayMath* movMax(int interval) = 0;
    virtual ArrayMath* movMin(int interval) = 0;
    virtual ArrayMath* movStdDev(int interval) = 0;
    virtual ArrayMath* movCorr(int interval, DoubleArray values) = 0;
    virtual ArrayMath* lowess2(DoubleArray xValues, double smoothness, int iteration) = 0;
    virtual ArrayMath* lowess(double smoothness, int iteration) = 0;
    // The object's own data: valid until the next modifying operation.
    virtual CountedArray<const double> result() = 0;
    virtual double max() = 0;
    virtual double min() = 0;
    virtual double avg() = 0;
    virtual double sum() = 0;
    virtual double med() = 0;
    virtual double stdDev() = 0;
    virtual double percentile(double p) = 0;
    virtual int maxIndex() = 0;
    virtual int minIndex() = 0;
    // Groups src by this object's items and overwrites src with the group results.
    virtual CountedArray<double> aggregate(CountedArray<double> src, int aggregateMethod, double param) = 0;
};

// A new object holding a copy of count doubles (empty for count <= 0);
// released by its destroy operation.
ArrayMath* createArrayMath(int count, const double* data);
// Largest item other than kNoValue and NaN; -1.7e308 when there is none.
double findMaxValue(int count, const double* data);
// Smallest item other than kNoValue and NaN; +1.7e308 when there is none.
double findMinValue(int count, const double* data);

}  // namespace pv

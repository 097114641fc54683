/*
 * Declares the concrete array behind the ArrayMath interface, which callers get from
 * createArrayMath and give back through destroy. The public operations funnel into a few private
 * helpers: withValue and withArray for arithmetic, selectBy for the sign tests and insertItems for
 * both inserts. They all work on the single vector items_, which is the object's whole state, so
 * no result is cached and every statistic is computed afresh from the current items.
 */
#pragma once
// ArrayMathImpl owns one array of doubles (NaN stored as kNoValue) and
// implements ArrayMath over it.

#include "chartlib/utility/ArrayMath.h"
#include "chartlib/utility/ItemLoops.h"
#include "chartlib/utility/LargeArrayAllocator.h"

namespace pv {

class ArrayMathImpl final : public ArrayMath {
public:
    ArrayMathImpl(int count, const double* data);

    // Runs delete this, so the object must have been made with new, and no pointer to it may be
    // used afterwards, including one from result().
    void destroy() override;
    ArrayMath* add2(double value) override;
    ArrayMath* add(DoubleArray values) override;
    ArrayMath* sub2(double value) override;
    ArrayMath* sub(DoubleArray values) override;
    ArrayMath* mul2(double value) override;
    ArrayMath* mul(DoubleArray values) override;
    ArrayMath* div2(double value) override;
    ArrayMath* div(DoubleArray values) override;
    ArrayMath* financeDiv(DoubleArray values, double zeroByZeroValue) override;
    ArrayMath* shift(int offset, double fillValue) override;
    ArrayMath* delta(int offset) override;
    ArrayMath* rate(int offset) override;
    ArrayMath* abs() override;
    ArrayMath* acc() override;
    ArrayMath* selectGTZ(DoubleArray decision, double fillValue) override;
    ArrayMath* selectGEZ(DoubleArray decision, double fillValue) override;
    ArrayMath* selectLTZ(DoubleArray decision, double fillValue) override;
    ArrayMath* selectLEZ(DoubleArray decision, double fillValue) override;
    ArrayMath* selectEQZ(DoubleArray decision, double fillValue) override;
    ArrayMath* selectNEZ(DoubleArray decision, double fillValue) override;
    ArrayMath* selectStartOfHour(int majorTickStep, double initialMargin) override;
    ArrayMath* selectStartOfDay(int majorTickStep, double initialMargin) override;
    ArrayMath* selectStartOfWeek(int majorTickStep, double initialMargin) override;
    ArrayMath* selectStartOfMonth(int majorTickStep, double initialMargin) override;
    ArrayMath* selectStartOfYear(int majorTickStep, double initialMargin) override;
    ArrayMath* selectRegularSpacing(int majorTickStep, int minorTickStep, int initialMargin) override;
    ArrayMath* trim(int startIndex, int len) override;
    ArrayMath* insert2(double value, int len, int insertPoint) override;
    ArrayMath* insert(DoubleArray values, int insertPoint) override;
    ArrayMath* replace(double a, double b) override;
    ArrayMath* movAvg(int interval) override;
    ArrayMath* expAvg(double smoothingFactor) override;
    ArrayMath* movMed(int interval) override;
    ArrayMath* movPercentile(int interval, double percentile) override;
    ArrayMath* movMax(int interval) override;
    ArrayMath* movMin(int interval) override;
    ArrayMath* movStdDev(int interval) override;
    ArrayMath* movCorr(int interval, DoubleArray values) override;
    ArrayMath* lowess2(DoubleArray xValues, double smoothness, int iteration) override;
    ArrayMath* lowess(double smoothness, int iteration) override;
    // Points into items_ without copying. Inserting and lowess swap in another buffer, which
    // leaves an earlier result dangling.
    CountedArray<const double> result() override;
    double max() override;
    double min() override;
    double avg() override;
    double sum() override;
    double med() override;
    double stdDev() override;
    double percentile(double p) override;
    int maxIndex() override;
    int minIndex() override;
    CountedArray<double> aggregate(CountedArray<double> src, int aggregateMethod, double param) override;

private:
    // The cast loses nothing, because the constructor takes an int count and insertItems refuses
    // to grow past the largest int.
    int count() const { return static_cast<int>(items_.size()); }
    // Applies op with the same operand v to the whole array; a missing v makes every item missing.
    ArrayMath* withValue(double v, loops::Arithmetic op);
    // Applies op pairwise up to the shorter length and leaves the remaining items alone.
    ArrayMath* withArray(DoubleArray values, loops::Arithmetic op);
    // Shared by the six sign selections; an empty decision array means the items decide for
    // themselves.
    ArrayMath* selectBy(DoubleArray decision, double fillValue, loops::Sign sign);
    // Replaces the items with first p items, the inserted ones, then the rest.
    // Inserts len items, the values given or copies of fill where values is
    // null; refused (nothing changes) past what an array may hold.
    void insertItems(const double* values, double fill, int len, int insertPoint);

    // Resizing does not zero new items, so code that grows the vector this way must write them
    // before they are read.
    ItemVector items_;
};

}  // namespace pv

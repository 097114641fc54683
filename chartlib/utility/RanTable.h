#pragma once
// RanTable is a table of columns of pseudo-random numbers from a seeded
// generator, so that the same seed and the same calls give the same table:
// uniform columns, random walks, date columns and high-low-open-close groups.

#include "chartlib/utility/CountedArray.h"

namespace pv {

class RanTable {
public:
    // Deletes the table.
    virtual void destroy() = 0;
    virtual ~RanTable() = default;

    // Keeps, in every column, the rows where column colNo lies in [minDate, maxDate].
    virtual int selectDate(int colNo, double minDate, double maxDate) = 0;
    // A random walk from startValue by steps in [minDelta, maxDelta] within the limits.
    virtual void setCol2(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit,
                         double upperLimit) = 0;
    // Uniform values between minValue and maxValue.
    virtual void setCol(int colNo, double minValue, double maxValue) = 0;
    // Chart times from startTime by tickInc (calendar months and years from 30 days on).
    virtual void setDateCol(int i, double startTime, double tickInc, bool weekDayOnly) = 0;
    // Columns i to i + 3: high, low, open, close of a random walk.
    virtual void setHLOCCols(int i, double startValue, double minDelta, double maxDelta, double lowerLimit,
                             double upperLimit) = 0;
    // The column's own rows; empty for a column outside the table.
    virtual CountedArray<const double> getCol(int colNo) = 0;
};

// A table of noOfCols columns of noOfRows rows (zeros until a setter fills
// them); released by its destroy operation.
RanTable* createRanTable(int seed, int noOfCols, int noOfRows);

}  // namespace pv

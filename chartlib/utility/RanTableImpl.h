#pragma once
// RanTableImpl draws from a 16-word ISAAC generator seeded with one word.

#include "chartlib/utility/Isaac.h"
#include "chartlib/utility/RanTable.h"

#include <vector>

namespace pv {

class RanTableImpl final : public RanTable {
public:
    RanTableImpl(int seed, int noOfCols, int noOfRows);

    void destroy() override;
    int selectDate(int colNo, double minDate, double maxDate) override;
    void setCol2(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit,
                 double upperLimit) override;
    void setCol(int colNo, double minValue, double maxValue) override;
    void setDateCol(int i, double startTime, double tickInc, bool weekDayOnly) override;
    void setHLOCCols(int i, double startValue, double minDelta, double maxDelta, double lowerLimit,
                     double upperLimit) override;
    CountedArray<const double> getCol(int colNo) override;

    // A number from 0 to 1 inclusive: one result word over 2^32 - 1.
    double nextUniform();
    // lo + (prev + (hi - lo) * u), drawn up to 10 times until it lies in
    // [lower, upper], then held there.
    double randomStep(double prev, double lo, double hi, double lower, double upper);

private:
    std::vector<double>* column(int colNo);

    Isaac<4> generator_;
    std::vector<std::vector<double>> columns_;
};

}  // namespace pv

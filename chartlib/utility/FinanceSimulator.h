#pragma once
// FinanceSimulator makes a series of trading time stamps between two dates
// and fills a random table with high, low, open, close and volume for them.

#include "chartlib/utility/CountedArray.h"

#include <cstdint>

namespace pv {

class FinanceSimulator {
public:
    // Deletes the simulator and its table.
    virtual void destroy() = 0;
    virtual ~FinanceSimulator() = default;

    virtual CountedArray<const double> getTimeStamps() = 0;
    virtual CountedArray<const double> getHighData() = 0;
    virtual CountedArray<const double> getLowData() = 0;
    virtual CountedArray<const double> getOpenData() = 0;
    virtual CountedArray<const double> getCloseData() = 0;
    virtual CountedArray<const double> getVolData() = 0;
};

// resolution in seconds: below a day, stamps inside the 09:30-16:00 session;
// days, weeks (from Mondays) and 30-day months step by whole units.
FinanceSimulator* createFinanceSimulator(int seed, double startTime, double endTime, int resolution);

// The seed that a text gives; 0 for null.
int seedFromText(const char* text);

// The first moment of the trading session at or after t (whole seconds).
int64_t nextTradingTime(int64_t t);

}  // namespace pv

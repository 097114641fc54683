// The C exports of RanTable and FinanceSimulator.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/utility/FinanceSimulator.h"
#include "chartlib/utility/RanTable.h"

#include <cstdint>

using namespace pv;

namespace {

// Tables beyond this many cells (2 GB of doubles) are refused: a mistyped
// size must not take the machine's memory.
constexpr int64_t kMaxTableCells = int64_t{1} << 28;

using Column = CountedArray<const double> (FinanceSimulator::*)();

// Shared body of the simulator getters, which differ only in the member pointer they pass. A null
// simulator yields an empty array, so writeArray is still called and the caller's outputs are
// handled in the same way in both cases.
void simulatorColumn(FinanceSimulator* self, Column column, const double** data, int* len)
{
    capi::writeArray(self ? (self->*column)() : DoubleArray{}, data, len);
}

}  // namespace

extern "C" {

// Checks the size before anything is allocated, then leaves the rest to createRanTable.
RanTable* CRanTable_create(int seed, int noOfCols, int noOfRows)
try {
    // The first factor is widened to 64 bits so that the product cannot overflow: 65536 by 65536
    // is 2^32, beyond an int. Negative sizes count as 0, otherwise two of them would multiply to a
    // positive number. The limit itself is allowed: 16384 by 16384 is exactly 2^28 and passes,
    // while 20000 by 20000 is 400,000,000 and gives nullptr.
    if (int64_t{noOfCols > 0 ? noOfCols : 0} * (noOfRows > 0 ? noOfRows : 0) > kMaxTableCells) return nullptr;
    return createRanTable(seed, noOfCols, noOfRows);
}
PV_FAILS_WITH(nullptr)

void CRanTable_destroy(RanTable* self)
try {
    // The object is released through its own destroy(), so callers must not free the pointer
    // themselves.
    if (self) self->destroy();
}
PV_FAILS_WITH()

int CRanTable_selectDate(RanTable* self, int colNo, double minDate, double maxDate)
try {
    return self ? self->selectDate(colNo, minDate, maxDate) : 0;
}
PV_FAILS_WITH(0)

void CRanTable_setCol2(RanTable* self, int colNo, double startValue, double minDelta, double maxDelta,
                       double lowerLimit, double upperLimit)
try {
    if (self) self->setCol2(colNo, startValue, minDelta, maxDelta, lowerLimit, upperLimit);
}
PV_FAILS_WITH()

void CRanTable_setCol(RanTable* self, int colNo, double minValue, double maxValue)
try {
    if (self) self->setCol(colNo, minValue, maxValue);
}
PV_FAILS_WITH()

void CRanTable_setDateCol(RanTable* self, int i, double startTime, double tickInc, bool weekDayOnly)
try {
    if (self) self->setDateCol(i, startTime, tickInc, weekDayOnly);
}
PV_FAILS_WITH()

void CRanTable_setHLOCCols(RanTable* self, int i, double startValue, double minDelta, double maxDelta,
                           double lowerLimit, double upperLimit)
try {
    if (self) self->setHLOCCols(i, startValue, minDelta, maxDelta, lowerLimit, upperLimit);
}
PV_FAILS_WITH()

void CRanTable_getCol(RanTable* self, int colNo, const double** data, int* len)
try {
    // Both branches give an array to write, so a null table is reported as an empty column rather
    // than by skipping the outputs.
    capi::writeArray(self ? self->getCol(colNo) : DoubleArray{}, data, len);
}
// The function returns void, so data and len are its only way to report. The handler can use them
// because parameters stay in scope in the handler of a function-level try block.
PV_FAILS_WITH(pv::capi::failed(data, len))

FinanceSimulator* CFinanceSimulator_create(int seed, double startTime, double endTime, int resolution)
try {
    return createFinanceSimulator(seed, startTime, endTime, resolution);
}
PV_FAILS_WITH(nullptr)

FinanceSimulator* CFinanceSimulator_create2(const char* seed, double startTime, double endTime, int resolution)
try {
    // The text is turned into a numeric seed and the work goes to the export above. That one
    // already catches failures of the creation itself, so the handler here is left with those of
    // seedFromText.
    return CFinanceSimulator_create(seedFromText(seed), startTime, endTime, resolution);
}
PV_FAILS_WITH(nullptr)

void CFinanceSimulator_destroy(FinanceSimulator* self)
try {
    if (self) self->destroy();
}
PV_FAILS_WITH()

void CFinanceSimulator_getTimeStamps(FinanceSimulator* self, const double** data, int* len)
try {
    // The getters share one signature, so the member named here alone decides which column is
    // returned.
    simulatorColumn(self, &FinanceSimulator::getTimeStamps, data, len);
}
PV_FAILS_WITH(pv::capi::failed(data, len))
void CFinanceSimulator_getHighData(FinanceSimulator* self, const double** data, int* len)
try {
    simulatorColumn(self, &FinanceSimulator::getHighData, data, len);
}
PV_FAILS_WITH(pv::capi::failed(data, len))
void CFinanceSimulator_getLowData(FinanceSimulator* self, const double** data, int* len)
try {
    simulatorColumn(self, &FinanceSimulator::getLowData, data, len);
}
PV_FAILS_WITH(pv::capi::failed(data, len))
void CFinanceSimulator_getOpenData(FinanceSimulator* self, const double** data, int* len)
try {
    simulatorColumn(self, &FinanceSimulator::getOpenData, data, len);
}
PV_FAILS_WITH(pv::capi::failed(data, len))
void CFinanceSimulator_getCloseData(FinanceSimulator* self, const double** data, int* len)
try {
    simulatorColumn(self, &FinanceSimulator::getCloseData, data, len);
}
PV_FAILS_WITH(pv::capi::failed(data, len))
void CFinanceSimulator_getVolData(FinanceSimulator* self, const double** data, int* len)
try {
    simulatorColumn(self, &FinanceSimulator::getVolData, data, len);
}
PV_FAILS_WITH(pv::capi::failed(data, len))

}  // extern "C"

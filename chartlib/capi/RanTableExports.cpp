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

void simulatorColumn(FinanceSimulator* self, Column column, const double** data, int* len)
{
    capi::writeArray(self ? (self->*column)() : DoubleArray{}, data, len);
}

}  // namespace

extern "C" {

RanTable* CRanTable_create(int seed, int noOfCols, int noOfRows)
{
    if (int64_t{noOfCols > 0 ? noOfCols : 0} * (noOfRows > 0 ? noOfRows : 0) > kMaxTableCells) return nullptr;
    return capi::orNull([&] { return createRanTable(seed, noOfCols, noOfRows); });
}

void CRanTable_destroy(RanTable* self)
{
    if (self) self->destroy();
}

int CRanTable_selectDate(RanTable* self, int colNo, double minDate, double maxDate)
{
    return self ? self->selectDate(colNo, minDate, maxDate) : 0;
}

void CRanTable_setCol2(RanTable* self, int colNo, double startValue, double minDelta, double maxDelta,
                       double lowerLimit, double upperLimit)
{
    if (self) self->setCol2(colNo, startValue, minDelta, maxDelta, lowerLimit, upperLimit);
}

void CRanTable_setCol(RanTable* self, int colNo, double minValue, double maxValue)
{
    if (self) self->setCol(colNo, minValue, maxValue);
}

void CRanTable_setDateCol(RanTable* self, int i, double startTime, double tickInc, bool weekDayOnly)
{
    if (self) self->setDateCol(i, startTime, tickInc, weekDayOnly);
}

void CRanTable_setHLOCCols(RanTable* self, int i, double startValue, double minDelta, double maxDelta,
                           double lowerLimit, double upperLimit)
{
    if (self) self->setHLOCCols(i, startValue, minDelta, maxDelta, lowerLimit, upperLimit);
}

void CRanTable_getCol(RanTable* self, int colNo, const double** data, int* len)
{
    capi::writeArray(self ? self->getCol(colNo) : DoubleArray{}, data, len);
}

FinanceSimulator* CFinanceSimulator_create(int seed, double startTime, double endTime, int resolution)
{
    return capi::orNull([&] { return createFinanceSimulator(seed, startTime, endTime, resolution); });
}

FinanceSimulator* CFinanceSimulator_create2(const char* seed, double startTime, double endTime, int resolution)
{
    return CFinanceSimulator_create(seedFromText(seed), startTime, endTime, resolution);
}

void CFinanceSimulator_destroy(FinanceSimulator* self)
{
    if (self) self->destroy();
}

void CFinanceSimulator_getTimeStamps(FinanceSimulator* self, const double** data, int* len)
{
    simulatorColumn(self, &FinanceSimulator::getTimeStamps, data, len);
}
void CFinanceSimulator_getHighData(FinanceSimulator* self, const double** data, int* len)
{
    simulatorColumn(self, &FinanceSimulator::getHighData, data, len);
}
void CFinanceSimulator_getLowData(FinanceSimulator* self, const double** data, int* len)
{
    simulatorColumn(self, &FinanceSimulator::getLowData, data, len);
}
void CFinanceSimulator_getOpenData(FinanceSimulator* self, const double** data, int* len)
{
    simulatorColumn(self, &FinanceSimulator::getOpenData, data, len);
}
void CFinanceSimulator_getCloseData(FinanceSimulator* self, const double** data, int* len)
{
    simulatorColumn(self, &FinanceSimulator::getCloseData, data, len);
}
void CFinanceSimulator_getVolData(FinanceSimulator* self, const double** data, int* len)
{
    simulatorColumn(self, &FinanceSimulator::getVolData, data, len);
}

}  // extern "C"

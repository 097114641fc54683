// VxRanTableQb: the engine's random data table for test and demonstration
// data: columns of uniform values, bounded random walks, evenly spaced times
// or high-low-open-close quadruples, the same for the same seed. The object
// owns its engine table; the columns it hands out are copies.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/OwnedCells.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Bounds that leave a walk in effect unbounded on their side.
constexpr double kNoLowerLimit = -1.0e308;
// Large finite numbers serve as the open bounds, so the engine functions can be given both limits
// in every case.
constexpr double kNoUpperLimit = 1.0e308;

// Goes through the binding to the engine table and folds a missing binding into a null table, so
// callers need a single test.
RanTable* ranTableOf(PluginObject self)
{
    RanTableBinding* cell = bound(self, &RanTableInstanceData::binding);
    return cell ? cell->ranTable : nullptr;
}

// A random walk with the limits given or left out.
void walk(PluginObject self, int32_t col, double start, double minDelta, double maxDelta, double lower, double upper)
{
    if (RanTable* table = ranTableOf(self)) CRanTable_setCol2(table, col, start, minDelta, maxDelta, lower, upper);
}

// The high-low-open-close twin of walk, with the same parameter order after the column number.
void hloc(PluginObject self, int32_t i, double start, double minDelta, double maxDelta, double lower, double upper)
{
    if (RanTable* table = ranTableOf(self)) CRanTable_setHLOCCols(table, i, start, minDelta, maxDelta, lower, upper);
}

// The longest forms of setCol and setHLOCCols use walk and hloc directly as their functions, so
// the parameters of those two must keep matching the declarations.
PluginMethodDefinition VxRanTableQbMethods[] = {
    PV_METHOD("Constructor(seed as integer, noOfCols as integer, noOfRows as integer)",
        [](PluginObject self, int32_t seed, int32_t cols, int32_t rows) {
            // The engine table is created only once emptyRecord has supplied a record to hold it,
            // so a refused construction leaves no table without an owner. The destroy function
            // goes along with the new table into storeCell.
            if (RanTableInstanceData* data = emptyRecord(self, &RanTableInstanceData::binding))
                storeCell(data->binding, CRanTable_create(seed, cols, rows), CRanTable_destroy);
        }),
    PV_METHOD("selectDate(colNo as integer, minDate as double, maxDate as double) as integer",
        [](PluginObject self, int32_t col, double minDate, double maxDate) -> int32_t {
            RanTable* table = ranTableOf(self);
            // An object without a table answers 0, which a script cannot tell apart from an engine
            // result of 0.
            return table ? CRanTable_selectDate(table, col, minDate, maxDate) : 0;
        }),
    PV_METHOD("getCol(colNo as integer) as VxArrayQb",
        [](PluginObject self, int32_t col) -> PluginObject {
            RanTable* table = ranTableOf(self);
            if (!table) return nullptr;
            // The engine reports the column through these two out parameters; they start as null
            // and 0 so that they are never read uninitialised.
            const double* values = nullptr;
            int count = 0;
            CRanTable_getCol(table, col, &values, &count);
            // The script gets an array built from the values, so a later setCol on the table does
            // not alter a column already fetched.
            return newArrayFromDoubles(count, values);
        }),
    PV_METHOD("setCol(colNo as integer, minValue as double, maxValue as double)",
        [](PluginObject self, int32_t col, double minValue, double maxValue) {
            // The number of arguments decides what setCol means: three give uniform values between
            // a minimum and a maximum, while four, five or six give a random walk.
            if (RanTable* table = ranTableOf(self)) CRanTable_setCol(table, col, minValue, maxValue);
        }),
    PV_METHOD("setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double)",
        [](PluginObject self, int32_t col, double start, double minDelta, double maxDelta) {
            // Column 2 starting at 100 with steps from -5 to 5 is passed on with the limits
            // -1.0e308 and 1.0e308.
            walk(self, col, start, minDelta, maxDelta, kNoLowerLimit, kNoUpperLimit);
        }),
    PV_METHOD("setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as "
              "double)",
        [](PluginObject self, int32_t col, double start, double minDelta, double maxDelta, double lower) {
            // With a fifth argument of 0 the same walk has 0 as its lower limit and still no
            // effective upper one.
            walk(self, col, start, minDelta, maxDelta, lower, kNoUpperLimit);
        }),
    PV_METHOD("setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as "
              "double, upperLimit as double)",
        &walk),
    PV_METHOD("setDateCol(i as integer, startTime as double, tickInc as double, weekDayOnly as boolean=false)",
        [](PluginObject self, int32_t i, double startTime, double tickInc, PluginBoolean weekDayOnly) {
            if (RanTable* table = ranTableOf(self)) CRanTable_setDateCol(table, i, startTime, tickInc, toBool(weekDayOnly));
        }),
    PV_METHOD("setHLOCCols(i as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as "
              "double, upperLimit as double)",
        &hloc),
    PV_METHOD("setHLOCCols(i as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as "
              "double=0.0)",
        [](PluginObject self, int32_t i, double start, double minDelta, double maxDelta, double lower) {
            // The lower limit defaults to 0.0 here, so leaving it out keeps a floor at zero,
            // whereas the four-argument setCol has no effective floor. The upper limit is open in
            // both.
            hloc(self, i, start, minDelta, maxDelta, lower, kNoUpperLimit);
        }),
};

} // namespace

// The release function is built from the record type, the field that holds the table and the
// engine's destroy function, because this object owns its table instead of viewing one owned by a
// chart.
PluginClassDefinition VxRanTableQbDefinition = defineClass("VxRanTableQb", nullptr, sizeof(RanTableInstanceData),
    &releaseOwnedCell<RanTableInstanceData, &RanTableBinding::ranTable, CRanTable_destroy>, VxRanTableQbMethods);

} // namespace pv::plugin

// VxArrayQb: a list of doubles that programs transform in place with the
// engine's array maths (arithmetic, moving windows, selections, smoothing,
// grouping) and read back as statistics, items or one packed block. Each
// object owns its engine array alone; arrays handed out by other classes are
// new objects over their own copy (newArrayFromDoubles), and methods of other
// classes that take one read its items during their call only
// (arrayItemsOf).

#include <climits>
#include <cstdint>
#include <utility>

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/OwnedCells.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// The most items an array may reach by repeating one value (2 GiB of
// doubles, the bound of the engine's random tables): a count mistyped or
// hostile must not take the machine's memory.
constexpr int64_t kMaxRepeatedItems = int64_t{1} << 28;

ArrayMath* arrayOf(PluginObject self)
{
    ArrayMathBinding* cell = bound(self, &ArrayInstanceData::array);
    return cell ? cell->arrayMath : nullptr;
}

void destroyArray(PluginObject self)
{
    if (ArrayInstanceData* data = instanceData<ArrayInstanceData>(self))
        dropCell(data->array, &ArrayMathBinding::arrayMath, CArrayMath_destroy);
}

// A Constructor's engine array over a copy of the values (none: empty).
void construct(PluginObject self, const double* values, int32_t count)
{
    if (ArrayInstanceData* data = emptyRecord(self, &ArrayInstanceData::array))
        storeCell(data->array, CArrayMath_create(values, count), CArrayMath_destroy);
}

// Doubles packed into a new memory block, 8 native-order bytes each, no
// header; nil for none, or for more than a block's 32-bit size can hold.
PluginObject packDoubles(const double* values, int count)
{
    if (!values || count <= 0 || count > INT32_MAX / static_cast<int>(sizeof(double))) return nullptr;
    return makeMemoryBlock(values, count * static_cast<int32_t>(sizeof(double)));
}

// One engine call on the object's array with the arguments as they come;
// nothing without an array.
template <auto Op, class... A> void apply(PluginObject self, A... args)
{
    if (ArrayMath* array = arrayOf(self)) Op(array, args...);
}

// The same with a host array, converted only when the object has an array
// and passed on as the copy's values and count, then further arguments.
template <auto Op, class... A> void applyArray(PluginObject self, PluginArray values, A... args)
{
    ArrayMath* array = arrayOf(self);
    if (!array) return;
    DoubleArrayCopy copy = convertDoubleArray(values);
    Op(array, copy.values(), copy.count(), args...);
}

// The sign selections that let the items themselves decide.
template <auto Op> void selectByItems(PluginObject self) { apply<Op>(self, nullptr, 0, 0.0); }

// A number the engine computes from the items; 0 without an array.
template <auto Get, class... A> auto statistic(PluginObject self, A... args)
{
    using Result = decltype(Get(std::declval<ArrayMath*>(), args...));
    ArrayMath* array = arrayOf(self);
    return array ? Get(array, args...) : Result{};
}

// Values as double(): a new host array holding the items in order. The
// host's insert procedure adds them one by one; a host without one gets the
// empty array.
PluginArray hostArrayOf(PluginObject self)
{
    ArrayMath* array = arrayOf(self);
    if (!array) return nullptr;
    auto create = hostCallback<RuntimeArrayCreateSingleDimBoundedArrayProc>(
        HostService::RuntimeArrayCreateSingleDimBoundedArray);
    PluginArray values = create ? create(kPluginDoubleElements, -1) : nullptr;
    if (!values) return nullptr;
    auto insertProc = hostCallback<RuntimeArrayDirectGetInsertProcProc>(HostService::RuntimeArrayDirectGetInsertProc);
    auto insert = reinterpret_cast<void (*)(PluginArray, int32_t, double)>(insertProc ? insertProc(values) : nullptr);
    const ArrayItems items = arrayItems(array);
    for (int i = 0; insert && i < items.count; ++i) insert(values, i, items.data[i]);
    return values;
}

// insert(value, len, insertPoint): len copies of the value; a count that
// would take the array past its bound changes nothing.
void insertRepeated(PluginObject self, double value, int32_t len, int32_t insertPoint)
{
    ArrayMath* array = arrayOf(self);
    if (array && int64_t{arrayItems(array).count} + len <= kMaxRepeatedItems)
        CArrayMath_insert2(array, value, len, insertPoint);
}

// aggregate: the object's items mark the groups of the source; the engine
// writes the group values into the front of the source's copy, which is
// packed before it is freed.
PluginObject aggregateOf(PluginObject self, PluginArray source, int32_t method, double param)
{
    ArrayMath* array = arrayOf(self);
    if (!array) return nullptr;
    DoubleArrayCopy copy = convertDoubleArray(source);
    double* groups = nullptr;
    int count = 0;
    CArrayMath_aggregate(array, copy.values(), copy.count(), method, param, &groups, &count);
    return packDoubles(groups, count);
}

PluginMethodDefinition VxArrayQbMethods[] = {
    PV_METHOD("Constructor", [](PluginObject self) { construct(self, nullptr, 0); }),
    PV_METHOD("Constructor(data() as double)",
        [](PluginObject self, PluginArray data) {
            if (!emptyRecord(self, &ArrayInstanceData::array)) return;
            DoubleArrayCopy copy = convertDoubleArray(data);
            construct(self, copy.values(), copy.count());
        }),
    // A nil source, or one without an array of its own, leaves the object
    // without one: it has nothing to copy.
    PV_METHOD("Constructor(a as VxArrayQb)",
        [](PluginObject self, PluginObject source) {
            ArrayMathBinding* cell = getArrayMathBinding(source);
            if (!cell) return;
            const ArrayItems items = arrayItems(cell->arrayMath);
            construct(self, items.data, items.count);
        }),
    PV_METHOD("addValue(value as double)", &apply<CArrayMath_add2, double>),
    PV_METHOD("subValue(value as double)", &apply<CArrayMath_sub2, double>),
    PV_METHOD("mulValue(value as double)", &apply<CArrayMath_mul2, double>),
    PV_METHOD("divValue(value as double)", &apply<CArrayMath_div2, double>),
    PV_METHOD("addArray(value() as double)", &applyArray<CArrayMath_add>),
    PV_METHOD("subArray(value() as double)", &applyArray<CArrayMath_sub>),
    PV_METHOD("mulArray(value() as double)", &applyArray<CArrayMath_mul>),
    PV_METHOD("divArray(value() as double)", &applyArray<CArrayMath_div>),
    PV_METHOD("financeDiv(values() as double, zeroByZeroValue as double)", &applyArray<CArrayMath_financeDiv, double>),
    PV_METHOD("abs", &apply<CArrayMath_abs>),
    PV_METHOD("acc", &apply<CArrayMath_acc>),
    PV_METHOD("shift(offset as integer=1)",
        [](PluginObject self, int32_t offset) { apply<CArrayMath_shift>(self, offset, kNoValue); }),
    PV_METHOD("shift(offset as integer, fillValue as double)", &apply<CArrayMath_shift, int32_t, double>),
    PV_METHOD("delta(offset as integer=1)", &apply<CArrayMath_delta, int32_t>),
    PV_METHOD("rate(offset as integer=1)", &apply<CArrayMath_rate, int32_t>),
    PV_METHOD("movAvg(interval as integer)", &apply<CArrayMath_movAvg, int32_t>),
    PV_METHOD("movMed(interval as integer)", &apply<CArrayMath_movMed, int32_t>),
    PV_METHOD("movMax(interval as integer)", &apply<CArrayMath_movMax, int32_t>),
    PV_METHOD("movMin(interval as integer)", &apply<CArrayMath_movMin, int32_t>),
    PV_METHOD("movStdDev(interval as integer)", &apply<CArrayMath_movStdDev, int32_t>),
    PV_METHOD("movPercentile(interval as integer, percentile as double)",
        &apply<CArrayMath_movPercentile, int32_t, double>),
    PV_METHOD("expAvg(smoothingFactor as double)", &apply<CArrayMath_expAvg, double>),
    PV_METHOD("movCorr(interval as integer, value() as double)",
        [](PluginObject self, int32_t interval, PluginArray values) {
            ArrayMath* array = arrayOf(self);
            if (!array) return;
            DoubleArrayCopy copy = convertDoubleArray(values);
            CArrayMath_movCorr(array, interval, copy.values(), copy.count());
        }),
    PV_METHOD("lowess(smoothness as double=0.25, iteration as integer=0)", &apply<CArrayMath_lowess, double, int32_t>),
    PV_METHOD("lowess(values() as double, smoothness as double=0.25, iteration as integer=0)",
        &applyArray<CArrayMath_lowess2, double, int32_t>),
    PV_METHOD("selectGTZ", &selectByItems<CArrayMath_selectGTZ>),
    PV_METHOD("selectGEZ", &selectByItems<CArrayMath_selectGEZ>),
    PV_METHOD("selectLTZ", &selectByItems<CArrayMath_selectLTZ>),
    PV_METHOD("selectLEZ", &selectByItems<CArrayMath_selectLEZ>),
    PV_METHOD("selectEQZ", &selectByItems<CArrayMath_selectEQZ>),
    PV_METHOD("selectNEZ", &selectByItems<CArrayMath_selectNEZ>),
    PV_METHOD("selectGTZ(decisionArray() as double, fillValue as double=0)", &applyArray<CArrayMath_selectGTZ, double>),
    PV_METHOD("selectGEZ(decisionArray() as double, fillValue as double=0)", &applyArray<CArrayMath_selectGEZ, double>),
    PV_METHOD("selectLTZ(decisionArray() as double, fillValue as double=0)", &applyArray<CArrayMath_selectLTZ, double>),
    PV_METHOD("selectLEZ(decisionArray() as double, fillValue as double=0)", &applyArray<CArrayMath_selectLEZ, double>),
    PV_METHOD("selectEQZ(decisionArray() as double, fillValue as double=0)", &applyArray<CArrayMath_selectEQZ, double>),
    PV_METHOD("selectNEZ(decisionArray() as double, fillValue as double=0)", &applyArray<CArrayMath_selectNEZ, double>),
    PV_METHOD("selectStartOfHour(majorTickStep as integer=1, initialMargin as double=300.0)",
        &apply<CArrayMath_selectStartOfHour, int32_t, double>),
    PV_METHOD("selectStartOfDay(majorTickStep as integer=1, initialMargin as double=10800.0)",
        &apply<CArrayMath_selectStartOfDay, int32_t, double>),
    PV_METHOD("selectStartOfWeek(majorTickStep as integer=1, initialMargin as double=172800.0)",
        &apply<CArrayMath_selectStartOfWeek, int32_t, double>),
    PV_METHOD("selectStartOfMonth(majorTickStep as integer=1, initialMargin as double=432000.0)",
        &apply<CArrayMath_selectStartOfMonth, int32_t, double>),
    PV_METHOD("selectStartOfYear(majorTickStep as integer=1, initialMargin as double=5184000.0)",
        &apply<CArrayMath_selectStartOfYear, int32_t, double>),
    PV_METHOD("selectRegularSpacing(majorTickStep as integer, minorTickStep as integer=0, initialMargin as integer=0)",
        &apply<CArrayMath_selectRegularSpacing, int32_t, int32_t, int32_t>),
    PV_METHOD("trim(startIndex as integer=0, len as integer=-1)", &apply<CArrayMath_trim, int32_t, int32_t>),
    PV_METHOD("insert(value() as double, insertPoint as integer=-1)", &applyArray<CArrayMath_insert, int32_t>),
    PV_METHOD("insert(value as double, len as integer, insertPoint as integer=-1)", &insertRepeated),
    PV_METHOD("replace(a as double, b as double)", &apply<CArrayMath_replace, double, double>),
    PV_METHOD("max as double", &statistic<CArrayMath_max>),
    PV_METHOD("min as double", &statistic<CArrayMath_min>),
    PV_METHOD("avg as double", &statistic<CArrayMath_avg>),
    PV_METHOD("sum as double", &statistic<CArrayMath_sum>),
    PV_METHOD("stdDev as double", &statistic<CArrayMath_stdDev>),
    PV_METHOD("med as double", &statistic<CArrayMath_med>),
    PV_METHOD("percentile(p as double) as double", &statistic<CArrayMath_percentile, double>),
    PV_METHOD("maxIndex as integer", &statistic<CArrayMath_maxIndex>),
    PV_METHOD("minIndex as integer", &statistic<CArrayMath_minIndex>),
    PV_METHOD("count as integer",
        [](PluginObject self) -> int32_t {
            ArrayMath* array = arrayOf(self);
            return array ? arrayItems(array).count : 0;
        }),
    // An index outside the items reads 0, not an exception.
    PV_METHOD("getvalue(index as integer) as double",
        [](PluginObject self, int32_t index) -> double {
            ArrayMath* array = arrayOf(self);
            if (!array) return 0;
            const ArrayItems items = arrayItems(array);
            return index >= 0 && index < items.count ? items.data[index] : 0;
        }),
    PV_METHOD("Values as double()", &hostArrayOf),
    PV_METHOD("result as memoryblock",
        [](PluginObject self) -> PluginObject {
            ArrayMath* array = arrayOf(self);
            if (!array) return nullptr;
            const ArrayItems items = arrayItems(array);
            return packDoubles(items.data, items.count);
        }),
    PV_METHOD("aggregate(srcArray() as double, aggregateMethod as integer, param as double=50.0) as memoryblock",
        &aggregateOf),
};

} // namespace

PluginClassDefinition VxArrayQbDefinition =
    defineClass("VxArrayQb", nullptr, sizeof(ArrayInstanceData), &destroyArray, VxArrayQbMethods);

} // namespace pv::plugin

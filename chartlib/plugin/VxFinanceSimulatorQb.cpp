// VxFinanceSimulatorQb: repeatable random market data for a time range:
// trading time stamps and the high, low, open, close and volume series, the
// same for the same seed, integer or text. The engine computes every series
// once, when the object is made; each getter hands out a new VxArrayQb over
// its own copy, which outlives the simulator.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/OwnedCells.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Makes the engine simulator of a Constructor; a second call keeps the first.
template <class Create> void construct(PluginObject self, Create create)
{
    if (FinanceSimulatorInstanceData* data = emptyRecord(self, &FinanceSimulatorInstanceData::binding))
        storeCell(data->binding, create(), CFinanceSimulator_destroy);
}

// One series copied into a new array; nil when it is empty.
template <void (*Get)(FinanceSimulator*, const double**, int*)> PluginObject series(PluginObject self)
{
    FinanceSimulatorBinding* cell = bound(self, &FinanceSimulatorInstanceData::binding);
    if (!cell) return nullptr;
    const double* values = nullptr;
    int count = 0;
    Get(cell->financeSimulator, &values, &count);
    return newArrayFromDoubles(count, values);
}

PluginMethodDefinition VxFinanceSimulatorQbMethods[] = {
    PV_METHOD("Constructor(seed as integer, startTime as double, endTime as double, resolution as integer)",
        [](PluginObject self, int32_t seed, double startTime, double endTime, int32_t resolution) {
            construct(self, [&] { return CFinanceSimulator_create(seed, startTime, endTime, resolution); });
        }),
    // The seed text goes to the engine as UTF-8 bytes; nil and the empty
    // text both give the seed 0.
    PV_METHOD("Constructor(seed as string, startTime as double, endTime as double, resolution as integer)",
        [](PluginObject self, PluginString seed, double startTime, double endTime, int32_t resolution) {
            construct(self, [&] {
                Utf8TextHolder text = toUtf8TextOrNull(seed);
                return CFinanceSimulator_create2(text.text(), startTime, endTime, resolution);
            });
        }),
    PV_METHOD("getTimeStamps as VxArrayQb", &series<CFinanceSimulator_getTimeStamps>),
    PV_METHOD("getHighData as VxArrayQb", &series<CFinanceSimulator_getHighData>),
    PV_METHOD("getLowData as VxArrayQb", &series<CFinanceSimulator_getLowData>),
    PV_METHOD("getOpenData as VxArrayQb", &series<CFinanceSimulator_getOpenData>),
    PV_METHOD("getCloseData as VxArrayQb", &series<CFinanceSimulator_getCloseData>),
    PV_METHOD("getVolData as VxArrayQb", &series<CFinanceSimulator_getVolData>),
};

} // namespace

PluginClassDefinition VxFinanceSimulatorQbDefinition = defineClass("VxFinanceSimulatorQb", nullptr,
    sizeof(FinanceSimulatorInstanceData),
    &releaseOwnedCell<FinanceSimulatorInstanceData, &FinanceSimulatorBinding::financeSimulator,
        CFinanceSimulator_destroy>,
    VxFinanceSimulatorQbMethods);

} // namespace pv::plugin

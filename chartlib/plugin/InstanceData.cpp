#include "chartlib/plugin/InstanceData.h"

#include <iterator>
#include <cstring>

namespace pv::plugin {

namespace {

constexpr const char* kRootNames[] = {
    "VxBaseChartQb",
    "VxLayerQb",
    "VxPolarLayerQb",
    "VxAxisQb",
    "VxDrawAreaQb",
    "VxArrayQb",
    "VxPlotAreaQb",
    "VxDataSetQb",
    "VxSectorQb",
    "VxViewPortManagerQb",
    "VxRanTableQb",
    "VxDrawObjQb",
    "VxTTFTextQb",
    "VxAngularAxisQb",
    "VxLineObjQb",
    "VxImageMapHandlerQb",
    "VxFinanceSimulatorQb",
    "VxPyramidLayerQb",
};
static_assert(std::size(kRootNames) == static_cast<size_t>(Family::Count));

} // namespace

std::ptrdiff_t familyOffsets[static_cast<size_t>(Family::Count)] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
static_assert(std::size(familyOffsets) == 18);

const char* familyRootName(Family family) { return kRootNames[static_cast<size_t>(family)]; }

void noteFamilyRoot(const PluginClassDefinition* definition)
{
    if (!definition || definition->superName || !definition->name) return;
    for (size_t i = 0; i < std::size(kRootNames); ++i) {
        if (std::strcmp(kRootNames[i], definition->name) == 0)
            familyOffsets[i] = static_cast<std::ptrdiff_t>(definition->dataOffset);
    }
}

void forgetFamilyRoots()
{
    for (auto& offset : familyOffsets) offset = -1;
}

} // namespace pv::plugin

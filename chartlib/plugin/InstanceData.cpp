/*
 * Maps each class family to the offset of its record inside a host object. Registration passes its
 * definitions to noteFamilyRoot, which files the known roots by name; familyDataOffset then reads
 * the offset through the stored pointer at every call.
 */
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

// The registered root of each family; the host writes the data offset into it.
const PluginClassDefinition* roots[static_cast<size_t>(Family::Count)];

} // namespace

const char* familyRootName(Family family) { return kRootNames[static_cast<size_t>(family)]; }

void noteFamilyRoot(const PluginClassDefinition* definition)
{
    if (!definition || definition->superName || !definition->name) return;
    for (size_t i = 0; i < std::size(kRootNames); ++i) {
        // Keeps the pointer, not a copy, so the definition must stay alive until
        // forgetFamilyRoots, and an offset written after this call is still seen. A root noted
        // twice keeps the later definition.
        if (std::strcmp(kRootNames[i], definition->name) == 0) roots[i] = definition;
    }
}

void forgetFamilyRoots()
{
    for (auto& root : roots) root = nullptr;
}

std::ptrdiff_t familyDataOffset(Family family)
{
    const PluginClassDefinition* root = roots[static_cast<size_t>(family)];
    return root ? static_cast<std::ptrdiff_t>(root->dataOffset) : -1;
}

} // namespace pv::plugin

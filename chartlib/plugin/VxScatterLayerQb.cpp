// VxScatterLayerQb: a scatter layer is a line layer drawn with symbols only;
// it answers the line layer's methods through the line-layer slot and adds
// none of its own.

#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

PluginClassDefinition VxScatterLayerQbDefinition = defineClass("VxScatterLayerQb", "VxLineLayerQb");

} // namespace pv::plugin

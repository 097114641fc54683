// VxPolarAreaLayerQb: a filled polygon layer of a polar chart. It adds no
// methods to those of every polar layer.

#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

PluginClassDefinition VxPolarAreaLayerQbDefinition = defineClass("VxPolarAreaLayerQb", "VxPolarLayerQb");

} // namespace pv::plugin

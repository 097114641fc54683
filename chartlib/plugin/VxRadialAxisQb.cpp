// VxRadialAxisQb: the radial axis of a polar chart, answering the axis
// methods on its engine axis; it has none of its own.

#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

PluginClassDefinition VxRadialAxisQbDefinition = defineClass("VxRadialAxisQb", "VxAxisQb");

} // namespace pv::plugin

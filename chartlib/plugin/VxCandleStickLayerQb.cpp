// VxCandleStickLayerQb: the candlestick kind of a box layer; the box layer's
// gap, width and image-map size are all it answers.

#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

PluginClassDefinition VxCandleStickLayerQbDefinition = defineClass("VxCandleStickLayerQb", "VxBaseBoxLayerQb");

} // namespace pv::plugin

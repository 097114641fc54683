// VxLineQb: a free straight line a chart draws on top of its plot; and
// VxLineObjQb: the line of a line layer, trend layer or mark, held only to be
// handed back to the XY chart's inter-line layer.

#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

Line* lineOf(PluginObject self)
{
    DrawObjBinding* binding = bound(self, &DrawObjInstanceData::binding);
    return binding ? static_cast<LineBinding*>(binding)->line : nullptr;
}

PluginMethodDefinition VxLineQbMethods[] = {
    PV_METHOD("setPos(x1 as integer, y1 as integer, x2 as integer, y2 as integer)",
        [](PluginObject self, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
            if (Line* line = lineOf(self)) CLine_setPos(line, x1, y1, x2, y2);
        }),
    PV_METHOD("setColor(c as integer)",
        [](PluginObject self, int32_t color) {
            if (Line* line = lineOf(self)) CLine_setColor(line, color);
        }),
    PV_METHOD("setWidth(w as integer)",
        [](PluginObject self, int32_t width) {
            if (Line* line = lineOf(self)) CLine_setWidth(line, width);
        }),
};

} // namespace

PluginClassDefinition VxLineQbDefinition = defineClass("VxLineQb", "VxDrawObjQb", 0, nullptr, VxLineQbMethods);
PluginClassDefinition VxLineObjQbDefinition =
    defineClass("VxLineObjQb", nullptr, sizeof(LineObjInstanceData), &releaseView<LineObjInstanceData>);

} // namespace pv::plugin

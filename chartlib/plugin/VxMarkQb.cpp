// VxMarkQb: a mark line at a value of an axis, with its label (a text box).

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Lets plugin code adjust an axis mark: its value, line, colours and drawing order. Every method
// reaches the engine's mark through markOf; without a binding the setters do nothing and getLine
// gives nil.
Mark* markOf(PluginObject self)
{
    DrawObjBinding* binding = bound(self, &DrawObjInstanceData::binding);
    // The cast relies on self holding a MarkBinding, since the slot has the general draw object
    // type. The null test must come first because ->mark reads through the pointer.
    return binding ? static_cast<MarkBinding*>(binding)->mark : nullptr;
}

PluginMethodDefinition VxMarkQbMethods[] = {
    PV_METHOD("getLine as VxLineObjQb",
        [](PluginObject self) -> PluginObject {
            Mark* mark = markOf(self);
            return mark ? wrapLineObj(CMark_getLine(mark), self) : nullptr;
        }),
    PV_METHOD("setValue(value as double)",
        [](PluginObject self, double value) {
            if (Mark* mark = markOf(self)) CMark_setValue(mark, value);
        }),
    PV_METHOD("setDrawOnTop(b as boolean)",
        [](PluginObject self, PluginBoolean onTop) {
            if (Mark* mark = markOf(self)) CMark_setDrawOnTop(mark, toBool(onTop));
        }),
    PV_METHOD("setLineWidth(width as integer)",
        [](PluginObject self, int32_t width) {
            if (Mark* mark = markOf(self)) CMark_setLineWidth(mark, width);
        }),
    PV_METHOD("setMarkColor(lineColor as integer, textColor as integer=-1, tickColor as integer=-1)",
        [](PluginObject self, int32_t lineColor, int32_t textColor, int32_t tickColor) {
            // Left-out text and tick colours arrive as -1 from the declared signature and are
            // passed on as they are.
            if (Mark* mark = markOf(self)) CMark_setMarkColor(mark, lineColor, textColor, tickColor);
        }),
};

} // namespace

PluginClassDefinition VxMarkQbDefinition = defineClass("VxMarkQb", "VxTextBoxQb", 0, nullptr, VxMarkQbMethods);

} // namespace pv::plugin

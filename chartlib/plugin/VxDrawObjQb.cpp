// VxDrawObjQb: the root of the drawables a chart owns (boxes, text boxes,
// legends, marks, lines, tables): drawing order and painting onto a
// surface. Its destructor, shared by the family, only lets the owner go.

#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

DrawObj* drawObjOf(PluginObject self)
{
    DrawObjBinding* binding = bound(self, &DrawObjInstanceData::binding);
    return binding ? binding->drawObj : nullptr;
}

PluginMethodDefinition VxDrawObjQbMethods[] = {
    PV_METHOD("setZOrder(z as integer)",
        [](PluginObject self, int32_t z) {
            if (DrawObj* object = drawObjOf(self)) CDrawObj_setZOrder(object, z);
        }),
    PV_METHOD("paint(d as VxDrawAreaQb)",
        [](PluginObject self, PluginObject drawArea) {
            DrawObj* object = drawObjOf(self);
            DrawAreaBinding* surface = getDrawAreaBinding(drawArea);
            if (object && surface) CDrawObj_paint(object, surface->drawArea);
        }),
};

} // namespace

PluginClassDefinition VxDrawObjQbDefinition =
    defineClass("VxDrawObjQb", nullptr, sizeof(DrawObjInstanceData), &releaseView<DrawObjInstanceData>, VxDrawObjQbMethods);

} // namespace pv::plugin

// VxBoxQb: the rectangle of a drawable (position, size, background, rounded
// corners, image-map coordinates), shared by text boxes, legends and marks.

#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Lets host programs place, size and style a box and read back its rectangle. A method first turns
// its host object into the engine's box through boxOf, then makes one engine call with it. An
// object with no binding gives a null box: setters then do nothing, the number getters answer 0
// and the string getter answers nil.
Box* boxOf(PluginObject self)
{
    DrawObjBinding* binding = bound(self, &DrawObjInstanceData::binding);
    // The cast has no run-time check, so an object that reaches these methods must carry a
    // BoxBinding, not some other kind of DrawObjBinding.
    return binding ? static_cast<BoxBinding*>(binding)->box : nullptr;
}

// The engine getter is a template argument, so each use becomes a plain function whose address can
// stand in the method table.
template <int (*Get)(Box*)> int32_t getInteger(PluginObject self)
{
    Box* box = boxOf(self);
    return box ? Get(box) : 0;
}

PluginMethodDefinition VxBoxQbMethods[] = {
    PV_METHOD("setPos(x as integer, y as integer)",
        [](PluginObject self, int32_t x, int32_t y) {
            if (Box* box = boxOf(self)) CBox_setPos(box, x, y);
        }),
    PV_METHOD("setSize(w as integer, h as integer)",
        [](PluginObject self, int32_t width, int32_t height) {
            if (Box* box = boxOf(self)) CBox_setSize(box, width, height);
        }),
    PV_METHOD("setBackground(colorvalue as integer, edgeColor as integer=-1, raisedEffect as integer=0)",
        [](PluginObject self, int32_t color, int32_t edgeColor, int32_t raised) {
            if (Box* box = boxOf(self)) CBox_setBackground(box, color, edgeColor, raised);
        }),
    PV_METHOD("setRoundedCorners(r1 as integer=10, r2 as integer=-1, r3 as integer=-1, r4 as integer=-1)",
        [](PluginObject self, int32_t r1, int32_t r2, int32_t r3, int32_t r4) {
            if (Box* box = boxOf(self)) CBox_setRoundedCorners(box, r1, r2, r3, r4);
        }),
    PV_METHOD("getLeftX as integer", &getInteger<CBox_getLeftX>),
    PV_METHOD("getTopY as integer", &getInteger<CBox_getTopY>),
    PV_METHOD("getWidth as integer", &getInteger<CBox_getWidth>),
    PV_METHOD("getHeight as integer", &getInteger<CBox_getHeight>),
    PV_METHOD("getImageCoor(OffsetX as integer=0, OffsetY as integer=0) as string",
        [](PluginObject self, int32_t offsetX, int32_t offsetY) -> PluginString {
            Box* box = boxOf(self);
            return box ? textResult(CBox_getImageCoor(box, offsetX, offsetY)) : nullptr;
        }),
};

} // namespace

PluginClassDefinition VxBoxQbDefinition = defineClass("VxBoxQb", "VxDrawObjQb", 0, nullptr, VxBoxQbMethods);

} // namespace pv::plugin

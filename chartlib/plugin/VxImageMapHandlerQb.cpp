// VxImageMapHandlerQb: answers which area of an HTML image map lies under a
// point of the chart picture, and the link path, link parameters,
// coordinates and title of that area, so that a program reacts to the mouse
// without a web browser. The object owns its engine handler, which keeps its
// own copy of the text and the hot spot hit last.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/OwnedCells.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

ImageMapHandler* handlerOf(PluginObject self)
{
    ImageMapHandlerBinding* cell = bound(self, &ImageMapHandlerInstanceData::binding);
    return cell ? cell->imageMapHandler : nullptr;
}

// Key or value i of the current hot spot as a host string; nil without one.
template <const char* (*Get)(ImageMapHandler*, int)> PluginString pairText(PluginObject self, int32_t i)
{
    ImageMapHandler* handler = handlerOf(self);
    return handler ? textResult(Get(handler, i)) : nullptr;
}

PluginMethodDefinition VxImageMapHandlerQbMethods[] = {
    PV_METHOD("Constructor(ImageMap as string)",
        [](PluginObject self, PluginString imageMap) {
            ImageMapHandlerInstanceData* data = emptyRecord(self, &ImageMapHandlerInstanceData::binding);
            if (!data) return;
            Utf8TextHolder text = toUtf8Text(imageMap);
            storeCell(data->binding, CImageMapHandler_create(text.text()), CImageMapHandler_destroy);
        }),
    PV_METHOD("getHotSpot(x as integer, y as integer) as integer",
        [](PluginObject self, int32_t x, int32_t y) -> int32_t {
            ImageMapHandler* handler = handlerOf(self);
            return handler ? CImageMapHandler_getHotSpot(handler, x, y) : 0;
        }),
    PV_METHOD("getKey(i as integer) as string", &pairText<CImageMapHandler_getKey>),
    PV_METHOD("getValue(i as integer) as string", &pairText<CImageMapHandler_getValue2>),
    // Keys are compared without letter case; a nil or empty key finds nothing.
    PV_METHOD("getValue(key as string) as string",
        [](PluginObject self, PluginString key) -> PluginString {
            ImageMapHandler* handler = handlerOf(self);
            if (!handler) return nullptr;
            Utf8TextHolder text = toUtf8TextOrNull(key);
            return text.text() ? textResult(CImageMapHandler_getValue(handler, text.text())) : nullptr;
        }),
};

} // namespace

PluginClassDefinition VxImageMapHandlerQbDefinition = defineClass("VxImageMapHandlerQb", nullptr,
    sizeof(ImageMapHandlerInstanceData),
    &releaseOwnedCell<ImageMapHandlerInstanceData, &ImageMapHandlerBinding::imageMapHandler, CImageMapHandler_destroy>,
    VxImageMapHandlerQbMethods);

} // namespace pv::plugin

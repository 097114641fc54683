// VxTTFTextQb: a TrueType text laid out for one drawing surface, measured
// and then drawn onto that surface any number of times. The object owns the
// laid-out text and keeps its surface object locked, so the text is
// destroyed once, while its surface still lives.

#include "chartlib/plugin/ForwardedMethod.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

constexpr auto textOf = levelHandle<&TTFTextInstanceData::binding, &TTFTextBinding::ttfText>;

void destroyText(PluginObject self)
{
    TTFTextInstanceData* data = instanceData<TTFTextInstanceData>(self);
    if (!data) return;
    if (TTFTextBinding* cell = data->binding) {
        CTTFText_destroy(cell->ttfText);
        delete cell;
    }
    PluginObject surface = data->parent;
    *data = TTFTextInstanceData{};
    unlockHostObject(surface);
}

PluginMethodDefinition VxTTFTextQbMethods[] = {
    PV_METHOD("getWidth as integer", forwarded<textOf, CTTFText_getWidth>),
    PV_METHOD("getHeight as integer", forwarded<textOf, CTTFText_getHeight>),
    PV_METHOD("getLineHeight as integer", forwarded<textOf, CTTFText_getLineHeight>),
    PV_METHOD("getLineDistance as integer", forwarded<textOf, CTTFText_getLineDistance>),
    PV_METHOD("draw(x as integer, y as integer, colorvalue as integer, alignment as integer=7)",
        forwarded<textOf, CTTFText_draw>),
};

} // namespace

PluginClassDefinition VxTTFTextQbDefinition =
    defineClass("VxTTFTextQb", nullptr, sizeof(TTFTextInstanceData), &destroyText, VxTTFTextQbMethods);

} // namespace pv::plugin

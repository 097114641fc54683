// Metal colours: a base colour packed in 16 bits under the 0xFF8 prefix,
// with a shading direction and a texture size.
#include "chartlib/draw/DrawAreaImpl.h"

namespace pv {

namespace {

constexpr uint32_t kShortFormMask = 0xFFFF;
constexpr uint32_t kShortFormIndirect = 0xF000;
constexpr uint32_t kShortFormPalette = 0x0800;
constexpr uint32_t kShortFormIndex = 0x07FF;

}  // namespace

uint32_t DrawAreaImpl::metalBaseColor(uint32_t code)
{
    uint32_t base = code & kShortFormMask;
    if ((base & kShortFormIndirect) == kShortFormIndirect) {
        if (base & kShortFormPalette) return getARGBColor(kPalette + (base & kShortFormIndex));
        return kDynamicColor + (base & kShortFormIndex);
    }
    uint32_t a = base >> 12 & 0xF, r = base >> 8 & 0xF, g = base >> 4 & 0xF, b = base & 0xF;
    return makeColor(a * 0x11, r * 0x11, g * 0x11, b * 0x11);
}

uint32_t DrawAreaImpl::makeMetalColor(uint32_t code)
{
    // The shading of the base is made by the lighting brushes; until those
    // are linked in, a metal colour shows its base colour.
    return metalBaseColor(code);
}

}  // namespace pv

// Metal colours: a base colour packed in 16 bits under the 0xFF8 prefix,
// with a shading direction and a texture size.
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/draw/brush/LightingBrush.h"
#include "chartlib/draw/brush/MetalTextureBrush.h"

namespace pv {

namespace {

constexpr uint32_t kShortFormMask = 0xFFFF;
constexpr uint32_t kShortFormIndirect = 0xF000;
constexpr uint32_t kShortFormPalette = 0x0800;
constexpr uint32_t kShortFormIndex = 0x07FF;
constexpr int kDirectionShift = 16;
constexpr int kTextureShift = 18;
constexpr int kTextureSizes[4] = {0, 24, 36, 48};
// Light across the shape: (position 0-256, brightness x 1024).
constexpr int kMetalProfile[] = {0, 1024, 48, 2048, 128, 4096, 208, 2048, 256, 1024};
constexpr int kMetalProfileCount = 10;

}  // namespace

uint32_t DrawAreaImpl::metalBaseColor(uint32_t code)
{
    uint32_t base = code & kShortFormMask;
    if ((base & kShortFormIndirect) == kShortFormIndirect) {
        const uint32_t named = base & kShortFormPalette ? getARGBColor(kPalette + (base & kShortFormIndex))
                                                        : kDynamicColor + (base & kShortFormIndex);
        // A dynamic colour not made yet names nothing, as it does anywhere;
        // the metal's own brushes, made next, would take its index and
        // shade themselves without end.
        if (isDynamicCode(named) && (named & 0xFFFF) >= dynamicColors_.size()) return kTransparent;
        return named;
    }
    uint32_t a = base >> 12 & 0xF, r = base >> 8 & 0xF, g = base >> 4 & 0xF, b = base & 0xF;
    return makeColor(a * 0x11, r * 0x11, g * 0x11, b * 0x11);
}

uint32_t DrawAreaImpl::makeMetalColor(uint32_t code)
{
    const uint32_t base = metalBaseColor(code);
    const double angle = 45.0 * (code >> kDirectionShift & 3);
    uint32_t colour = lightingColor(kMetalProfile, kMetalProfileCount, nullptr, 0, base, angle, 1.0,
                                    kUnsetStart, 0);
    const int size = kTextureSizes[code >> kTextureShift & 3];
    if (size > 0 && isDynamicCode(colour)) {
        const uint32_t shading = colour;
        colour = withVectorTwin(addDynamicColor(new MetalTextureBrush(this, shading, size)),
                                [&](DrawSVG& svg, uint32_t code) { svg.metalColor(code, shading, size); });
    }
    return colour;
}

void DrawAreaImpl::declareMetalColor(uint32_t code, uint32_t metal)
{
    if (!svg_ || !isMetalCode(metal) || metal == code) return;
    // Made anew without texture: the cached metal colour carries one.
    const uint32_t plain = makeMetalColor(metal & ~(3u << kTextureShift));
    svg_->metalColor(code, plain, kTextureSizes[metal >> kTextureShift & 3]);
}

}  // namespace pv

// Colour-code resolution of the surface: palette, dynamic colours (brushes),
// brightness and metal colours.
#include <algorithm>
#include <cmath>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"

namespace pv {

namespace {

// Palette entries 0-7 are fixed roles; automatic data colours wrap over 8 on.
constexpr uint32_t kFirstDataEntry = 8;

// A dynamic colour brightened per pixel by k/1024.
class BrightnessAdjustmentBrush : public ColorBrush {
public:
    BrightnessAdjustmentBrush(DrawArea* surface, uint32_t code, int k) : surface_(surface), code_(code), k_(k) {}
    uint32_t getColor(int x, int y) override { return getColorAcross(x, y, {}); }
    uint32_t getColorAcross(int x, int y, const LineStep& step) override
    {
        return scaleBrightness(surface_->resolveColorAcross(code_, x, y, step), k_);
    }

private:
    DrawArea* surface_;
    uint32_t code_;
    int k_;
};

}  // namespace

void DrawAreaImpl::setPaletteColors(int count, const uint32_t colours[], int index)
{
    uint32_t first = static_cast<uint32_t>(index) & 0xFFFF;
    if (count <= 0 || first >= kPaletteLimit || !colours) return;
    uint32_t n = std::min(static_cast<uint32_t>(count), kPaletteLimit - first);
    if (palette_.size() < first + n) palette_.resize(first + n, kTransparent);
    for (uint32_t i = 0; i < n; ++i) palette_[first + i] = getARGBColor(colours[i]);
}

void DrawAreaImpl::setColorTable(const uint32_t colours[], int count, int index)
{
    setPaletteColors(count, colours, index);
}

uint32_t DrawAreaImpl::getARGBColor(uint32_t code)
{
    if (code < kMetalColor) return code;
    if (isMetalCode(code)) {
        uint32_t colour;
        if (findDerived(code, 0, colour)) return colour;
        colour = makeMetalColor(code);
        if (colour != 0xFFFFFFFF) derivedColors_.push_back({code, 0, colour});
        return colour;
    }
    if (code < kPalette) return code;
    uint32_t n = code & 0xFFFF;
    if (n == 0xFFFF) return kTransparent;
    if (n & kPaletteLimit) return n;
    const uint32_t size = static_cast<uint32_t>(palette_.size());
    if (n < size) return palette_[n];
    if (size == 0) return n;
    if (size <= kFirstDataEntry) return palette_[n % size];
    return palette_[kFirstDataEntry + (n - kFirstDataEntry) % (size - kFirstDataEntry)];
}

uint32_t DrawAreaImpl::resolveColorAt(uint32_t code, int x, int y) { return resolveColorAcross(code, x, y, {}); }

uint32_t DrawAreaImpl::resolveColorAcross(uint32_t code, int x, int y, const LineStep& step)
{
    // A brush resolves its base colour through here too, so a brush shading
    // a brush shading a brush nests these calls. The steps are counted over
    // the nesting: a chain of thousands of brushes, each made over the one
    // before, stops as a loop of them does instead of exhausting the stack.
    struct Outermost {
        int& steps;
        bool is;
        ~Outermost()
        {
            if (is) steps = 0;
        }
    } const outermost{brushSteps_, brushSteps_ == 0};
    for (;;) {
        uint32_t r = getARGBColor(code);
        if (!isDynamicCode(r)) return r;
        if (brushSteps_ >= kMaxBrushNesting) return code;
        uint32_t index = r & 0xFFFF;
        if (index >= dynamicColors_.size()) return kTransparent;
        ++brushSteps_;
        code = dynamicColors_[index]->getColorAcross(x, y, step);
    }
}

ColorBrush* DrawAreaImpl::plainBrush(uint32_t code)
{
    const uint32_t r = getARGBColor(code);
    if (!isDynamicCode(r)) return nullptr;
    const uint32_t index = r & 0xFFFF;
    if (index >= dynamicColors_.size() || !dynamicColors_[index]->plainColours()) return nullptr;
    return dynamicColors_[index].get();
}

bool DrawAreaImpl::isOpaqueColor(uint32_t code) { return isOpaque(getARGBColor(code)); }

uint32_t DrawAreaImpl::halfColor(uint32_t code) { return adjustBrightness(code, 0.5); }

uint32_t DrawAreaImpl::adjustBrightness(uint32_t code, double factor)
{
    double scaled = std::floor(factor * kBrightnessOne + 0.5);
    // Factors beyond any meaning are held to the int range.
    int k = !(scaled > -1e9) ? 0 : (scaled > 1e9 ? 1000000000 : static_cast<int>(scaled));
    if (k == kBrightnessOne) return code;
    // Palette entries 4-7 are brightened per pixel, as the code itself.
    const bool perPixelEntry = code >= kPalette + 4 && code <= kPalette + 7;
    if (!perPixelEntry) {
        uint32_t c = getARGBColor(code);
        if (!isDynamicCode(code)) return scaleBrightness(c, k);
        if ((code & 0xFFFF) >= dynamicColors_.size()) return kTransparent;
    }
    const uint32_t key = static_cast<uint32_t>(k) | kBrightnessKey;
    uint32_t cached;
    if (findDerived(code, key, cached)) return cached;
    uint32_t made = withVectorTwin(addDynamicColor(new BrightnessAdjustmentBrush(this, code, k)),
                                   [&](DrawSVG& svg, uint32_t c) { svg.adjustBrightness(c, code, factor); });
    if (made != kTransparent) derivedColors_.push_back({code, key, made});
    return made;
}

uint32_t DrawAreaImpl::addDynamicColor(ColorBrush* brush)
{
    std::unique_ptr<ColorBrush> owned(brush);
    // Codes carry 16 bits of index: a brush past them would collide with
    // palette codes, so it is refused (and deleted, as the surface owns it).
    if (!owned || dynamicColors_.size() >= kMaxDynamicColors) return kTransparent;
    dynamicColors_.push_back(std::move(owned));
    return kDynamicColor + static_cast<uint32_t>(dynamicColors_.size() - 1);
}

void DrawAreaImpl::releaseDynamicColor(uint32_t code)
{
    if (!isDynamicCode(code) || dynamicColors_.empty()) return;
    if ((code & 0xFFFF) != dynamicColors_.size() - 1) return;
    dynamicColors_.pop_back();
    // A cached colour naming the released brush would name the next one made.
    std::erase_if(derivedColors_, [code](const DerivedColor& d) { return d.colour == code; });
}

bool DrawAreaImpl::findDerived(uint32_t code, uint32_t key, uint32_t& colour) const
{
    for (const DerivedColor& d : derivedColors_)
        if (d.code == code && d.key == key) {
            colour = d.colour;
            return true;
        }
    return false;
}

}  // namespace pv

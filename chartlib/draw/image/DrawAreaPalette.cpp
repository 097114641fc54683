// Indexed-output settings of the surface and the reduction of its own
// pixels to a small palette.
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/image/OctreeQuantizer.h"
#include "chartlib/draw/image/OutputPalette.h"

#include <algorithm>

namespace pv {

PixelRows DrawAreaImpl::pixelRows() const {
    return {cells_.data(), width_, height_};
}

PaletteSettings DrawAreaImpl::paletteSettings() const {
    return {paletteMode_, ditherMethod_, transparentColor_};
}

void DrawAreaImpl::setTransparentColor(uint32_t colour) {
    // -1 keeps its own meaning (PNG alpha); palette codes are resolved now so
    // that a later palette change does not move the transparent colour.
    transparentColor_ = colour == kAlphaTransparentColor ? colour : getARGBColor(colour);
}

int DrawAreaImpl::reduceColors(int colorCount, bool greyscale) {
    int n = std::clamp(colorCount, 2, 256);
    if (greyscale) {
        for (uint32_t& c : cells_) {
            uint32_t grey = (((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF)) / 3;
            c = grey * 0x010101u;
        }
    }
    OctreeQuantizer octree;
    octree.initialize(n, 0);
    for (uint32_t c : cells_)
        octree.addColor(c & 0xFFFFFF);
    int m = 0;
    const uint32_t* palette = octree.getPalette(m);
    std::vector<uint8_t> indexes(cells_.size());
    mapWithDither(octree, pixelRows(), ditherMethod_, kNoTransparentColor, -1, indexes.data());
    for (size_t i = 0; i < cells_.size(); ++i)
        cells_[i] = palette[indexes[i]] & 0xFFFFFF;
    octree.clear();
    return m;
}

}  // namespace pv

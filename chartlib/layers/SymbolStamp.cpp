#include "chartlib/layers/SymbolStamp.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>

#include "chartlib/draw/surface/Blend.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/SubDrawArea.h"

namespace pv {

namespace {

// The cells of a surface of the two kinds that keep them as a plain
// DrawAreaImpl does; a stamp is made for every symbol put, so the kind is
// told by its type alone, without a cast that searches the hierarchy.
DrawAreaImpl* cellSurface(DrawArea* s)
{
    if (!s) return nullptr;
    if (typeid(*s) == typeid(DrawAreaImpl)) return static_cast<DrawAreaImpl*>(s);
    if (typeid(*s) == typeid(SubDrawArea)) return static_cast<SubDrawArea*>(s);
    return nullptr;
}

}  // namespace

SymbolStamp::SymbolStamp(DrawArea* image) : image_(cellSurface(image)) {}

bool SymbolStamp::put(DrawArea* target, int x, int y) const
{
    // Only the plain surface: a kind of its own may paint pixels its way.
    if (!image_ || !target || typeid(*target) != typeid(DrawAreaImpl)) return false;
    auto* surface = static_cast<DrawAreaImpl*>(target);
    if (surface->vectorOutput()) return false;
    const int w = image_->getWidth(), h = image_->getHeight();
    // Positions far off the surface stay far inside 64 bits.
    const long long left = static_cast<long long>(x) - w / 2, top = static_cast<long long>(y) - h / 2;
    // pixel() paints nothing outside the clip rectangle, which lies on the
    // canvas that clone() keeps to.
    const ClipRect clip = surface->getClipRect();
    const int firstColumn = static_cast<int>(std::clamp<long long>(clip.left - left, 0, w));
    const int endColumn = static_cast<int>(std::clamp<long long>(clip.right - left + 1, 0, w));
    const int firstRow = static_cast<int>(std::clamp<long long>(clip.top - top, 0, h));
    const int endRow = static_cast<int>(std::clamp<long long>(clip.bottom - top + 1, 0, h));
    for (int r = firstRow; r < endRow; ++r) {
        const int ty = static_cast<int>(top + r);
        const uint32_t* from = image_->row(r);
        uint32_t* cells = surface->row(ty);
        for (int c = firstColumn; c < endColumn; ++c) {
            const uint32_t colour = from[c];
            // pixel() leaves every cell as it is for the clear colour.
            if (colour == kTransparent) continue;
            const int tx = static_cast<int>(left + c);
            uint32_t& cell = cells[tx];
            // What pixel() does with a plain colour on a cell holding a
            // colour; everything else is left to it.
            if (colour < kTransparent && !CoverageRecords::isHandle(cell))
                cell = blendResolved(cell, colour);
            else
                surface->pixel(tx, ty, colour);
        }
    }
    return true;
}

}  // namespace pv

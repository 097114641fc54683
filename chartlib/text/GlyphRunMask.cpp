#include "chartlib/text/GlyphRunMask.h"

#include <algorithm>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/text/MarkupFontState.h"
#include "chartlib/text/TTFText.h"

namespace pv {

void GlyphRunMask::reset() {
    placed_.clear();
    later_.clear();
    haveColour_ = false;
    width_ = height_ = 0;
}

bool GlyphRunMask::addRun(const GlyphItem items[], int first, int end, int x, int y, uint32_t colour) {
    for (int i = first; i < end; ++i) {
        const GlyphItem& item = items[i];
        const uint32_t c = item.color == kDrawColor ? colour : item.color;
        if (!item.glyph || c == kTransparent) continue;
        if (c > kTransparent || (haveColour_ && c != colour_)) return false;
        colour_ = c;
        haveColour_ = true;
        const FontGlyph* g = item.glyph;
        placed_.push_back({g, static_cast<long long>(x) + g->left + roundPixel(item.xOffset + item.x),
                           static_cast<long long>(y) - roundPixel(item.yOffset + item.y) - g->top});
    }
    return true;
}

bool GlyphRunMask::build(long long left, long long top, long long right, long long bottom, long long maxCells) {
    width_ = height_ = 0;
    later_.clear();
    if (placed_.empty()) return true;
    long long l = placed_.front().left, t = placed_.front().top, r = l - 1, b = t - 1;
    for (const Placed& p : placed_) {
        if (p.glyph->width <= 0 || p.glyph->rows <= 0) continue;
        l = std::min(l, p.left);
        t = std::min(t, p.top);
        r = std::max(r, p.left + p.glyph->width - 1);
        b = std::max(b, p.top + p.glyph->rows - 1);
    }
    l = std::max(l, left);
    t = std::max(t, top);
    r = std::min(r, right);
    b = std::min(b, bottom);
    if (r < l || b < t) return true;
    if ((r - l + 1) * (b - t + 1) > maxCells) return false;
    left_ = static_cast<int>(l);
    top_ = static_cast<int>(t);
    width_ = static_cast<int>(r - l + 1);
    height_ = static_cast<int>(b - t + 1);
    weights_.assign(static_cast<size_t>(width_) * height_, 0);
    for (const Placed& p : placed_) {
        const FontGlyph& g = *p.glyph;
        const long long kFirst = std::max(0LL, l - p.left), kEnd = std::min<long long>(g.width, r - p.left + 1);
        const long long rFirst = std::max(0LL, t - p.top), rEnd = std::min<long long>(g.rows, b - p.top + 1);
        for (long long gr = rFirst; gr < rEnd; ++gr) {
            const uint8_t* coverage = &g.coverage[static_cast<size_t>(gr) * g.width];
            const int my = static_cast<int>(p.top + gr - t);
            uint8_t* cells = &weights_[static_cast<size_t>(my) * width_] + (p.left - l);
            for (long long k = kFirst; k < kEnd; ++k) {
                const uint8_t w = weightOf(coverage[k]);
                if (cells[k] & w)
                    later_.push_back({static_cast<int>(p.left + k), top_ + my, w});
                else
                    cells[k] |= w;
            }
        }
    }
    return true;
}

void GlyphRunMask::turnInto(GlyphRunMask& out, int quarterTurns, int width, int height, int x, int y) const {
    out.reset();
    out.colour_ = colour_;
    out.haveColour_ = true;
    if (empty()) return;
    const long long right = left_ + width_ - 1, bottom = top_ + height_ - 1;
    const bool across = quarterTurns % 2 != 0;
    out.width_ = across ? height_ : width_;
    out.height_ = across ? width_ : height_;
    long long ol = 0, ot = 0;
    switch (quarterTurns) {
        case 0: ol = static_cast<long long>(x) + left_; ot = static_cast<long long>(y) + top_; break;
        case 1: ol = static_cast<long long>(x) + top_; ot = static_cast<long long>(y) + width - right; break;
        case 2: ol = static_cast<long long>(x) + width - right; ot = static_cast<long long>(y) + height - bottom; break;
        default: ol = static_cast<long long>(x) + height - bottom; ot = static_cast<long long>(y) + left_; break;
    }
    // Far outside the int range nothing can land on a surface.
    if (ol < -2e9 || ot < -2e9 || ol > 2e9 || ot > 2e9) {
        out.width_ = out.height_ = 0;
        return;
    }
    out.left_ = static_cast<int>(ol);
    out.top_ = static_cast<int>(ot);
    out.weights_.resize(weights_.size());
    for (int r = 0; r < height_; ++r) {
        const uint8_t* in = row(r);
        for (int c = 0; c < width_; ++c) {
            int orow = r, ocol = c;
            switch (quarterTurns) {
                case 0: break;
                case 1: orow = width_ - 1 - c; ocol = r; break;
                case 2: orow = height_ - 1 - r; ocol = width_ - 1 - c; break;
                default: orow = c; ocol = height_ - 1 - r; break;
            }
            out.weights_[static_cast<size_t>(orow) * out.width_ + ocol] = in[c];
        }
    }
}

}  // namespace pv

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

bool GlyphRunMask::build(long long left, long long top, long long right, long long bottom, long long maxCells,
                         const GlyphPlacement& placement) {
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

    // The cut box's corner cell and the steps one column and one row of it
    // take in the placed mask. A cell (i, j) of the surface lands on
    //   0: (x + i, y + j)          1: (x + j, y + width - i)
    //   2: (x + width - i, y + height - j)   3: (x + height - j, y + i).
    const long long w = r - l + 1, h = b - t + 1;
    const long long W = placement.width, H = placement.height, X = placement.x, Y = placement.y;
    long long ol = 0, ot = 0, corner = 0, columnStep = 0, rowStep = 0;
    const int turns = placement.quarterTurns & 3;
    const long long outWidth = turns % 2 ? h : w;
    switch (turns) {
        case 0: ol = X + l; ot = Y + t; corner = 0; columnStep = 1; rowStep = outWidth; break;
        case 1: ol = X + t; ot = Y + W - r; corner = (w - 1) * outWidth; columnStep = -outWidth; rowStep = 1; break;
        case 2: ol = X + W - r; ot = Y + H - b; corner = (h - 1) * outWidth + w - 1; columnStep = -1; rowStep = -outWidth; break;
        default: ol = X + H - b; ot = Y + l; corner = h - 1; columnStep = outWidth; rowStep = -1; break;
    }
    // Far outside the int range nothing can land on a surface.
    if (ol < -2e9 || ot < -2e9 || ol > 2e9 || ot > 2e9) return true;
    left_ = static_cast<int>(ol);
    top_ = static_cast<int>(ot);
    width_ = static_cast<int>(outWidth);
    height_ = static_cast<int>(turns % 2 ? w : h);
    weights_.assign(static_cast<size_t>(w * h), 0);
    layered_ = placement.layered;
    if (layered_) shared_.assign(weights_.size(), 0);
    // Row spans start empty and grow to cover each glyph's box.
    spans_.resize(2 * static_cast<size_t>(height_));
    for (int row = 0; row < height_; ++row) {
        spans_[2 * static_cast<size_t>(row)] = width_;
        spans_[2 * static_cast<size_t>(row) + 1] = 0;
    }
    auto cover = [&](long long row, long long first, long long end) {
        int& f = spans_[2 * static_cast<size_t>(row)];
        int& e = spans_[2 * static_cast<size_t>(row) + 1];
        f = std::min(f, static_cast<int>(first));
        e = std::max(e, static_cast<int>(end));
    };
    uint8_t* cells = weights_.data();
    for (const Placed& p : placed_) {
        const FontGlyph& g = *p.glyph;
        const long long kFirst = std::max(0LL, l - p.left), kEnd = std::min<long long>(g.width, r - p.left + 1);
        const long long rFirst = std::max(0LL, t - p.top), rEnd = std::min<long long>(g.rows, b - p.top + 1);
        if (kFirst >= kEnd || rFirst >= rEnd) continue;
        for (long long gr = rFirst; gr < rEnd; ++gr) {
            const uint8_t* coverage = &g.coverage[static_cast<size_t>(gr) * g.width];
            long long at = corner + (p.top + gr - t) * rowStep + (p.left + kFirst - l) * columnStep;
            if (columnStep == 1 && !layered_) {
                // Upright: a row of the glyph is a row of the mask. Without
                // a shared cell it is laid in without a branch per cell.
                uint8_t* to = cells + at - kFirst;
                uint8_t shared = 0;
                for (long long k = kFirst; k < kEnd; ++k) shared |= to[k] & weightOf(coverage[k]);
                if (shared == 0) {
                    for (long long k = kFirst; k < kEnd; ++k) to[k] |= weightOf(coverage[k]);
                    continue;
                }
            }
            for (long long k = kFirst; k < kEnd; ++k, at += columnStep) {
                const uint8_t weight = weightOf(coverage[k]);
                if (cells[at] & weight) {
                    const int x = left_ + static_cast<int>(at % width_), y = top_ + static_cast<int>(at / width_);
                    if (layered_) {
                        later_.push_back({x, y, cells[at]});
                        cells[at] = 0;
                        shared_[at] = 1;
                    }
                    later_.push_back({x, y, weight});
                } else if (layered_ && shared_[at]) {
                    if (weight) later_.push_back({left_ + static_cast<int>(at % width_), top_ + static_cast<int>(at / width_), weight});
                } else {
                    cells[at] |= weight;
                }
            }
        }
        if (layered_ && static_cast<long long>(later_.size()) > maxCells / 4) return false;
        // The glyph's box [i0, i1) x [j0, j1) in the cut box, as placed rows.
        const long long i0 = p.left + kFirst - l, i1 = p.left + kEnd - l;
        const long long j0 = p.top + rFirst - t, j1 = p.top + rEnd - t;
        switch (turns) {
            case 0: for (long long j = j0; j < j1; ++j) cover(j, i0, i1); break;
            case 1: for (long long i = i0; i < i1; ++i) cover(w - 1 - i, j0, j1); break;
            case 2: for (long long j = j0; j < j1; ++j) cover(h - 1 - j, w - i1, w - i0); break;
            default: for (long long i = i0; i < i1; ++i) cover(i, h - j1, h - j0); break;
        }
    }
    return true;
}

}  // namespace pv

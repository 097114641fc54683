#include "chartlib/text/GlyphRunMask.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/text/MarkupFontState.h"
#include "chartlib/text/TTFText.h"

namespace pv {

namespace {

// Ors n weights into the cells, eight at a time (the bytes past n are cut
// off, so cells beyond are written back unchanged), when no cell is covered
// already and none went to the list (taken, when not null); false, with
// nothing written, otherwise.
bool layWords(uint8_t* cells, const uint8_t* taken, const uint8_t* weights, long long n) {
    uint64_t shared = 0;
    for (long long k = 0; k < n; k += 8) {
        uint64_t word, had, gone = 0;
        std::memcpy(&word, weights + k, 8);
        std::memcpy(&had, cells + k, 8);
        if (taken) std::memcpy(&gone, taken + k, 8);
        if (n - k < 8) word &= (uint64_t{1} << (8 * (n - k))) - 1;
        shared |= (had & word) | gone;
    }
    if (shared != 0) return false;
    for (long long k = 0; k < n; k += 8) {
        uint64_t word, had;
        std::memcpy(&word, weights + k, 8);
        std::memcpy(&had, cells + k, 8);
        if (n - k < 8) word &= (uint64_t{1} << (8 * (n - k))) - 1;
        had |= word;
        std::memcpy(cells + k, &had, 8);
    }
    return true;
}

// Stores n weights over cells that are all 0 from the first on, eight at a
// time (the bytes past n as 0): no cell needs reading first.
void storeWords(uint8_t* cells, const uint8_t* weights, long long n) {
    for (long long k = 0; k < n; k += 8) {
        uint64_t word;
        std::memcpy(&word, weights + k, 8);
        if (n - k < 8) word &= (uint64_t{1} << (8 * (n - k))) - 1;
        std::memcpy(cells + k, &word, 8);
    }
}

// True when a cell holds weights above 0 of both glyphs, their bitmaps'
// top-left corners at a and b.
bool shareCell(const FontGlyph& a, long long aLeft, long long aTop, const FontGlyph& b, long long bLeft,
               long long bTop) {
    const long long l = std::max(aLeft, bLeft), r = std::min(aLeft + a.width, bLeft + b.width);
    const long long t = std::max(aTop, bTop), e = std::min(aTop + a.rows, bTop + b.rows);
    for (long long y = t; y < e; ++y)
        for (long long x = l; x < r; ++x)
            if (a.weights[static_cast<size_t>((y - aTop) * a.width + x - aLeft)] != 0 &&
                b.weights[static_cast<size_t>((y - bTop) * b.width + x - bLeft)] != 0)
                return true;
    return false;
}

}  // namespace

GlyphRunMask& quarterTurnMask() {
    thread_local GlyphRunMask mask;
    return mask;
}

bool GlyphRunMask::placeApart(long long left, long long top, long long right, long long bottom,
                              const GlyphPlacement& placement, std::vector<PlacedWeights>& out) const {
    out.clear();
    if (placed_.size() > kMaxApartGlyphs) return false;
    const int turns = placement.quarterTurns & 3;
    const long long W = placement.width, H = placement.height, X = placement.x, Y = placement.y;
    // reach[i]: the column past the rightmost one of the glyphs up to i.
    // Runs go left to right, so the search for a glyph an earlier one
    // overlaps stops at the first glyph all before which end left of it.
    long long reach[kMaxApartGlyphs];
    for (size_t i = 0; i < placed_.size(); ++i) {
        const Placed& p = placed_[i];
        const FontGlyph& g = *p.glyph;
        reach[i] = i > 0 ? reach[i - 1] : p.left;
        if (g.width <= 0 || g.rows <= 0) continue;
        const uint8_t* turned = g.turnedWeights(turns);
        const long long r = p.left + g.width - 1, b = p.top + g.rows - 1;
        if (!turned || p.left < left || p.top < top || r > right || b > bottom) return false;
        for (size_t j = i; j-- > 0 && reach[j] > p.left;)
            if (shareCell(*placed_[j].glyph, placed_[j].left, placed_[j].top, g, p.left, p.top)) return false;
        reach[i] = std::max(reach[i], r + 1);
        // Where build's corner cell of the glyph lands (see there).
        long long x = 0, y = 0;
        switch (turns) {
            case 0: x = X + p.left; y = Y + p.top; break;
            case 1: x = X + p.top; y = Y + W - r; break;
            case 2: x = X + W - r; y = Y + H - b; break;
            default: x = X + H - b; y = Y + p.left; break;
        }
        out.push_back({turned, turns % 2 ? g.rows : g.width, turns % 2 ? g.width : g.rows, x, y, colour_});
    }
    return true;
}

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
    // Spare bytes at the end, for rows written eight bytes at a time.
    constexpr size_t kSpare = 8;
    weights_.assign(static_cast<size_t>(w * h) + kSpare, 0);
    shared_.clear();  // made at the first shared cell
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
    // One weight onto the cell at index at of the placed mask.
    auto lay = [&](long long at, uint8_t weight) {
        if (cells[at] & weight) {
            const int x = left_ + static_cast<int>(at % width_), y = top_ + static_cast<int>(at / width_);
            if (shared_.empty()) shared_.assign(weights_.size(), 0);
            later_.push_back({x, y, cells[at]});
            cells[at] = 0;
            shared_[at] = 1;
            later_.push_back({x, y, weight});
        } else if (!shared_.empty() && shared_[at]) {
            if (weight) later_.push_back({left_ + static_cast<int>(at % width_), top_ + static_cast<int>(at / width_), weight});
        } else {
            cells[at] |= weight;
        }
    };
    constexpr bool kLittleEndian = std::endian::native == std::endian::little;
    for (const Placed& p : placed_) {
        const FontGlyph& g = *p.glyph;
        const long long kFirst = std::max(0LL, l - p.left), kEnd = std::min<long long>(g.width, r - p.left + 1);
        const long long rFirst = std::max(0LL, t - p.top), rEnd = std::min<long long>(g.rows, b - p.top + 1);
        if (kFirst >= kEnd || rFirst >= rEnd) continue;
        const uint8_t* turned = g.turnedWeights(turns);
        if (kLittleEndian && turned && kFirst == 0 && kEnd == g.width && rFirst == 0 && rEnd == g.rows) {
            // A whole glyph with its weights turned beforehand: each of its
            // rows is a run of a placed row, laid in eight cells per step.
            const long long across = turns % 2 ? g.rows : g.width, down = turns % 2 ? g.width : g.rows;
            long long ox = 0, oy = 0;  // its top-left corner in the placed mask
            switch (turns) {
                case 0: ox = p.left - l; oy = p.top - t; break;
                case 1: ox = p.top - t; oy = r - (p.left + g.width - 1); break;
                case 2: ox = r - (p.left + g.width - 1); oy = b - (p.top + g.rows - 1); break;
                default: ox = b - (p.top + g.rows - 1); oy = p.left - l; break;
            }
            // Rows no earlier glyph reached from ox on (right of their
            // span) hold 0 there: words that stay in the row are stored.
            const bool wordsInRow = ox + ((across + 7) & ~7LL) <= outWidth;
            for (long long row = 0; row < down; ++row) {
                const uint8_t* from = turned + row * across;
                const long long at = (oy + row) * outWidth + ox;
                if (wordsInRow && shared_.empty() && ox >= spans_[2 * static_cast<size_t>(oy + row) + 1])
                    storeWords(cells + at, from, across);
                else if (!layWords(cells + at, shared_.empty() ? nullptr : shared_.data() + at, from, across))
                    for (long long k = 0; k < across; ++k) lay(at + k, from[k]);
            }
        } else {
            for (long long gr = rFirst; gr < rEnd; ++gr) {
                const uint8_t* coverage = &g.coverage[static_cast<size_t>(gr) * g.width];
                long long at = corner + (p.top + gr - t) * rowStep + (p.left + kFirst - l) * columnStep;
                for (long long k = kFirst; k < kEnd; ++k, at += columnStep) lay(at, glyphWeight(coverage[k]));
            }
        }
        if (static_cast<long long>(later_.size()) > maxCells / 4) return false;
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

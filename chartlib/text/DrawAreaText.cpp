// The surface's text operations: a chain of defaults ending in
// createTextBlocks, and the glyph painter laid-out text calls back.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "chartlib/draw/surface/Blend.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/engine/VectorClones.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/GlyphItem.h"
#include "chartlib/text/GlyphRunMask.h"
#include "chartlib/text/MarkupFontState.h"
#include "chartlib/text/PlacedWeights.h"
#include "chartlib/text/TextBlocks.h"

namespace pv {

namespace {

constexpr int kNoLineLimit = INT_MAX;
constexpr uint8_t kFullCoverage = 255;
// Coverage is cut to eight levels; below the first level nothing is drawn.
constexpr int kMinCoverage = 31;
// Glyphs blended in one call at most.
constexpr size_t kGlyphBatch = 256;

// "Over" onto an opaque cell: the weights 255 (255 - t) and 255 t reduce to
// (top (255 - t) + cell t) / 255 per channel. Red and blue share one
// multiply in the two 16-bit halves of a word (255 x 255 fits), and x / 255
// is (x + 1 + (x >> 8)) >> 8, exact up to 255 x 255.
inline uint32_t overOpaqueCell(uint32_t top, uint32_t cell, uint32_t t) {
    const uint32_t a = 255 - t;
    uint32_t rb = (top & 0xFF00FF) * a + (cell & 0xFF00FF) * t;
    uint32_t g = (top >> 8 & 0xFF) * a + (cell >> 8 & 0xFF) * t;
    rb = ((rb + 0x00010001 + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    g = (g + 1 + (g >> 8)) >> 8;
    return rb | g << 8;
}

// A plain colour (transparency below 255) over a cell that holds a colour,
// as pixel composites it: over a clear cell or opaque on top it replaces the
// cell.
inline uint32_t glyphOver(uint32_t top, uint32_t cell) {
    const uint32_t tTop = top >> 24, tCell = cell >> 24;
    if (tCell == 255 || tTop == 0) return top;
    if (tCell == 0) return overOpaqueCell(top, cell, tTop);
    return blendOver(top, cell);
}

// An opaque colour over opaque cells at weights w: the transparency is
// 255 - w, so overOpaqueCell's weights are w and 255 - w. Eight cells at a
// time in 16-bit lanes, a cell's blue and red in one pair of lanes and its
// green and alpha (moved down) in another, so one multiply serves two
// channels of eight cells: top x w + cell x (255 - w) stays below 65536,
// and so does x + 1 + (x >> 8), so the lanes give exactly the packed
// arithmetic's result (alpha: 0 over 0 stays 0).
constexpr int kGroupCells = 8;
typedef uint32_t GroupCells __attribute__((vector_size(4 * kGroupCells)));
typedef uint16_t GroupLanes __attribute__((vector_size(4 * kGroupCells)));
typedef uint64_t GroupQuads __attribute__((vector_size(4 * kGroupCells)));
typedef uint8_t HalfBytes __attribute__((vector_size(2 * kGroupCells)));
typedef uint64_t HalfQuads __attribute__((vector_size(2 * kGroupCells)));

// The colour's blue-red and green-alpha lanes, alike for every cell.
struct TopLanes {
    GroupLanes redBlue, green;
};

__attribute__((always_inline)) inline TopLanes topLanesOf(uint32_t top) {
    const GroupCells redBlue = GroupCells{} + (top & 0xFF00FF), green = GroupCells{} + (top >> 8 & 0xFF);
    return {reinterpret_cast<GroupLanes>(redBlue), reinterpret_cast<GroupLanes>(green)};
}

// The group's cells blended in place with the eight weights' bytes. (The
// shapes of these steps are the ones the compiler turns into a few vector
// instructions; wider vectors go through the stack as arguments, so they
// are handed by reference.)
__attribute__((always_inline)) inline void blendGroup(const TopLanes& top, GroupCells& cells, uint64_t weightBytes) {
    // Each cell's weight in both of its lanes.
    const HalfBytes bytes = reinterpret_cast<HalfBytes>(HalfQuads{weightBytes, 0});
    const GroupLanes w = __builtin_convertvector(
        __builtin_shufflevector(bytes, bytes, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7), GroupLanes);
    const GroupLanes keep = 255 - w;
    const GroupLanes lanes = reinterpret_cast<GroupLanes>(cells);
    GroupLanes redBlue = top.redBlue * w + (lanes & 0xFF) * keep;
    GroupLanes green = top.green * w + (lanes >> 8) * keep;
    redBlue = (redBlue + 1 + (redBlue >> 8)) >> 8;
    green = (green + 1 + (green >> 8)) >> 8;
    cells = reinterpret_cast<GroupCells>(redBlue | green << 8);
}

// True when the cells' alphas are all 0.
__attribute__((always_inline)) inline bool opaqueGroup(const GroupCells& cells) {
    const GroupQuads alpha = reinterpret_cast<GroupQuads>(cells) & 0xFF000000FF000000ull;
    const HalfQuads half = __builtin_shufflevector(alpha, alpha, 0, 1) | __builtin_shufflevector(alpha, alpha, 2, 3);
    return (half[0] | half[1]) == 0;
}

// A plain colour c at transparency t (from its weight) onto one cell.
inline void paintPlainCell(DrawAreaImpl& s, uint32_t& cell, int x, int y, uint32_t c, uint32_t t) {
    if ((cell >> 24) == 0) {
        cell = overOpaqueCell(c, cell, t);
    } else if (t < 255) {
        const uint32_t argb = (c & 0xFFFFFF) | (t << 24);
        if (CoverageRecords::isHandle(cell))
            s.pixel(x, y, argb);
        else
            cell = glyphOver(argb, cell);
    }
}

// Level n's transparency for a plain colour c: weight 32 n - 1, 0 for none.
inline uint32_t transparencyOf(uint32_t c, uint32_t weight) { return (65025 - (255 - (c >> 24)) * weight) / 255; }

// A plain colour c at weights onto the cells [from, to) of row y from
// column x, one by one. Out of line: text over opaque cells, the common
// case, never comes here, and the blend loops keep their registers.
__attribute__((noinline)) void paintPlainCells(DrawAreaImpl& s, uint32_t* cells, const uint8_t* weights, int from,
                                               int to, long long x, long long y, uint32_t c) {
    // Weight 0 leaves any cell as it is.
    for (int k = from; k < to; ++k)
        if (weights[k] != 0)
            paintPlainCell(s, cells[k], static_cast<int>(x + k), static_cast<int>(y), c, transparencyOf(c, weights[k]));
}

// An opaque colour at the weights (their bytes, weightBytes) onto the m
// cells from cells[k], read first: eight of them, or when cut only m. Cells
// that are not all opaque take paintPlainCell one by one.
template <bool kCut>
__attribute__((always_inline)) inline void blendGroupAt(DrawAreaImpl& s, const TopLanes& top, uint32_t* cells,
                                                        const uint8_t* weights, int k, int m,
                                                        uint64_t weightBytes, long long x, long long y,
                                                        uint32_t c) {
    const size_t bytes = (kCut ? m : kGroupCells) * sizeof(uint32_t);
    GroupCells group{};
    std::memcpy(&group, cells + k, bytes);
    if (!opaqueGroup(group)) {
        paintPlainCells(s, cells, weights, k, k + m, x, y, c);
        return;
    }
    blendGroup(top, group, weightBytes);
    std::memcpy(cells + k, &group, bytes);
}

// The last cells of a row whose group would reach past the clip rectangle.
__attribute__((noinline)) void blendCutGroup(DrawAreaImpl& s, const TopLanes& top, uint32_t* cells,
                                             const uint8_t* weights, int k, int m, uint64_t weightBytes,
                                             long long x, long long y, uint32_t c) {
    blendGroupAt<true>(s, top, cells, weights, k, m, weightBytes, x, y, c);
}

// How a row of n cells, reach of them from the first inside the clip
// rectangle, falls into groups of eight: the whole groups, then a last
// group whose weights past n are cut off. That last group reads and writes
// back the cells past n (their weight 0 leaves them as they are) when they
// are in the clip, and goes through a copy otherwise. Worked out once for
// all rows of a glyph.
struct RowGroups {
    int whole;          // cells in whole groups
    int last;           // cells in the last group, 0 for none
    uint64_t lastMask;  // its weight bytes kept
    bool lastInClip;
};

inline RowGroups rowGroupsOf(int n, long long reach) {
    const int whole = n & ~(kGroupCells - 1);
    const uint64_t lastMask = n > whole ? (uint64_t{1} << (8 * (n - whole))) - 1 : 0;
    return {whole, n - whole, lastMask, reach - whole >= kGroupCells};
}

// An opaque colour c at weights onto the cells of row y from column x, in
// groups. Each cell blends on its own, so eight opaque cells take the lanes
// together and any other cell paintPlainCell; the cells' opacity is read in
// the same pass that blends them. The weights are read eight at a time too
// (their buffers hold eight spare bytes past their last row).
__attribute__((always_inline)) inline void blendOpaqueRow(DrawAreaImpl& s, const TopLanes& top, uint32_t* cells,
                                                          const uint8_t* weights, const RowGroups& groups,
                                                          long long x, long long y, uint32_t c) {
    for (int k = 0; k < groups.whole; k += kGroupCells) {
        uint64_t weightBytes;
        std::memcpy(&weightBytes, weights + k, sizeof weightBytes);
        if (weightBytes != 0)
            blendGroupAt<false>(s, top, cells, weights, k, kGroupCells, weightBytes, x, y, c);
    }
    if (groups.last == 0) return;
    uint64_t weightBytes;
    std::memcpy(&weightBytes, weights + groups.whole, sizeof weightBytes);
    weightBytes &= groups.lastMask;
    if (weightBytes == 0) return;
    if (groups.lastInClip)
        blendGroupAt<false>(s, top, cells, weights, groups.whole, groups.last, weightBytes, x, y, c);
    else
        blendCutGroup(s, top, cells, weights, groups.whole, groups.last, weightBytes, x, y, c);
}

// A plain colour c at weights onto the n cells of row y from column x,
// reach of them inside the clip rectangle.
__attribute__((always_inline)) inline void blendPlainRow(DrawAreaImpl& s, const TopLanes& top, uint32_t* cells,
                                                         const uint8_t* weights, int n, long long reach,
                                                         long long x, long long y, uint32_t c) {
    if ((c >> 24) != 0)
        paintPlainCells(s, cells, weights, 0, n, x, y, c);
    else
        blendOpaqueRow(s, top, cells, weights, rowGroupsOf(n, reach), x, y, c);
}

// Blends the mask's colour at its weights onto its rows, cut to the clip
// rectangle. One call for all rows: labels turned on end have many short
// rows.
PV_VECTOR_CLONES void blendMaskRows(DrawAreaImpl& s, const GlyphRunMask& mask) {
    const ClipRect clip = s.getClipRect();
    const long long x0 = std::max<long long>(mask.left(), clip.left);
    const long long x1 = std::min<long long>(static_cast<long long>(mask.left()) + mask.width() - 1, clip.right);
    const long long y0 = std::max<long long>(mask.top(), clip.top);
    const long long y1 = std::min<long long>(static_cast<long long>(mask.top()) + mask.height() - 1, clip.bottom);
    const TopLanes top = topLanesOf(mask.colour());
    for (long long y = y0; y <= y1; ++y) {
        const int r = static_cast<int>(y - mask.top());
        const long long first = std::max<long long>(x0, static_cast<long long>(mask.left()) + mask.rowFirst(r));
        const long long end = std::min<long long>(x1 + 1, static_cast<long long>(mask.left()) + mask.rowEnd(r));
        if (first >= end) continue;
        blendPlainRow(s, top, s.row(static_cast<int>(y)) + first, mask.row(r) + (first - mask.left()),
                      static_cast<int>(end - first), clip.right - first + 1, first, y, mask.colour());
    }
}

}  // namespace

PV_VECTOR_CLONES void blendPlacedWeights(DrawAreaImpl& s, const PlacedWeights blocks[], size_t count) {
    const ClipRect clip = s.getClipRect();
    const int stride = s.rowStride();
    for (size_t i = 0; i < count; ++i) {
        const PlacedWeights& b = blocks[i];
        const uint32_t c = b.colour;
        const long long x0 = std::max<long long>(b.x, clip.left), x1 = std::min<long long>(b.x + b.across - 1, clip.right);
        const long long y0 = std::max<long long>(b.y, clip.top), y1 = std::min<long long>(b.y + b.down - 1, clip.bottom);
        if (x0 > x1 || y0 > y1) continue;
        const int n = static_cast<int>(x1 - x0 + 1);
        uint32_t* cells = s.row(static_cast<int>(y0)) + x0;
        const uint8_t* weights = b.weights + (y0 - b.y) * b.across + (x0 - b.x);
        if ((c >> 24) != 0) {
            for (long long y = y0; y <= y1; ++y, cells += stride, weights += b.across)
                paintPlainCells(s, cells, weights, 0, n, x0, y, c);
            continue;
        }
        const TopLanes top = topLanesOf(c);
        const RowGroups groups = rowGroupsOf(n, clip.right - x0 + 1);
        for (long long y = y0; y <= y1; ++y, cells += stride, weights += b.across)
            blendOpaqueRow(s, top, cells, weights, groups, x0, y, c);
    }
}

void paintGlyphRunMask(DrawAreaImpl& s, const GlyphRunMask& mask) {
    if (mask.empty()) return;
    blendMaskRows(s, mask);
    const uint32_t c = mask.colour();
    // The levels of a shared cell blend on a clear layer cell first (the
    // first level takes the clear cell as it is), then that cell is
    // composited onto the surface.
    if (mask.later().empty()) return;
    thread_local std::vector<uint32_t> layer;
    layer.assign(static_cast<size_t>(mask.width()) * mask.height(), kTransparent);
    auto at = [&](const GlyphRunMask::Later& later) -> uint32_t& {
        return layer[static_cast<size_t>(later.y - mask.top()) * mask.width() + (later.x - mask.left())];
    };
    for (const GlyphRunMask::Later& later : mask.later()) {
        uint32_t& cell = at(later);
        paintPlainCell(s, cell, later.x, later.y, c, transparencyOf(c, later.weight));
    }
    for (const GlyphRunMask::Later& later : mask.later()) {
        uint32_t& cell = at(later);
        if (cell == kTransparent) continue;
        if (s.insideClip(later.x, later.y)) {
            uint32_t& target = s.row(later.y)[later.x];
            if (CoverageRecords::isHandle(target))
                s.pixel(later.x, later.y, cell);
            else
                target = s.blendAt(target, cell, later.x, later.y);
        }
        cell = kTransparent;
    }
}

void prefetchCells(const DrawAreaImpl& s, long long x, long long y, long long width, long long height) {
    // A label's box takes a few dozen lines; past that the loads wait for
    // each other anyway.
    constexpr long long kMaxLines = 128;
    constexpr long long kCellsPerLine = 16;
    // Only cells inside the clip rectangle are painted.
    const ClipRect clip = s.getClipRect();
    const long long left = std::max<long long>(x, clip.left), right = std::min<long long>(x + width, clip.right + 1LL);
    const long long top = std::max<long long>(y, clip.top), bottom = std::min<long long>(y + height, clip.bottom + 1LL);
    if (left >= right || top >= bottom) return;
    long long lines = 0;
    for (long long row = top; row < bottom && lines < kMaxLines; ++row) {
        const uint32_t* cells = s.row(static_cast<int>(row));
        for (long long at = left; at < right + kCellsPerLine - 1 && lines < kMaxLines; at += kCellsPerLine, ++lines)
            __builtin_prefetch(cells + std::min(at, right - 1), 1);
    }
}

TTFText* DrawAreaImpl::text3w(const wchar_t* text, const char* font, double size) {
    return text4w(text, font, 0, size, size, 0, false);
}

TTFText* DrawAreaImpl::text3(const char* text, const char* font, double size) {
    return text4(text, font, 0, size, size, 0, false);
}

TTFText* DrawAreaImpl::text4(const char* text, const char* font, int faceIndex, double height,
                             double width, double angle, bool vertical) {
    return truncatedText(text, font, faceIndex, height, width, angle, vertical, 0, kNoLineLimit);
}

TTFText* DrawAreaImpl::text4w(const wchar_t* text, const char* font, int faceIndex, double height,
                              double width, double angle, bool vertical) {
    return truncatedTextw(text, font, faceIndex, height, width, angle, vertical, 0, kNoLineLimit);
}

TTFText* DrawAreaImpl::truncatedText(const char* text, const char* font, int faceIndex, double height,
                                     double width, double angle, bool vertical, int maxWidth,
                                     int maxLines) {
    return createTextBlocks(this, text, font, faceIndex, height, width, angle, vertical, antiAliasText_,
                            maxWidth, maxLines);
}

TTFText* DrawAreaImpl::truncatedTextw(const wchar_t* text, const char* font, int faceIndex,
                                      double height, double width, double angle, bool vertical,
                                      int maxWidth, int maxLines) {
    return createTextBlocksW(this, text, font, faceIndex, height, width, angle, vertical, antiAliasText_,
                             maxWidth, maxLines);
}

void DrawAreaImpl::text(const char* text, const char* font, double size, int x, int y, uint32_t colour) {
    text2(text, font, 0, size, size, 0, false, x, y, colour, kTopLeft);
}

void DrawAreaImpl::textw(const wchar_t* text, const char* font, double size, int x, int y,
                         uint32_t colour) {
    text2w(text, font, 0, size, size, 0, false, x, y, colour, kTopLeft);
}

void DrawAreaImpl::text2(const char* text, const char* font, int faceIndex, double height, double width,
                         double angle, bool vertical, int x, int y, uint32_t colour, int alignment) {
    uint32_t argb = getARGBColor(colour);
    if (argb == kTransparent) return;
    // Building, drawing and dropping the text all take the font lock.
    FontLockHold hold;
    TTFText* laidOut = text4(text, font, faceIndex, height, width, angle, vertical);
    laidOut->draw(x, y, argb, alignment);
    laidOut->destroy();
}

void DrawAreaImpl::text2w(const wchar_t* text, const char* font, int faceIndex, double height,
                          double width, double angle, bool vertical, int x, int y, uint32_t colour,
                          int alignment) {
    uint32_t argb = getARGBColor(colour);
    if (argb == kTransparent) return;
    // Building, drawing and dropping the text all take the font lock.
    FontLockHold hold;
    TTFText* laidOut = text4w(text, font, faceIndex, height, width, angle, vertical);
    laidOut->draw(x, y, argb, alignment);
    laidOut->destroy();
}

void DrawAreaImpl::close(TTFText* text) {
    if (text) text->destroy();
}

void DrawAreaImpl::drawGlyphs(const GlyphItem items[], int first, int end, int x, int y, uint32_t colour) {
    if (!items) return;
    if (svg_) vectorGlyphs(items, first, end, x, y, colour);
    // Glyphs in a plain colour with their weights prepared (nearly all
    // text) blend straight where they land; the loop below is the same
    // arithmetic cell by cell, for the rest. Both keep the drawing order.
    thread_local std::vector<PlacedWeights> placed;
    placed.clear();
    for (int i = first; i < end; ++i) {
        const GlyphItem& item = items[i];
        const FontGlyph* glyph = item.glyph;
        const uint32_t c = item.color == kDrawColor ? colour : item.color;
        if (!glyph || c == kTransparent) continue;
        // A plain colour needs no resolving per pixel: its cells are blended
        // here directly, as pixel would; special colours and coverage
        // records take pixel.
        const bool plain = c < kTransparent;
        const long long left = static_cast<long long>(x) + glyph->left + roundPixel(item.xOffset + item.x);
        const long long top = static_cast<long long>(y) - roundPixel(item.yOffset + item.y) - glyph->top;
        const uint8_t* weights = glyph->turnedWeights(0);
        if (plain && weights) {
            placed.push_back({weights, glyph->width, glyph->rows, left, top, c});
            // Long runs go in batches: the list kept between calls stays small.
            if (placed.size() == kGlyphBatch) {
                blendPlacedWeights(*this, placed.data(), placed.size());
                placed.clear();
            }
            continue;
        }
        blendPlacedWeights(*this, placed.data(), placed.size());
        placed.clear();
        // The columns of the bitmap inside the clip rectangle.
        const int kFirst = static_cast<int>(std::max<long long>(0, clipLeft_ - left));
        const int kEnd = static_cast<int>(std::min<long long>(glyph->width, clipRight_ - left + 1));
        for (int r = 0; r < glyph->rows; ++r) {
            const long long py = top + r;
            if (py < clipTop_ || py > clipBottom_) continue;
            const uint8_t* coverage = &glyph->coverage[static_cast<size_t>(r) * glyph->width];
            uint32_t* cells = row(static_cast<int>(py));
            for (int k = kFirst; k < kEnd; ++k) {
                const int cov = coverage[k];
                const int cx = static_cast<int>(left + k), cy = static_cast<int>(py);
                if (plain) {
                    // Coverage below the first level gives w = 0, so t = 255:
                    // over an opaque cell (the common case, taken without
                    // further branches) that leaves the cell as it is.
                    const uint32_t w = glyphWeight(static_cast<uint8_t>(cov));
                    const uint32_t t = (65025 - (255 - (c >> 24)) * w) / 255;
                    uint32_t& cell = cells[cx];
                    if ((cell >> 24) == 0) {
                        cell = overOpaqueCell(c, cell, t);
                    } else if (t < 255) {
                        const uint32_t argb = (c & 0xFFFFFF) | (t << 24);
                        if (CoverageRecords::isHandle(cell))
                            pixel(cx, cy, argb);
                        else
                            cell = glyphOver(argb, cell);
                    }
                    continue;
                }
                if (cov < kMinCoverage) continue;
                if (cov == kFullCoverage) {
                    pixel(cx, cy, c);  // special colours keep their effect
                    continue;
                }
                const uint32_t argb = resolveColorAt(c, cx, cy);
                const uint32_t w = glyphWeight(static_cast<uint8_t>(cov));
                const uint32_t t = (65025 - (255 - (argb >> 24)) * w) / 255;
                if (t < 255) pixel(cx, cy, (argb & 0xFFFFFF) | (t << 24));
            }
        }
    }
    blendPlacedWeights(*this, placed.data(), placed.size());
}

}  // namespace pv

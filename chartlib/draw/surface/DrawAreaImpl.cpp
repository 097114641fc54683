/*
 * Keeps the surface's canvas as 32-bit cells, each a colour or a handle to a coverage record, and
 * paints backgrounds, single pixels and pixel arrays into it. Every size change goes through
 * canvasStep, which rebuilds the cells, resets the clip and resets the store window that maps
 * canvas positions to cells_. Painting then works inside the clip: pixel and blendPixel look out
 * for handles, while backgrounds overwrite cells outright. Handles stay in the cells until
 * resolvePixels turns them into colours, so that must run before cells are read. With svg_ set,
 * size, clip, background and pixel-array calls are passed on to it too.
 */
#include "chartlib/draw/surface/DrawAreaImpl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "chartlib/draw/surface/Blend.h"
#include "chartlib/draw/image/ImageLimits.h"
#include "chartlib/draw/image/ResampleFilter.h"
#include "chartlib/draw/surface/SubDrawArea.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/engine/VectorClones.h"

namespace pv {

namespace {

// drawPixels works in chunks small enough to stay in the first-level cache,
// so that the common cases (all opaque pixels, or all opaque cells) run as
// straight copy or blend loops.
constexpr long long kPixelChunk = 64;

bool allOpaque(const uint32_t* p, int n)
{
    // The top byte is transparency, 0 for opaque, so one OR over the run shows whether any pixel
    // is not opaque, with no early exit to hinder vectorising.
    uint32_t bits = 0;
    for (int i = 0; i < n; ++i) bits |= p[i];
    return (bits >> 24) == 0;
}

PV_VECTOR_CLONES void fillCells(uint32_t* cells, int n, uint32_t colour)
{
    for (int i = 0; i < n; ++i) cells[i] = colour;
}

PV_VECTOR_CLONES void drawPixelChunk(const uint32_t* src, uint32_t* dst, int n)
{
    if (allOpaque(src, n)) {
        std::copy_n(src, n, dst);
        return;
    }
    // Over an all-opaque run one formula fits each pixel, so the loop needs none of the case tests
    // of the mixed loop below.
    if (allOpaque(dst, n)) {
        for (int i = 0; i < n; ++i) dst[i] = overOpaque(src[i], dst[i]);
        return;
    }
    for (int i = 0; i < n; ++i) {
        uint32_t p = src[i];
        if (p >= kTransparent) continue;
        uint32_t& cell = dst[i];
        if (isOpaque(p) || cell >= kTransparent)  // handles count as clear
            cell = p;
        else
            cell = blendOnto(p, cell);
    }
}

}  // namespace

// Starting at one cell marks the surface as blank: canvasStep gives the first real size a full
// background instead of keeping an old image.
DrawAreaImpl::DrawAreaImpl() { canvasStep(1, 1, 0x00FFFFFF); }

DrawAreaImpl::~DrawAreaImpl() = default;

DrawAreaImpl* createDrawArea() { return new DrawAreaImpl(); }

// Works only for a surface made with new, as createDrawArea does; nothing may touch the object
// afterwards.
void DrawAreaImpl::destroy() { delete this; }

void DrawAreaImpl::setSize(int width, int height, uint32_t bg)
{
    // A canvas beyond any real picture would be allocated and cleared whole:
    // such a size leaves the surface as it is.
    if (!fitsCanvas(width, height)) return;
    if (svg_) svg_->setSize(std::max(width, 1), std::max(height, 1), bg);
    canvasStep(width, height, bg);
}

void DrawAreaImpl::canvasStep(int w, int h, uint32_t bg)
{
    w = std::max(w, 1);
    h = std::max(h, 1);
    const bool wasOneCell = width_ == 1 && height_ == 1;
    const int oldW = width_, oldH = height_;
    // With an unchanged size the cells stay as they are, and on a canvas larger than one cell the
    // call then only resets the clip and the store window.
    if (w != oldW || h != oldH) {
        std::vector<uint32_t> next(static_cast<std::size_t>(w) * h, 0);
        const int keepW = std::min(oldW, w);
        for (int y = 0; y < std::min(oldH, h); ++y)
            std::copy_n(&cells_[static_cast<std::size_t>(y) * oldW], keepW, &next[static_cast<std::size_t>(y) * w]);
        // From here cells_ has rows of w cells while width_ and height_ still hold the old size,
        // so the code below indexes with w until they are updated.
        cells_.swap(next);
    }
    clipLeft_ = 0;
    clipTop_ = 0;
    clipRight_ = w - 1;
    clipBottom_ = h - 1;
    if (wasOneCell) {
        width_ = w;
        height_ = h;
        // Must come before setBgColor, which writes through row() and fills only the clip set
        // above.
        storeWholeCanvas();
        setBgColor(bg);
        return;
    }
    // The old image stays in the top-left corner; new cells get the colour.
    for (int y = 0; y < h; ++y) {
        uint32_t* cells = &cells_[static_cast<std::size_t>(y) * w];
        // Growing 100x50 to 120x60 fills columns 100-119 of rows 0-49 and the whole of rows 50-59;
        // a smaller canvas fills nothing.
        for (int x = y < oldH ? oldW : 0; x < w; ++x) cells[x] = storable(resolveColorAt(bg, x, y));
    }
    width_ = w;
    height_ = h;
    storeWholeCanvas();
}

void DrawAreaImpl::setClipRect(int left, int top, int right, int bottom)
{
    // The clip is held to the canvas but may end up empty (left beyond right), in which case the
    // painting loops do nothing.
    clipLeft_ = std::max(left, 0);
    clipTop_ = std::max(top, 0);
    clipRight_ = std::min(right, width_ - 1);
    clipBottom_ = std::min(bottom, height_ - 1);
    if (svg_) svg_->setClipRect(clipLeft_, clipTop_, clipRight_, clipBottom_);
}

void DrawAreaImpl::setBgColor(uint32_t c)
{
    if (svg_) svg_->setBgColor(c);
    uint32_t r = getARGBColor(c);
    for (int y = clipTop_; y <= clipBottom_; ++y) {
        uint32_t* cells = row(y);
        // A special colour can differ from pixel to pixel, so it is resolved at each position; a
        // plain one is filled in a single run.
        if (isSpecialColorCode(r)) {
            for (int x = clipLeft_; x <= clipRight_; ++x) cells[x] = storable(resolveColorAt(c, x, y));
        } else if (clipLeft_ <= clipRight_) {
            fillCells(cells + clipLeft_, clipRight_ - clipLeft_ + 1, r);
        }
    }
}

uint32_t DrawAreaImpl::blendAt(uint32_t cell, uint32_t code, int x, int y)
{
    return blendResolved(cell, code < kTransparent ? code : resolveColorAt(code, x, y));
}

void DrawAreaImpl::blendPixel(int x, int y, uint32_t c, double coverage)
{
    if (!insideClip(x, y)) return;
    if (!antiAlias_) {
        if (coverage >= 0.5) pixel(x, y, c);
        return;
    }
    // A plain colour is its own resolution.
    uint32_t r = c < kTransparent ? c : resolveColorAt(c, x, y);
    // Coverage is rounded to sixteenths. Opaque red at 0.5 gives m = 8 and opacity 8 * 255 / 16 =
    // 127, so painted is 0x80FF0000.
    double levels = std::floor(coverage * 16 + 0.5);
    // Coverage above 1 counts as full; below 0 (or not a number) as none.
    int m = levels >= 16 ? 16 : (levels > 0 ? static_cast<int>(levels) : 0);
    int opacity = m * (255 - static_cast<int>(r >> 24)) / 16;
    if (opacity <= 0) return;
    // Opacity is at least 1 here, so the top byte is at most 254 and painted cannot be taken for a
    // record handle.
    const uint32_t painted = (r & 0xFFFFFF) | static_cast<uint32_t>(255 - opacity) << 24;
    // What pixel() does with a plain colour on a plain cell, without its
    // checks again: this runs for every fringe pixel of every shape.
    uint32_t& cell = row(y)[x];
    if (CoverageRecords::isHandle(cell))
        pixel(x, y, painted);
    else
        cell = blendResolved(cell, painted);
}

void DrawAreaImpl::pixel(int x, int y, uint32_t c)
{
    if (!insideClip(x, y)) return;
    if (c >= kTransparent && getARGBColor(c) == kTransparent) return;
    uint32_t& cell = row(y)[x];
    if (!CoverageRecords::isHandle(cell)) {
        cell = blendAt(cell, c, x, y);
        return;
    }
    uint32_t v = resolveColorAt(c, x, y);
    if (isOpaque(v)) {
        // The handle in the cell names the record, so the record is released before the cell is
        // overwritten; otherwise it would stay in use.
        coverage_.release(cell);
        cell = v;
    } else {
        coverage_.addToCoverage(cell, v);
    }
}

uint32_t DrawAreaImpl::getPixel(int x, int y) const
{
    // Returns the raw cell, which may still be a handle before resolvePixels. Off the canvas the
    // result is 0xFFFFFFFF; on the canvas but outside the stored window it is kTransparent.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFFFFFFFF;
    return stored(x, y) ? row(y)[x] : kTransparent;
}

void DrawAreaImpl::storeWholeCanvas()
{
    storeLeft_ = storeTop_ = 0;
    storeWidth_ = width_;
    storeHeight_ = height_;
    storeShift_ = 0;
}

void DrawAreaImpl::storeWindow(int left, int top, int width, int height, std::vector<uint32_t>&& cells)
{
    cells_ = std::move(cells);
    storeLeft_ = left;
    storeTop_ = top;
    storeWidth_ = width;
    storeHeight_ = height;
    // The shift is the offset of canvas pixel (left, top) in rows of width cells: left 10, top 5,
    // width 20 give 110, which maps to cell 0 of the window.
    storeShift_ = static_cast<std::ptrdiff_t>(top) * width + left;
}

void DrawAreaImpl::resolvePixels()
{
    // resolveCoverage also releases the record, so the cell must take the colour at once; a handle
    // left behind would name a free record.
    for (uint32_t& cell : cells_)
        if (CoverageRecords::isHandle(cell)) cell = coverage_.resolveCoverage(cell);
}

void DrawAreaImpl::paintCoverage(uint32_t& cell, uint32_t colour, uint32_t mask)
{
    coverage_.paintCoverage(cell, colour, mask, static_cast<long>(width_) * height_);
}

void DrawAreaImpl::updateCoverage(uint32_t& cell, uint32_t colour, uint32_t mask)
{
    coverage_.updateCoverage(cell, colour, mask, static_cast<long>(width_) * height_);
}

void DrawAreaImpl::drawPixels(int count, const uint32_t pixels[], int rowWidth, int x, int y)
{
    if (rowWidth <= 0 || !pixels) return;
    // An incomplete last row is dropped: 10 pixels in rows of 4 draw 2 rows.
    const int rows = count / rowWidth;
    if (rows <= 0) return;
    if (svg_) svg_->drawPixels(count, pixels, rowWidth, x, y);
    // 64-bit: far-away positions must not overflow the clip arithmetic.
    const long long c0 = std::max<long long>(static_cast<long long>(clipLeft_) - x, 0);
    // Columns c0 to c1 and rows r0 to r1 are half-open ranges within the source. With clip 0-99, x
    // = -5 and rows of 20, c0 is 5 and c1 is 20, so 15 pixels land from canvas column 0.
    const long long c1 = std::min<long long>(static_cast<long long>(clipRight_) - x + 1, rowWidth);
    const long long r0 = std::max<long long>(static_cast<long long>(clipTop_) - y, 0);
    const long long r1 = std::min<long long>(static_cast<long long>(clipBottom_) - y + 1, rows);
    if (r0 >= r1 || c0 >= c1) return;
    for (long long r = r0; r < r1; ++r) {
        const uint32_t* src = pixels + r * rowWidth + c0;
        uint32_t* dst = row(static_cast<int>(y + r)) + x + c0;
        long long n = c1 - c0;
        for (long long done = 0; done < n; done += kPixelChunk) {
            int chunk = static_cast<int>(std::min<long long>(kPixelChunk, n - done));
            drawPixelChunk(src + done, dst + done, chunk);
        }
    }
}

void DrawAreaImpl::setPixels(int count, const uint32_t pixels[], int rowWidth)
{
    if (rowWidth < 1 || !pixels) return;
    const int rows = count / rowWidth;
    if (!fitsCanvas(rowWidth, rows)) return;
    // Sets the canvas to the array's size and the clip to the whole canvas; the loop then replaces
    // every cell without blending.
    canvasStep(rowWidth, rows, kTransparent);
    for (int r = 0; r < rows; ++r) {
        const uint32_t* src = pixels + static_cast<std::size_t>(r) * rowWidth;
        uint32_t* dst = row(r);
        for (int j = 0; j < rowWidth; ++j) dst[j] = storable(src[j]);
    }
}

void DrawAreaImpl::setAntiAlias(bool shapes, int textMode)
{
    antiAlias_ = shapes;
    antiAliasText_ = textMode;
    if (svg_) svg_->setAntiAlias(shapes);
}

DrawArea* DrawAreaImpl::createSubArea(int width, int height)
{
    auto* sub = new SubDrawArea(this, width, height);
    // The new surface takes the settings as they stand at this moment.
    sub->setAntiAlias(antiAlias_, antiAliasText_);
    return sub;
}

SubDrawArea* DrawAreaImpl::createVisiblePart(int width, int height, int x, int y, double angle,
                                             std::vector<uint32_t>& room)
{
    return SubDrawArea::createVisiblePart(this, width, height, x, y, angle, room);
}

}  // namespace pv

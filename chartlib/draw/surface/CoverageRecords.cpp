/*
 * Keeps partly covered cells as records, so that shapes sharing an edge can be combined before the
 * cell is averaged to one colour. A cell holds either a plain colour or a handle to a record. A
 * first partial paint makes a two-colour mask record, and later paints update it, merge it back to
 * a plain colour or promote it to sixteen samples. When no record can be had, the cell takes the
 * weighted mean at once.
 */
#include "chartlib/draw/surface/CoverageRecords.h"

#include <algorithm>

#include "chartlib/draw/surface/Blend.h"

namespace pv {

namespace {

// b itself when opaque, else b composited over x.
uint32_t over(uint32_t b, uint32_t x) { return isOpaque(b) ? b : blendOver(b, x); }

// Each byte is averaged with rounding: eight samples of transparency 0 and eight of 255 give (2040
// + 8) / 16 = 128.
uint32_t resolveSamples(const uint32_t* s)
{
    uint32_t sum[4] = {0, 0, 0, 0};
    for (int i = 0; i < CoverageRecords::kSubSamples; ++i)
        for (int f = 0; f < 4; ++f) sum[f] += s[i] >> (24 - 8 * f) & 0xFF;
    uint32_t t = (sum[0] + 8) / 16;
    if (t >= 255) return kTransparent;
    return makeColor(t, (sum[1] + 8) / 16, (sum[2] + 8) / 16, (sum[3] + 8) / 16);
}

void paintSamples(uint32_t* s, uint32_t b, uint32_t c)
{
    for (int i = 0; i < CoverageRecords::kSubSamples; ++i)
        if (c >> i & 1) s[i] = over(b, s[i]);
}

}  // namespace

// The free list works as a stack whose entries from inUse on are free. It grows only when none is
// left, so new indexes can simply be appended. Returns -1 at the limit, which callers must handle.
int CoverageRecords::allocate(Pool pool, long canvasCells)
{
    int capacity = static_cast<int>(pool.freeList.size());
    if (pool.inUse == capacity) {
        if (capacity >= limit_) return -1;
        int grown = capacity == 0
            ? static_cast<int>(std::min<long>(std::max<long>(canvasCells / pool.cellsPerRecord, 100), limit_))
            : static_cast<int>(std::min<long>(2L * capacity, limit_));
        pool.freeList.reserve(grown);
        for (int i = capacity; i < grown; ++i) pool.freeList.push_back(i);
        pool.words.resize(static_cast<std::size_t>(grown) * pool.wordsPerRecord);
    }
    return pool.freeList[pool.inUse++];
}

// Puts the index where the next allocate will take it, so the handle must not be used afterwards.
void CoverageRecords::release(uint32_t handle)
{
    Pool pool = (handle & kSamplePoolBit) ? samplePool() : maskPool();
    pool.freeList[--pool.inUse] = static_cast<int32_t>(handle & kIndexMask);
}

void CoverageRecords::paintCoverage(uint32_t& cell, uint32_t colour, uint32_t mask, long canvasCells)
{
    mask &= kFullMask;
    if (mask == 0) return;
    if (mask == kFullMask) {
        if (isOpaque(colour)) {
            if (isHandle(cell)) release(cell);
            cell = colour;
        } else {
            // Resolving also releases the record, so overwriting the handle loses nothing.
            if (isHandle(cell)) cell = resolveCoverage(cell);
            cell = blendOver(colour, cell);
        }
        return;
    }
    if (isHandle(cell)) {
        updateCoverage(cell, colour, mask, canvasCells);
        return;
    }
    uint32_t fg = over(colour, cell);
    int index = allocate(maskPool(), canvasCells);
    if (index < 0) {
        int n = countMaskBits(mask);
        // With 4 of 16 bits set, opaque white on opaque black becomes (4 x 255 + 8) / 16 = 64 per
        // channel.
        cell = mixColors(fg, n, cell, kSubSamples - n);
        return;
    }
    uint32_t* rec = &masks_[3 * index];
    rec[0] = cell;
    rec[1] = fg;
    rec[2] = mask;
    cell = kHandleBase | static_cast<uint32_t>(index);
}

void CoverageRecords::updateCoverage(uint32_t& cell, uint32_t b, uint32_t c, long canvasCells)
{
    c &= kFullMask;
    if (cell & kSamplePoolBit) {
        paintSamples(samples(cell), b, c);
        return;
    }
    // A mask record is three words: the colour where mask bits are clear, the colour where they
    // are set, and the mask.
    uint32_t* rec = mask(cell);
    uint32_t bg = rec[0], fg = rec[1], m = rec[2];
    if (c == m) {
        rec[1] = over(b, fg);
        return;
    }
    // The paint fills exactly the rest of the cell, as where two shapes share an edge. Close
    // colours need no record any more; otherwise the new paint becomes the masked colour.
    if (c == (~m & kFullMask)) {
        uint32_t nb = over(b, bg);
        if (colorsClose(fg, nb)) {
            release(cell);
            int n = countMaskBits(m);
            cell = mixColors(fg, n, nb, kSubSamples - n);
        } else {
            rec[0] = fg;
            rec[1] = nb;
            rec[2] = c;
        }
        return;
    }
    // The union cannot be the full mask here, as the exact complement was handled above.
    if ((c & m) == 0) {
        uint32_t nb = over(b, bg);
        if (fg == nb) {
            rec[2] = m | c;
            return;
        }
        if (colorsClose(fg, nb)) {
            rec[2] = m | c;
            rec[1] = mixColors(fg, countMaskBits(m), nb, countMaskBits(c));
            return;
        }
    }
    promoteToSamples(cell, b, c, canvasCells);
}

// A third colour or an overlapping partial coverage: the cell needs all
// sixteen sub-samples.
void CoverageRecords::promoteToSamples(uint32_t& cell, uint32_t b, uint32_t c, long canvasCells)
{
    const uint32_t* rec = mask(cell);
    uint32_t s[kSubSamples];
    for (int i = 0; i < kSubSamples; ++i) s[i] = (rec[2] >> i & 1) ? rec[1] : rec[0];
    // The samples are already copied out, and the handle must be released before cell is
    // overwritten.
    release(cell);
    paintSamples(s, b, c);
    int index = allocate(samplePool(), canvasCells);
    if (index < 0) {
        cell = resolveSamples(s);
        return;
    }
    std::copy(s, s + kSubSamples, &samples_[kSubSamples * index]);
    cell = kHandleBase | kSamplePoolBit | static_cast<uint32_t>(index);
}

// The colour covers the whole cell, so each stored colour is blended and the mask stays.
void CoverageRecords::addToCoverage(uint32_t handle, uint32_t colour)
{
    if (handle & kSamplePoolBit) {
        uint32_t* s = samples(handle);
        for (int i = 0; i < kSubSamples; ++i) s[i] = blendOver(colour, s[i]);
    } else {
        uint32_t* rec = mask(handle);
        rec[0] = blendOver(colour, rec[0]);
        rec[1] = blendOver(colour, rec[1]);
    }
}

// Uses up the handle: the caller must replace it in the cell with the returned colour.
uint32_t CoverageRecords::resolveCoverage(uint32_t handle)
{
    uint32_t result;
    if (handle & kSamplePoolBit) {
        result = resolveSamples(samples(handle));
    } else {
        const uint32_t* rec = mask(handle);
        int n = countMaskBits(rec[2]);
        result = mixColors(rec[1], n, rec[0], kSubSamples - n);
    }
    release(handle);
    return result;
}

}  // namespace pv

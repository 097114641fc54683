/*
 * Turns a character that FreeType has loaded into its slot into one byte of coverage per pixel,
 * top row first. renderGlyph shears an outline ahead of rendering where it can, renders, copies
 * place and coverage out of the slot, then applies bold and any slant still to do to the copy. The
 * next load reuses the slot, so the glyph keeps no pointer into it. After enterCache the ledger
 * counts the glyph's bytes and hears when it becomes held or idle and when it is destroyed.
 */
#include "chartlib/text/LibTTFFontGlyph.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

#include "chartlib/text/FontSpec.h"

namespace pv {

namespace {

constexpr uint8_t kFull = 255;
// Shear of synthetic italics in 16.16: x becomes x + y/4.
constexpr FT_Fixed kOne = 0x10000;
constexpr FT_Fixed kItalicShear = 0x4000;

// Row i (0 = top) of a FreeType bitmap whatever the sign of its pitch.
const unsigned char* bitmapRow(const FT_Bitmap& bitmap, int i) {
    if (bitmap.pitch >= 0) return bitmap.buffer + static_cast<long>(i) * bitmap.pitch;
    // With a negative pitch memory starts with the bottom row, so the top row lies last: for 10
    // rows and a pitch of -4, row 0 is at byte 36.
    return bitmap.buffer + static_cast<long>(static_cast<int>(bitmap.rows) - 1 - i) * -bitmap.pitch;
}

// Coverage of column j of a row: 0 or 255 from a 1-bit bitmap, most
// significant bit first, or the byte of an 8-bit one.
uint8_t sourceCoverage(const FT_Bitmap& bitmap, const unsigned char* row, int j) {
    // Column 10 is in byte 1 under the mask 0x80 >> 2, which is 0x20.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[j >> 3] & (0x80 >> (j & 7))) ? kFull : 0;
    return row[j];
}

bool readableMode(const FT_Bitmap& bitmap) {
    return bitmap.buffer &&
           (bitmap.pixel_mode == FT_PIXEL_MODE_MONO || bitmap.pixel_mode == FT_PIXEL_MODE_GRAY);
}

// y / 4 rounded to the nearest whole number, halves away from zero.
int quarterShift(int y) {
    // Integer division cuts toward zero, so each sign has its own branch: 6 gives 8 / 4 = 2 and -6
    // gives -(8 / 4) = -2.
    if (y >= 0) return (y + 2) / 4;
    return -((2 - y) / 4);
}

// Rounds down for negative values too: -5 gives -(8 / 4) = -2, where plain division gives -1.
int floorDiv4(int v) { return v >= 0 ? v / 4 : -((-v + 3) / 4); }

// Has to follow FT_Render_Glyph, which fills in the bitmap and its place. The advance comes in
// 64ths of a pixel.
void placeFromSlot(FontGlyph& glyph, FT_GlyphSlot slot, int lineHeight) {
    glyph.advance = slot->advance.x / 64.0;
    glyph.lineAdvance = lineHeight;
    glyph.top = slot->bitmap_top;
    glyph.left = slot->bitmap_left;
    if (readableMode(slot->bitmap)) {
        glyph.rows = static_cast<int>(slot->bitmap.rows);
        glyph.width = static_cast<int>(slot->bitmap.width);
    }
}

}  // namespace

void emboldenRows(FontGlyph& glyph) {
    const int oldWidth = glyph.width, newWidth = oldWidth + 1;
    std::vector<uint8_t> out(static_cast<size_t>(newWidth) * glyph.rows, 0);
    for (int i = 0; i < glyph.rows; ++i) {
        const uint8_t* in = &glyph.coverage[static_cast<size_t>(i) * oldWidth];
        uint8_t* row = &out[static_cast<size_t>(i) * newWidth];
        for (int j = 0; j < oldWidth; ++j) {
            // row[j] already holds the pixel to the left, stored by the step before. A row of 100,
            // 200 becomes 100, 255, 200.
            row[j] = static_cast<uint8_t>(std::min(255, row[j] + in[j]));
            row[j + 1] = in[j];
        }
    }
    glyph.coverage.swap(out);
    glyph.width = newWidth;
}

void slantRows(FontGlyph& glyph) {
    const int base = quarterShift(glyph.top - glyph.rows);
    // With top 8, 10 rows and width 5, base is -1 and the new width 5 + 2 + 1 = 8. Row 0 then
    // moves by 2 + 1 = 3, which puts its last pixel in column 7.
    const int newWidth = glyph.width + floorDiv4(glyph.top + 2) - base;
    std::vector<uint8_t> out(static_cast<size_t>(std::max(newWidth, 0)) * glyph.rows, 0);
    for (int i = 0; i < glyph.rows; ++i) {
        int shift = quarterShift(glyph.top - i) - base;
        for (int j = 0; j < glyph.width; ++j) {
            int to = j + shift;
            if (to >= 0 && to < newWidth)
                out[static_cast<size_t>(i) * newWidth + to] = glyph.coverage[static_cast<size_t>(i) * glyph.width + j];
        }
    }
    glyph.coverage.swap(out);
    glyph.width = std::max(newWidth, 0);
    glyph.left += base;
}

LibTTFFontGlyph::~LibTTFFontGlyph() {
    if (!ledger_) return;
    // The idle list links glyphs by plain pointers, so this one leaves it before its memory goes.
    ledger_->becameUsed(this);
    // Takes off the number once added, not the present byteSize, so the ledger's sum stays right
    // even if a vector has grown since.
    ledger_->remove(counted_);
}

void LibTTFFontGlyph::addRef() {
    if (++refCount == 1 && ledger_) ledger_->becameUsed(this);
}

void LibTTFFontGlyph::release() {
    if (--refCount == 0 && ledger_) ledger_->becameIdle(this);
}

size_t LibTTFFontGlyph::byteSize() const { return sizeof *this + coverage.capacity() + weights.capacity(); }

void LibTTFFontGlyph::enterCache(GlyphCacheLedger* ledger, uint32_t key) {
    ledger_ = ledger;
    key_ = key;
    counted_ = byteSize();
    ledger_->add(counted_);
    // A glyph just rendered has no holder yet; the addRef that follows in getGlyph takes it off
    // the idle list again.
    if (refCount <= 0) ledger_->becameIdle(this);
}

std::unique_ptr<LibTTFFontGlyph> renderGlyph(LibTTFSizedFontFace* owner, FT_GlyphSlot slot, FT_UInt glyphIndex,
                                             uint32_t styleFlags, int lineHeight, bool antiAlias) {
    auto glyph = std::make_unique<LibTTFFontGlyph>(owner);
    if (glyphIndex == 0) {
        // The box for missing characters: the size of the font's glyph 0,
        // always rendered plainly.
        FT_Render_Glyph(slot, FT_RENDER_MODE_MONO);
        placeFromSlot(*glyph, slot, lineHeight);
        glyph->coverage.assign(static_cast<size_t>(glyph->width) * glyph->rows, 0);
        for (int i = 0; i < glyph->rows; ++i)
            for (int j = 0; j < glyph->width; ++j)
                if (i == 0 || i == glyph->rows - 1 || j == 0 || j == glyph->width - 1)
                    glyph->coverage[static_cast<size_t>(i) * glyph->width + j] = kFull;
        return glyph;
    }

    bool italicToDo = (styleFlags & kStyleItalic) != 0;
    // Shearing the outline keeps anti-aliased edges smooth. Monochrome glyphs and fonts that
    // supply bitmaps are slanted by slantRows after rendering.
    if (italicToDo && antiAlias && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Matrix shear{kOne, kItalicShear, 0, kOne};
        FT_Outline_Transform(&slot->outline, &shear);
        italicToDo = false;
    }
    FT_Render_Glyph(slot, antiAlias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO);
    placeFromSlot(*glyph, slot, lineHeight);
    glyph->coverage.assign(static_cast<size_t>(glyph->width) * glyph->rows, 0);
    for (int i = 0; i < glyph->rows; ++i) {
        const unsigned char* row = bitmapRow(slot->bitmap, i);
        for (int j = 0; j < glyph->width; ++j)
            glyph->coverage[static_cast<size_t>(i) * glyph->width + j] = sourceCoverage(slot->bitmap, row, j);
    }
    if (styleFlags & kStyleBold) emboldenRows(*glyph);
    if (italicToDo) slantRows(*glyph);
    return glyph;
}

}  // namespace pv

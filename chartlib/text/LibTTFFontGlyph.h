#pragma once
// LibTTFFontGlyph: one character rendered by FreeType into the 8-bit coverage
// form, with synthetic bold and italic applied. Deleted only by its face.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "chartlib/text/FontFace.h"
#include "chartlib/text/GlyphCacheLedger.h"

namespace pv {

class LibTTFSizedFontFace;

class LibTTFFontGlyph : public FontGlyph {
public:
    explicit LibTTFFontGlyph(LibTTFSizedFontFace* owner) : owner_(owner) {}
    ~LibTTFFontGlyph() override;
    LibTTFFontGlyph(const LibTTFFontGlyph&) = delete;
    LibTTFFontGlyph& operator=(const LibTTFFontGlyph&) = delete;
    void addRef() override;
    void release() override;

    // Counts the glyph's bytes in the ledger from now until its deletion,
    // under its cache key.
    void enterCache(GlyphCacheLedger* ledger, uint32_t key);
    // Coverage bytes, weights and the record itself.
    size_t byteSize() const;

    LibTTFSizedFontFace* owner() const { return owner_; }
    uint32_t key() const { return key_; }
    int32_t refCount = 0;
    int32_t lastUse = 0;

    // The ledger's list of idle glyphs.
    bool idle = false;
    LibTTFFontGlyph* older = nullptr;
    LibTTFFontGlyph* newer = nullptr;

private:
    LibTTFSizedFontFace* owner_;
    GlyphCacheLedger* ledger_ = nullptr;
    size_t counted_ = 0;
    uint32_t key_ = 0;
};

// Builds the glyph from FreeType's loaded slot; glyph index 0 gives the
// hollow box drawn for missing characters.
std::unique_ptr<LibTTFFontGlyph> renderGlyph(LibTTFSizedFontFace* owner, FT_GlyphSlot slot, FT_UInt glyphIndex,
                                             uint32_t styleFlags, int lineHeight, bool antiAlias);

// The row-shift slant of synthetic italics for bitmaps that have no outline
// to shear: each row moves right by a quarter of its height above the baseline.
void slantRows(FontGlyph& glyph);

// The one-column smear of synthetic bold, applied to each row with saturation.
void emboldenRows(FontGlyph& glyph);

}  // namespace pv

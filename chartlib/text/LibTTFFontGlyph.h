#pragma once
// LibTTFFontGlyph: one character rendered by FreeType into the 8-bit coverage
// form, with synthetic bold and italic applied. Deleted only by its face.

#include <ft2build.h>
#include FT_FREETYPE_H

#include "chartlib/text/FontFace.h"

namespace pv {

class LibTTFSizedFontFace;

class LibTTFFontGlyph : public FontGlyph {
public:
    explicit LibTTFFontGlyph(LibTTFSizedFontFace* owner) : owner_(owner) {}
    void addRef() override { ++refCount; }
    void release() override { --refCount; }

    LibTTFSizedFontFace* owner() const { return owner_; }
    int32_t refCount = 0;
    int32_t lastUse = 0;

private:
    LibTTFSizedFontFace* owner_;
};

// Builds the glyph from FreeType's loaded slot; glyph index 0 gives the
// hollow box drawn for missing characters. The caller owns the result.
LibTTFFontGlyph* renderGlyph(LibTTFSizedFontFace* owner, FT_GlyphSlot slot, FT_UInt glyphIndex,
                             uint32_t styleFlags, int lineHeight, bool antiAlias);

// The row-shift slant of synthetic italics for bitmaps that have no outline
// to shear: each row moves right by a quarter of its height above the baseline.
void slantRows(FontGlyph& glyph);

// The one-column smear of synthetic bold, applied to each row with saturation.
void emboldenRows(FontGlyph& glyph);

}  // namespace pv

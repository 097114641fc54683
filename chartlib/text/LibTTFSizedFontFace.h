#pragma once
// LibTTFSizedFontFace: one font file at one height, width and style. Gives
// the layout its metrics in whole pixels and renders and caches its glyphs.
// Owned by its FontFileEntry; release never deletes, housekeeping does.

#include <array>
#include <map>
#include <memory>

#include "chartlib/text/FontFace.h"
#include "chartlib/text/GlyphCacheLedger.h"
#include "chartlib/text/LibTTFFontGlyph.h"

namespace pv {

struct FontFileEntry;

class LibTTFSizedFontFace : public FontFace {
public:
    // Sizes in points; a width of 0 lets FreeType use the height. The face
    // and its glyphs are counted in the ledger, which outlives them.
    LibTTFSizedFontFace(FontFileEntry* owner, double height, double width, uint32_t styleFlags,
                        GlyphCacheLedger& ledger);
    ~LibTTFSizedFontFace() override;
    LibTTFSizedFontFace(const LibTTFSizedFontFace&) = delete;
    LibTTFSizedFontFace& operator=(const LibTTFSizedFontFace&) = delete;

    FontGlyph* getGlyph(uint16_t code, int aaMode) override;
    void addRef() override;
    void release() override;
    bool isItalic() override;
    bool isBold() override;
    int getPixelSize() override;
    const char* getFamilyName() override;

    // Drops glyphs idle for a minute; true when the face itself may go.
    bool evictIdleGlyphs(int32_t now);
    // Drops one cached glyph that no text holds (the ledger's choice).
    void evictGlyph(LibTTFFontGlyph* glyph);

    int32_t refCount = 0;
    int32_t lastUse = 0;
    // Time stamp for glyphs handed out, so fetching one never reads the clock.
    int32_t currentTime = 0;
    size_t glyphCount() const { return glyphs_.size(); }
    // Coverage bytes and glyph records held in the cache.
    size_t glyphBytes() const;
    // Glyph requests and those that had to render (for statistics).
    uint64_t lookups = 0, renders = 0;
    bool autoAntiAlias() const { return autoAntiAlias_; }

private:
    // Makes room in the ledger for a glyph of that many bytes.
    bool roomFor(size_t bytes);
    // The direct_ slot of a glyph key, or null for codes past kDirectCodes.
    LibTTFFontGlyph** directSlot(uint32_t key);

    FontFileEntry* owner_;
    GlyphCacheLedger* ledger_;
    double width_, height_;
    uint32_t styleFlags_;
    bool autoAntiAlias_ = false;
    // Key: the character code, bit 31 set for anti-aliased glyphs.
    std::map<uint32_t, std::unique_ptr<LibTTFFontGlyph>> glyphs_;
    // The cached glyphs of codes below kDirectCodes, per mode (mono, then
    // anti-aliased), found without a search: labels are mostly such codes.
    static constexpr uint32_t kDirectCodes = 256;
    std::array<LibTTFFontGlyph*, 2 * kDirectCodes> direct_{};
};

// Seconds a released face or glyph stays cached without use.
inline constexpr int32_t kIdleEvictSeconds = 60;

}  // namespace pv

/*
 * Serves the glyphs of one font file at one size and style, rendering each on first request and
 * keeping it in glyphs_, with direct_ as a shortcut for low codes. The FreeType face belongs to
 * the file entry and carries one current size, so this size is set again before metrics are read
 * or a glyph is loaded. The ledger is asked for room before a glyph is kept. Glyphs leave through
 * evictGlyph or evictIdleGlyphs, and both clear the shortcut as well.
 */
#include "chartlib/text/LibTTFSizedFontFace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chartlib/text/FontFileEntry.h"
#include "chartlib/text/FontSpec.h"

namespace pv {

namespace {

// Character codes have 16 bits, so this bit never meets one: code 65 has the keys 0x41 and
// 0x80000041.
constexpr uint32_t kAntiAliasKeyBit = 0x80000000u;

// What a glyph of these outline metrics will hold once rendered, a little
// generously: a bitmap cell and a weight per pixel (the pixels a slant or a
// bold column add included), three turned weight copies for small glyphs.
size_t renderedBytes(const FT_Glyph_Metrics& m) {
    // Metrics are in 64ths of a pixel. A glyph of 10 by 12 pixels is judged as (10 + 3 + 3) * 14 =
    // 224 cells.
    const double width = std::ceil(std::fabs(m.width / 64.0)), rows = std::ceil(std::fabs(m.height / 64.0));
    const double cells = (width + rows / 4 + 3) * (rows + 2);
    const double perCell = cells <= double(FontGlyph::kTurnedGlyphCells) ? 5 : 2;
    return sizeof(LibTTFFontGlyph) + static_cast<size_t>(std::min(cells * perCell, 1e15));
}
// Below these sizes (points) plain text is rendered monochrome.
constexpr double kAutoAntiAliasSize = 15;
constexpr double kAutoAntiAliasBoldSize = 8;

}  // namespace

LibTTFSizedFontFace::LibTTFSizedFontFace(FontFileEntry* owner, double height, double width,
                                         uint32_t styleFlags, GlyphCacheLedger& ledger)
    : owner_(owner), ledger_(&ledger), width_(width), height_(height), styleFlags_(styleFlags) {
    ledger_->add(sizeof *this);
    ledger_->faceIdle();
    // Must come before the metrics are read, or they would be those of the size set last on the
    // shared face.
    owner_->setPixelSize(width_, height_);
    autoAntiAlias_ = (styleFlags_ & kStyleType1) ||
                     (isBold() && (width_ >= kAutoAntiAliasBoldSize || height_ >= kAutoAntiAliasBoldSize)) ||
                     width_ >= kAutoAntiAliasSize || height_ >= kAutoAntiAliasSize;
    const FT_Size_Metrics& metrics = owner_->face->size->metrics;
    ascent = static_cast<int>(metrics.ascender >> 6);
    // The shift rounds down, so a descender of -200 (3.125 pixels) becomes -4 and the descent 4,
    // while an ascender of 700 (10.9 pixels) gives 10.
    descent = std::abs(static_cast<int>(metrics.descender >> 6));
    lineHeight = static_cast<int>(metrics.height >> 6);
}

LibTTFSizedFontFace::~LibTTFSizedFontFace() {
    glyphs_.clear();
    // Balances the faceIdle of the constructor or of the last release, so the ledger does not go
    // on counting a face that is gone.
    if (refCount <= 0) ledger_->faceUsed();
    ledger_->remove(sizeof *this);
}

void LibTTFSizedFontFace::addRef() {
    if (refCount++ == 0) ledger_->faceUsed();
}

void LibTTFSizedFontFace::release() {
    if (--refCount == 0) ledger_->faceIdle();
}

bool LibTTFSizedFontFace::roomFor(size_t bytes) {
    // The face holds itself meanwhile: room is never made by dropping it.
    addRef();
    const bool fits = ledger_->makeRoom(bytes);
    release();
    return fits;
}

// Returns a glyph with one reference added, which the caller gives back with release. The result
// is null when the font lacks the character, loading fails or the ledger has no room. Code 0 is
// let through even as glyph index 0 and then gives the hollow box.
FontGlyph* LibTTFSizedFontFace::getGlyph(uint16_t code, int aaMode) {
    bool antiAlias = aaMode == kGlyphMono ? false : aaMode == kGlyphAntiAlias ? true : autoAntiAlias_;
    uint32_t key = code | (antiAlias ? kAntiAliasKeyBit : 0);
    ++lookups;
    LibTTFFontGlyph** direct = directSlot(key);
    LibTTFFontGlyph* glyph = direct ? *direct : nullptr;
    if (!glyph) {
        auto cached = glyphs_.find(key);
        if (cached != glyphs_.end()) {
            glyph = cached->second.get();
        } else {
            FT_Face face = owner_->face;
            FT_UInt index = FT_Get_Char_Index(face, code);
            if (index == 0 && code != 0) return nullptr;
            owner_->setPixelSize(width_, height_);
            FT_Int32 flags = FT_LOAD_IGNORE_GLOBAL_ADVANCE_WIDTH | (antiAlias ? 0 : FT_LOAD_TARGET_MONO);
            if (FT_Load_Glyph(face, index, flags) != 0) return nullptr;
            // A glyph that does not fit beside what texts hold is not kept;
            // its size is judged before the bitmap is made, and again after.
            if (!roomFor(renderedBytes(face->glyph->metrics))) return nullptr;
            std::unique_ptr<LibTTFFontGlyph> made =
                renderGlyph(this, face->glyph, index, styleFlags_, lineHeight, antiAlias);
            made->prepareWeights();
            ++renders;
            // The new glyph is not in the cache yet, so making room cannot drop it.
            if (!roomFor(made->byteSize())) return nullptr;
            glyph = made.get();
            glyphs_.emplace(key, std::move(made));
            glyph->enterCache(ledger_, key);
        }
        if (direct) *direct = glyph;
    }
    glyph->addRef();
    glyph->lastUse = currentTime;
    return glyph;
}

bool LibTTFSizedFontFace::isItalic() {
    return (owner_->face->style_flags & FT_STYLE_FLAG_ITALIC) || (styleFlags_ & kStyleItalic);
}

bool LibTTFSizedFontFace::isBold() {
    return (owner_->face->style_flags & FT_STYLE_FLAG_BOLD) || (styleFlags_ & kStyleBold);
}

int LibTTFSizedFontFace::getPixelSize() {
    double s = width_ <= height_ ? width_ : height_;
    // A width of 0 means that only the height was given: 12 by 0 yields 12.
    if (!(s > 0)) s = width_ >= height_ ? width_ : height_;
    return pointsToPixels(s);
}

const char* LibTTFSizedFontFace::getFamilyName() {
    const char* name = owner_->face->family_name;
    return name ? name : "";
}

size_t LibTTFSizedFontFace::glyphBytes() const {
    size_t n = 0;
    for (const auto& [key, glyph] : glyphs_) n += glyph->byteSize();
    return n;
}

LibTTFFontGlyph** LibTTFSizedFontFace::directSlot(uint32_t key) {
    const uint32_t code = key & ~kAntiAliasKeyBit;
    // The anti-aliased half follows the monochrome one: key 0x80000041 has slot 256 + 65 = 321.
    return code < kDirectCodes ? &direct_[code + (key & kAntiAliasKeyBit ? kDirectCodes : 0)] : nullptr;
}

void LibTTFSizedFontFace::evictGlyph(LibTTFFontGlyph* glyph) {
    // The key is copied first because erase destroys the glyph. A slot left set would make
    // getGlyph hand out a deleted glyph.
    const uint32_t key = glyph->key();
    if (LibTTFFontGlyph** slot = directSlot(key)) *slot = nullptr;
    glyphs_.erase(key);
}

bool LibTTFSizedFontFace::evictIdleGlyphs(int32_t now) {
    currentTime = now;
    for (auto it = glyphs_.begin(); it != glyphs_.end();) {
        const LibTTFFontGlyph& glyph = *it->second;
        // Time counts from the last getGlyph, not from release. The 64-bit difference cannot
        // overflow, and its absolute value also lets glyphs go after the clock has jumped back.
        if (glyph.refCount <= 0 && std::abs(int64_t(now) - glyph.lastUse) >= kIdleEvictSeconds) {
            if (LibTTFFontGlyph** slot = directSlot(it->first)) *slot = nullptr;
            it = glyphs_.erase(it);
        } else
            ++it;
    }
    return refCount <= 0 && glyphs_.empty() && std::abs(int64_t(now) - lastUse) >= kIdleEvictSeconds;
}

}  // namespace pv
